#pragma once

#include <QDialog>
#include <QTextBlockFormat>

class QComboBox;
class QDoubleSpinBox;

// "Paragraph": alignment, indents, spacing and line spacing of the selected paragraphs. It shows the
// first paragraph's format; only what the user changes is applied to all of them.
class ParagraphFormatDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ParagraphFormatDialog(QWidget *parent = nullptr);

    void setFormat(const QTextBlockFormat &format);
    // The properties changed since setFormat, to be merged into each paragraph.
    QTextBlockFormat changes() const;

    QComboBox *Alignment = nullptr;        // left, centred, right, justified
    QDoubleSpinBox *LeftIndent = nullptr;  // centimetres
    QDoubleSpinBox *RightIndent = nullptr;
    QDoubleSpinBox *FirstLine = nullptr;
    QDoubleSpinBox *SpaceBefore = nullptr; // points
    QDoubleSpinBox *SpaceAfter = nullptr;
    QComboBox *LineSpacing = nullptr;      // single, 1.5 lines, double, at least, exactly, multiple
    QDoubleSpinBox *LineValue = nullptr;   // points, or times for multiple

private:
    struct Values {
        int alignment = 0;
        double left = 0, right = 0, first = 0, before = 0, after = 0;
        int spacing = 0;
        double lineValue = 0;
        bool operator==(const Values &) const = default;
    };
    Values current() const;
    void spacingChanged();
    Values m_initial;
};
