#pragma once

#include "store/coding/code_search_state.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class CodebookModel;
class QLabel;
class QListWidget;
class QPushButton;
class TTreeCombo;

// What "Search code" needs of the main window: the codings of a case's variable, showing a case and a
// coding, recoding it, and quieting the window while the cases are searched.
class CodeSearchHost
{
public:
    virtual ~CodeSearchHost() = default;
    // The coding names of the variable of the case that the coder may see, in document order. The
    // document as stored: the window commits the shown document before a search starts.
    virtual QStringList SearchMarkNames(int record, const QString &variable) = 0;
    // A search over the cases starts and ends; while replacing all, the editor stays hidden in between.
    virtual void BeginCodeSearch(bool replacingAll) = 0;
    virtual void EndCodeSearch(bool replacingAll) = 0;
    // Shows the case with the variable; with a name, its occurrence-th coding of that name is selected.
    virtual void ShowSearchCase(int record, const QString &variable, const QString &name, int occurrence) = 0;
    // Gives the occurrence-th coding of the name in the variable of the case the new name; false when it
    // could not be changed (the reason shown).
    virtual bool ReplaceSearchCoding(int record, const QString &variable, const QString &name, int occurrence,
                                     const QString &newName) = 0;
    // Progress of a search: false stops it.
    virtual bool CodeSearchProgress(int done, int total) = 0;
};

// "Search code": steps through the codings of one code in the chosen document variables and recodes
// them one by one or all at once.
class TReplaceCodeDlg : public QDialog
{
    Q_OBJECT
public:
    // The cases in the order of the case list and the current case.
    TReplaceCodeDlg(CodeSearchHost &host, const CodebookModel *codebook, const QList<int> &records,
                    int currentRecord, QWidget *parent = nullptr);

    // Prepares the search and the lists: variables are the binary variables of the case table; those
    // named in the list's last text are checked, or the shown variable when that text is too short.
    void Prepare(const QStringList &variables, const QString &currentVariable);
    // Prepare, then shows the dialog modally.
    int Execute(const QStringList &variables, const QString &currentVariable);

    void FindNextClick();
    void ReplaceClick();
    void ReplaceAllClick();
    void RefreshButtons();
    // The checked variables as the list's text: "[" names joined by ";" "]".
    QString MemoListText() const;

    const CodeSearchState &State() const { return m_state; }

    TTreeCombo *SearchCode = nullptr;
    TTreeCombo *ReplaceCode = nullptr;
    QListWidget *MemoList = nullptr;
    QPushButton *FindBtn = nullptr;
    QPushButton *ReplaceBtn = nullptr;
    QPushButton *ReplaceAllBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

    // The list's text kept between openings of the dialog in a program run.
    static QString LastMemoListText;

private:
    // Find Next without the question at the end of the cases when quiet.
    CodeSearchStep findNext();
    bool replaceFound();
    void memoListChanged();
    void codeBoxChosen(TTreeCombo *box, int index);
    void codeBoxTextChanged(TTreeCombo *box);

    CodeSearchHost &m_host;
    const CodebookModel *m_codebook;
    CodeSearchState m_state;
    QString m_searchedCode;
};
