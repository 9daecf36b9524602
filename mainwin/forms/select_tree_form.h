#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class CodebookModel;
class QDialogButtonBox;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Code selection": a copy of the codebook tree to pick codes from. In single-choice mode (ReadTree) it
// picks the one target code of a merge or a recode; made and freed by each caller.
class TSelectTreeForm : public QDialog
{
    Q_OBJECT
public:
    explicit TSelectTreeForm(const CodebookModel *codebook, QWidget *parent = nullptr);

    // Single-choice mode: fills the tree from the codebook, the code at index being the source that
    // cannot be chosen; merge asks for confirmation on OK. OK starts disabled.
    void ReadTree(int index, bool merge);
    // Check mode: the codebook's items with check boxes, checked as the caller's check list (checkable
    // items of a list) is; codes of virtual groups and empty categories the list does not name are left out.
    void LoadItems(const QListWidget *checkList);
    // As LoadItems, the checked entries of the document list becoming StatDocs; the frequency button,
    // shown when there are any, checks the codes that GetCodeList returns for them.
    void LoadItemsWithStat(const QListWidget *checkList, const QListWidget *documentList);
    // The frequency button: every item is checked exactly when GetCodeList names it.
    void FreqBtnClick();
    // Clears every check of the caller's list, then checks each entry whose text is a checked item.
    void SaveItems(QListWidget *checkList) const;
    // "Select all" / "Unselect all".
    void SetAllChecked(bool checked);
    // Selects the first item whose text is text, else the first item.
    void SelectItemText(const QString &text);
    // The codebook index of the selected item, -1 for none.
    int SelectedIndex() const;
    QString SelectedText() const;
    void UpdateOkEnabled();

    QStringList StatDocs;
    // "Code Selection"'s choice for the documents: the codes one per line, '' when cancelled.
    std::function<QString(const QStringList &documents)> GetCodeList;
    bool MergeMode = false;
    bool RecodeMode = false;
    int SourceIndex = -1;

    QTreeWidget *Tree = nullptr;
    QMenu *TreeMenu = nullptr;
    QDialogButtonBox *Buttons = nullptr;
    QPushButton *OkBtn = nullptr;
    // Adds a code through the code definition dialog; hidden until that dialog is part of the program.
    QToolButton *NewCodeBtn = nullptr;
    QToolButton *FreqBtn = nullptr;

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void itemChecked(QTreeWidgetItem *item);
    const CodebookModel *m_codebook = nullptr;
    bool m_propagating = false;
};
