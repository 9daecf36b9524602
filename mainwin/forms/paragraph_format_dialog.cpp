/*
 * Shows a paragraph's format in a dialog and hands back only what the user altered. setFormat
 * turns the document's pixels into centimetres and points, fills the controls and keeps their
 * values in m_initial; changes() compares the controls with that snapshot and converts the
 * differing ones back. Both sides are read from the controls, so rounding on display does not
 * count as a change. setFormat therefore has to run before the user edits, and changes() after.
 */
#include "mainwin/forms/paragraph_format_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The document lays out at 96 pixels an inch.
double PixelsToCentimetres(qreal pixels) { return pixels / 96.0 * 2.54; }
// For example, 1 cm is 1 / 2.54 * 96 = 37.8 pixels.
qreal CentimetresToPixels(double centimetres) { return centimetres / 2.54 * 96.0; }
// There are 72 points to an inch, so the factor is 72 / 96 = 0.75: 16 pixels are 12 points.
double PixelsToPoints(qreal pixels) { return pixels * 0.75; }
qreal PointsToPixels(double points) { return points / 0.75; }

// The values are the row numbers of the LineSpacing box, so a new entry must go in at the same
// place in both. Those from AtLeast on take a number from LineValue, and spacingChanged tests for
// them with >=.
enum Spacing { Single, OneAndHalf, Double, AtLeast, Exactly, Multiple };

} // namespace

ParagraphFormatDialog::ParagraphFormatDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"ParagraphFormatDialog"_s);
    setWindowTitle(tr("Paragraph"));
    auto *layout = new QVBoxLayout(this);
    // The two decimals set here are also the precision at which changes() compares.
    const auto spin = [this](const QString &name, double minimum, double maximum, const QString &suffix) {
        auto *box = new QDoubleSpinBox(this);
        box->setObjectName(name);
        box->setRange(minimum, maximum);
        box->setDecimals(2);
        box->setSingleStep(0.1);
        box->setSuffix(suffix);
        return box;
    };
    auto *form = new QFormLayout;
    Alignment = new QComboBox(this);
    Alignment->setObjectName(u"Alignment"_s);
    Alignment->addItems({tr("Left"), tr("Centered"), tr("Right"), tr("Justified")});
    form->addRow(tr("Alignment:"), Alignment);
    layout->addLayout(form);

    auto *indents = new QGroupBox(tr("Indentation"), this);
    auto *indentForm = new QFormLayout(indents);
    LeftIndent = spin(u"LeftIndent"_s, 0, 50, tr(" cm"));
    RightIndent = spin(u"RightIndent"_s, 0, 50, tr(" cm"));
    // The only field that may go below zero: a negative first line gives a hanging indent.
    FirstLine = spin(u"FirstLine"_s, -50, 50, tr(" cm"));
    indentForm->addRow(tr("Left:"), LeftIndent);
    indentForm->addRow(tr("Right:"), RightIndent);
    indentForm->addRow(tr("First line:"), FirstLine);
    layout->addWidget(indents);

    auto *spacing = new QGroupBox(tr("Spacing"), this);
    auto *spacingForm = new QFormLayout(spacing);
    SpaceBefore = spin(u"SpaceBefore"_s, 0, 1584, tr(" pt"));
    SpaceAfter = spin(u"SpaceAfter"_s, 0, 1584, tr(" pt"));
    SpaceBefore->setSingleStep(1);
    SpaceAfter->setSingleStep(1);
    LineSpacing = new QComboBox(this);
    LineSpacing->setObjectName(u"LineSpacing"_s);
    LineSpacing->addItems({tr("Single"), tr("1.5 lines"), tr("Double"), tr("At least"), tr("Exactly"), tr("Multiple")});
    // Made without a unit, since that depends on the spacing chosen; spacingChanged sets it.
    LineValue = spin(u"LineValue"_s, 0, 1584, QString());
    spacingForm->addRow(tr("Before:"), SpaceBefore);
    spacingForm->addRow(tr("After:"), SpaceAfter);
    spacingForm->addRow(tr("Line spacing:"), LineSpacing);
    spacingForm->addRow(tr("At:"), LineValue);
    layout->addWidget(spacing);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Connected only now because filling the box already changes its index, and the slot needs
    // LineValue to exist. The direct call then sets the first state.
    connect(LineSpacing, &QComboBox::currentIndexChanged, this, &ParagraphFormatDialog::spacingChanged);
    spacingChanged();
}

void ParagraphFormatDialog::spacingChanged()
{
    const int spacing = LineSpacing->currentIndex();
    LineValue->setEnabled(spacing >= AtLeast);
    LineValue->setSuffix(spacing == Multiple ? tr(" lines") : spacing >= AtLeast ? tr(" pt") : QString());
    // A zero makes no sense for these choices, so it becomes 1 line or 12 points; a value above
    // zero keeps its number.
    if (spacing == Multiple && LineValue->value() <= 0)
        LineValue->setValue(1);
    else if ((spacing == AtLeast || spacing == Exactly) && LineValue->value() <= 0)
        LineValue->setValue(12);
}

