#pragma once

#include <QString>

class QToolButton;
class QWidget;

// A text tool button of the analysis windows' tool rows: its objectName, caption and hint; toggle makes it
// a button that stays down.
QToolButton *NewToolButton(QWidget *parent, const char *name, const QString &text, const QString &hint, bool toggle);
