/*
 * Lets the user choose a paragraph border and shows it at once on a sample paragraph. setBorder()
 * loads a border into the controls and border() builds one from them; the controls are the only
 * place where the choice is kept. Their change signals lead to updatePreview(), which passes the
 * result of border() to the preview, so the sample shows the same value a caller would read.
 * Widths and distances are points on screen and twips in ParagraphBorder, 20 to the point.
 */
#include "mainwin/forms/border_format_dialog.h"

#include "mainwin/forms/format_colour_box.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A sample paragraph between two plain ones, drawn with the border chosen.
class BorderPreview : public QWidget
{
public:
    explicit BorderPreview(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(u"Preview"_s);
        setMinimumSize(240, 150);
        m_document.setDocumentMargin(12);
        QTextCursor cursor(&m_document);
        QTextCharFormat grey;
        grey.setForeground(QColor(160, 160, 160));
        grey.setFontPointSize(7);
        QTextCharFormat sample;
        sample.setFontPointSize(8);
        // The preview class has no Q_OBJECT of its own, so its texts are translated in the
        // dialog's context.
        const QString filler = BorderFormatDialog::tr("Text of the paragraph before. ").repeated(3);
        cursor.insertText(filler, grey);
        // A new document already has one empty block, which took the filler. Each insertBlock()
        // adds one more, so the sample is the second of three blocks, and setBorder() finds it by
        // that position.
        cursor.insertBlock();
        cursor.insertText(BorderFormatDialog::tr("The paragraph with its border, as the document shows it. ")
                              .repeated(2),
                          sample);
        cursor.insertBlock();
        cursor.insertText(BorderFormatDialog::tr("Text of the paragraph after. ").repeated(3), grey);
        // The same margins go on all three blocks, which keeps the neighbours' text 6 units or
        // more away from the sample's.
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format;
            format.setTopMargin(6);
            format.setBottomMargin(6);
            QTextCursor(block).setBlockFormat(format);
        }
    }

    void setBorder(const ParagraphBorder &border)
    {
        // Starting from the block's present format keeps its margins. setBlockFormat() then
        // replaces the whole format, whereas a merge would leave in place properties that the new
        // one lacks.
        QTextBlockFormat format = m_document.begin().next().blockFormat();
        SetBlockBorder(format, border);
        QTextCursor(m_document.begin().next()).setBlockFormat(format);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The width is set on each paint, before drawing, so that the lines wrap to the widget's
        // present size and the decorations are painted over the same layout.
        m_document.setTextWidth(width());
        m_document.drawContents(&painter);
        PaintParagraphDecorations(painter, &m_document, QRectF(rect()));
    }

private:
    QTextDocument m_document;
};

} // namespace

