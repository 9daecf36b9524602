#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QUrl;

// The start-up dialog: create a project, open one, or re-open a recent one. The main window shows it
// modally at its first activation when no project was named and the settings ask for it; it hands the
// dialog its commands.
class TIntroScreen : public QDialog
{
    Q_OBJECT
public:
    explicit TIntroScreen(QWidget *parent = nullptr);

    // The main window's commands. A button whose command is missing is disabled.
    std::function<void()> NewProjectCommand;
    std::function<void()> OpenCommand;
    std::function<bool()> ProjectIsOpen;
    QPointer<QMenu> RecentMenu;          // the main window's recent-files menu
    QPointer<QWidget> MainWindow;        // moved with Ctrl+1 and Ctrl+2

    void CreateBtnClick();
    void OpenBtnClick();
    void ReopenBtnClick();
    void ShowClick();
    void FormActivate();
    void FormCreate();
    // Moves the program to monitor 0 or 1 (the start-up dialog with it).
    void MoveToMonitor(int monitor);

    QPushButton *CreateBtn = nullptr;
    QPushButton *OpenBtn = nullptr;
    QPushButton *ReopenBtn = nullptr;
    QCheckBox *Show = nullptr;
    QPushButton *CloseBtn = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void closeWhenOpen();
};

// The splash: the program's picture and version while the program starts. It closes after two seconds
// or at a click; its picture's menu opens the program's folders, a double click on the notice tells the
// coder's name. The About box shows it with its OK button.
class TIntro : public QDialog
{
    Q_OBJECT
public:
    explicit TIntro(QWidget *parent = nullptr);

    // Shows the splash modally until it is clicked or two seconds have passed.
    void ShowSplash(int milliseconds = 2000);
    // Shows the box as the About box: modal, with its OK button and a link to the maker's web site, which
    // clicked calls openLink.
    void ShowAbout(const QString &siteText, const std::function<void()> &openLink);
    void FormActivate();
    void FormCreate();
    void OkBtnClick();
    // The folder menu of the picture: "Program path...", "User configuration path...", "Global configuration path...".
    void OpenFolder(const QString &folder);
    // Shows a folder in the system's file browser (QDesktopServices::openUrl unless replaced).
    std::function<bool(const QUrl &)> FolderOpener;

    QFrame *Panel = nullptr;
    QLabel *ImageLite = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Notice = nullptr;
    QPushButton *OkBtn = nullptr;
    QMenu *FolderMenu = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer *m_closeTimer = nullptr;
};

// The start-up dialog while it exists (the main window makes it).
extern TIntroScreen *IntroScreen;
