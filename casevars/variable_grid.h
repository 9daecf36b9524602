#pragma once

#include "store/project/variables.h"

#include <QString>
#include <QStringList>
#include <QVariant>

struct TableField;

// The decisions of the variables grid, where the current case's values are edited in place: whether a
// row may be edited, which editor it gets, how typed or pasted text becomes the stored value, and when
// the case list must follow. Shared by the main window's grid and the other editors of case values.

// The label-list item that asks for a new label.
QString NewValueItem();
// "True" and "False" as the grid shows and takes Boolean values.
QString TrueText();
QString FalseText();

// The variable whose labels a variable shows: the one its LabelLink names when valid, else itself.
int LabelSourceIndex(int index);
// The labels offered for a variable, in label order: the label texts of its label source that are not
// retired (a text beginning with "*").
QStringList OfferedLabels(int index);
// The label text of a label line: after the first "'", the closing "'" dropped.
QString LabelOfLine(const QString &line);

// A row may be edited: the coder may modify variables, the field is no document, picture or memo, and the
// variable is not marked read-only.
bool GridEditingAllowed(VarDataType type, bool readOnly, bool modifyVariables);

enum class GridEditor { None, LabelList, BooleanList, Date, DateTime, Text };

struct GridEditorChoice
{
    GridEditor editor = GridEditor::None;
    QStringList items;   // the list editors' items ("<new value>" last for labels)
};

// The in-place editor of a variable's row. No editor without both rights, for a read-only variable and
// for documents, pictures and memos; labels give a list ending in "<new value>", Booleans "True"/"False".
GridEditorChoice ChooseGridEditor(int index, VarDataType type, bool readOnly, bool modifyVariables,
                                  bool modifyDocuments);

struct GridValue
{
    bool ok = false;
    bool null = false;        // the field is cleared
    QVariant value;           // the value to store otherwise
};

// The value that text gives a field of the variable at index: a label becomes its code; integers take
// whole numbers only, floats a number with "." or "," as separator, dates and date-times the table's date
// format; an empty number or date clears the field; no text is longer than the field (bytes). ok is false
// for a text the field cannot take ("invalid value").
GridValue GridTextToValue(const TableField &field, int index, const QString &text);

// The message for text the field refused: "invalid value" followed by what the variable holds, so that the
// user sees the limit (a text variable its width in bytes and the bytes the text takes, a number the range,
// a date the pattern to write it in).
QString GridRefusalText(const TableField &field, const QString &name, int index, const QString &text);

enum class PasteCheck { Ignore, Accept, NotANumber };
// What a paste of text into a row of that type does: strings take any text; integers without labels and
// floats take numbers only ("Not a valid number" otherwise); other types and labelled integers ignore it.
PasteCheck CheckGridPaste(VarDataType type, bool hasLabels, const QString &text);

// The case list shows the variable: its name occurs (case-sensitive) in the grouping or the template.
bool DescriptorUsesVariable(const QString &name, const QString &group, const QString &description);

enum class NewLabelOutcome { Added, Exists, Empty };
struct NewLabelResult
{
    NewLabelOutcome outcome = NewLabelOutcome::Empty;
    QString label;            // the label to select: the new one, or the existing one as spelled in the list
};
// Adds a label typed for "<new value>" to the variable's label source (a new code); an existing label
// (compared without regard to case) is found, not added again. The value-label file is not written.
NewLabelResult AddLabelFromGrid(int index, const QString &text);
