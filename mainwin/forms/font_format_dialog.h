#pragma once

#include <QDialog>
#include <QTextCharFormat>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLabel;

// "Font": the typeface, size, style, effects and colours of the selected text, with a sample. It shows
// the format at the start of the selection; only what the user changes is applied, so that the other
// properties of a mixed selection stay as they are.
class FontFormatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FontFormatDialog(QWidget *parent = nullptr);

    // Shows the format in the controls; what is changed afterwards is told by changes().
    void setFormat(const QTextCharFormat &format);
    // The properties the user changed since setFormat, to be merged into the text.
    QTextCharFormat changes() const;

    QFontComboBox *FontName = nullptr;
    QDoubleSpinBox *FontSize = nullptr;
    QCheckBox *Bold = nullptr;
    QCheckBox *Italic = nullptr;
    QCheckBox *Underline = nullptr;
    QCheckBox *Strikeout = nullptr;
    QComboBox *Position = nullptr;     // normal, superscript, subscript
    QComboBox *TextColour = nullptr;
    QComboBox *Highlight = nullptr;
    QLabel *Sample = nullptr;

private:
    struct Values {
        QString family;
        double size = 12;
        bool bold = false, italic = false, underline = false, strike = false;
        int position = 0;
        QColor colour, highlight;
    };
    Values current() const;
    void updateSample();
    Values m_initial;
};
