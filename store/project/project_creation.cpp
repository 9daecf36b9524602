/*
 * Builds the member files of a new project and turns them into a package. WorkBaseBuilder takes
 * typed variables in create() and values in appendCase(); finish() closes the table and writes the
 * structure and value-label files, and has to run before the folder is packed. CreateNewProject()
 * calls PackageNewProject(), which tests the target, has CheckWorkBase() read the members back,
 * completes the settings and packs. The variable routines work on the program-wide DataFile and
 * VariableList, so work on a table being built goes inside a WorkBaseVariablesScope, which puts
 * the open project's values back.
 */
#include "store/project/project_creation.h"

#include "platform/rtl/rtl.h"
#include "platform/table/table_field.h"
#include "store/folders.h"
#include "store/ini_file.h"
#include "store/project/case_table_schema.h"
#include "store/project/project_lifecycle.h"
#include "store/project/project_package.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/random_id.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions below a tr() with the translation context "ProjectCreation".
// Translations are looked up by that string, so changing it would leave the messages untranslated.
struct ProjectCreationText
{
    Q_DECLARE_TR_FUNCTIONS(ProjectCreation)
};

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// create() writes the table under this name, and CheckWorkBase() and PackageNewProject() look for
// it. finish() derives the names of the structure and label files from it.
const QString CaseTableMember = u"TesseraProj.DBF"_s;

// The field definition of a variable (AddFieldDef's letters).
void addDefinition(const NewVariable &variable)
{
    // The field types chosen here have to suit what setCaseValue() stores later. A Text width of 0
    // becomes 1, and Number decimals are held to 0 to 15, so 20 becomes 15.
    switch (variable.kind) {
    case NewVariableKind::Text:
        AddFieldDef(variable.name, u"C"_s, std::max(1, variable.width), 0);
        break;
    case NewVariableKind::Integer:
        AddFieldDef(variable.name, u"I"_s, 4, 0);
        break;
    case NewVariableKind::Number:
        AddFieldDef(variable.name, u"B"_s, 8, std::clamp(variable.decimals, 0, 15));
        break;
    case NewVariableKind::Date:
        AddFieldDef(variable.name, u"D"_s, 8, 0);
        break;
    case NewVariableKind::DateTime:
        AddFieldDef(variable.name, u"Z"_s, 8, 0);
        break;
    case NewVariableKind::Boolean:
        AddFieldDef(variable.name, u"L"_s, 1, 0);
        break;
    case NewVariableKind::LongText:
    case NewVariableKind::Document:
        AddFieldDef(variable.name, u"T"_s, 10, 0);
        break;
    case NewVariableKind::Image:
        AddFieldDef(variable.name, u"G"_s, 4, 0);
        break;
    }
}

// What the structure file keeps of a variable beyond its field.
void describe(VariableInfo &info, const NewVariable &variable)
{
    info.ShortDescription = variable.description;
    info.ValueLabels = variable.valueLabels;
    info.Missing1 = variable.missing1;
    info.Missing2 = variable.missing2;
    info.Missing3 = variable.missing3;
    // The link counts the case id as 0, as VariableList does, so it is stored without a shift.
    info.LabelLink = variable.labelLink;
    switch (variable.kind) {
    case NewVariableKind::Text:
        // A size of 0 falls back to the field width: width 25 and size 0 give Size 25. The two
        // numeric kinds fall back to 10 instead.
        info.Size = variable.size > 0 ? variable.size : std::max(1, variable.width);
        info.Decimals = 0;
        break;
    case NewVariableKind::Integer:
        info.Size = variable.size > 0 ? variable.size : 10;
        info.Decimals = 0;
        break;
    case NewVariableKind::Number:
        info.Size = variable.size > 0 ? variable.size : 10;
        // The same limits as in addDefinition(), so that the structure file and the field agree.
        info.Decimals = std::uint8_t(std::clamp(variable.decimals, 0, 15));
        break;
    case NewVariableKind::Date:
    case NewVariableKind::DateTime:
    case NewVariableKind::Boolean:
        // Without a size of its own the variable keeps the Size its entry already has.
        if (variable.size > 0)
            info.Size = variable.size;
        info.Decimals = 0;
        break;
    case NewVariableKind::LongText:
    case NewVariableKind::Document:
        info.Size = 8;
        // For document and picture variables Decimals holds the kind of document, not a number of
        // decimals.
        info.Decimals = DocumentKindDocument;
        break;
    case NewVariableKind::Image:
        info.Size = 8;
        info.Decimals = DocumentKindImage;
        break;
    }
}

