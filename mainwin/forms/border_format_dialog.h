#pragma once

#include "platform/richtext/paragraph_formats.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QPushButton;
class QTextDocument;

// "Border": the lines around the selected paragraphs: which sides, the line's style, width and colour,
// and its distance from the text, with a sample paragraph drawn as the editor draws it.
class BorderFormatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BorderFormatDialog(QWidget *parent = nullptr);

    void setBorder(const ParagraphBorder &border);
    ParagraphBorder border() const;

    QCheckBox *TopSide = nullptr;
    QCheckBox *BottomSide = nullptr;
    QCheckBox *LeftSide = nullptr;
    QCheckBox *RightSide = nullptr;
    QPushButton *BoxButton = nullptr;    // all four sides
    QPushButton *NoneButton = nullptr;   // no side
    QComboBox *LineStyle = nullptr;      // single, thick, double, dotted, dashed
    QDoubleSpinBox *LineWidth = nullptr; // points
    QDoubleSpinBox *Spacing = nullptr;   // points between text and line
    QComboBox *LineColour = nullptr;
    QWidget *Preview = nullptr;

private:
    void updatePreview();
};
