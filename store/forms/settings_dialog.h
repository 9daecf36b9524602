#pragma once

#include "store/program_settings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

// "Program settings": default folders, the percentage precision, the import length, the colour scheme and
// the program's switches. Shown modally by the main window's "Program Setup..." command; Ok writes
// [OPTIONS] of the program settings file, Cancel puts every control and the colour scheme back.
class TSettingDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TSettingDlg(QWidget *parent = nullptr);

    // Sets every control from settings; the scheme named there is selected (not applied) when it exists.
    void LoadSettings(const ProgramSettings &settings);
    // The settings as the controls hold them ("Search bar" taken from base, which the dialog does not show).
    ProgramSettings Settings(const ProgramSettings &base = CurrentProgramSettings()) const;

    // Shows the dialog modally. On Ok: the precision and import length globals, the flat-tables switch and
    // CurrentProgramSettings take the controls, every key is written to the program settings file, and a
    // changed temporary folder gives the restart notice. Returns true for Ok.
    bool Execute();
    // OK: refused, with the reason, while the custom temporary folder does not exist or cannot be written.
    void accept() override;

    // Applies the selected colour scheme: the program's page colours, this dialog, and whoever listens to
    // SchemeApplied (the main window).
    void StyleListChange();
    // Selects the scheme of that name and applies it when it differs from the current one; false when
    // no scheme has that name.
    bool ApplyTheme(const QString &name);
    int CurrentScheme() const;

    // Folder buttons: a folder dialog at the edit's folder; the choice replaces the edit's text.
    void OpenExclusionLClick();
    void SpeedButton2Click();
    void ElGraphicButton1Click();
    void FormActivate();

    QLineEdit *ProjectDir = nullptr;
    QLineEdit *OutputDir = nullptr;
    QRadioButton *isWindowsTempDir = nullptr;
    QRadioButton *isCustomTempDir = nullptr;
    QLineEdit *TempDir = nullptr;
    QToolButton *OpenExclusionL = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *ElGraphicButton1 = nullptr;
    QLabel *PrecisionLabel = nullptr;
    QSpinBox *PrecisionSpin = nullptr;
    QLabel *MaxTextLabel = nullptr;
    QSpinBox *MaxText = nullptr;
    QLabel *StyleLabel = nullptr;
    QComboBox *StyleList = nullptr;
    QCheckBox *NewColor = nullptr;
    QCheckBox *DisplayStartup = nullptr;
    QCheckBox *isFlatGrid = nullptr;
    QCheckBox *isAutoUpdate = nullptr;
    QCheckBox *AddDateToBackup = nullptr;
    QCheckBox *DisplayNVJ = nullptr;
    QCheckBox *isUseOLE = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

Q_SIGNALS:
    // A colour scheme was applied: the main window colours its panes and restyles its controls.
    void SchemeApplied(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void setTempDirToolTip();
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Snapshot
    {
        ProgramSettings settings;
        bool flatGrid = true;
        int scheme = kDefaultColorScheme;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot &kept);
    void browse(QLineEdit *edit, const QString &caption);
    void placeControls();

    Snapshot m_kept;
    int m_appliedScheme = -1;
    bool m_executing = false;
};

// The dialog while it exists (the main window makes it).
extern TSettingDlg *SettingDlg;
