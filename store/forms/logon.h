#pragma once

#include "store/project/coder_records.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The user box ("CoderDlg"): a user name and a password, for adding a user to a project or changing a
// user's password.
class TCoderDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCoderDlg(QWidget *parent = nullptr);

    // Shows the box over the project's users; editedIndex -1 adds a user, else the user at that index
    // keeps the name and changes the password. Returns true for OK with name and password set.
    bool EditCoder(const QList<CoderRecord> &coders, int editedIndex, QString &name, QString &password);

    QLineEdit *UserName = nullptr;
    QLineEdit *Password = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

public Q_SLOTS:
    // Refuses what CoderRecordProblem names, with a message; the box stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<CoderRecord> m_coders;
    int m_editedIndex = -1;
};

// The log-on box ("LogonDlg"): the user picks a name from the project's users (when the project offers
// its list) or types it, and gives the password.
class TLogonDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TLogonDlg(QWidget *parent = nullptr);

    // Shows the box for the users; true when one of them logged on, whose index is then in user.
    bool Logon(const ProjectUsers &users, int &user);

    QComboBox *UserList = nullptr;
    QLineEdit *UserName = nullptr;
    QLineEdit *Password = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

public Q_SLOTS:
    // Logs on when name and password belong to a user; otherwise says so and stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<CoderRecord> m_coders;
    bool m_fromList = false;
    int m_found = -1;
};

enum class LogonResult {
    NotRequired,   // the project does not ask its users to log on; the current coder is unchanged
    LoggedOn,      // a user logged on and is the current coder
    Cancelled,     // nobody logged on: every right is refused until somebody does
    Failed,        // the project settings could not be read: every right is refused
};

// The log-on of the open project, for the project opening to run once the properties are loaded: when
// the project asks its users to log on, the log-on box is shown and the user who logs on becomes the
// current coder (CoderName, RightsString). On Cancelled the opening closes the project.
LogonResult LogOnToProject(QString *error = nullptr);

// The menu item "User Logoff..." (SwitchCoder): the current user logs off and the log-on box is shown.
// True when somebody logged on; after Cancel every right is refused until somebody does. The view is
// reset through the project-properties hooks either way.
bool SwitchCoderClick();
