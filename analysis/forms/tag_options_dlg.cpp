/*
 * Drives the chart window's word cloud from controls that also hold the choices between changes.
 * The constructor fills them from the saved settings before it connects their signals, and the
 * destructor writes them back. The handlers that touch the cloud ask for it afresh at each use and
 * stop if there is none. Colour edits run through colorChanged to isGradientClick, while ApplyTo
 * gives a cloud the same colours and font in one go.
 */
#include "analysis/forms/tag_options_dlg.h"

#include "analysis/chart_data.h"
#include "analysis/font_string.h"
#include "analysis/forms/bar_chart_dlg.h"
#include "analysis/forms/word_cloud.h"
#include "platform/widgets/color_combo.h"
#include "store/wait_cursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TTagOptionsDlg *TagOptionsDlg = nullptr;

namespace {

TColorCombo *colorButton(QWidget *parent, const char *name)
{
    auto *button = new TColorCombo(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

TTagOptionsDlg::TTagOptionsDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TagOptionsDlg"_s);
    setWindowTitle(tr("Tag Cloud Options"));
    chooseFont = [this](const QFont &font) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, font, this, tr("Font"), QFontDialog::ScalableFonts);
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    };
    Pager = new QTabWidget(this);
    Pager->setObjectName(u"Pager"_s);

    auto *colorPage = new QWidget(Pager);
    isColorEach = new QRadioButton(tr("Color each with palette:"), colorPage);
    isColorEach->setObjectName(u"isColorEach"_s);
    ColorPalette = new QComboBox(colorPage);
    ColorPalette->setObjectName(u"ColorPalette"_s);
    // Only the first TagPaletteCount chart palettes are offered. ApplyTo and ColorPaletteChange
    // cast the box index straight to TnrColorPalette, so the order here must match that type.
    ColorPalette->addItems(ChartPaletteNames().mid(0, TagPaletteCount));
    isGradient = new QRadioButton(tr("Gradient scheme:"), colorPage);
    isGradient->setObjectName(u"isGradient"_s);
    ColorScheme = new QComboBox(colorPage);
    ColorScheme->setObjectName(u"ColorScheme"_s);
    ColorScheme->addItems({tr("Multicolor"), tr("Warm"), tr("Cool"), tr("Gray Scale"), tr("Custom")});
    oEndColor = colorButton(colorPage, "oEndColor");
    IsMiddle = new QCheckBox(tr("Middle:"), colorPage);
    IsMiddle->setObjectName(u"IsMiddle"_s);
    oMiddleColor = colorButton(colorPage, "oMiddleColor");
    oStartColor = colorButton(colorPage, "oStartColor");
    auto *colorLayout = new QFormLayout(colorPage);
    colorLayout->addRow(isColorEach, ColorPalette);
    colorLayout->addRow(isGradient, ColorScheme);
    colorLayout->addRow(tr("End:"), oEndColor);
    colorLayout->addRow(IsMiddle, oMiddleColor);
    colorLayout->addRow(tr("Start:"), oStartColor);
    Pager->addTab(colorPage, tr("Text Color"));

    auto *fontPage = new QWidget(Pager);
    ChangeFont = new QToolButton(fontPage);
    ChangeFont->setObjectName(u"ChangeFont"_s);
    ChangeFont->setText(tr("Edit..."));
    Label3 = new QLabel(fontPage);
    Label3->setObjectName(u"Label3"_s);
    ShadowSize = new QSpinBox(fontPage);
    ShadowSize->setObjectName(u"ShadowSize"_s);
    ShadowSize->setRange(0, 10);
    ShadowSize->setValue(1);
    isShadow = new QCheckBox(tr("Shadow"), fontPage);
    isShadow->setObjectName(u"isShadow"_s);
    auto *fontLayout = new QFormLayout(fontPage);
    auto *fontRow = new QHBoxLayout;
    fontRow->addWidget(ChangeFont);
    fontRow->addWidget(Label3, 1);
    fontLayout->addRow(fontRow);
    fontLayout->addRow(tr("Shadow:"), ShadowSize);
    fontLayout->addRow(isShadow);
    Pager->addTab(fontPage, tr("Text Font"));

