/*
 * Builds the program settings dialog and carries its values between the controls, the current
 * program settings and the settings file. LoadSettings fills the controls and Settings reads them
 * back, so both have to cover the same fields. Execute takes a snapshot, runs the dialog, then
 * either restores that snapshot or publishes and saves the new values. The colour scheme and the
 * flat-table switch take effect while the dialog is still open, so cancelling has to undo them.
 * The scheme in force is tracked in m_appliedScheme, apart from the list's selection, because the
 * list can change without anything being applied.
 */
#include "store/forms/settings_dialog.h"

#include "store/folders.h"
#include "store/forms/control_sizing.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/settings_access.h"
#include "store/system_helpers.h"
#include "store/user_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Null until it is assigned from outside: the dialog's constructor does not set it.
TSettingDlg *SettingDlg = nullptr;

namespace {

QToolButton *folderButton(QWidget *parent, const QString &name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(u"..."_s);
    button->setToolTip(QObject::tr("Browse"));
    return button;
}

// The state is set before a caller can connect to the box, so the initial value triggers no
// handler.
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &text, bool checked)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

} // namespace

// Creates the controls with their defaults and connects the signals last, so these defaults reach
// no slot. In particular the preselected colour scheme is not applied here; that takes
// StyleListChange or ApplyTheme.
TSettingDlg::TSettingDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"SettingDlg"_s);
    setWindowTitle(tr("Program settings"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);

    auto *folders = new QGroupBox(tr("Folders"), this);
    auto *grid = new QGridLayout(folders);
    ProjectDir = new QLineEdit(folders);
    ProjectDir->setObjectName(u"ProjectDir"_s);
    OpenExclusionL = folderButton(folders, u"OpenExclusionL"_s);
    OutputDir = new QLineEdit(folders);
    OutputDir->setObjectName(u"OutputDir"_s);
    SpeedButton2 = folderButton(folders, u"SpeedButton2"_s);
    isWindowsTempDir = new QRadioButton(tr("Default"), folders);
    isWindowsTempDir->setObjectName(u"isWindowsTempDir"_s);
    // Both radio buttons have the group box as parent, so Qt makes them exclusive: checking one
    // unchecks the other, and LoadSettings needs to check only the wanted one.
    isWindowsTempDir->setChecked(true);
    setTempDirToolTip();
    isCustomTempDir = new QRadioButton(tr("Custom path"), folders);
    isCustomTempDir->setObjectName(u"isCustomTempDir"_s);
    TempDir = new QLineEdit(folders);
    TempDir->setObjectName(u"TempDir"_s);
    ElGraphicButton1 = folderButton(folders, u"ElGraphicButton1"_s);
    grid->addWidget(new QLabel(tr("Project:"), folders), 0, 0);
    grid->addWidget(ProjectDir, 0, 1, 1, 2);
    grid->addWidget(OpenExclusionL, 0, 3);
    grid->addWidget(new QLabel(tr("Output:"), folders), 1, 0);
    grid->addWidget(OutputDir, 1, 1, 1, 2);
    grid->addWidget(SpeedButton2, 1, 3);
    grid->addWidget(new QLabel(tr("Temporary:"), folders), 2, 0);
    grid->addWidget(isWindowsTempDir, 2, 1);
    grid->addWidget(isCustomTempDir, 2, 2);
    grid->addWidget(TempDir, 3, 1, 1, 2);
    grid->addWidget(ElGraphicButton1, 3, 3);
    grid->setColumnStretch(2, 1);
    layout->addWidget(folders);

    auto *values = new QGridLayout;
    PrecisionLabel = new QLabel(tr("Percentage decimal places:"), this);
    PrecisionSpin = new QSpinBox(this);
    PrecisionSpin->setObjectName(u"Precision"_s);
    PrecisionSpin->setRange(kMinPrecision, kMaxPrecision);
    PrecisionSpin->setValue(1);
    MaxTextLabel = new QLabel(tr("Import as document text longer than:"), this);
    MaxText = new QSpinBox(this);
    MaxText->setObjectName(u"MaxText"_s);
    // The range has to come before the value: a spin box starts with 0 to 99, so setting 150 first
    // would leave 99.
    MaxText->setRange(kMinImportTextLength, kMaxImportTextLength);
    MaxText->setValue(150);
    StyleLabel = new QLabel(tr("Color scheme:"), this);
    StyleList = new QComboBox(this);
    StyleList->setObjectName(u"StyleList"_s);
    // The list shows translated names, so a scheme is identified by its position in
    // ColorSchemeNames and not by the item text. The items must keep that order.
    for (const QString &name : ColorSchemeNames())
        StyleList->addItem(tr(name.toUtf8().constData()));
    StyleList->setCurrentIndex(kDefaultColorScheme);
    values->addWidget(PrecisionLabel, 0, 0);
    values->addWidget(PrecisionSpin, 0, 1, Qt::AlignLeft);
    values->addWidget(MaxTextLabel, 1, 0);
    values->addWidget(MaxText, 1, 1, Qt::AlignLeft);
    values->addWidget(StyleLabel, 2, 0);
    values->addWidget(StyleList, 2, 1, Qt::AlignLeft);
    values->setColumnStretch(2, 1);
    layout->addLayout(values);

    NewColor = checkBox(this, u"NewColor"_s, tr("Assign next color to new code"), false);
    DisplayStartup = checkBox(this, u"DisplayStartup"_s, tr("Display startup dialog"), true);
    isFlatGrid = checkBox(this, u"isFlatGrid"_s, tr("Flat tables (without grid lines)"), true);
    isAutoUpdate = checkBox(this, u"isAutoUpdate"_s, tr("Check for updates (every month)"), true);
    AddDateToBackup = checkBox(this, u"AddDateToBackup"_s, tr("Add current date to suggested backup name"), false);
    DisplayNVJ = checkBox(this, u"DisplayNVJ"_s, tr("Display .NVJ file format when opening projects"), true);
    isUseOLE = checkBox(this, u"isUseOLE"_s, tr("Read RTF and text documents through LibreOffice"), false);
    isUseOLE->setToolTip(tr("RTF and text files to import are converted by LibreOffice first; when that gives no "
                            "text, or LibreOffice is not installed, Tessera reads them itself."));
    for (QCheckBox *box : {NewColor, DisplayStartup, isFlatGrid, isAutoUpdate, AddDateToBackup, DisplayNVJ, isUseOLE})
        layout->addWidget(box);
    // Kept and saved as they are, but not offered: Tessera checks for no newer version, and every open dialog
    // shows the project packages alike.
    isAutoUpdate->hide();
    DisplayNVJ->hide();

    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(tr("Add or Remove Languages"), this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    // The language tool is an outside program of another system; the button waits for a decision.
    BitBtn1->hide();
    OkBtn = new QPushButton(tr("OK"), this);
    OkBtn->setObjectName(u"OkBtn"_s);
    OkBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    buttons->addWidget(BitBtn1);
    buttons->addStretch(1);
    buttons->addWidget(OkBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    // accept is virtual, so this connection runs the override below with its folder check.
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OpenExclusionL, &QToolButton::clicked, this, &TSettingDlg::OpenExclusionLClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &TSettingDlg::SpeedButton2Click);
    connect(ElGraphicButton1, &QToolButton::clicked, this, &TSettingDlg::ElGraphicButton1Click);
    connect(StyleList, &QComboBox::currentIndexChanged, this, &TSettingDlg::StyleListChange);
    // Switches the flag at once. When the dialog is cancelled, restore sets the box back and this
    // same handler puts the flag back with it.
    connect(isFlatGrid, &QCheckBox::toggled, this, [](bool on) { FlatGridChecked = on; });
    // Taken last because the snapshot reads the controls made above.
    m_kept = snapshot();
}

// The spin boxes clamp what they are given, so an out-of-range precision or text length becomes
// the nearest limit, and Settings then returns that limit. The flat-table box is not set here;
// restore handles it separately.
void TSettingDlg::LoadSettings(const ProgramSettings &s)
{
    ProjectDir->setText(s.projectFolder);
    OutputDir->setText(s.outputFolder);
    TempDir->setText(s.temporaryFolder);
    (s.defaultTemporary ? isWindowsTempDir : isCustomTempDir)->setChecked(true);
    PrecisionSpin->setValue(s.precision);
    MaxText->setValue(s.importTextLength);
    const int scheme = ColorSchemeIndex(s.theme);
    // An unknown scheme name gives a negative index and leaves the selection alone.
    if (scheme >= 0) {
        // Without the blocker the index change would run StyleListChange and recolour the program.
        const QSignalBlocker block(StyleList);
        StyleList->setCurrentIndex(scheme);
    }
    NewColor->setChecked(s.cycleColor);
    DisplayStartup->setChecked(s.displayStartup);
    isAutoUpdate->setChecked(s.autoUpdate);
    AddDateToBackup->setChecked(s.dateBackup);
    DisplayNVJ->setChecked(s.displayNvj);
    isUseOLE->setChecked(s.importOle);
}

// Works on a copy of base, so fields without a control keep their value, and Execute can pass the
// same object it then assigns the result to.
ProgramSettings TSettingDlg::Settings(const ProgramSettings &base) const
{
    ProgramSettings s = base;
    s.projectFolder = ProjectDir->text();
    s.outputFolder = OutputDir->text();
    s.temporaryFolder = TempDir->text();
    s.defaultTemporary = isWindowsTempDir->isChecked();
    s.precision = PrecisionSpin->value();
    s.importTextLength = MaxText->value();
    // Stores the untranslated name, found by position. With nothing selected the index is -1 and
    // the name comes out empty.
    s.theme = ColorSchemeNames().value(StyleList->currentIndex());
    s.cycleColor = NewColor->isChecked();
    s.displayStartup = DisplayStartup->isChecked();
    s.autoUpdate = isAutoUpdate->isChecked();
    s.dateBackup = AddDateToBackup->isChecked();
    s.displayNvj = DisplayNVJ->isChecked();
    s.importOle = isUseOLE->isChecked();
    return s;
}

// Keeps the scheme index beside the settings because it may have to differ from the theme they
// name; Execute overwrites it with the scheme in force.
TSettingDlg::Snapshot TSettingDlg::snapshot() const
{
    Snapshot kept;
    kept.settings = Settings();
    kept.flatGrid = isFlatGrid->isChecked();
    kept.scheme = CurrentScheme();
    return kept;
}

// Puts the controls back first and the applied scheme last. LoadSettings selects the theme named
// in the settings, so the list is then corrected to the kept index. Both selections are made
// silently, hence the explicit StyleListChange, which reads the list and must therefore run after
// the correction.
void TSettingDlg::restore(const Snapshot &kept)
{
    LoadSettings(kept.settings);
    isFlatGrid->setChecked(kept.flatGrid);
    if (StyleList->currentIndex() != kept.scheme) {
        const QSignalBlocker block(StyleList);
        StyleList->setCurrentIndex(kept.scheme);
    }
    // Also true while nothing has been applied yet (-1); cancelling then applies the kept scheme.
    if (m_appliedScheme != kept.scheme)
        StyleListChange();
}

int TSettingDlg::CurrentScheme() const
{
    return StyleList->currentIndex();
}

bool TSettingDlg::Execute()
{
    // The controls are edited in place, so the old choice and path must be read before exec to
    // tell afterwards whether they changed.
    const bool customBefore = isCustomTempDir->isChecked();
    const QString folderBefore = TempDir->text();
    // Cancel puts back what the dialog held when it was opened, the colour scheme included.
    m_kept = snapshot();
    // The list may show a scheme that LoadSettings only selected. With scheme 2 applied and 4
    // selected, 2 is kept, and cancelling returns both list and colours to 2. While nothing is
    // applied, the list's own index is kept.
    m_kept.scheme = m_appliedScheme >= 0 ? m_appliedScheme : m_kept.scheme;
    m_executing = true;
    const int result = exec();
    m_executing = false;
    // Escape and the window's close button end here too, since they reject the dialog just as
    // Cancel does.
    if (result != QDialog::Accepted) {
        restore(m_kept);
        return false;
    }
    // A reference: assigning through it updates the shared settings before the file is written.
    ProgramSettings &current = CurrentProgramSettings();
    current = Settings(current);
    Precision = current.precision;
    ImportTextLength = current.importTextLength;
    FlatGridChecked = isFlatGrid->isChecked();
    // The steps run in order and the first failure skips the rest. The values set above stay in
    // force even when the file could not be saved, and the method still returns true.
    IniFile ini(ProgramSettingsFile);
    QString error;
    if (!ini.load(&error) || !WriteProgramSettings(ini, current) || !ini.save(&error))
        ShowInfo(tr("The program settings could not be saved: %1").arg(error));
    if (isCustomTempDir->isChecked() != customBefore || TempDir->text() != folderBefore)
        ShowInfo(tr("Changes to the temporary folder location will only be implemented after restarting Tessera"));
    return true;
}

// Returning without calling the base class keeps the dialog open with its entries intact. With the
// default folder selected, the custom path is not checked at all.
void TSettingDlg::accept()
{
    // The working files live in the temporary folder: a custom one must be there and writable.
    if (isCustomTempDir->isChecked()) {
        const QString folder = TempDir->text().trimmed();
        // Writing a file there tells what permission bits, mounts and access lists allow.
        QTemporaryFile probe(QDir(folder).filePath(u"probe-XXXXXX"_s));
        // The order matters: with an empty path the probe would lie in the current directory, so
        // that case is refused before open is tried. The probe file is removed again when it goes
        // out of scope.
        if (folder.isEmpty() || !QFileInfo(folder).isDir() || !probe.open()) {
            ShowInfo(tr("The temporary folder \"%1\" does not exist or cannot be written: choose another folder, "
                        "or the default one.")
                         .arg(QDir::toNativeSeparators(folder)));
            TempDir->setFocus();
            return;
        }
    }
    QDialog::accept();
}

// Works from the list's selection, so callers set the index first. The page colours are replaced
// before the dialog is recoloured and the listeners are told.
void TSettingDlg::StyleListChange()
{
    const int scheme = CurrentScheme();
    const SchemeColors colors = SchemeColorsOf(scheme);
    SetPageColors(PageColors{colors.page, colors.second, colors.border, colors.tabText});
    // Set before the signal, so a listener that calls ApplyTheme with the same scheme finds
    // nothing left to do and starts no loop.
    m_appliedScheme = scheme;
    ApplyPageColor(this);
    Q_EMIT SchemeApplied(scheme);
}

bool TSettingDlg::ApplyTheme(const QString &name)
{
    const int scheme = ColorSchemeIndex(name);
    if (scheme < 0)
        return false;
    // m_appliedScheme starts at -1, so the first valid name is applied even when the list already
    // shows it.
    if (scheme != m_appliedScheme) {
        // Makes StyleListChange run exactly once: a changed index would trigger it by itself,
        // while an unchanged one would not, so it is silenced here and called directly.
        const QSignalBlocker block(StyleList);
        StyleList->setCurrentIndex(scheme);
        StyleListChange();
    }
    return true;
}

// The prompt fills a local string, so a cancelled or empty choice leaves the edit as it was.
void TSettingDlg::browse(QLineEdit *edit, const QString &caption)
{
    QString chosen;
    if (PromptFolder(caption, edit->text(), chosen) && !chosen.isEmpty())
        edit->setText(chosen);
}

void TSettingDlg::OpenExclusionLClick()
{
    browse(ProjectDir, tr("Project Folder"));
}

void TSettingDlg::SpeedButton2Click()
{
    browse(OutputDir, tr("Output Folder"));
}

void TSettingDlg::ElGraphicButton1Click()
{
    browse(TempDir, tr("Temporary folder"));
}

// Each minimum width is the larger of the size hint and a fixed floor: for the precision box a
// hint of 40 gives 48, a hint of 60 gives 60.
void TSettingDlg::placeControls()
{
    // The spins and the scheme list stand right of their labels.
    PrecisionSpin->setMinimumWidth(std::max(PrecisionSpin->sizeHint().width(), 48));
    MaxText->setMinimumWidth(std::max(MaxText->sizeHint().width(), 56));
    FitWidthToText(StyleList, false);
}

// Runs on showing and again when the window becomes active, so its work must bear repeating.
void TSettingDlg::FormActivate()
{
    ApplyPageColor(this);
    placeControls();
}

void TSettingDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TSettingDlg::setTempDirToolTip()
{
    isWindowsTempDir->setToolTip(tr("The working files are kept in %1").arg(QDir::toNativeSeparators(GetDataFolder())));
}

void TSettingDlg::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // ActivationChange arrives on gaining and on losing activation; isActiveWindow lets only the
    // gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    // Made at start-up, before the interface language is known: the text built with the folder follows it.
    if (event->type() == QEvent::LanguageChange)
        setTempDirToolTip();
}

// The key is passed on to QDialog in either case, which keeps Escape and Return working.
void TSettingDlg::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Alt)
        InvalidateWinControls(this);
    QDialog::keyPressEvent(event);
}
