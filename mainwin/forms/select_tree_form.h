#pragma once

#include "mainwin/code_selection_rules.h"
#include "mainwin/select_tree_code_host.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class CodebookModel;
class QDialogButtonBox;
class QLineEdit;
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
    // The search box: in "Search" mode selects the first item beginning with its text, in "Filter" mode
    // shows only the items containing it (with their categories).
    void SearchCodeChange();
    // Chooses "Search" (false) or "Filter" (true) and searches again.
    void SetFilterMode(bool filter);
    bool FilterMode() const { return m_filterMode; }
    // The new-code button: adds a code through AddCode, refills the tree from the codebook (the checks
    // made so far kept) and selects the new code.
    void NewCodeBtnClick();
    // The codebook index of the selected item, -1 for none.
    int SelectedIndex() const;
    QString SelectedText() const;
    void UpdateOkEnabled();

    QStringList StatDocs;
    // "Code Selection"'s choice for the documents: the codes one per line, '' when cancelled.
    std::function<QString(const QStringList &documents)> GetCodeList;
    // Adds a code starting from the codebook item given and returns its index, -1 when none was added.
    // Taken from a parent that is a SelectTreeCodeHost; the new-code button is shown while it is set.
    std::function<int(int selected)> AddCode;
    bool MergeMode = false;
    bool RecodeMode = false;
    int SourceIndex = -1;

    QTreeWidget *Tree = nullptr;
    QMenu *TreeMenu = nullptr;
    QDialogButtonBox *Buttons = nullptr;
    QPushButton *OkBtn = nullptr;
    QToolButton *NewCodeBtn = nullptr;  // "New code...": NewCodeBtnClick
    QToolButton *SearchBtn = nullptr;   // its menu chooses "Search" or "Filter"
    QMenu *SearchMenu = nullptr;
    QLineEdit *SearchCode = nullptr;
    QToolButton *FreqBtn = nullptr;

public Q_SLOTS:
    void accept() override;
    // Closing empties the search box.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void itemChecked(QTreeWidgetItem *item);
    void fillSingleChoice();
    void fillCheckMode(const QList<CheckListEntry> &entries);
    const CodebookModel *m_codebook = nullptr;
    bool m_propagating = false;
    bool m_filterMode = false;
    // The caller's check list as check mode last read it (the refill after a new code keeps it).
    QList<CheckListEntry> m_entries;
};
