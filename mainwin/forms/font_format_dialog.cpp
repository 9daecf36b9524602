/*
 * Turns a character format into control settings and the user's edits back into a format that
 * holds just the differences. setFormat fills the controls and keeps what they then show in
 * m_initial; changes() compares a fresh reading by current() with it. The same reading feeds
 * updateSample, which the control signals call to redraw the preview. setFormat has to run before
 * changes(), because m_initial otherwise holds the defaults of Values and not what the controls
 * show.
 */
#include "mainwin/forms/font_format_dialog.h"

#include "mainwin/forms/format_colour_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FontFormatDialog::FontFormatDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"FontFormatDialog"_s);
    setWindowTitle(tr("Font"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    FontName = new QFontComboBox(this);
    FontName->setObjectName(u"FontName"_s);
    FontSize = new QDoubleSpinBox(this);
    FontSize->setObjectName(u"FontSize"_s);
    // setValue clamps to this range and rounds to one decimal, so the size shown can differ
    // slightly from the one in the text.
    FontSize->setRange(1, 1638);
    FontSize->setDecimals(1);
    FontSize->setSuffix(tr(" pt"));
    form->addRow(tr("Font:"), FontName);
    form->addRow(tr("Size:"), FontSize);
    layout->addLayout(form);

    auto *style = new QGroupBox(tr("Style"), this);
    auto *grid = new QGridLayout(style);
    const auto check = [this, grid](const QString &name, const QString &text, int row, int column) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(name);
        grid->addWidget(box, row, column);
        return box;
    };
    Bold = check(u"Bold"_s, tr("Bold"), 0, 0);
    Italic = check(u"Italic"_s, tr("Italic"), 0, 1);
    Underline = check(u"Underline"_s, tr("Underline"), 1, 0);
    Strikeout = check(u"Strikeout"_s, tr("Strikeout"), 1, 1);
    layout->addWidget(style);

    auto *effects = new QFormLayout;
    Position = new QComboBox(this);
    Position->setObjectName(u"Position"_s);
    // The order is fixed: setFormat and changes() use the indexes 0, 1 and 2 for these three.
    Position->addItems({tr("Normal"), tr("Superscript"), tr("Subscript")});
    TextColour = NewFormatColourBox(this, tr("Automatic"));
    TextColour->setObjectName(u"TextColour"_s);
    Highlight = NewFormatColourBox(this, tr("None"));
    Highlight->setObjectName(u"Highlight"_s);
    effects->addRow(tr("Position:"), Position);
    effects->addRow(tr("Colour:"), TextColour);
    effects->addRow(tr("Highlight:"), Highlight);
    layout->addLayout(effects);

    Sample = new QLabel(tr("AaBbYyZz"), this);
    Sample->setObjectName(u"Sample"_s);
    Sample->setAlignment(Qt::AlignCenter);
    Sample->setMinimumHeight(60);
    Sample->setFrameShape(QFrame::StyledPanel);
    Sample->setAutoFillBackground(true);
    layout->addWidget(Sample);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected after all controls exist: filling the combo boxes above already changes their
    // index, and updateSample needs Sample and every other control.
    connect(FontName, &QFontComboBox::currentFontChanged, this, &FontFormatDialog::updateSample);
    connect(FontSize, &QDoubleSpinBox::valueChanged, this, &FontFormatDialog::updateSample);
    for (QCheckBox *box : {Bold, Italic, Underline, Strikeout})
        connect(box, &QCheckBox::toggled, this, &FontFormatDialog::updateSample);
    for (QComboBox *box : {Position, TextColour, Highlight})
        connect(box, &QComboBox::currentIndexChanged, this, &FontFormatDialog::updateSample);
}

