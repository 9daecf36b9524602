/*
 * Builds variables from rows that a user defines, for an open project or a new one. A row keeps
 * its type as display text and its extras in a detail text; VariableKindOfText turns the type back
 * into a kind, and the kind decides how detail is read. Rows become field definitions in a shared
 * list, the table is restructured or created from that list, and then descriptions, decimals and
 * labels go into the variable records. The records must exist before that last step, because it
 * finds them by name.
 */
#include "casevars/variable_definition.h"

#include "casevars/restructure_road.h"
#include "casevars/variable_editing.h"
#include "casevars/variable_grid.h"
#include "casevars/variables_window.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

bool BlankProjectMode = false;

namespace {

struct VariableDefinitionText
{
    Q_DECLARE_TR_FUNCTIONS(VariableDefinition)
};

const QString kCaseId = u"R3C_N0"_s;
// Above this number of field definitions, CreateBlankProject leaves the error text untouched.
constexpr int MaxDefinitionFields = 2030;

bool isUpperLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

// The order is fixed: a position in this list is used directly as the kind, so moving an item
// would change the type of the rows.
QStringList DefinitionTypeItems()
{
    return {VariableDefinitionText::tr("Nominal/Ordinal"), VariableDefinitionText::tr("Numeric"), VariableDefinitionText::tr("Date"), VariableDefinitionText::tr("Date & Time"), VariableDefinitionText::tr("Boolean"),
            VariableDefinitionText::tr("Short String"), VariableDefinitionText::tr("Document"), VariableDefinitionText::tr("Image")};
}

// The exact list match comes first, so "Short String" is resolved by position before the looser
// "String" test. "Float (2)" and "String (20)" match by the word they contain. The texts are
// translated, so they must be read in the language they were made in; -1 means no match.
int VariableKindOfText(const QString &typeText)
{
    const int index = int(DefinitionTypeItems().indexOf(typeText));
    if (index >= 0)
        return index;
    if (typeText == VariableDefinitionText::tr("Integer"))
        return KindInteger;
    if (typeText.contains(VariableDefinitionText::tr("Float")))
        return KindFloat;
    if (typeText.contains(VariableDefinitionText::tr("String")))
        return KindString;
    return -1;
}

// Lower-case letters pass because the test is made on the upper-case form, while
// CheckDefinitionName accepts capitals only. A digit is refused at caret position 0.
bool DefinitionNameKeyAccepted(QChar key, int caretPosition)
{
    const QChar c = key.toUpper();
    if (isUpperLetter(c) || c == u'_')
        return true;
    return caretPosition > 0 && c >= u'0' && c <= u'9';
}

// The first problem in the order exists, illegal, reserved is the one reported. Names in the open
// table count only when adding to that project. "AGE2" has a legal form, while "2AGE", "Age" and
// an empty name are illegal.
DefinitionNameProblem CheckDefinitionName(const QString &name, const QStringList &rowNames,
                                          const QStringList &tableFields, bool blankProject)
{
    // The case id is a field of every project, a new one included.
    if (rowNames.contains(name) || name.compare(kCaseId, Qt::CaseInsensitive) == 0
        || (!blankProject && tableFields.contains(name, Qt::CaseInsensitive)))
        return DefinitionNameProblem::Exists;
    if (name.isEmpty() || !isUpperLetter(name.front()))
        return DefinitionNameProblem::Illegal;
    for (const QChar c : name) {
        if (!isUpperLetter(c) && !(c >= u'0' && c <= u'9') && c != u'_')
            return DefinitionNameProblem::Illegal;
    }
    if (ReservedWords().contains(name))
        return DefinitionNameProblem::Reserved;
    return DefinitionNameProblem::None;
}

QString DefinitionNameMessage(DefinitionNameProblem problem, const QString &name)
{
    switch (problem) {
    case DefinitionNameProblem::Exists:
        return VariableDefinitionText::tr("Variable name already exists");
    case DefinitionNameProblem::Illegal:
        return VariableDefinitionText::tr("Variable name contains illegal characters");
    case DefinitionNameProblem::Reserved:
        return VariableDefinitionText::tr("%1 is a reserved word. Please use another name!").arg(name);
    case DefinitionNameProblem::None:
        break;
    }
    return QString();
}

// Detail depends on the kind: value lines or "@NAME" for a nominal variable, the decimals for a
// float, the length for a string, and empty otherwise. AddDefinitionField and
// StoreDefinedVariables rely on this form. A link takes precedence over values.
VariableDefinition MakeDefinition(const QString &name, int typeIndex, const QString &description, bool isFloat,
                                  int decimals, int length, const QStringList &values, const QString &link)
{
    VariableDefinition definition;
    definition.name = name;
    definition.description = description;
    const QStringList items = DefinitionTypeItems();
    switch (typeIndex) {
    case KindNominal:
        definition.typeText = items.at(KindNominal);
        definition.detail = link.trimmed().isEmpty() ? ValueListText(values) : u"@"_s + link.trimmed();
        break;
    case KindNumeric:
        if (isFloat) {
            definition.typeText = VariableDefinitionText::tr("Float (%1)").arg(decimals);
            definition.detail = QString::number(decimals);
        } else {
            definition.typeText = VariableDefinitionText::tr("Integer");
        }
        break;
    case KindShortString:
        definition.typeText = VariableDefinitionText::tr("String (%1)").arg(length);
        definition.detail = QString::number(length);
        break;
    default:
        // value() gives an empty text for an index outside the list, where at() would not allow
        // one.
        definition.typeText = items.value(typeIndex);
        break;
    }
    return definition;
}

QString ValueListText(const QStringList &values)
{
    return values.join(u"\r\n"_s);
}

// Numbers the labels from 1: "Yes" and "No" become "1 = 'Yes'" and "2 = 'No'". Empty lines are
// dropped before numbering and leave no gap.
QStringList LabelsFromText(const QString &text)
{
    QStringList labels;
    const QStringList lines = text.split(u"\r\n"_s, Qt::SkipEmptyParts);
    for (const QString &line : lines)
        labels << QString::number(labels.size() + 1) + u" = '"_s + line + u'\'';
    return labels;
}

// Duplicates are found without regard to case, and the first spelling wins: "Yes", " yes " and
// "No" give "Yes" and "No".
QStringList CleanValueLines(const QStringList &lines)
{
    QStringList kept;
    QSet<QString> seen;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (text.isEmpty() || seen.contains(text.toCaseFolded()))
            continue;
        seen.insert(text.toCaseFolded());
        kept << text;
    }
    return kept;
}

