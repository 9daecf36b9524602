#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class CheckListDropDown;
class CodebookModel;
class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;
class TTreeGridDlg;

// TCodeListDlg is the "Coding Frequency" window: its file, coding_frequency_dlg, is named after what it
// shows, the class keeps the window's older name. For every code of the codebook it counts the codings,
// the cases holding them and, with "Coverage", the words and picture areas they cover, over the document
// and image variables ticked. The result shows as a table and as the codebook tree with the same columns
// (the tree grid view docked into the "Tree" page); both are copied, saved and printed. Made for one use
// by the main window.
class TCodeListDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TCodeListDlg(const CodebookModel *codebook, QWidget *parent = nullptr);
    // Remembers the ticked codes for the next window of the run; the tree grid comes loose.
    ~TCodeListDlg() override;

    // What the main window lends: the code selection tree (true when the ticks were changed) and the
    // selection of codes by their frequencies. The buttons that use them stay hidden while they are unset.
    std::function<bool(QListWidget *codes)> SelectCodesInTree;
    std::function<void(const QListWidget *documents, QListWidget *codes)> SelectCodesByFrequency;
    // What the main window lends: a code retrieval of codes (check-list text, "[a;b]") in the documents
    // named, run at once. "Retrieve Segments..." stays hidden while it is unset.
    std::function<void(const QString &codes, const QStringList &documents)> RetrieveSegments;

    // "Search": counts and fills the table and the tree.
    void ShowStatClick();
    void RefreshButtons();

    CheckListDropDown *MemoList = nullptr;
    QRadioButton *CodeAll = nullptr;
    QRadioButton *CodeSelected = nullptr;
    CheckListDropDown *CodesList = nullptr;
    QToolButton *SpeedButton2 = nullptr;
    QToolButton *ShowFreq2btn = nullptr;
    QCheckBox *isWordCount = nullptr;
    QPushButton *SearchBtn = nullptr;
    QTabWidget *OfficePager = nullptr;
    QTableView *VCodeList = nullptr;
    QToolButton *isMultilines = nullptr;
    QToolButton *SearchTable = nullptr;
    QLineEdit *SearchFooter = nullptr;
    QToolButton *ViewCheckboxBtn = nullptr;
    QToolButton *ToClipboardBtn = nullptr;
    QToolButton *ChartFrequency = nullptr;
    QToolButton *SaveItem = nullptr;
    QToolButton *PrintSegments = nullptr;
    QMenu *CopyPopup = nullptr;
    QAction *Copytoclipboard1 = nullptr;
    QAction *RetrieveSegments1 = nullptr;
    QAction *Selectitems1 = nullptr;
    QAction *Copyasbitmap1 = nullptr;
    QAction *Copyasmetafile1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void GetMemoList();
    void SpeedButton2Click();
    void ShowFreq2btnClick();
    void MultiLinesClick();
    void SearchTableClick();
    void findInTable(bool next);
    void ViewCheckboxBtnClick(bool checked);
    void Copytoclipboard1Click();
    void CopyPopupPopup();
    void RetrieveSegments1Click();
    void SaveItemClick();
    void PrintSegmentsClick();
    // "Chart selected rows": the chart window draws the selected rows.
    void ChartFrequencyClick();
    void fitColumns(int columnCount);
    bool onTablePage() const;

    const CodebookModel *m_codebook = nullptr;
    QStandardItemModel *m_table = nullptr;
    QWidget *m_treePage = nullptr;
    QPointer<TTreeGridDlg> m_treeGrid;
    bool m_firstActivation = true;
};