    auto *shapePage = new QWidget(Pager);
    // Form and starting position need separate group boxes because Qt makes radio buttons
    // exclusive among siblings: under one parent, choosing Ellipse would uncheck "From center".
    auto *form = new QGroupBox(tr("Form:"), shapePage);
    isRectangular = new QRadioButton(tr("Rectangular"), form);
    isRectangular->setObjectName(u"isRectangular"_s);
    isRectangular->setChecked(true);
    isEllipse = new QRadioButton(tr("Ellipse"), form);
    isEllipse->setObjectName(u"isEllipse"_s);
    auto *formLayout = new QVBoxLayout(form);
    formLayout->addWidget(isRectangular);
    formLayout->addWidget(isEllipse);
    auto *start = new QGroupBox(tr("Starting position:"), shapePage);
    isFromCenter = new QRadioButton(tr("From center"), start);
    isFromCenter->setObjectName(u"isFromCenter"_s);
    isFromCenter->setChecked(true);
    isRandom = new QRadioButton(tr("Random"), start);
    isRandom->setObjectName(u"isRandom"_s);
    auto *startLayout = new QVBoxLayout(start);
    startLayout->addWidget(isFromCenter);
    startLayout->addWidget(isRandom);
    auto *shapeLayout = new QHBoxLayout(shapePage);
    shapeLayout->addWidget(form);
    shapeLayout->addWidget(start);
    Pager->addTab(shapePage, tr("Shape"));

    auto *advanced = new QPushButton(tr("Advance editing"), this);
    advanced->setObjectName(u"SpeedButton1"_s);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press this one; with it
    // off, "Close dialog" is left to take the key.
    advanced->setAutoDefault(false);
    auto *close = new QPushButton(tr("Close dialog"), this);
    close->setObjectName(u"BitBtn1"_s);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Pager, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(advanced);
    side->addWidget(close);
    side->addStretch(1);
    layout->addLayout(side);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(advanced, &QPushButton::clicked, this, [this] { done(AdvancedEditing); });

    // The remembered choices.
    {
        const QScopedValueRollback<bool> loading(m_loading, true);
        // Both fields need a value first: they go to ReadTagCloudSettings as a font string, and
        // the string that comes back is parsed over the same two fields.
        m_font = QFont(u"Arial"_s, 10);
        m_fontColor = WindowTextColor;
        const TagCloudSettings settings = ReadTagCloudSettings(FontToString(m_font, m_fontColor));
        ColorPalette->setCurrentIndex(settings.palette);
        ColorScheme->setCurrentIndex(settings.scheme);
        oEndColor->setColor(settings.colors.end);
        IsMiddle->setChecked(settings.colors.useMiddle);
        oMiddleColor->setColor(settings.colors.middle & 0xFFFFFF);
        oMiddleColor->setEnabled(settings.colors.useMiddle);
        oStartColor->setColor(settings.colors.start);
        StringToFont(settings.font, m_font, m_fontColor);
        (settings.colorEach ? isColorEach : isGradient)->setChecked(true);
        ShadowSize->setValue(settings.shadow);
        showFont();
    }

    // Connected after the controls are filled, so loading changes nothing on the cloud. activated
    // and clicked do not fire for setCurrentIndex and setChecked, which lets the handlers set
    // boxes and buttons in code without setting each other off; the colour buttons rely on
    // m_loading for that.
    connect(ColorScheme, &QComboBox::activated, this, &TTagOptionsDlg::ColorSchemeChange);
    for (TColorCombo *button : {oEndColor, oMiddleColor, oStartColor})
        connect(button, &TColorCombo::colorChanged, this, &TTagOptionsDlg::colorChanged);
    connect(IsMiddle, &QCheckBox::clicked, this, &TTagOptionsDlg::colorChanged);
    connect(isGradient, &QRadioButton::clicked, this, &TTagOptionsDlg::isGradientClick);
    connect(isColorEach, &QRadioButton::clicked, this, &TTagOptionsDlg::isColorEachClick);
    connect(ColorPalette, &QComboBox::activated, this, &TTagOptionsDlg::ColorPaletteChange);
    connect(ChangeFont, &QToolButton::clicked, this, &TTagOptionsDlg::ChangeFontClick);
    connect(isShadow, &QCheckBox::clicked, this, [this] {
        if (TnrWordCloud *target = cloud()) {
            target->SetShadow(isShadow->isChecked());
            target->update();
        }
    });
    for (QRadioButton *radio : {isRectangular, isEllipse, isFromCenter, isRandom})
        connect(radio, &QRadioButton::clicked, this, &TTagOptionsDlg::shapeClick);
}

