#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class CodebookModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableView;
class QToolButton;
class QTreeWidgetItem;
class TTreeCombo;
struct TableField;

// The controls the retrieval windows share: their check lists, their buttons, the codebook's codes in a
// check list or a tree combo, and the fields they can add as columns.

// Marks a control whose value is kept from one program run to the next (SaveFormState).
void KeepControlState(QWidget *control);
template <typename Control>
Control *Kept(Control *control)
{
    KeepControlState(control);
    return control;
}

QPushButton *RetrievalButton(const QString &name, const QString &text, QWidget *parent);

QStringList CheckedItems(const QListWidget *list);
QStringList AllItems(const QListWidget *list);
// Fills a check list with items, those in checked checked (compared exactly).
void FillCheckList(QListWidget *list, const QStringList &items, const QStringList &checked);
// Checks exactly the items whose text is one of names, compared without regard to case.
void CheckItems(QListWidget *list, const QStringList &names);
// Checks again the items a check-list text names ("[" + names joined by ";" + "]", as the list's box shows
// them): exactly those, compared without regard to case; a text that is not a check-list text checks none.
void FixCheckListBox(QListWidget *list, const QString &text);

// The codes of the codebook (items of state 2, 3 or 4) in tree order.
QStringList CodeNames(const CodebookModel *codebook);
// The first code at or after index in tree order; '' when none.
QString CodeAtOrAfter(const CodebookModel &codebook, int index);
// The open project's codebook as the main window holds it; nullptr without one.
const CodebookModel *CurrentCodebook();
// Fills a tree combo's tree with the codebook's items, each holding its index (Qt::UserRole).
void FillCodeTree(TTreeCombo *combo, const CodebookModel *codebook);
// The user picked an item of a tree combo's tree: the combo offers the first code at or after it, so
// that a category offers its first code.
void OfferCodeAt(TTreeCombo *combo, const QTreeWidgetItem *item);
// The code a tree combo names: its text without the category path, when it is a code of the codebook.
QString ChosenCode(const TTreeCombo *combo, const CodebookModel *codebook);

// A "..." button that opens the codebook's tree ("Code selection") on a check list of codes: opening runs
// first (before the tree shows, whether or not it is then cancelled), the codes ticked there are checked in
// the list, then changed runs.
QToolButton *CodeSelectionButton(const QString &name, QListWidget *list, QWidget *parent, std::function<void()> changed,
                                 std::function<void()> opening = {});
// A "Define new code" button of a coding bar: it opens the main window's code definition; a code defined
// there is put into the combo's tree by reload and chosen in the combo. Nothing happens while busy says so.
QToolButton *DefineNewCodeButton(const QString &name, TTreeCombo *combo, QWidget *parent, std::function<void()> reload,
                                 std::function<bool()> busy);

// The category of each code of the codebook: upper-case code -> its category's name (a code at the top
// is its own category).
QHash<QString, QString> CodeCategories(const CodebookModel *codebook);

// The open project's pictures and their area codings, read from the image store, never the clipboard:
// the info lines of an image reference (empty when unknown) and its picture (null when it cannot be read).
struct ProjectPictures
{
    std::function<QStringList(const QString &reference)> readAreas;
    std::function<QImage(const QString &reference)> loadPicture;
};
ProjectPictures OpenProjectPictures();

// A field whose values a hit list can add as a column: character, number, logical and date fields, the
// case id excepted.
bool IsAddedVariableField(const TableField &field);
// The fields of the open case table a hit list can add as columns, in the table's order.
QStringList AddedVariableNames();

// A walk through every case of the case table by a retrieval: while it lasts the table's views are
// detached and the main window shows none of the cases passed; when it ends, however it ends, the table
// and the main window are back at the case that was current and show it.
class CaseWalkScope
{
public:
    CaseWalkScope();
    ~CaseWalkScope();
    CaseWalkScope(const CaseWalkScope &) = delete;
    CaseWalkScope &operator=(const CaseWalkScope &) = delete;

private:
    int m_record = 0;
};

// The status bar of a retrieval window at work: a line of text, the progress bar and Stop. Hidden while
// the window is idle.
class RetrievalStatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit RetrievalStatusBar(QWidget *parent);

    // Shows the bar with the text, the progress at 0 and Stop not pressed; hides it.
    void start(const QString &text);
    void finish();
    // Shows done of total (at most every 200 ms, and at the end) and lets the events run, Stop's among
    // them; false once Stop was pressed.
    bool report(int done, int total);
    // Asks the work under way to stop, as Stop does.
    void requestStop() { m_stopRequested = true; }

    QLabel *StatusText = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *StopBtn = nullptr;

private:
    bool m_stopRequested = false;
    qint64 m_lastPaint = 0;
};

// The search footer of a hit list ("Search table"): a line of text found again in the list's rows with
// Next and Previous, "(n of m)" beside. Its toggle button shows and hides it; a row is found when a shown
// cell's plain text (RetrievalHitModel::PlainTextRole, else its display text) holds the text, without
// regard to case. Hidden until toggled.
class HitTableSearch : public QWidget
{
    Q_OBJECT
public:
    // The footer of grid; its toggle "Search table" is made with toggleParent for the window's tool row.
    HitTableSearch(QTableView *grid, QWidget *toggleParent, QWidget *parent);

    // Rows never found (a group's row); none by default.
    std::function<bool(int row)> skipRow;
    // Makes a row of the view current and shown; by default the grid selects it.
    std::function<void(int row)> selectRow;

    // Finds the next (previous) row after (before) the current one, wrapping round; says which of how
    // many it is, "(0 of 0)" when none.
    void find(bool forward);
    // Shows or hides the footer as its toggle does.
    void setShown(bool shown);

    QToolButton *SearchTable = nullptr;
    QLineEdit *FindText = nullptr;
    QLabel *FindResult = nullptr;

private:
    QTableView *m_grid = nullptr;
};

// While a retrieval window codes every hit: setBusy(true) marks the window busy; when the scope ends, however
// the coding ends, setBusy(false) and the main window shows again the case it showed before.
class CodingAllHitsScope
{
public:
    explicit CodingAllHitsScope(std::function<void(bool busy)> setBusy);
    ~CodingAllHitsScope();
    CodingAllHitsScope(const CodingAllHitsScope &) = delete;
    CodingAllHitsScope &operator=(const CodingAllHitsScope &) = delete;

private:
    std::function<void(bool busy)> m_setBusy;
    int m_record = 0;
};
