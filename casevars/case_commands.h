#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Adding one case with its values, documents, memos and pictures, and deleting several cases: the work of
// the "Add new case" and "Delete Cases" dialogs, without their windows.

// A document or memo typed for a new case waits in the working folder under the variable's name with
// ".rtf" until the case is written.
QString WaitingFile(const QString &folder, const QString &variable);

// Stores a picture file as a new picture row and returns the reference that a picture field holds; ''
// (with the reason) when it could not be stored. Installed by the picture store; while none is installed
// the add-case dialog offers no picture for picture variables.
using NewCasePictureStore = std::function<QString(const QString &file, QString *error)>;
extern NewCasePictureStore StoreNewCasePicture;

// The path of the waiting picture line of a variable ("NAME TAB path"); -1 when none.
int GraphicIndex(const QStringList &pictures, const QString &name);
// Replaces (or adds) the waiting picture of a variable.
void SetWaitingPicture(QStringList &pictures, const QString &name, const QString &file);

struct NewCaseRow
{
    QString name;    // the variable
    QString value;   // the text typed or chosen (documents, memos and pictures: ignored)
};

struct NewCaseInput
{
    QList<NewCaseRow> rows;
    QString waitingFolder;      // where the waiting ".rtf" files are
    QStringList pictures;       // waiting pictures: "NAME TAB path"
};

// The first row whose text its field refuses (a text in a number, an unknown date, a label-less text in
// an integer); '' when every row can be written.
QString FirstRefusedRow(const QList<NewCaseRow> &rows);

struct NewCaseResult
{
    bool appended = false;
    int recordNumber = 0;       // of the new case
    QStringList problems;       // memos and pictures that could not be stored (the case is written)
    QString error;              // why nothing was appended
};
// Appends one case to the case table of the data module: every field cleared, the rows written by their
// field's type, waiting documents (with the links of their codings recovered for the new case), memos and
// pictures stored, the case posted. Nothing is appended when a row is refused (see FirstRefusedRow).
// Waiting files of the rows are deleted whatever happens.
NewCaseResult AppendNewCase(const NewCaseInput &input);

// Check propagation of the "Delete Cases" tree, kept as a pre-order list of items with their parent.
struct CaseCheckItem
{
    int parent = -1;            // index of the parent item, -1 at the top
    bool caseEntry = false;     // a case (else a group heading)
    int recordNumber = 0;       // of a case entry
    bool checked = false;
};
// Gives every item below item (its whole subtree, at every level) the item's check state.
void PropagateCheck(QList<CaseCheckItem> &items, int item);
// The record numbers of the checked case entries, in tree order.
QList<int> CheckedCases(const QList<CaseCheckItem> &items);
// "Delete " n " case(s)".
QString DeleteCasesCaption(int count);

struct DeleteCasesResult
{
    int deleted = 0;
    QString error;
};
// Deletes the cases of those record numbers (their pictures with them), then packs the case table and
// clears the stored word index. The views are quiet meanwhile (FastBrowsingMode, controls disabled).
DeleteCasesResult DeleteCases(const QList<int> &recordNumbers);
// The case current after deleting: the remembered one, 0 when the table now has fewer records.
int RecordAfterDelete(int remembered, int recordCount);
