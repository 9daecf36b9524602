/*
 * Asks who is working on a project, through two modal boxes over the same kind of coder records:
 * one adds or edits a user, the other logs one on. Both boxes copy the records before exec(), and
 * their accept() overrides return without closing while the input does not pass, so the caller's
 * output parameters are set only after an accepted box. LogOnToProject() and SwitchCoderClick()
 * share runLogon(), which reads the users from SettingsFile and ends either with
 * ApplyCurrentCoder() or with RightsString refusing everything.
 */
#include "store/forms/logon.h"

#include "platform/rtl/rtl.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"
#include "store/ini_file.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/forms/project_properties.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Hands the two buttons back through the reference parameters, so the caller's members must
// outlive the call.
QDialogButtonBox *okCancelButtons(QDialog *dialog, QPushButton *&ok, QPushButton *&cancel)
{
    auto *buttons = new QDialogButtonBox(dialog);
    ok = buttons->addButton(QDialog::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"OkBtn"_s);
    ok->setDefault(true);
    cancel = buttons->addButton(QDialog::tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(u"CancelBtn"_s);
    // The pointer to QDialog::accept still dispatches virtually, so OK runs the accept() override
    // of the dialog passed in, with its checks.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QLineEdit *passwordEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(u"Password"_s);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// Fills RightsString with kRightsLength zeros instead of emptying it, so that each position holds
// an explicit refusal. The current coder's name is left alone.
void refuseEveryRight()
{
    RightsString = QString(kRightsLength, u'0');
}

} // namespace

// TCoderDlg ------------------------------------------------------------------------------------------

TCoderDlg::TCoderDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"CoderDlg"_s);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    UserName = new QLineEdit(this);
    UserName->setObjectName(u"UserName"_s);
    Password = passwordEdit(this);
    form->addRow(tr("User name:"), UserName);
    form->addRow(tr("Password:"), Password);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this, OkBtn, CancelBtn));
}

bool TCoderDlg::EditCoder(const QList<CoderRecord> &coders, int editedIndex, QString &name, QString &password)
{
    m_coders = coders;
    // An index outside the list counts as adding: with three coders, 3 becomes -1 just as -1 does,
    // and the at() calls below stay in range.
    m_editedIndex = editedIndex >= 0 && editedIndex < coders.size() ? editedIndex : -1;
    const bool adding = m_editedIndex < 0;
    setWindowTitle(adding ? tr("Add user") : tr("Edit user"));
    UserName->setText(adding ? QString() : coders.at(m_editedIndex).name);
    UserName->setReadOnly(!adding);   // codings carry the name: it stays as it is
    Password->setText(adding ? QString() : coders.at(m_editedIndex).password);
    (adding ? UserName : Password)->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // When editing, the name comes from the stored record, not from the field. A new name is
    // trimmed, while the password is returned exactly as typed.
    name = adding ? Trim(UserName->text()) : coders.at(m_editedIndex).name;
    password = Password->text();
    return true;
}

void TCoderDlg::accept()
{
    const QString problem = CoderRecordProblem(m_coders, m_editedIndex, UserName->text(), Password->text());
    if (!problem.isEmpty()) {
        // Returning without QDialog::accept() keeps exec() running, so the typed values stay for
        // correction.
        ShowInfo(problem);
        return;
    }
    QDialog::accept();
}

void TCoderDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ApplyPageColor(this);
}

// TLogonDlg ------------------------------------------------------------------------------------------

