/*
 * Applies the rules for changing a variable's name, missing values and value labels, and for
 * carrying a rename into the case descriptor. Most functions work only on the strings or lists
 * passed in, so the caller must store the result. StoreLabelList is the one that changes the
 * shared VariableList: it sets the label link first, then retires and adds labels in whichever
 * variable that link makes the label source. Label lines keep their code when a label is retired
 * or renamed; only the quoted text changes.
 */
#include "casevars/variable_editing.h"

#include "casevars/variable_grid.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_field.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// Gives these free functions a tr() under the context "VariableEditor". Translations are looked up
// by that context, so changing the string would detach them.
struct VariableEditorText
{
    Q_DECLARE_TR_FUNCTIONS(VariableEditor)
};

// A part the grouping lacks comes back empty: part 1 of "REGION" is "", part 1 of "REGION\tSEX" is
// "SEX".
QString groupingPart(const QString &group, int part)
{
    const QStringList parts = group.split(u'\t');
    return part < parts.size() ? Trim(parts.at(part)) : QString();
}

} // namespace

QString VariableTypeText(const TableField &field, bool hasLabels, bool documentField)
{
    switch (VarDataTypeOf(field)) {
    case VarDataType::String:
        return VariableEditorText::tr("String (%1)").arg(field.width);
    case VarDataType::SmallInt:
    case VarDataType::Integer:
        return hasLabels ? VariableEditorText::tr("Nominal/Ordinal") : VariableEditorText::tr("Integer");
    case VarDataType::Boolean:
        return VariableEditorText::tr("Boolean");
    case VarDataType::Float:
        return VariableEditorText::tr("Floating point");
    case VarDataType::Date:
        return VariableEditorText::tr("Date");
    case VarDataType::DateTime:
        return VariableEditorText::tr("Date && Time");
    case VarDataType::Blob:
        return documentField ? VariableEditorText::tr("Document") : VariableEditorText::tr("Image");
    case VarDataType::Memo:
        return VariableEditorText::tr("Plain text");
    default:
        return VariableEditorText::tr("Unknown");
    }
}

bool FilterVarNameKey(QChar &key, int caretPosition)
{
    // The caller's key is changed even when it is then refused. An accented letter stays outside
    // A-Z after upper-casing and is dropped.
    key = key.toUpper();
    const bool letter = key >= u'A' && key <= u'Z';
    const bool digitOrUnderscore = (key >= u'0' && key <= u'9') || key == u'_';
    if (letter)
        return true;
    return digitOrUnderscore && caretPosition > 0;
}

bool FilterMissingKey(MissingKind kind, QChar key, int caretPosition, QChar decimalSeparator)
{
    if (kind == MissingKind::Text)
        return true;
    if (key >= u'0' && key <= u'9')
        return true;
    if (key == u'-')
        return caretPosition == 0;
    if (kind == MissingKind::Float && (key == u'.' || key == decimalSeparator))
        return true;
    return false;
}

void FixMissing(QString &first, QString &second, QString &third)
{
    // The order matters: with only the third filled, "9" moves to the second and then to the first
    // in one call. Swapping the two steps would leave it in the second.
    if (second.isEmpty() && !third.isEmpty()) {
        second = third;
        third.clear();
    }
    if (first.isEmpty() && !second.isEmpty()) {
        first = second;
        second.clear();
    }
}

void FixMissingSelections(int &first, int &second, int &third)
{
    // An index of -1 counts as empty like 0, and a vacated list goes back to 0: (-1, 0, 3) becomes
    // (3, 0, 0).
    if (second <= 0 && third > 0) {
        second = third;
        third = 0;
    }
    if (first <= 0 && second > 0) {
        first = second;
        second = 0;
    }
}

const QStringList &ReservedWords()
{
    static const QStringList words = {
        u"YEAR"_s, u"DATE"_s, u"NUM"_s, u"RECNO"_s, u"ADD"_s, u"INTO"_s, u"ALL"_s, u"IS"_s, u"ALTER"_s,
        u"JOIN"_s, u"AND"_s, u"LEFT"_s, u"ANY"_s, u"LIKE"_s, u"AS"_s, u"MAX"_s, u"ASC"_s, u"MIN"_s,
        u"AVG"_s, u"NOT"_s, u"BETWEEN"_s, u"NULL"_s, u"BY"_s, u"ON"_s, u"COLUMN"_s, u"OR"_s,
        u"CONSTRAINT"_s, u"ORDER"_s, u"COUNT"_s, u"OUTPUT"_s, u"CREATE"_s, u"OUTER"_s, u"DEFAULT"_s,
        u"PROCEDURE"_s, u"DELETE"_s, u"SELECT"_s, u"DESC"_s, u"SET"_s, u"DISTINCT"_s, u"SQL"_s,
        u"DROP"_s, u"SUM"_s, u"EXECUTE"_s, u"TABLE"_s, u"EXISTS"_s, u"TRUE"_s, u"FALSE"_s, u"UNION"_s,
        u"FROM"_s, u"UNIQUE"_s, u"GROUP"_s, u"UPDATE"_s, u"HAVING"_s, u"USER"_s, u"IN"_s, u"VALUES"_s,
        u"INDEX"_s, u"VIEW"_s, u"INNER"_s, u"WHERE"_s, u"INSERT"_s};
    return words;
}

