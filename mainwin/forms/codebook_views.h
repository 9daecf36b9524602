#pragma once

#include "platform/rtl/rtl.h"

#include <QIcon>

class CodebookModel;
class QAbstractItemView;
class QModelIndex;
class QTreeWidget;
class TTreeCombo;
class TnrDBWPRichText;
struct MarkGeometry;
struct TnrBookmarkData;

// The views of the codebook: the code tree of the code section, the code boxes of the coding bars.
// Each is filled from the model and keeps what the user had open and selected.

// Each item carries its index in the model under this role.
inline constexpr int CodebookIndexRole = Qt::UserRole + 1;

// The picture of an item state; codes show their colour.
QIcon CodebookStateIcon(int state, WinColor colour);

// Fills a tree from the model: names, state pictures, bold states, the hint as tool tip. Items that
// were expanded or collapsed, the selected item and the scroll position stay as they were by path; new
// categories come expanded.
void FillCodebookTree(QTreeWidget *tree, const CodebookModel &model);
// Shows every name of the tree within its pane, cut with an ellipsis where it is too long; the hint of a
// cut name gives it whole before the description (CodebookItemHint).
void ElideCodebookNames(QTreeWidget *tree);
// The hint of a codebook item: its description, with the whole name before it where the view cuts the name.
QString CodebookItemHint(const QString &name, const QString &description, bool nameCut);
// The hint the view shows for the item at index, as it is laid out now.
QString CodebookHintShown(const QAbstractItemView *view, const QModelIndex &index);
// Whether a view of ElideCodebookNames cuts the name of the item at index, as it is laid out now.
bool CodebookNameCut(const QAbstractItemView *view, const QModelIndex &index);
// Fills a code box's tree and keeps its text.
void FillCodebookCombo(TTreeCombo *combo, const CodebookModel &model);

// The geometry of the editor's lines for the records of the margin.
MarkGeometry EditorMarkGeometry(const TnrDBWPRichText *editor);
// The margin's record of the mark whose start object is at startPos of the editor's document, with the
// vertical places of its lines in the editor.
bool ParseBookmarkData(const TnrDBWPRichText *editor, int startPos, TnrBookmarkData &data);
// The record's positions and places again after the text moved or the editor scrolled.
bool RecomputeMarkPositions(const TnrDBWPRichText *editor, TnrBookmarkData &data);