// A variable of the open project is looked up before the rows, and its answer is final even when
// it has no labels. A row that is itself a link yields an empty list; links between rows are not
// followed.
QStringList LinkedLabels(const QString &name, const QList<VariableDefinition> &rows, bool blankProject)
{
    if (!blankProject) {
        const int index = VarIndex(name);
        if (index >= 0) {
            QStringList labels;
            const QStringList *lines = LabelsOf(index);
            for (const QString &line : lines ? *lines : QStringList()) {
                const QString label = LabelOfLine(line);
                // Labels that begin with an asterisk are left out of the list.
                if (!label.startsWith(u'*'))
                    labels << label;
            }
            return labels;
        }
    }
    for (const VariableDefinition &row : rows) {
        if (row.name == name)
            return row.detail.startsWith(u'@') ? QStringList() : row.detail.split(u"\r\n"_s, Qt::SkipEmptyParts);
    }
    return {};
}

// Appends to the shared definition list, so the caller resets that list first. Nominal variables
// are stored as integers like plain ones, since their values are label numbers. A text of no known
// kind adds no field.
void AddDefinitionField(const VariableDefinition &definition)
{
    switch (VariableKindOfText(definition.typeText)) {
    case KindNominal:
    case KindInteger:
        AddFieldDef(definition.name, u"I"_s, 4, 0);
        break;
    case KindFloat:
        AddFieldDef(definition.name, u"B"_s, 10, definition.detail.toInt());
        break;
    case KindDate:
        AddFieldDef(definition.name, u"D"_s, 10, 0);
        break;
    case KindDateTime:
        AddFieldDef(definition.name, u"Z"_s, 10, 0);
        break;
    case KindBoolean:
        AddFieldDef(definition.name, u"L"_s, 1, 0);
        break;
    case KindString:
        AddFieldDef(definition.name, u"C"_s, definition.detail.toInt(), 0);
        break;
    case KindDocument:
        AddFieldDef(definition.name, u"T"_s, 10, 0);
        break;
    case KindImage:
        AddFieldDef(definition.name, u"G"_s, 4, 0);
        break;
    default:
        break;
    }
}

// Needs the variable records loaded for the table that holds the new fields; a row without a
// record is skipped. Labels are saved only if the structure was saved first.
bool StoreDefinedVariables(const QList<VariableDefinition> &rows, QString *error)
{
    for (const VariableDefinition &row : rows) {
        VariableInfo *info = FindVarInfo(row.name);
        if (!info)
            continue;
        info->ShortDescription = row.description;
        switch (VariableKindOfText(row.typeText)) {
        case KindImage:
            // For images and documents Decimals holds a fixed mark instead of a number of
            // decimals.
            info->Decimals = 10;
            break;
        case KindDocument:
            info->Decimals = 1;
            break;
        case KindFloat:
            // Clamped to 0 to 8 before narrowing to a byte: a detail of "12" gives 8, and
            // unreadable text gives 0.
            info->Decimals = std::uint8_t(qBound(0, row.detail.toInt(), 8));
            break;
        case KindNominal:
            if (row.detail.startsWith(u'@'))
                info->LabelLink = VarIndex(row.detail.mid(1, 10));
            else
                info->ValueLabels = LabelsFromText(row.detail);
            break;
        default:
            break;
        }
    }
    return SaveVarStructure(error) && SaveValueLabels(error);
}