// The controls can still be read here because Qt deletes child widgets in the base class
// destructor, after this body. The global pointer is cleared only if it points to this dialog, so
// another instance does not wipe it.
TTagOptionsDlg::~TTagOptionsDlg()
{
    (void)WriteTagCloudSettings(Settings());   // a lost preference is no failure
    if (TagOptionsDlg == this)
        TagOptionsDlg = nullptr;
}

// The form, the starting position and the Shadow check box are not part of the result, so a new
// dialog starts with the constructor's choices for them. The middle colour goes in even when
// IsMiddle is off, so it is still there when the middle is turned on again.
TagCloudSettings TTagOptionsDlg::Settings() const
{
    TagCloudSettings settings;
    settings.palette = ColorPalette->currentIndex();
    settings.scheme = ColorScheme->currentIndex();
    settings.colors = {oEndColor->color(), oMiddleColor->color(), oStartColor->color(), IsMiddle->isChecked()};
    settings.font = FontToString(m_font, m_fontColor);
    settings.colorEach = isColorEach->isChecked();
    settings.shadow = ShadowSize->value();
    return settings;
}

// Sets properties only; it calls neither Generate nor update, which stay with the caller. An empty
// palette box has index -1, which is raised to 0 before the cast.
void TTagOptionsDlg::ApplyTo(TnrWordCloud *target) const
{
    if (!target)
        return;
    target->SetPalette(TnrColorPalette(std::max(0, ColorPalette->currentIndex())));
    target->SetUsePalette(isColorEach->isChecked());
    TnrGradient gradient;
    gradient.StartColor = oStartColor->color();
    gradient.EndColor = oEndColor->color();
    gradient.MiddleColor = IsMiddle->isChecked() ? oMiddleColor->color() : TnrGradient::NoMiddleColor;
    target->SetGradient(gradient);
    target->SetFont(m_font);
    // The window text colour is the system's: the cloud keeps its own then.
    if (m_fontColor <= 0xFFFFFF)
        target->SetFontColor(m_fontColor);
}

// A cloud that is not null also proves that BarChartDlg is not null. The handlers rely on this:
// they test the cloud first and only then call BarChartDlg->isVisible().
TnrWordCloud *TTagOptionsDlg::cloud() const
{
    return BarChartDlg ? BarChartDlg->Cloud() : nullptr;
}

void TTagOptionsDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Index 2 is the Shape tab, the third one added: each showing starts there, whatever page was
    // left open.
    Pager->setCurrentIndex(2);
}

// m_loading holds colorChanged back while the buttons are filled one by one, so the cloud is laid
// out once with the full set of colours and not with a mix. The colorChanged call at the end puts
// the box on Custom, as for a colour edited by hand, so the chosen index is saved first and set
// again last. When TagCloudScheme gives nothing, the colours stay as they are.
void TTagOptionsDlg::ColorSchemeChange()
{
    const int chosen = ColorScheme->currentIndex();
    isGradient->setChecked(true);
    if (const std::optional<TagColorScheme> scheme = TagCloudScheme(chosen)) {
        const QScopedValueRollback<bool> loading(m_loading, true);
        oEndColor->setColor(scheme->end);
        // A middle of 0x1FFFFFFF in a scheme that does not use it leaves the button's colour
        // alone; without the test the mask would turn it into 0xFFFFFF.
        if (scheme->useMiddle || scheme->middle != 0x1FFFFFFF)
            oMiddleColor->setColor(scheme->middle & 0xFFFFFF);
        oStartColor->setColor(scheme->start);
        IsMiddle->setChecked(scheme->useMiddle);
    }
    colorChanged();
    ColorScheme->setCurrentIndex(chosen);
}

