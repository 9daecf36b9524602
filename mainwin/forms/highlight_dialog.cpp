/*
 * Offers the choices for highlighting and framing areas of a picture and draws the result onto an
 * image. The owner collects areas with AddArea and calls UpdateImage, which hands them to
 * RenderHighlight with the control states gathered by Settings. A change in a control goes to
 * ApplyChange, which tells the owner through the OnApply callback; the drawing is left to the
 * owner's next UpdateImage. The control states are restored in the constructor and saved in the
 * destructor.
 */
#include "mainwin/forms/highlight_dialog.h"

#include "store/forms/form_state.h"
#include "store/wait_cursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The group box is the parent because radio buttons exclude one another among siblings; with the
// dialog as parent, the separate choices would switch each other off.
QRadioButton *radio(QGroupBox *group, QLayout *layout, const QString &name, const QString &text)
{
    auto *button = new QRadioButton(text, group);
    button->setObjectName(name);
    layout->addWidget(button);
    return button;
}

QGroupBox *radioGroup(QWidget *parent, const QString &name, const QString &title, bool vertical)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(name);
    group->setProperty("Tag", 1);
    if (vertical)
        new QVBoxLayout(group);
    else
        new QHBoxLayout(group);
    return group;
}

} // namespace

TGrHighLight::TGrHighLight(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"GrHighLight"_s);
    setWindowTitle(tr("Highlight & Framing options"));
    auto *layout = new QVBoxLayout(this);

    auto *toggle = new QHBoxLayout;
    OnBtn = new QToolButton(this);
    OnBtn->setObjectName(u"OnBtn"_s);
    OnBtn->setText(tr("ON"));
    OnBtn->setCheckable(true);
    OffBtn = new QToolButton(this);
    OffBtn->setObjectName(u"OffBtn"_s);
    OffBtn->setText(tr("OFF"));
    OffBtn->setCheckable(true);
    // Tool buttons do not exclude one another by themselves; the button group, exclusive by
    // default, keeps exactly one of the two down.
    auto *onOff = new QButtonGroup(this);
    onOff->addButton(OnBtn);
    onOff->addButton(OffBtn);
    OnBtn->setChecked(true);
    toggle->addWidget(OnBtn);
    toggle->addWidget(OffBtn);
    toggle->addStretch(1);
    layout->addLayout(toggle);

    EffectType = radioGroup(this, u"EffectType"_s, tr("Type:"), false);
    NoEffect = radio(EffectType, EffectType->layout(), u"NoEffect"_s, tr("No effect"));
    Brightness = radio(EffectType, EffectType->layout(), u"Brightness"_s, tr("Brightness"));
    Grayscale = radio(EffectType, EffectType->layout(), u"Grayscale"_s, tr("Grayscale"));
    Grayscale->setChecked(true);
    layout->addWidget(EffectType);

    auto *strengthRow = new QHBoxLayout;
    Direction = radioGroup(this, u"Direction"_s, QString(), false);
    Lighter = radio(Direction, Direction->layout(), u"Lighter"_s, tr("Lighter"));
    Darker = radio(Direction, Direction->layout(), u"Darker"_s, tr("Darker"));
    Lighter->setChecked(true);
    Strength = new QSlider(Qt::Horizontal, this);
    Strength->setObjectName(u"Strength"_s);
    Strength->setProperty("Tag", 1);
    Strength->setRange(0, 100);
    Strength->setPageStep(10);
    Strength->setValue(50);
    strengthRow->addWidget(Direction);
    strengthRow->addWidget(Strength, 1);
    layout->addLayout(strengthRow);

    Location = radioGroup(this, u"Location"_s, tr("Location:"), false);
    Inside = radio(Location, Location->layout(), u"Inside"_s, tr("Inside"));
    Outside = radio(Location, Location->layout(), u"Outside"_s, tr("Outside"));
    Outside->setChecked(true);
    layout->addWidget(Location);

    FrameType = radioGroup(this, u"FrameType"_s, tr("Type:"), false);
    NoFrame = radio(FrameType, FrameType->layout(), u"NoFrame"_s, tr("No frame"));
    FrameBox = radio(FrameType, FrameType->layout(), u"FrameBox"_s, tr("Frame"));
    Contour = radio(FrameType, FrameType->layout(), u"Contour"_s, tr("Contour"));
    CodeContour = radio(FrameType, FrameType->layout(), u"CodeContour"_s, tr("Code contour"));
    CodeContour->setChecked(true);
    layout->addWidget(FrameType);

    auto *framing = new QHBoxLayout;
    SizeLabel = new QLabel(tr("Size:"), this);
    FrameSize = new QSpinBox(this);
    FrameSize->setObjectName(u"FrameSize"_s);
    FrameSize->setProperty("Tag", 1);
    FrameSize->setRange(1, 5);
    FrameSize->setValue(2);
    framing->addWidget(SizeLabel);
    framing->addWidget(FrameSize);
    ColourChoice = radioGroup(this, u"ColourChoice"_s, QString(), false);
    CodeColor = radio(ColourChoice, ColourChoice->layout(), u"CodeColor"_s, tr("Code color"));
    SingleColor = radio(ColourChoice, ColourChoice->layout(), u"SingleColor"_s, tr("Single color:"));
    CodeColor->setChecked(true);
    framing->addWidget(ColourChoice);
    ColorCombo = new QComboBox(this);
    ColorCombo->setObjectName(u"ColorCombo"_s);
    ColorCombo->setProperty("Tag", 1);
    const std::pair<const char *, QColor> colours[] = {
        {QT_TR_NOOP("Yellow"), QColor(255, 255, 0)}, {QT_TR_NOOP("Red"), QColor(255, 0, 0)},
        {QT_TR_NOOP("Lime"), QColor(0, 255, 0)},     {QT_TR_NOOP("Blue"), QColor(0, 0, 255)},
        {QT_TR_NOOP("Fuchsia"), QColor(255, 0, 255)}, {QT_TR_NOOP("Aqua"), QColor(0, 255, 255)},
        {QT_TR_NOOP("White"), QColor(255, 255, 255)}, {QT_TR_NOOP("Black"), QColor(0, 0, 0)},
    };
    // The colour travels as item data, so Settings does not depend on the translated name.
    for (const auto &[name, colour] : colours) {
        QPixmap swatch(12, 12);
        swatch.fill(colour);
        ColorCombo->addItem(QIcon(swatch), tr(name), colour);
    }
    framing->addWidget(ColorCombo);
    layout->addLayout(framing);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // This comes after the defaults are set, so that saved values replace them, and before the
    // connections below, so that restoring does not call ApplyChange once per control.
    RestoreFormState(this);

    // Every control applies at once.
    for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
        // Leaves out the Close button, which is found here too.
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, [this](bool checked) {
                // Switching from Brightness to Grayscale makes both buttons emit toggled; reacting
                // only to the one that goes on gives a single OnApply.
                if (checked)
                    ApplyChange();
            });
    }
    // A slider tracks by default, so dragging applies at each new value and not just on release.
    connect(Strength, &QSlider::valueChanged, this, &TGrHighLight::ApplyChange);
    connect(FrameSize, &QSpinBox::valueChanged, this, &TGrHighLight::ApplyChange);
    connect(ColorCombo, &QComboBox::currentIndexChanged, this, &TGrHighLight::ApplyChange);
}

