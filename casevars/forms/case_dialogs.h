#pragma once

#include "casevars/case_commands.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class TnrDBWPRichText;
class QMenu;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// A window a waiting document or memo is typed in, shown modally, and its editor.
struct WaitingTextWindow
{
    std::unique_ptr<QDialog> window;
    TnrDBWPRichText *editor = nullptr;
};
using WaitingTextWindowMaker = std::function<WaitingTextWindow(QWidget *parent, const QString &variable, bool richText)>;

// Edits the waiting text of a document (rich text) or memo (plain text) in a modal editor window (made by
// maker, a plain one without): loads file when it exists, writes it back on OK when the text is not empty.
// True on OK.
bool EditWaitingText(QWidget *parent, const QString &file, const QString &variable, bool richText,
                     const WaitingTextWindowMaker &maker = {});

// "Add new case": one row per variable, values typed or chosen; documents and memos typed in an editor,
// pictures chosen from files. On OK the rows are checked (a value a field refuses keeps the dialog open);
// the command then appends the case from Input().
class TNewRecordDlg : public QDialog
{
    Q_OBJECT
public:
    TNewRecordDlg(const QStringList &variables, const QString &waitingFolder, QWidget *parent = nullptr);

    NewCaseInput Input() const;
    // The rows' editors and prompts.
    void UpdateData();
    int GraphicIndex(const QString &name) const { return ::GraphicIndex(m_pictures, name); }
    // Opens the editor of a document, memo or picture row (double click and F2).
    void NewGrid2DblClickCell(int row);
    // The window documents and memos are typed in; a plain editor window when unset (the main window
    // lends its Report window).
    WaitingTextWindowMaker MakeTextWindow;
    // The "<new value>" item chosen on a row: asks the label, adds it and puts it in the cell.
    void NewGridComboChange(int row);

    QTableWidget *NewGrid = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void okClicked();
    bool isBlobRow(int row) const;
    bool isPictureRow(int row) const;
    QString rowName(int row) const;

    QString m_waitingFolder;
    QStringList m_pictures;
};

// An item of the "Delete Cases" list, in tree order (pre-order).
struct DeleteListItem
{
    int parent = -1;
    bool caseEntry = false;
    int recordNumber = 0;
    QString text;
};

// "Delete Cases": a checkable copy of the case list in which the current case starts checked; checking a
// heading checks every case below it. OK reads "Delete n case(s)" and is enabled when a case is checked.
class TDelMultipleDlg : public QDialog
{
    Q_OBJECT
public:
    TDelMultipleDlg(const QList<DeleteListItem> &items, int currentRecord, QWidget *parent = nullptr);

    QList<int> CheckedRecords() const;
    int CheckCount() const;
    void CheckButtons();
    void Selectall1Click();
    void Unselectall1Click();

    QTreeWidget *RecordList = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QMenu *PopupMenu = nullptr;

private:
    void RecordListItemChecked(QTreeWidgetItem *item);
    void setAll(bool checked);

    QList<QTreeWidgetItem *> m_items;
    QList<CaseCheckItem> m_checks;
    bool m_propagating = false;
};
