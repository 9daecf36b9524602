/*
 * Lets the user edit a set of code highlight settings with live preview. The controls are filled
 * from the settings passed in; after that each change runs isBackgroundClick, which hands
 * Settings() to the Changed callback. m_kept holds the state to fall back on: it starts as the
 * settings passed in, OK overwrites it with what the controls show, and the Cancel button sends it
 * out through Changed. Settings() reads the controls afresh on each call, so the controls are the
 * one place where unsaved edits live.
 */
#include "mainwin/forms/highlight_settings_dialog.h"

#include "platform/widgets/color_combo.h"
#include "store/forms/control_sizing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

THighlightSettingsDlg::THighlightSettingsDlg(const CodeHighlightSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_kept(settings)
{
    setObjectName(u"HighlightSettingsDlg"_s);
    setWindowTitle(tr("Highlight Settings"));
    ApplyPageColor(this);
    auto *layout = new QVBoxLayout(this);
    auto *highlight = new QFormLayout();
    FontColor = new TColorCombo(this);
    FontColor->setObjectName(u"FontColor"_s);
    BackgroundColor = new TColorCombo(this);
    BackgroundColor->setObjectName(u"BackgroundColor"_s);
    auto *fontLabel = new QLabel(tr("&Font color:"), this);
    fontLabel->setBuddy(FontColor);
    auto *backgroundLabel = new QLabel(tr("&Background color:"), this);
    backgroundLabel->setBuddy(BackgroundColor);
    highlight->addRow(fontLabel, FontColor);
    highlight->addRow(backgroundLabel, BackgroundColor);
    layout->addLayout(highlight);

    auto *apply = new QHBoxLayout();
    apply->addWidget(new QLabel(tr("Apply color to:"), this));
    isBackground = new QRadioButton(tr("Background"), this);
    isBackground->setObjectName(u"isBackground"_s);
    isFont = new QRadioButton(tr("Font"), this);
    isFont->setObjectName(u"isFont"_s);
    auto *group = new QButtonGroup(this);
    group->addButton(isBackground);
    group->addButton(isFont);
    apply->addWidget(isBackground);
    apply->addWidget(isFont);
    apply->addStretch();
    layout->addLayout(apply);
    isBold = new QCheckBox(tr("Change font style to Bold"), this);
    isBold->setObjectName(u"isBold"_s);
    layout->addWidget(isBold);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(u"BitBtn1"_s);
    // BitBtn1Click must store the controls into m_kept before accept() ends the dialog, so that a
    // caller reading Kept() afterwards gets the new settings.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        BitBtn1Click();
        accept();
    });
    // The preview has already been shown elsewhere, so Cancel has to report m_kept to undo it;
    // closing alone would leave the last preview standing.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        if (Changed)
            Changed(m_kept);
        reject();
    });
    layout->addWidget(buttons);

    // The controls are filled before the signals are connected below, so opening the dialog does
    // not report a change.
    FontColor->setColor(settings.fontColour);
    BackgroundColor->setColor(settings.backgroundColour);
    (settings.colourBackground ? isBackground : isFont)->setChecked(true);
    isBold->setChecked(settings.bold);

    connect(FontColor, &TColorCombo::colorChanged, this, &THighlightSettingsDlg::isBackgroundClick);
    connect(BackgroundColor, &TColorCombo::colorChanged, this, &THighlightSettingsDlg::isBackgroundClick);
    // One radio button is enough: the two exclude each other, so choosing Font also toggles
    // Background, and connecting both would report the same change twice.
    connect(isBackground, &QRadioButton::toggled, this, &THighlightSettingsDlg::isBackgroundClick);
    connect(isBold, &QCheckBox::toggled, this, &THighlightSettingsDlg::isBackgroundClick);
}

CodeHighlightSettings THighlightSettingsDlg::Settings() const
{
    CodeHighlightSettings settings;
    settings.fontColour = FontColor->color();
    settings.backgroundColour = BackgroundColor->color();
    settings.colourBackground = isBackground->isChecked();
    settings.bold = isBold->isChecked();
    return settings;
}

void THighlightSettingsDlg::BitBtn1Click()
{
    m_kept = Settings();
}

void THighlightSettingsDlg::isBackgroundClick()
{
    if (Changed)
        Changed(Settings());
}