TLogonDlg::TLogonDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"LogonDlg"_s);
    setWindowTitle(tr("User log on"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    UserList = new QComboBox(this);
    UserList->setObjectName(u"UserList"_s);
    UserName = new QLineEdit(this);
    UserName->setObjectName(u"UserName"_s);
    Password = passwordEdit(this);
    auto *nameBox = new QVBoxLayout;
    nameBox->addWidget(UserList);
    nameBox->addWidget(UserName);
    form->addRow(tr("User name:"), nameBox);
    form->addRow(tr("Password:"), Password);
    layout->addLayout(form);
    layout->addWidget(okCancelButtons(this, OkBtn, CancelBtn));
}

bool TLogonDlg::Logon(const ProjectUsers &users, int &user)
{
    m_coders = users.coders;
    // Forgets the result of an earlier run, so that a cancelled box cannot return the previous
    // user.
    m_found = -1;
    // An empty list would leave nothing to pick, so the name is then typed even if the project
    // offers its list.
    m_fromList = users.fromList && !users.coders.isEmpty();
    UserList->clear();
    for (const CoderRecord &coder : std::as_const(m_coders))
        UserList->addItem(coder.name);
    UserList->setVisible(m_fromList);
    UserName->setVisible(!m_fromList);
    UserName->clear();
    Password->clear();
    (m_fromList ? static_cast<QWidget *>(Password) : UserName)->setFocus();
    if (exec() != QDialog::Accepted || m_found < 0)
        return false;
    user = m_found;
    return true;
}

void TLogonDlg::accept()
{
    // Picked from the list, the name is the chosen user's own: two users may not share a name, but a
    // stored project may hold them, and the list tells them apart by place.
    if (m_fromList) {
        // UserList was filled in the order of m_coders, so its index is also the record's. With
        // nothing selected it is -1, which fails the range test.
        const int index = UserList->currentIndex();
        const bool matches = index >= 0 && index < m_coders.size()
            && m_coders.at(index).password.compare(Password->text(), Qt::CaseInsensitive) == 0;
        m_found = matches ? index : -1;
    } else {
        m_found = FindLogonUser(m_coders, UserName->text(), Password->text());
    }
    if (m_found < 0) {
        ShowInfo(tr("The user name or the password is not right."));
        // The name stays for the next try; only the password has to be typed again.
        Password->clear();
        return;
    }
    QDialog::accept();
}

void TLogonDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ApplyPageColor(this);
}

// Log-on of the open project -------------------------------------------------------------------------

namespace {

// Shows the log-on box for the open project's users; true with the current coder set when one logged on.
LogonResult runLogon(QString *error)
{
    IniFile ini(SettingsFile);
    QString message;
    // With an empty SettingsFile the load is skipped and message stays empty, which selects the
    // text about no open project below.
    if (SettingsFile.isEmpty() || !ini.load(&message)) {
        refuseEveryRight();
        if (error)
            *error = message.isEmpty() ? TLogonDlg::tr("No project is open.") : message;
        return LogonResult::Failed;
    }
    const ProjectUsers users = ReadProjectUsers(ini);
    TLogonDlg dialog(MainForm());
    int user = -1;
    if (!dialog.Logon(users, user)) {
        refuseEveryRight();
        return LogonResult::Cancelled;
    }
    // The index refers to the dialog's copy of this same list, so it is valid here.
    ApplyCurrentCoder(users.coders.at(user));
    return LogonResult::LoggedOn;
}

} // namespace

LogonResult LogOnToProject(QString *error)
{
    // Having no project is no error here, whereas runLogon() reports it as a failure.
    if (SettingsFile.isEmpty())
        return LogonResult::NotRequired;
    IniFile ini(SettingsFile);
    QString message;
    if (!ini.load(&message)) {
        // Without the file it is unknown whether a log-on is required, so rights are refused
        // rather than left as they were.
        refuseEveryRight();
        if (error)
            *error = message;
        return LogonResult::Failed;
    }
    if (!ProjectRequiresLogon(ini))
        return LogonResult::NotRequired;
    return runLogon(error);
}

bool SwitchCoderClick()
{
    if (SettingsFile.isEmpty())
        return false;
    QString error;
    // Runs without asking whether the project requires a log-on, because the user asked for the
    // switch.
    const LogonResult result = runLogon(&error);
    if (result == LogonResult::Failed)
        ShowError(error);
    // Reset after a cancelled or failed log-on too, since RightsString has been replaced in those
    // cases as well.
    if (const auto &resetView = PropertiesHooks().resetView)
        resetView();
    return result == LogonResult::LoggedOn;
}