bool AddDefinedVariables(VariablesWindow &window, const QList<VariableDefinition> &rows,
                         const std::function<void(int)> &rowProgress)
{
    if (rows.isEmpty())
        return false;
    ResetFieldDefs();
    QStringList numeric;
    for (int i = 0; i < rows.size(); ++i) {
        if (rowProgress)
            rowProgress(i + 1);
        // The position passed to rowProgress counts from 1.
        AddDefinitionField(rows.at(i));
        const int kind = VariableKindOfText(rows.at(i).typeText);
        if (kind == KindNominal || kind == KindInteger || kind == KindFloat)
            numeric << rows.at(i).name;
    }
    const QString additions = FieldDefs();
    // The definitions were copied into additions, so the shared list can be emptied before the
    // restructure.
    ResetFieldDefs();
    RestructureRoad road(window, {.fieldPositionsChange = false, .closeIndexes = true, .fullReopen = true});
    if (!road.Restructure(additions, QString(), QString()))
        return false;
    // New numbers start missing in every case, never 0.
    if (!numeric.isEmpty()) {
        // Runs on the fields just added, so no existing data is cleared. A failure is shown and
        // the definitions are still stored.
        const ClearVariablesResult cleared = ClearVariableList(numeric.join(u';'));
        if (!cleared.ok && !cleared.error.isEmpty())
            ShowError(cleared.error);
    }
    QString error;
    const bool stored = StoreDefinedVariables(rows, &error);
    road.Finish();
    if (!stored)
        ShowError(error);
    // The fields are in the table by now, so the result is true even if storing their descriptions
    // or labels failed and was shown.
    return true;
}

// "study" and "study.nvj" both give "study.tsp", and "study.v2" gives "study.v2.tsp". The suffix
// test ignores case, so "study.TSP" stays as it is.
QString BlankProjectPackageName(const QString &chosen)
{
    const QFileInfo info(chosen);
    const QString suffix = info.suffix().toLower();
    if (suffix == u"tsp"_s)
        return chosen;
    if (suffix.isEmpty())
        return chosen + u".tsp"_s;
    if (suffix == u"nvj"_s || suffix == u"nrj"_s)
        return chosen.left(chosen.size() - suffix.size()) + u"tsp"_s;
    return chosen + u".tsp"_s;
}

bool CreateBlankProject(const QList<VariableDefinition> &rows, const QString &workFolder,
                        const QString &package, const BlankProjectSteps &steps, QString *error)
{
    if (rows.isEmpty())
        return false;
    const QString dataFile = QDir(workFolder).filePath(u"TesseraProj.DBF"_s);
    // Leftovers of an earlier attempt are removed so that the new table starts from nothing.
    DeleteProjectFiles(dataFile, false);
    ResetFieldDefs();
    // The case id is added ahead of the rows and so becomes the first field.
    AddFieldDef(kCaseId, u"C"_s, 10, 0);
    for (const VariableDefinition &row : rows)
        AddDefinitionField(row);
    QString message;
    DbfTable table;
    if (!CreateCasesTable(table, dataFile, false, &message)) {
        // Too many variables was shown already; the other failures are the caller's to show.
        if (error && FieldDefCount() <= MaxDefinitionFields)
            *error = message;
        ResetFieldDefs();
        return false;
    }
    {
        // The rows' descriptions and labels go beside the new table, not into an open project.
        const WorkBaseVariablesScope scope(dataFile);
        // Loading the structure creates the records that StoreDefinedVariables looks up by name.
        bool stored = table.open(dataFile, DbfTable::OpenMode::ReadOnly) && LoadVarStructure(table);
        // Taken before the table is closed; a later failure while storing puts its own message
        // here.
        message = table.lastError();
        (void)table.close();   // read only: nothing to post
        stored = stored && StoreDefinedVariables(rows, &message);
        if (!stored) {
            // A half-described table is not left behind in the work folder.
            DeleteProjectFiles(dataFile, false);
            if (error)
                *error = message;
            return false;
        }
    }
    // Reached after the scope has ended and the table is closed, so the project is created from
    // finished files.
    const NewProjectResult made = CreateNewProject({workFolder, package, QString(), {}}, steps.open);
    if (!made.ok && error)
        *error = made.error;
    return made.ok;
}