TGrHighLight::~TGrHighLight()
{
    // The child controls are deleted later, by the base class destructor, so their values can
    // still be read here.
    SaveFormState(this);
}

// Only adds to the list; nothing is redrawn until the owner calls UpdateImage.
void TGrHighLight::AddArea(int x1, int y1, int x2, int y2, const QString &code, WinColor colour)
{
    Areas << MakeHighlightArea(x1, y1, x2, y2, code, colour);
}

HighlightSettings TGrHighLight::Settings() const
{
    HighlightSettings settings;
    settings.on = OnBtn->isChecked();
    // One button of each group is checked, so the last value of each chain stands for the one
    // button not tested.
    settings.effect = NoEffect->isChecked()      ? HighlightEffect::None
                      : Brightness->isChecked() ? HighlightEffect::Brightness
                                                : HighlightEffect::Grayscale;
    settings.darker = Darker->isChecked();
    settings.strength = Strength->value();
    settings.outside = Outside->isChecked();
    settings.framing = NoFrame->isChecked()    ? HighlightFraming::None
                       : FrameBox->isChecked() ? HighlightFraming::Frame
                       : Contour->isChecked()  ? HighlightFraming::Contour
                                               : HighlightFraming::CodeContour;
    settings.size = FrameSize->value();
    settings.codeColour = CodeColor->isChecked();
    // Filled in even when the code colour is chosen; codeColour tells which of the two applies.
    settings.singleColour = ColorToWin(ColorCombo->currentData().value<QColor>());
    return settings;
}

void TGrHighLight::UpdateImage(QImage &image)
{
    // m_rendering stops a nested call, should drawing lead back here, and leaves that call's image
    // untouched. The ON state is not tested here but travels in the settings.
    if (m_rendering || Areas.isEmpty())
        return;
    // Resets the flag on leaving the function, also by an exception, which would otherwise block
    // later drawing for good.
    const QScopedValueRollback guard(m_rendering, true);
    const WaitCursor hourglass;
    RenderHighlight(image, Areas, Settings());
}

// Lets the owner set the state without being called back: with both buttons' signals blocked,
// ApplyChange does not run.
void TGrHighLight::SetOn(bool on)
{
    const QSignalBlocker blockOn(OnBtn);
    const QSignalBlocker blockOff(OffBtn);
    // Both calls are needed. For false, the group refuses to uncheck OnBtn while it is the checked
    // button, and it is checking OffBtn that releases it. For true, this line does the work and
    // the next finds OffBtn already up.
    OnBtn->setChecked(on);
    OffBtn->setChecked(!on);
}

bool TGrHighLight::IsOn() const
{
    return OnBtn->isChecked();
}

void TGrHighLight::ApplyChange()
{
    // Size and colour matter only to a frame, so they are greyed out with "No frame".
    const bool framing = !NoFrame->isChecked();
    for (QWidget *control : {static_cast<QWidget *>(SizeLabel), static_cast<QWidget *>(FrameSize),
                             static_cast<QWidget *>(CodeColor), static_cast<QWidget *>(SingleColor),
                             static_cast<QWidget *>(ColorCombo)})
        control->setEnabled(framing);
    // The callback may be unset. It also runs when the state is OFF, with false, so the owner
    // learns of switching off the same way.
    if (OnApply)
        OnApply(OnBtn->isChecked());
}