// The baseline is read back from the controls and not taken from the format, so a size the spin
// box rounds, such as 10.54 to 10.5, does not count as a change by the user.
void FontFormatDialog::setFormat(const QTextCharFormat &format)
{
    Values values;
    values.family = format.fontFamilies().toStringList().value(0);
    if (values.family.isEmpty())
        values.family = format.font().family();
    // fontPointSize is 0 when the format sets no size, and pointSizeF is -1 for a font sized in
    // pixels; 12 is the last resort for both.
    values.size = format.fontPointSize() > 0 ? format.fontPointSize() : format.font().pointSizeF();
    if (values.size <= 0)
        values.size = 12;
    // A weight of 600 or more ticks the box and 500 does not. changes() leaves the exact weight
    // alone unless the box is toggled.
    values.bold = format.fontWeight() >= QFont::DemiBold;
    values.italic = format.fontItalic();
    // A wavy or dotted underline ticks the box too, and keeps its style unless the user changes
    // the box.
    values.underline = format.fontUnderline() || format.underlineStyle() != QTextCharFormat::NoUnderline;
    values.strike = format.fontStrikeOut();
    values.position = format.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
                      : format.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                                      : 0;
    // The style is tested because a brush without one still reports a valid colour, black, which
    // would be shown as chosen.
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        values.colour = format.foreground().color();
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        values.highlight = format.background().color();

    FontName->setCurrentFont(QFont(values.family));
    FontSize->setValue(values.size);
    Bold->setChecked(values.bold);
    Italic->setChecked(values.italic);
    Underline->setChecked(values.underline);
    Strikeout->setChecked(values.strike);
    Position->setCurrentIndex(values.position);
    SelectFormatColour(TextColour, values.colour);
    SelectFormatColour(Highlight, values.highlight);
    // What the controls show is the start: a family the font box lacks stays unless chosen.
    m_initial = current();
    m_initial.family = values.family;
    if (FontName->currentFont().family() != values.family)
        m_initial.family = FontName->currentFont().family();
    // The setters above redraw the sample only when they change a value, so a format equal to what
    // is already shown needs this call.
    updateSample();
}

FontFormatDialog::Values FontFormatDialog::current() const
{
    Values values;
    values.family = FontName->currentFont().family();
    values.size = FontSize->value();
    values.bold = Bold->isChecked();
    values.italic = Italic->isChecked();
    values.underline = Underline->isChecked();
    values.strike = Strikeout->isChecked();
    values.position = Position->currentIndex();
    values.colour = FormatColour(TextColour);
    values.highlight = FormatColour(Highlight);
    return values;
}

// A property missing from the result means "leave the text as it is" in a merge, so one is set
// only where a control differs from the baseline. If the dialog opened with 12 pt and not bold,
// and the user picks 14 and ticks Bold, the result holds size 14 and weight Bold and nothing else.
QTextCharFormat FontFormatDialog::changes() const
{
    const Values now = current();
    QTextCharFormat format;
    if (now.family != m_initial.family)
        format.setFontFamilies(QStringList{now.family});
    // qFuzzyCompare is unreliable near zero, but the spin box keeps sizes at 1 or above.
    if (!qFuzzyCompare(now.size, m_initial.size))
        format.setFontPointSize(now.size);
    if (now.bold != m_initial.bold)
        format.setFontWeight(now.bold ? QFont::Bold : QFont::Normal);
    if (now.italic != m_initial.italic)
        format.setFontItalic(now.italic);
    // Unticking writes an explicit NoUnderline; a missing property would let the old underline
    // survive the merge.
    if (now.underline != m_initial.underline)
        format.setUnderlineStyle(now.underline ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    if (now.strike != m_initial.strike)
        format.setFontStrikeOut(now.strike);
    if (now.position != m_initial.position) {
        format.setVerticalAlignment(now.position == 1   ? QTextCharFormat::AlignSuperScript
                                    : now.position == 2 ? QTextCharFormat::AlignSubScript
                                                        : QTextCharFormat::AlignNormal);
    }
    // No brush is how the text says "automatic" and "no highlight" when merged.
    if (now.colour != m_initial.colour)
        format.setForeground(now.colour.isValid() ? QBrush(now.colour) : QBrush(Qt::NoBrush));
    // An invalid colour compares unequal to a valid one, so going from yellow to the first item
    // counts as a change and writes the empty brush.
    if (now.highlight != m_initial.highlight)
        format.setBackground(now.highlight.isValid() ? QBrush(now.highlight) : QBrush(Qt::NoBrush));
    return format;
}

void FontFormatDialog::updateSample()
{
    const Values values = current();
    QFont font(values.family);
    // The cap concerns the preview alone: 72 pt is drawn here at 48, while changes() still returns
    // 72.
    font.setPointSizeF(std::min(values.size, 48.0));
    font.setBold(values.bold);
    font.setItalic(values.italic);
    font.setUnderline(values.underline);
    font.setStrikeOut(values.strike);
    Sample->setFont(font);
    QPalette palette = Sample->palette();
    // Black on white stands in for unset colours, whatever the desktop's own palette is.
    palette.setColor(QPalette::WindowText, values.colour.isValid() ? values.colour : QColor(Qt::black));
    palette.setColor(QPalette::Window, values.highlight.isValid() ? values.highlight : QColor(Qt::white));
    Sample->setPalette(palette);
}