void TTagOptionsDlg::colorChanged()
{
    oMiddleColor->setEnabled(IsMiddle->isChecked());
    // The enabling above is done even while colours load. The switch to Custom and the new layout
    // are not, since a preset being filled in is no edit.
    if (m_loading)
        return;
    ColorScheme->setCurrentIndex(CustomTagScheme);
    if (BarChartDlg && BarChartDlg->View() == ChartView::WordCloud)
        isGradientClick();
}

// Colour edits reach the cloud through here too, by way of colorChanged. With IsMiddle off the
// gradient gets NoMiddleColor in place of the button's colour.
void TTagOptionsDlg::isGradientClick()
{
    TnrWordCloud *target = cloud();
    if (!target)
        return;
    target->SetUsePalette(false);
    TnrGradient gradient;
    gradient.StartColor = oStartColor->color();
    gradient.EndColor = oEndColor->color();
    gradient.MiddleColor = IsMiddle->isChecked() ? oMiddleColor->color() : TnrGradient::NoMiddleColor;
    target->SetGradient(gradient);
    (void)target->Generate(false);   // a cloud that places no word shows empty
    target->update();
}

// Only switches the cloud over to its palette; which palette that is stays the business of
// ColorPaletteChange and ApplyTo.
void TTagOptionsDlg::isColorEachClick()
{
    TnrWordCloud *target = cloud();
    if (!target || !BarChartDlg->isVisible())
        return;
    target->SetUsePalette(true);
    (void)target->Generate(false);   // a cloud that places no word shows empty
    target->update();
}

void TTagOptionsDlg::ColorPaletteChange()
{
    TnrWordCloud *target = cloud();
    if (!target || !BarChartDlg->isVisible())
        return;
    isColorEach->setChecked(true);
    // The chart window counts its palettes one higher than this box: the third entry, index 2, is
    // 3 there and TnrColorPalette(2) for the cloud.
    BarChartDlg->SetPaletteIndex(ColorPalette->currentIndex() + 1);
    target->SetPalette(TnrColorPalette(ColorPalette->currentIndex()));
    target->SetUsePalette(true);
    (void)target->Generate(false);   // a cloud that places no word shows empty
    target->update();
}

// The picker opens on the cloud's own font at 16 points, whatever size it has; cancelling changes
// nothing. The choice is kept in m_font before RebuildCloud is called, and is not set on the cloud
// here.
void TTagOptionsDlg::ChangeFontClick()
{
    TnrWordCloud *target = cloud();
    if (!target || !BarChartDlg->isVisible() || !chooseFont)
        return;
    QFont start = target->Font();
    start.setPointSize(16);
    const std::optional<QFont> chosen = chooseFont(start);
    if (!chosen)
        return;
    m_font = *chosen;
    showFont();
    BarChartDlg->RebuildCloud();
}

void TTagOptionsDlg::showFont()
{
    QString text = u' ' + m_font.family();
    if (m_font.bold())
        text += tr(" Bold");
    if (m_font.italic())
        text += tr(" Italic");
    Label3->setText(text);
}

// Shared by four buttons: it reads both choices and the shadow box again, so it need not know
// which button was pressed. The hourglass covers only the layout and is taken down before the
// repaint.
void TTagOptionsDlg::shapeClick()
{
    TnrWordCloud *target = cloud();
    if (!target)
        return;
    target->SetCloudShape(isRectangular->isChecked() ? csRectangle : csEllipse);
    target->SetPlaceWordAtCenter(isFromCenter->isChecked());
    target->SetShadow(isShadow->isChecked());
    WaitCursor hourglass;
    (void)target->Generate(true);   // a cloud that places no word shows empty
    hourglass.restore();
    target->update();
}
