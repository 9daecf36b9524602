#pragma once

#include "store/project/coder_records.h"
#include "store/project/project_options.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

// What the project properties ask of the main window and of the project opening. Each hook may be left
// empty; the main window and the opening set them once at start-up.
struct ProjectPropertiesHooks
{
    // Reopens the open project (Ok granted the current coder "View content of variables").
    std::function<void()> reopenProject;
    // Reports and applies the deletion of coders across the project; each entry is a user name followed
    // by a TAB.
    std::function<void(const QStringList &deletedCoders)> applyCoderChanges;
    // Resets the main window's layout after the rights changed.
    std::function<void()> resetView;
    // Shows the menu item "User Logoff..." (SwitchCoder) exactly when users must log on.
    std::function<void(bool visible)> setSwitchCoderVisible;
    // Re-reads the code colour list and the log switches and lays the codes pane out again.
    std::function<void()> reloadCodeColors;
    // Switches the main document editor to right-to-left and records it for the other editors.
    std::function<void(bool rightToLeft)> setRightToLeft;
    // Has the next save write every member file of the package again.
    std::function<void()> storeAllMembers;
    // The project-wide values changed: the codebook's maximum depth, the help menu's e-mail contact.
    std::function<void(const ProjectOptions &options)> projectOptionsChanged;
};

// The hooks in use; set their members to connect them.
ProjectPropertiesHooks &PropertiesHooks();

// The project properties ("ProjectProp"): description and options, users and their rights. One instance
// (ProjectProp()) serves both menu items and the loader that runs whenever a project is opened.
class TProjectProp : public QDialog
{
    Q_OBJECT
public:
    enum PageMode { PropertiesMode = 0, UsersMode = 1 };
    // Columns of CoderGrid.
    enum CoderColumn { MarkColumn = 0, NameColumn, PasswordColumn, RightsColumn, ColorColumn, CoderColumnCount };

    explicit TProjectProp(QWidget *parent = nullptr);

    // Reads the project settings file (SettingsFile) into the dialog and makes the project-wide values
    // current. A file that cannot be read fills the dialog with the defaults and returns false.
    [[nodiscard]] bool LoadProperties(QString *error = nullptr);
    // Writes the dialog into the project settings file; the project is marked modified when the file
    // changed. Shows no box.
    [[nodiscard]] bool WriteProperties(QString *error = nullptr);
    // The Ok button: stores the selected user's rights, writes the dialog and closes it with Ok; a
    // failed write is reported and the dialog stays open.
    bool SaveProperties();

    // "Properties..." (description and options) or "Users Settings..." (users and rights).
    void setPageMode(PageMode mode);
    PageMode pageMode() const { return m_mode; }

    // Users -----------------------------------------------------------------------------------------
    // Fills the option boxes and the menu level from the row's rights; stores nothing while it runs.
    void ShowUserInfo(int row);
    // Stores the option boxes and the menu level into the selected user's rights.
    void SaveCoderInfo();
    // Enables the options that depend on "Coding features" and "View content of variables".
    void Updatebuttons();
    // Makes the selected user the only administrator.
    void SetAsAdmin();
    // Asks, then removes the selected user and remembers the name in the deleted-coder list.
    void DeleteCoder();
    // Adds a user, or edits the selected user's password, through the user box.
    void AddCoder();
    void EditCoder();
    void selectRow(int row);

    QList<CoderRecord> coders() const;
    void setCoders(const QList<CoderRecord> &coders);
    ProjectUsers users() const;
    ProjectOptions options() const;
    // The options as the last load gave them.
    const ProjectOptions &loadedOptions() const { return m_loaded; }

    // The users deleted since the list was last cleared, each name followed by a TAB.
    QStringList DeletedCoders() const { return m_deletedCoders; }
    void ClearDeletedCoders() { m_deletedCoders.clear(); }

    void FormActivate();

    QCheckBox *Option(int right) const { return m_options.at(right); }

    QTabWidget *PageControl = nullptr;
    QWidget *DescriptionPage = nullptr;
    QWidget *SecurityPage = nullptr;
    QWidget *MiscPage = nullptr;
    QPlainTextEdit *FileDesc = nullptr;
    QCheckBox *ShowDesc = nullptr;
    QCheckBox *UserLogon = nullptr;
    QCheckBox *LogFromList = nullptr;
    QTableWidget *CoderGrid = nullptr;
    QLabel *DefaultPasswordNote = nullptr;   // the administrator's password is still the default one
    QPushButton *AddBtn = nullptr;
    QPushButton *EditBtn = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *AdminBtn = nullptr;
    QComboBox *MenuLevel = nullptr;
    QSpinBox *MaxLevelSpin = nullptr;
    QCheckBox *isRightToLeft = nullptr;
    QCheckBox *isCompressionDisabled = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildDescriptionPage();
    void buildSecurityPage();
    void buildMiscPage();
    void markModified();
    void rowSelected(int row);
    void updateRowButtons();
    void setRowRights(int row, const QString &rights);
    void setRow(int row, const CoderRecord &record);
    CoderRecord rowRecord(int row) const;
    void updateAdministratorMarks();
    // Shows the note of the default password while the administrator still has it.
    void updatePasswordNote();
    OptionChecks optionChecks() const;

    PageMode m_mode = PropertiesMode;
    std::array<QCheckBox *, kOptionCount + 1> m_options{};   // index = right, 0 unused
    ProjectOptions m_loaded;
    QStringList m_deletedCoders;
    bool m_filling = false;       // the dialog is being filled: nothing is stored or marked modified
    bool m_showingUser = false;   // ShowUserInfo runs: option changes are not stored
};

// The single instance, made at its first use with the two default users.
TProjectProp *ProjectProp();

// Loads the open project's properties: the project opening calls it whenever a project is opened.
[[nodiscard]] bool LoadProjectProperties(QString *error = nullptr);

// The main window's command for both menu items (TMain.ProjectPropertiesClick): shows the dialog in the
// mode and applies what Ok confirmed. Nothing happens while no project is open or the current coder is
// not the administrator.
void ProjectPropertiesClick(TProjectProp::PageMode mode);
// The menu item "Properties...".
void ShowProjectProperties();
// The menu item "Users Settings...".
void ShowUsersSettings();
