#pragma once

#include "casevars/variable_definition.h"

#include <QDialog>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
struct ImportMenuItem;

// The new-project dialog, the one door through which a new project comes into being: a blank project
// whose variables the user designs, or a project imported from a data file through the importer menu.
// An import asks for the source, closes the open project, proposes a target package beside the source,
// and runs the importer the file's extension (or XML root) calls for; the new project is then checked,
// packed and opened by the project-creation service. The dialog stays while the import runs and closes
// with OK once a project was made; after a failure or a cancel the user may choose again.
//
// "Create a project from a list of documents/images" opens the document import in its Create mode.
// Buttons and menu items whose command this build lacks are hidden: "Run Document Conversion Wizard"
// (an outside Windows tool) and every importer menu item whose importer is not installed
// (exchange/forms/importers.h).
class TNewDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TNewDlg(QWidget *parent = nullptr);

    // What the dialog needs of the main window: closing the open project (false when the user kept it),
    // laying the window out again, and opening a new package (Steps.open).
    std::function<bool()> CloseProject;
    std::function<void()> ResetView;
    BlankProjectSteps Steps;

    // Closes the open project, shows the Variable Definition dialog in blank-project mode and closes this
    // dialog with OK when a project was made.
    void CreateNewBtn();
    // Opens "Import Documents and Images" to build a project of one case per file; closes this dialog
    // with OK when a project was made.
    void CreateFromDocumentsClick();
    // Pops up the importer menu to the right of the Import button.
    void ImportBtnClick();
    // An importer menu item: its filter, then the import; closes the dialog with OK when a project was made.
    void ImportFileClick(int importerId);

    QPushButton *CreateFromDocuments = nullptr;
    QPushButton *ImportBtn = nullptr;
    QPushButton *FromDCW = nullptr;
    QPushButton *FromBlank = nullptr;
    QPushButton *CloseBtn = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // The last importer menu item chosen and whether it was "Tab Separated Value...".
    int ImporterId = 0;
    bool TabMenuChosen = false;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildImporterMenu();
    // Shows the items whose importer is installed, and the submenus and button that lead to them.
    void updateImporterMenu();
    // The import dispatcher: asks for the source, closes the open project, asks for the target, runs the
    // importer the file calls for and the common tail (ImportNewProject). True when a project was made.
    bool ImportFile(const ImportMenuItem &item);

    QString m_sourceFolder;
};