void ParagraphFormatDialog::setFormat(const QTextBlockFormat &format)
{
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    // The bits are tested one by one, and a format with none of these three set falls to 0, Left.
    Alignment->setCurrentIndex((alignment & Qt::AlignHCenter)                          ? 1
                               : (alignment & (Qt::AlignRight | Qt::AlignTrailing))    ? 2
                               : (alignment & Qt::AlignJustify)                        ? 3
                                                                                       : 0);
    // The box rounds to two decimals and clamps to its range: 40 pixels are 1.0583 cm and show as
    // 1.06.
    LeftIndent->setValue(PixelsToCentimetres(format.leftMargin()));
    RightIndent->setValue(PixelsToCentimetres(format.rightMargin()));
    FirstLine->setValue(PixelsToCentimetres(format.textIndent()));
    SpaceBefore->setValue(PixelsToPoints(format.topMargin()));
    SpaceAfter->setValue(PixelsToPoints(format.bottomMargin()));
    int spacing = Single;
    double value = 0;
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // Heights are percentages, matched within 1: 149.5 counts as 1.5 lines, 100.4 stays
        // Single, and 115 becomes Multiple with the value 1.15.
        if (std::abs(format.lineHeight() - 150) < 1) {
            spacing = OneAndHalf;
        } else if (std::abs(format.lineHeight() - 200) < 1) {
            spacing = Double;
        } else if (std::abs(format.lineHeight() - 100) >= 1) {
            spacing = Multiple;
            value = format.lineHeight() / 100.0;
        }
        break;
    case QTextBlockFormat::MinimumHeight:
        spacing = AtLeast;
        value = PixelsToPoints(format.lineHeight());
        break;
    case QTextBlockFormat::FixedHeight:
        spacing = Exactly;
        value = PixelsToPoints(format.lineHeight());
        break;
    // Other height types show as Single; changes() leaves them alone unless the user alters the
    // spacing.
    default:
        break;
    }
    {
        // Without the blocker the slot would run while LineValue still holds the number of the
        // format shown before. It is called by hand below, once both controls are set.
        const QSignalBlocker block(LineSpacing);
        LineSpacing->setCurrentIndex(spacing);
    }
    LineValue->setValue(value);
    spacingChanged();
    // Taken last, because spacingChanged may have raised a zero to 1 or 12, which must not pass
    // for an edit by the user.
    m_initial = current();
}

// The values are passed by position, so their order must match the members of Values.
ParagraphFormatDialog::Values ParagraphFormatDialog::current() const
{
    return Values{Alignment->currentIndex(), LeftIndent->value(), RightIndent->value(), FirstLine->value(),
                  SpaceBefore->value(), SpaceAfter->value(), LineSpacing->currentIndex(), LineValue->value()};
}

// Properties left unset here are not touched when the result is merged into a block, so an
// unedited dialog yields an empty format.
QTextBlockFormat ParagraphFormatDialog::changes() const
{
    const Values now = current();
    QTextBlockFormat format;
    if (now.alignment != m_initial.alignment) {
        // In the order of the Alignment box's rows; the clamp turns the -1 of a box without a
        // choice into Left.
        const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
        format.setAlignment(alignments[std::clamp(now.alignment, 0, 3)]);
    }
    if (now.left != m_initial.left)
        format.setLeftMargin(CentimetresToPixels(now.left));
    if (now.right != m_initial.right)
        format.setRightMargin(CentimetresToPixels(now.right));
    if (now.first != m_initial.first)
        format.setTextIndent(CentimetresToPixels(now.first));
    if (now.before != m_initial.before)
        format.setTopMargin(PointsToPixels(now.before));
    if (now.after != m_initial.after)
        format.setBottomMargin(PointsToPixels(now.after));
    // Kind and number are stored together by setLineHeight, so a change in either writes both.
    if (now.spacing != m_initial.spacing || now.lineValue != m_initial.lineValue) {
        switch (now.spacing) {
        case OneAndHalf: format.setLineHeight(150, QTextBlockFormat::ProportionalHeight); break;
        case Double: format.setLineHeight(200, QTextBlockFormat::ProportionalHeight); break;
        case AtLeast: format.setLineHeight(PointsToPixels(now.lineValue), QTextBlockFormat::MinimumHeight); break;
        case Exactly: format.setLineHeight(PointsToPixels(now.lineValue), QTextBlockFormat::FixedHeight); break;
        // Back to a percentage: 1.15 lines become 115.
        case Multiple: format.setLineHeight(now.lineValue * 100, QTextBlockFormat::ProportionalHeight); break;
        // Single is written out and not left unset, since a merge would otherwise keep the old
        // line height.
        default: format.setLineHeight(0, QTextBlockFormat::SingleHeight); break;
        }
    }
    return format;
}