BorderFormatDialog::BorderFormatDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"BorderFormatDialog"_s);
    setWindowTitle(tr("Border"));
    auto *layout = new QHBoxLayout(this);
    auto *controls = new QVBoxLayout;

    auto *sides = new QGroupBox(tr("Sides"), this);
    auto *sideGrid = new QGridLayout(sides);
    // Makes one side's check box and ties it to the preview. The object name is separate from the
    // caption, so it stays the same in every language.
    const auto side = [this](const QString &name, const QString &text) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(name);
        connect(box, &QCheckBox::toggled, this, &BorderFormatDialog::updatePreview);
        return box;
    };
    TopSide = side(u"TopSide"_s, tr("Top"));
    BottomSide = side(u"BottomSide"_s, tr("Bottom"));
    LeftSide = side(u"LeftSide"_s, tr("Left"));
    RightSide = side(u"RightSide"_s, tr("Right"));
    sideGrid->addWidget(TopSide, 0, 0);
    sideGrid->addWidget(BottomSide, 0, 1);
    sideGrid->addWidget(LeftSide, 1, 0);
    sideGrid->addWidget(RightSide, 1, 1);
    BoxButton = new QPushButton(tr("Box"), this);
    BoxButton->setObjectName(u"BoxButton"_s);
    NoneButton = new QPushButton(tr("None"), this);
    NoneButton->setObjectName(u"NoneButton"_s);
    sideGrid->addWidget(BoxButton, 2, 0);
    sideGrid->addWidget(NoneButton, 2, 1);
    controls->addWidget(sides);
    // setChecked() signals only a real change, so the preview is refreshed once for each box that
    // was off, and not at all when the four are already on.
    connect(BoxButton, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : {TopSide, BottomSide, LeftSide, RightSide})
            box->setChecked(true);
    });
    connect(NoneButton, &QPushButton::clicked, this, [this] {
        for (QCheckBox *box : {TopSide, BottomSide, LeftSide, RightSide})
            box->setChecked(false);
    });

    auto *line = new QGroupBox(tr("Line"), this);
    auto *form = new QFormLayout(line);
    LineStyle = new QComboBox(this);
    LineStyle->setObjectName(u"LineStyle"_s);
    // The order must follow the values of ParagraphBorder::Style, because setBorder() and border()
    // cast between the index and the enum. A new style also needs the upper limit of the clamp in
    // border() raised.
    LineStyle->addItems({tr("Single"), tr("Thick"), tr("Double"), tr("Dotted"), tr("Dashed")});
    LineWidth = new QDoubleSpinBox(this);
    LineWidth->setObjectName(u"LineWidth"_s);
    // In twips this is 5 to 120, and the distance below runs from 0 to 620. The spin boxes pull a
    // value outside their range to the nearest limit, so a border loaded with width 0 is read back
    // as 5.
    LineWidth->setRange(0.25, 6);
    LineWidth->setSingleStep(0.25);
    LineWidth->setSuffix(tr(" pt"));
    Spacing = new QDoubleSpinBox(this);
    Spacing->setObjectName(u"Spacing"_s);
    Spacing->setRange(0, 31);
    Spacing->setSingleStep(1);
    Spacing->setSuffix(tr(" pt"));
    LineColour = NewFormatColourBox(this, tr("Automatic"));
    LineColour->setObjectName(u"LineColour"_s);
    form->addRow(tr("Style:"), LineStyle);
    form->addRow(tr("Width:"), LineWidth);
    form->addRow(tr("Colour:"), LineColour);
    form->addRow(tr("From text:"), Spacing);
    controls->addWidget(line);
    connect(LineStyle, &QComboBox::currentIndexChanged, this, &BorderFormatDialog::updatePreview);
    connect(LineColour, &QComboBox::currentIndexChanged, this, &BorderFormatDialog::updatePreview);
    connect(LineWidth, &QDoubleSpinBox::valueChanged, this, &BorderFormatDialog::updatePreview);
    connect(Spacing, &QDoubleSpinBox::valueChanged, this, &BorderFormatDialog::updatePreview);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Both buttons only close the dialog with a result; applying the border is left to the caller,
    // who reads border().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    controls->addStretch();
    controls->addWidget(buttons);
    layout->addLayout(controls);

    auto *previewBox = new QGroupBox(tr("Preview"), this);
    auto *previewLayout = new QVBoxLayout(previewBox);
    Preview = new BorderPreview(this);
    previewLayout->addWidget(Preview);
    layout->addWidget(previewBox, 1);
    // Done last, when all controls and the preview exist, so the dialog opens with the default
    // border both selected and drawn.
    setBorder(ParagraphBorder());
}

void BorderFormatDialog::setBorder(const ParagraphBorder &border)
{
    TopSide->setChecked(border.sides & BorderTop);
    BottomSide->setChecked(border.sides & BorderBottom);
    LeftSide->setChecked(border.sides & BorderLeft);
    RightSide->setChecked(border.sides & BorderRight);
    LineStyle->setCurrentIndex(int(border.style));
    // 15 twips become 0.75 pt. One twip is 0.05 pt, which fits the two decimals a QDoubleSpinBox
    // keeps by default, so whole twips within the range come back unchanged.
    LineWidth->setValue(border.widthTwips / 20.0);
    Spacing->setValue(border.spaceTwips / 20.0);
    SelectFormatColour(LineColour, border.color);
    // The setters above refresh the preview only where a value changes, and then with a mix of old
    // and new settings. This last call draws the complete border in any case.
    updatePreview();
}

ParagraphBorder BorderFormatDialog::border() const
{
    ParagraphBorder border;
    // Each checked box adds its flag to the mask; with none checked, sides is 0 while the line
    // settings are still filled in.
    border.sides = (TopSide->isChecked() ? BorderTop : 0) | (BottomSide->isChecked() ? BorderBottom : 0)
                   | (LeftSide->isChecked() ? BorderLeft : 0) | (RightSide->isChecked() ? BorderRight : 0);
    // A combo box without a current entry reports -1, which the clamp turns into the first style.
    border.style = ParagraphBorder::Style(std::clamp(LineStyle->currentIndex(), 0, 4));
    // Rounded and not cut off, since a product such as 0.35 * 20 may come out slightly below the
    // whole number in floating point.
    border.widthTwips = int(std::lround(LineWidth->value() * 20));
    border.spaceTwips = int(std::lround(Spacing->value() * 20));
    border.color = FormatColour(LineColour);
    return border;
}

void BorderFormatDialog::updatePreview()
{
    // The cast is unchecked and relies on the constructor having put a BorderPreview into Preview;
    // a different widget there would need this line changed too.
    if (auto *preview = static_cast<BorderPreview *>(Preview))
        preview->setBorder(border());
}