QString CheckNewVariableName(const QString &name)
{
    const QString invalid = VariableEditorText::tr("Invalid variable name");
    if (name.isEmpty() || name.size() > MaxFieldNameLength)
        return invalid;
    QString fixed = name;
    // The repair runs on a copy, and a name it would alter is refused, so the user never gets a
    // name other than the one typed.
    if (!FixVarName(fixed) || fixed != name)
        return invalid;
    if (ReservedWords().contains(name) || name == QString::fromUtf16(CaseIdFieldName))
        return invalid;
    return QString();
}

bool RetireRemovedLabels(QStringList &lines, const QStringList &kept)
{
    bool changed = false;
    for (QString &line : lines) {
        const QString label = LabelOfLine(line);
        // Skipping labels that already begin with "*" keeps a repeated call from adding a second
        // star.
        if (label.startsWith(u'*') || kept.contains(label))
            continue;
        const qsizetype quote = line.indexOf(u'\'');
        if (quote < 0)
            continue;
        // With "No" not kept, "2 = 'No'" becomes "2 = '*No'"; the line and its code 2 stay in the
        // list.
        line.insert(quote + 1, u'*');
        changed = true;
    }
    return changed;
}

int RenameLabelInLines(QStringList &lines, const QString &oldLabel, const QString &newLabel)
{
    int changed = 0;
    for (QString &line : lines) {
        if (LabelOfLine(line) != oldLabel)
            continue;
        const qsizetype quote = line.indexOf(u'\'');
        if (quote < 0)
            continue;
        // Everything after the first quote is rebuilt: renaming Yes to Agree turns "1 = 'Yes'"
        // into "1 = 'Agree'".
        line = line.left(quote + 1) + newLabel + u'\'';
        ++changed;
    }
    return changed;
}

void StoreLabelList(int index, int labelLink, const QStringList &listed)
{
    if (index < 0 || index >= VariableList.size())
        return;
    // A link to itself is stored as -1. This must come before LabelSourceIndex, which reads
    // LabelLink; otherwise the labels would go to the previously linked variable.
    VariableList[index].LabelLink = labelLink == index ? -1 : labelLink;
    // Add and Edit act on the label source, so a label removed here is retired there too.
    const int source = LabelSourceIndex(index);
    (void)RetireRemovedLabels(VariableList[source].ValueLabels, listed);   // whether any went is no matter here
    for (const QString &label : listed) {
        bool found = false;
        (void)CodeOfLabel(source, label, &found);   // only whether it is there counts
        if (!found)
            (void)CodeOfLabelOrAdd(source, label);   // added; its code is not needed here
    }
}

QString RenamedDescriptionTemplate(const QString &description, const QString &oldName, const QString &newName)
{
    QString result = description;
    // The braces are part of the search, so renaming AGE leaves "{AGEGROUP}" and a bare AGE in the
    // text alone.
    result.replace(u'{' + oldName + u'}', u'{' + newName + u'}', Qt::CaseSensitive);
    return result;
}

QString RenamedGrouping(const QString &group, const QString &oldName, const QString &newName)
{
    if (group.isEmpty())
        return group;
    QStringList parts = group.split(u'\t');
    for (QString &part : parts) {
        // Blanks around a part are ignored in the comparison and lost when it is replaced; parts
        // that do not match keep theirs.
        if (Trim(part) == oldName)
            part = newName;
    }
    return parts.join(u'\t');
}

bool DescriptorShowsLabelsOf(const QString &name, const QString &group, const QString &description)
{
    // An empty name would equal a missing grouping part and so count as shown.
    if (name.isEmpty())
        return false;
    // Grouping parts must match as whole names, unlike in DescriptorUsesVariable, where a name
    // inside a longer one is enough.
    return groupingPart(group, 0) == name || groupingPart(group, 1) == name
           || description.contains(u'{' + name + u'}');
}
