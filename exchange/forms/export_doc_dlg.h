#pragma once

#include "exchange/document_export.h"
#include "platform/widgets/check_list_drop_down.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>

class QPushButton;
class QRadioButton;

// The document variables' list: a drop-down list of check boxes.
using CheckListCombo = CheckListDropDown;

// "Export Documents": writes the documents of the ticked document variables of every case into a folder.
class TExportDocDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TExportDocDlg(QWidget *parent = nullptr);
    // Remembers the format, the folder and the naming for the next export of the run.
    ~TExportDocDlg() override;

    // OK needs a ticked variable; with more than one, each file name must hold its variable's name.
    void MemoListChange();
    // Asks for the folder, then exports and closes; cancelling the folder closes without exporting.
    void OkBtnClick();

    CheckListCombo *MemoList = nullptr;
    QRadioButton *isDescOnly = nullptr;
    QRadioButton *isCaseDesc = nullptr;
    QRadioButton *isRecNo = nullptr;
    QComboBox *FileFormat = nullptr;
    QPushButton *OkBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    ExportNaming naming() const;

    QString m_folder;   // the folder chooser's folder
};
