#pragma once

#include <QMainWindow>
#include <QStringList>

class QAction;
class QMenu;

// The main window: the hub from which every command of the program runs.
class TMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // Start-up and shut-down (main_window.cpp)
    void FormCreate();
    void FormActivate();
    bool FormCloseQuery();
    void FormClose();
    void FormDestroy();
    void Quit1Click();
    // The command line the program was started with, taken at the first activation.
    void setCommandLine(const QStringList &arguments) { m_commandLine = arguments; }
    // Another copy of the program was started: come to the front.
    void SecondCopyStarted(const QStringList &arguments);

    // The step the first activation reached, reported when it fails.
    int ActivateStep = 0;
    bool FirstActivation = true;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    void runFirstActivation();

    QStringList m_commandLine;
    bool m_closed = false;

public:
    // Components named as the program's commands refer to them.
    QMenu *File1 = nullptr;
    QAction *Quit1 = nullptr;
};

// The main window, while it exists.
extern TMain *Main;
