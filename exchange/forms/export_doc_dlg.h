#pragma once

#include "exchange/document_export.h"

#include <QComboBox>
#include <QDialog>
#include <QStringList>

class QPushButton;
class QRadioButton;
class QStandardItemModel;

// A drop-down list of check boxes: clicking an item ticks or clears it and leaves the list open; the box
// shows the ticked items between "[" and "]", separated by ";".
class CheckListCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit CheckListCombo(QWidget *parent = nullptr);

    // Adds an item, ticked or not.
    void addCheckItem(const QString &text, bool checked);
    QStringList checkedItems() const;
    // "[" + the ticked items joined by ";" + "]".
    QString checkListText() const;
    void showPopup() override;

Q_SIGNALS:
    // An item was ticked or cleared.
    void checksChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void toggle(const QModelIndex &index);

    QStandardItemModel *m_items = nullptr;
    bool m_pressedInList = false;
};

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
