#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class VariablesWindow;
struct VariableInfo;

// Turning one variable of the case table into another type, in place or into a new variable. Every run
// reads the values first, changes the structure on the restructure road and writes the values after it;
// a failure after the structure changed puts back the table files copied aside before.

// The conversions of the Transform submenu (the menu item's tag).
enum class TransformKind : int {
    RealToInteger = 1,
    IntegerToReal = 2,
    ToNominal = 3,
    NominalToString = 4,
    StringToDocument = 5,
    RealToString = 6,
    IntegerToString = 7,
    DateToString = 8,
};

// The type name the dialog's caption shows ("Integer", "Float", "Nominal/Ordinal", "String", "Document").
QString TransformTargetTypeName(TransformKind kind);
// Kinds 6 to 8 only make new variables.
bool TransformMayOverwrite(TransformKind kind);

// The whole number of a value: truncated towards zero, or rounded with halves to the even neighbour.
double WholeNumber(double value, bool truncate);

// The distinct values of a variable: trimmed texts, blanks ignored, compared without regard to case by
// the locale's collation; the spelling met first is kept.
class WorkingValueList
{
public:
    void Add(const QString &text);
    int Count() const { return int(m_items.size()); }
    enum class Order { Text, Numbers, Dates };
    // The values in order: by collation, as numbers or as dates.
    QStringList Ordered(Order order) const;

private:
    QStringList m_items;   // in the order met
    QSet<QString> m_keys;  // their case-folded forms
};

// The label of a nominal value from label lines "<code> = '<label>'": empty for a missing value or a
// text that is no number; the value itself when no line has that code.
QString ValueToLabelText(const QStringList &labelLines, const QString &value);

// The width in bytes of a character field holding every text: the longest UTF-8 text, 1 to 1000.
int StringWidthFor(const QStringList &texts);

struct TransformRequest
{
    QString source;
    TransformKind kind = TransformKind::RealToInteger;
    bool overwrite = true;
    QString newName;                   // the new variable (overwrite false)
    bool truncate = false;             // kind 1: truncate instead of rounding
    // Kind 3 with a string source: lets the user order the values (false: the run stops, nothing changed).
    std::function<bool(QStringList &values)> orderValues;
};

enum class TransformOutcome { Done, InvalidName, NameConflict, Declined, Failed };

// One case's new value: invalid leaves the field empty; a QByteArray is stored as a blob.
struct CaseValue
{
    int record;
    QVariant value;
};

// Where the values go: the field named name with the definition; replaced (when not '') goes in the same
// request; position (1-based, 0 none) puts the new field at the replaced one's place.
struct ValueTarget
{
    QString name;
    QString definition;
    QString replaced;
    int position = 0;
};

// Changes the structure on the restructure road (the table and memo files copied aside first), writes the
// values, lets adjust change the target's variable record and writes the variable files. A failed write
// puts the files copied aside back: the table is as it was.
TransformOutcome StoreCaseValues(VariablesWindow &window, const ValueTarget &target, const QList<CaseValue> &values,
                                 const std::function<void(VariableInfo &)> &adjust, QString *error = nullptr);

// The checks a transformation into a new variable makes before anything changes: with overwrite false
// the new name must be valid ("Invalid variable name") and not the source's ("Conflict in variable
// names"); the case table must be open. Done when the run may go on; otherwise the outcome, with the
// message in *error.
TransformOutcome CheckNewVariableTarget(const QString &source, bool overwrite, const QString &newName,
                                        QString *error);

// The checks before anything changes: "Invalid variable name", "Conflict in variable names" (the new
// name is the source's). '' when the request may run.
QString CheckTransformRequest(const TransformRequest &request, TransformOutcome *outcome = nullptr);

// Runs the transformation. A new name that exists is asked about ("Do you want to overwrite "); No
// changes nothing.
TransformOutcome TransformVariable(VariablesWindow &window, const TransformRequest &request,
                                   QString *error = nullptr);
