#pragma once

#include "casevars/variable_definition.h"

#include <QDialog>

#include <functional>

class QPushButton;

// The new-project dialog. This build makes new projects as blank projects whose variables the user
// designs ("Create a &blank project (design structure)"); the importers come with their own dialogs.
class TNewDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TNewDlg(QWidget *parent = nullptr);

    // What the blank project needs of the main window: closing the open project (false when the user kept
    // it), laying the window out again, and the steps that open and pack the new project.
    std::function<bool()> CloseProject;
    std::function<void()> ResetView;
    BlankProjectSteps Steps;
    QString WorkingFolder;

    // Closes the open project, shows the Variable Definition dialog in blank-project mode and closes this
    // dialog with OK when a project was made.
    void CreateNewBtn();

    QPushButton *FromBlank = nullptr;
};
