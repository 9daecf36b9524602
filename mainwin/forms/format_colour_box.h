#pragma once

#include <QColor>
#include <QString>

class QComboBox;
class QWidget;

// A colour box of the format dialogs: a first item meaning "no colour of its own" (automatic, or no
// highlight), then the sixteen basic colours; a colour not among them is added as it is.
QComboBox *NewFormatColourBox(QWidget *parent, const QString &firstItem);
// The colour chosen; invalid for the first item.
QColor FormatColour(const QComboBox *box);
// Selects the colour; an invalid one selects the first item.
void SelectFormatColour(QComboBox *box, const QColor &colour);