// Puts one value into the current record; false when the table refuses it. A null value or an
// empty text writes nothing and counts as success, so the field stays as append() made it.
bool setCaseValue(DbfTable &table, int field, const QVariant &value, NewVariableKind kind)
{
    if (!value.isValid() || value.isNull())
        return true;
    switch (kind) {
    case NewVariableKind::Text:
    case NewVariableKind::LongText:
    case NewVariableKind::Document: {
        const QString text = value.toString();
        return text.isEmpty() || table.setValue(field, text);
    }
    case NewVariableKind::Image:
        return table.setBlob(field, value.toByteArray());
    default:
        return table.setValue(field, value);
    }
}

} // namespace

// ---- The import work folder ----

QString ImportWorkFolder()
{
    return withSlash(ScratchFolder) + u"import/"_s;
}

QString ImportWorkBase()
{
    return ImportWorkFolder() + u"TesseraProj"_s;
}

// Deletes files only, hidden ones too; subfolders stay. The first file that cannot be deleted ends
// the loop, so after a failure the folder may be partly emptied.
bool ClearImportWorkFolder(QString *error)
{
    const QString folder = ImportWorkFolder();
    if (!QDir().mkpath(folder)) {
        setError(error, ProjectCreationText::tr("The work folder %1 cannot be made.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!QFile::remove(dir.filePath(name))) {
            setError(error, ProjectCreationText::tr("The file %1 of the work folder cannot be deleted.")
                                .arg(QDir::toNativeSeparators(dir.filePath(name))));
            return false;
        }
    }
    return true;
}

// ---- The work base builder ----

WorkBaseBuilder::WorkBaseBuilder(const QString &folder)
    : m_dataFile(withSlash(folder) + CaseTableMember), m_table(std::make_unique<DbfTable>())
{
}

// Only lets go of the table: the files of an unfinished builder stay in the folder until discard()
// or a clearing of the folder removes them.
WorkBaseBuilder::~WorkBaseBuilder()
{
    if (m_table->isOpen())
        (void)m_table->close();   // a builder left unfinished has nothing more to say
}

bool WorkBaseBuilder::create(const QList<NewVariable> &variables, QString *error, qint64 expectedCases)
{
    // Names and field count are checked before any file is made, so those failures just return;
    // the later ones call discard() to take the new files away.
    m_variables = variables;
    m_cases = 0;
    m_tooManyCases = false;
    // The case id's name is in the set from the start, so no variable can take it. Names are
    // compared in upper case: "Age" after "AGE" is refused as used twice.
    QSet<QString> names{QString::fromUtf16(CaseIdFieldName)};
    for (const NewVariable &variable : variables) {
        if (variable.name.isEmpty() || names.contains(variable.name.toUpper())) {
            setError(error, ProjectCreationText::tr("The variable name \"%1\" is empty or used twice.").arg(variable.name));
            return false;
        }
        names.insert(variable.name.toUpper());
    }
    // The case id takes a field too, so at most MaxTableFields - 1 variables fit.
    if (variables.size() + 1 > MaxTableFields) {
        setError(error, ProjectCreationText::tr("Too many variables - maximum 2030"));
        return false;
    }
    // The definitions gather in a list outside this object, emptied first so that none left from
    // another table gets in. The order of the calls is the order of the fields, on which
    // appendCase() and finish() rely.
    ResetFieldDefs();
    AddFieldDef(QString::fromUtf16(CaseIdFieldName), u"C"_s, 10, 0);
    for (const NewVariable &variable : variables)
        addDefinition(variable);
    QString message;
    if (!CreateCasesTable(*m_table, m_dataFile, false, &message)) {
        ResetFieldDefs();
        setError(error, message);
        discard();
        return false;
    }
    // What a case of this table costs once the project is open bounds the cases it may take.
    qint64 noRecords = 0;
    if (!ReadCaseTableShape(m_dataFile, &noRecords, &m_recordLength)) {
        setError(error, ProjectCreationText::tr("The new case table cannot be read."));
        discard();
        return false;
    }
    m_mostCases = MostOpenableCases(m_recordLength);
    // To NewCaseTableSizeProblem() a negative count means that the limit is already passed, so an
    // unknown number of cases goes in as 0.
    if (const QString tooMany = NewCaseTableSizeProblem(expectedCases < 0 ? 0 : expectedCases, m_recordLength);
        !tooMany.isEmpty()) {
        m_tooManyCases = true;
        setError(error, tooMany);
        discard();
        return false;
    }
    if (!m_table->open(m_dataFile)) {
        setError(error, m_table->lastError());
        discard();
        return false;
    }
    // The cases are only appended: written in large pieces, none of them held (finish() ends the batch).
    m_table->beginAppendBatch(DbfTable::AppendedRecords::Dropped);
    return true;
}

bool WorkBaseBuilder::appendCase(const QVariantList &values, QString *error)
{
    DbfTable &table = *m_table;
    if (!table.isOpen()) {
        setError(error, ProjectCreationText::tr("The new case table is not open."));
        return false;
    }
    // Tested before append(), so a refused case adds no record. If 1000 cases fit, the 1001st
    // finds m_cases at 1000 and is refused; the -1 asks for the message without a case count.
    if (m_cases >= m_mostCases) {
        m_tooManyCases = true;
        setError(error, NewCaseTableSizeProblem(-1, m_recordLength));
        return false;
    }
    if (!table.append()) {
        setError(error, table.lastError());
        return false;
    }
    bool ok = table.setValue(0, NewRandomId());
    // Field 0 is the case id, so value i goes to field i + 1. Three values for five variables fill
    // fields 1 to 3 and leave the rest empty; values past the last variable are ignored.
    const int count = int(std::min<qsizetype>(values.size(), m_variables.size()));
    for (int i = 0; ok && i < count; ++i)
        ok = setCaseValue(table, i + 1, values.at(i), m_variables.at(i).kind);
    if (!ok || !table.post()) {
        // The reason is read before cancel() gives up the record. m_cases grows only after a
        // successful post().
        setError(error, table.lastError());
        table.cancel();
        return false;
    }
    ++m_cases;
    return true;
}

// An index outside the list is ignored. Only m_variables changes, so a call after finish() no
// longer reaches the files.
void WorkBaseBuilder::setValueLabels(int variable, const QStringList &labels)
{
    if (variable >= 0 && variable < m_variables.size())
        m_variables[variable].valueLabels = labels;
}

bool WorkBaseBuilder::finish(QString *error)
{
    // The fields as the table has them, taken before it closes where it is open (opening it again reads
    // every case).
    QList<TableField> fields;
    const auto takeFields = [&fields](const DbfTable &table) {
        for (int i = 0; i < table.fieldCount(); ++i)
            fields << table.field(i);
    };
    // Closing comes before the two text files are written, so a write error that shows only now
    // stops the work with no structure file made. A table the caller has already closed is opened
    // again just for its fields.
    if (m_table->isOpen()) {
        takeFields(*m_table);
        if (!m_table->close()) {
            setError(error, m_table->lastError());
            return false;
        }
    } else {
        DbfTable table;
        if (!table.open(m_dataFile, DbfTable::OpenMode::ReadOnly)) {
            setError(error, table.lastError());
            return false;
        }
        takeFields(table);
        (void)table.close();   // read only: nothing to post
    }
    // Until the function returns, VariableList is the new table's and starts empty. Saving the
    // structure and making the label text both have to happen inside this scope.
    const WorkBaseVariablesScope scope(m_dataFile);
    for (const TableField &field : std::as_const(fields))
        AddVarInfo(field.name, VarDataTypeOf(field), field.width, 0);
    if (!VariableList.isEmpty())
        VariableList.first().Size = 10;
    // Entry 0 is the case id, so variable 0 is described at entry 1. The second test keeps the
    // index inside the list should the table have fewer fields than expected.
    for (int i = 0; i < m_variables.size() && i + 1 < VariableList.size(); ++i)
        describe(VariableList[i + 1], m_variables.at(i));
    if (!SaveVarStructure(error))
        return false;
    return WriteFileAtomically(CompanionFile(m_dataFile, u".VLB"_s), ValueLabelFileText().toUtf8(), error);
}

void WorkBaseBuilder::discard()
{
    if (m_table->isOpen())
        (void)m_table->close();   // the files go next
    DeleteProjectFiles(m_dataFile, false);
}

// ---- Variables of a table being built ----

WorkBaseVariablesScope::WorkBaseVariablesScope(const QString &dataFile)
    : m_dataFile(DataFile), m_settingsFile(SettingsFile), m_variables(std::move(VariableList)),
      m_modified(ProjectModified)
{
    // A moved-from list has no promised content, so it is emptied explicitly.
    VariableList.clear();
    DataFile = dataFile;
    SettingsFile = CompanionFile(dataFile, u".NVJ"_s);
}

WorkBaseVariablesScope::~WorkBaseVariablesScope()
{
    // Runs on every way out of the block, early returns included; changes made to VariableList
    // inside the scope are dropped. Nested scopes have to end in reverse order, as local variables
    // do.
    DataFile = m_dataFile;
    SettingsFile = m_settingsFile;
    VariableList = std::move(m_variables);
    ProjectModified = m_modified;
}

// ---- The project-creation service ----

NewProjectResult CheckWorkBase(const QString &folder)
{
    NewProjectResult result;
    const QString dataFile = FindMemberFile(withSlash(folder), CaseTableMember);
    if (dataFile.isEmpty()) {
        result.error = ProjectCreationText::tr("The import made no case table: no project was made.");
        return result;
    }
    // Checked before the table is read: a table that opening would refuse is never packed.
    qint64 records = 0;
    int recordLength = 0;
    // A header that does not read is not reported here but left to open() below.
    if (ReadCaseTableShape(dataFile, &records, &recordLength)) {
        result.error = NewCaseTableSizeProblem(records, recordLength);
        if (!result.error.isEmpty())
            return result;
    }
    DbfTable table;
    if (!table.open(dataFile, DbfTable::OpenMode::ReadOnly)) {
        result.error = ProjectCreationText::tr("The new case table cannot be opened: %1").arg(table.lastError());
        return result;
    }
    QStringList problems;
    bool structureRead = false;
    {
        // The braces end the scope as soon as the structure is read, so the open project's
        // variables are back before anything else runs.
        const WorkBaseVariablesScope scope(dataFile);
        structureRead = LoadVarStructure(table, &problems);
    }
    result.fields = table.fieldNames();
    (void)table.close();   // read only: nothing to post
    // Stricter than OpenProjectFiles(), which opens a project with structure problems and lists
    // them: here a single problem refuses the work base.
    if (!structureRead || !problems.isEmpty()) {
        result.error = ProjectCreationText::tr("The new structure file does not read: %1").arg(problems.join(u' '));
        return result;
    }
    const QString labels = FindMemberFile(withSlash(folder), u"TesseraProj.VLB"_s);
    QStringList lines;
    QString error;
    // A missing label file is accepted; one that is there has to read. The lines serve only this
    // test.
    if (!labels.isEmpty() && !LoadUtf8Strings(lines, labels, &error)) {
        result.error = ProjectCreationText::tr("The new value-label file does not read: %1").arg(error);
        return result;
    }
    if (!result.fields.isEmpty() && result.fields.first().compare(QString::fromUtf16(CaseIdFieldName), Qt::CaseInsensitive) == 0)
        result.fields.removeFirst();
    result.ok = true;
    return result;
}

bool RecordProjectSource(const QString &settingsFile, const QString &source, const QStringList &fields, QString *error)
{
    IniFile settings(settingsFile);
    if (!settings.load(error))
        return false;
    const QFileInfo info(source);
    const QString day = QString::number(DateToDayNumber(QDate::currentDate()));
    QString fieldList;
    // The last field gets its tab too: AGE and SEX give AGE, tab, SEX, tab.
    for (const QString &field : fields)
        fieldList += field + u'\t';
    const bool written =
        settings.writeString(u"MONITOR"_s, u"Source"_s,
                             u"File\t"_s + source + u'\t' + day + u'\t' + QString::number(info.size()))
        && settings.writeString(u"MONITOR"_s, u"Monitor file"_s, source)
        && settings.writeString(u"MONITOR"_s, u"Fields"_s, fieldList);
    if (!written) {
        setError(error, ProjectCreationText::tr("The source of the project cannot be recorded in its settings."));
        return false;
    }
    return settings.save(error);
}

NewProjectResult PackageNewProject(const NewProjectRequest &request)
{
    const QString target = TspPathFor(request.package);
    // The target is tested before the members are read or changed, so a refusal leaves the work
    // folder as it was.
    if (const QString problem = SaveTargetProblem(target); !problem.isEmpty()) {
        NewProjectResult result;
        result.error = ProjectCreationText::tr("The project cannot be written to %1: %2").arg(QDir::toNativeSeparators(target), problem);
        return result;
    }
    if (IsFileInUse(target)) {
        NewProjectResult result;
        result.error = ProjectCreationText::tr("The project %1 is currently being used by another user or application!")
                           .arg(QDir::toNativeSeparators(target));
        return result;
    }
    NewProjectResult result = CheckWorkBase(request.folder);
    if (!result.ok)
        return result;
    // CheckWorkBase() set ok, but writing the settings and packing can still fail, and their early
    // returns must not report success.
    result.ok = false;

    // Goes into CreateSettingsIfMissing() as the path of the case table and comes out as that of
    // the settings file, which RecordProjectSource() then needs.
    QString settings = FindMemberFile(withSlash(request.folder), CaseTableMember);
    QString error;
    if (!CreateSettingsIfMissing(settings, &error)
        || (!request.source.isEmpty() && !RecordProjectSource(settings, request.source, result.fields, &error))) {
        result.error = ProjectCreationText::tr("The settings of the new project cannot be written: %1").arg(error);
        return result;
    }
    const PackageSaveResult packed = PackNewProject(request.folder, target, request.progress);
    if (!packed.ok) {
        result.error = packed.error;
        return result;
    }
    result.package = target;
    result.packaged = true;
    result.ok = true;
    return result;
}

NewProjectResult CreateNewProject(const NewProjectRequest &request, const ProjectOpener &open)
{
    NewProjectResult result = PackageNewProject(request);
    if (!result.ok)
        return result;
    // An empty opener counts as one that failed. package and packaged keep their values, so the
    // caller can tell a package that did not open from one that was never written.
    if (!open || !open(result.package)) {
        // The package is whole; the opener said why it did not open.
        result.ok = false;
        result.error.clear();
    }
    return result;
}
