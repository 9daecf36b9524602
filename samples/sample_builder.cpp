/*
 * Turns sample sources into project packages and collects the packages in archives.
 * MakeSampleProjects loads and checks all the samples first, has BuildSamplePackage make each
 * package in a staging folder, and then writes the archives to the output folder. A package is
 * made by the program's own project routines, which work on global state such as DataFile,
 * SettingsFile and VariableList; that state is pointed at a temporary folder and restored
 * afterwards. Within it, writeMembers fills the case table and the side files in a fixed order,
 * because later steps read what earlier ones stored. Ids come from a generator seeded by the
 * project.
 */
#include "samples/sample_builder.h"

#include "samples/sample_picture.h"

#include "platform/archive/zip_types.h"
#include "platform/archive/zip_writer.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/richtext/text_objects.h"
#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/ini_file.h"
#include "store/program_state.h"
#include "store/project/project_state.h"
#include "store/random_id.h"
#include "store/text/text_routines.h"
#include "store/text/utf8_files.h"
#include "store/project/variables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a tr() with the translation context SampleProjects, which they
// lack without a class of their own.
struct SampleProjectsText
{
    Q_DECLARE_TR_FUNCTIONS(SampleProjects)
};

// Returns false in every case, so a caller can report and leave in one statement; a null error
// drops the message.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// The base name every member of a package shares.
constexpr char16_t MemberBaseName[] = u"TesseraProj";

// The creation stamp of the sample codes: the form a new code gets ("0-" and the time of day run
// together), fixed so that the sources give the same codebook at every build.
constexpr char16_t CodeCreationStamp[] = u"0-9300";

QString memberFileName(const QString &extension)
{
    return QString::fromUtf16(MemberBaseName) + u'.' + extension;
}

// The file in folder named name without regard to case, '' when there is none.
QString findFileNoCase(const QDir &folder, const QString &name)
{
    // Listing the folder and comparing finds a member on a case-sensitive file system too,
    // whichever case its extension was written in.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return QString();
}

// The writer's general error goes first; without one, the names of the members that failed are
// listed.
QString zipProblem(const ZipWriteResult &result)
{
    if (!result.error.isEmpty())
        return result.error;
    return SampleProjectsText::tr("not written: %1").arg(result.failed.join(u", "_s));
}

// Adds one record to the open table. The values of the case run parallel to project.variables, so
// there must be at least as many of them; a document value is an index into documents, which
// therefore has to be complete beforehand. When a step fails, the half-filled record is cancelled
// and false returned.
bool fillCase(DbfTable &table, const SampleProject &project, const SampleCase &sampleCase,
              const QList<QByteArray> &documents, const QString &caseId, QString *error)
{
    const auto tableFailed = [&] {
        // Copied before cancel(), so that the message reported is the one of the step that failed.
        const QString message = table.lastError();
        table.cancel();
        return fail(error, SampleProjectsText::tr("case %1: %2").arg(caseId, message));
    };
    if (!table.append() || !table.setValue(QString::fromUtf16(CaseIdFieldName), caseId))
        return tableFailed();
    for (int v = 0; v < project.variables.size(); ++v) {
        const SampleVariable &variable = project.variables.at(v);
        const QVariant &value = sampleCase.values.at(v);
        QVariant stored = value;
        switch (variable.type) {
        case SampleVarType::Integer:
            // An empty cell is the system-missing value the program stores in numeric fields.
            if (value.isNull())
                stored = int(MissingInteger);
            break;
        case SampleVarType::Number:
            if (value.isNull())
                stored = MissingFloat;
            break;
        case SampleVarType::Document:
            // A value of 2 stores the RTF of the third document of the project; an empty cell
            // stays null.
            if (!value.isNull())
                stored = documents.at(value.toInt());
            break;
        case SampleVarType::Text:
        case SampleVarType::Logical:
        case SampleVarType::Date:
            break;
        }
        // Still null here means an empty text, logical, date or document cell: the field keeps
        // what append() gave it.
        if (stored.isNull())
            continue;
        if (!table.setValue(variable.name, stored))
            return tableFailed();
    }
    if (!table.post())
        return tableFailed();
    return true;
}

// Copies the descriptions, missing values and labels of the sources into the program's variable
// list. The list must have been loaded from the table before, and is changed in memory here:
// SaveVarStructure has to follow.
bool describeVariables(const SampleProject &project, QString *error)
{
    for (const SampleVariable &variable : project.variables) {
        VariableInfo *info = FindVarInfo(variable.name);
        if (!info)
            return fail(error, SampleProjectsText::tr("the case table lacks the variable %1").arg(variable.name));
        info->ShortDescription = variable.description;
        info->LongDescription = variable.longDescription;
        // value() yields a default for an index past the end, so a variable may declare fewer than
        // three missing values.
        info->Missing1 = variable.missing.value(0);
        info->Missing2 = variable.missing.value(1);
        info->Missing3 = variable.missing.value(2);
        info->ReadOnly = variable.readOnly ? 1 : 0;
        info->ValueLabels = variable.labels;
        switch (variable.type) {
        case SampleVarType::Integer:
            info->Decimals = 0;
            break;
        case SampleVarType::Number:
            info->Decimals = std::uint8_t(variable.decimals);
            break;
        case SampleVarType::Document:
            // For a document field Decimals holds the kind of document, not a number of places.
            info->Decimals = DocumentKindDocument;
            break;
        case SampleVarType::Text:
        case SampleVarType::Logical:
        case SampleVarType::Date:
            break;
        }
    }
    return true;
}

// Writes the options, the description and the codebook into SettingsFile. The chain of ok stops
// writing at the first refusal, which is then reported for the project as a whole; a failure to
// save brings its own message.
bool writeSettings(const SampleProject &project, QString *error)
{
    IniFile ini(SettingsFile);
    bool ok = ini.writeString(u"DATA"_s, u"Single"_s, u"0"_s);
    bool hasDescription = false;
    for (const auto &[key, value] : project.options) {
        ok = ok && ini.writeString(u"OPTIONS"_s, key, value);
        // Stays outside the ok chain. An explicit "File desc" option, in any case of letters, wins
        // over project.description, which would otherwise overwrite it below.
        hasDescription = hasDescription || key.compare(u"File desc"_s, Qt::CaseInsensitive) == 0;
    }
    if (!project.description.isEmpty() && !hasDescription)
        ok = ok && ini.writeString(u"OPTIONS"_s, u"File desc"_s, EncodeBreaksAndTabs(project.description));
    ok = ok && ini.setSectionLines(u"CODES"_s, SampleCodebookLines(project));
    if (!ok)
        return fail(error, SampleProjectsText::tr("the project settings of %1 cannot hold a key or line of the sources").arg(project.name));
    return ini.save(error);
}

// Stores the text of a member file as the side database's copy of that type, as a save does.
bool storeCopy(TDM &module, int type, const QString &file, QString *error)
{
    QStringList lines;
    if (!LoadUtf8Strings(lines, file, error))
        return false;
    return module.StoreMiscData(type, ListFileText(lines), error);
}

// Makes the member files in the folder that DataFile and SettingsFile point to. The fields must be
// defined before the table is created, the table filled and its structure loaded before the
// variables are described, and the side database opened before pictures and copies go into it. The
// first failure ends the work with false.
bool writeMembers(const SampleProject &project, TDM &module, QString *error)
{
    ResetFieldDefs();
    // Ten characters hold exactly one id of SampleIdSource: the "^" and nine more.
    AddFieldDef(QString::fromUtf16(CaseIdFieldName), u"C"_s, 10, 0);
    for (const SampleVariable &variable : project.variables)
        AddFieldDef(variable.name, SampleTypeLetter(variable.type), SampleFieldWidth(variable), variable.decimals);
    // Loaded this early because each picture adds a field to the table; the pictures themselves
    // are stored further down, once the side database is open.
    QList<SamplePicture> pictures;
    if (!LoadSamplePictures(project, &pictures, error))
        return false;
    for (const SamplePicture &picture : std::as_const(pictures))
        AddFieldDef(picture.variable, SampleTypeLetter(SampleVarType::Document), 10, 0);
    if (!CreateCasesTable(module.Table1, DataFile, false, error))
        return false;
    if (!module.Table1.open(DataFile))
        return fail(error, module.Table1.lastError());

    // Ids are drawn in one reproducible order: the case ids, then the coding ids document by document.
    SampleIdSource ids(project.seed);
    QStringList caseIds;
    for (qsizetype i = 0; i < project.cases.size(); ++i)
        caseIds.append(ids.next());
    // Kept in the order of project.documents, since the cases refer to them by position.
    QList<QByteArray> documents;
    for (const SampleDocument &document : project.documents) {
        QByteArray rtf;
        QStringList names;
        if (!SampleDocumentRtf(project, document, ids, &rtf, &names, error))
            return false;
        documents.append(rtf);
    }
    for (qsizetype i = 0; i < project.cases.size(); ++i) {
        if (!fillCase(module.Table1, project, project.cases.at(i), documents, caseIds.at(i), error))
            return false;
    }

    QStringList problems;
    if (!LoadVarStructure(module.Table1, &problems))
        return fail(error, problems.join(u"; "_s));
    // The operands run from left to right and stop at the first failure. Both descriptions come
    // before SaveVarStructure, so that the saved structure contains them.
    if (!describeVariables(project, error) || !DescribeSamplePictures(pictures, error) || !SaveVarStructure(error)
        || !writeSettings(project, error))
        return false;
    if (!module.OpenSupDB(error) || !SaveValueLabels(error))
        return false;
    // Takes the same id source as above, so an id drawn here cannot repeat one of a case or a
    // coding.
    if (!StoreSamplePictures(project, pictures, module, ids, error))
        return false;
    // The copies are read back from the files on disk, so the settings, the structure and the
    // labels must have been saved by now.
    if (!storeCopy(module, MiscTypeSettingsCopy, SettingsFile, error)
        || !storeCopy(module, MiscTypeStructureCopy, StructureFile(), error)
        || !storeCopy(module, MiscTypeValueLabelsCopy, ValueLabelFile(), error))
        return false;
    // Closed explicitly so that a failure at this point is reported and fails the build.
    if (!module.Table1.close())
        return fail(error, module.Table1.lastError());
    module.CloseSUP();
    return true;
}

} // namespace

// An id is "^" followed by nine characters of the alphabet, ten in all. A repeated id is thrown
// away and drawn again, so ids are unique within one source. The order of the calls matters: an
// extra call anywhere shifts all the ids after it.
QString SampleIdSource::next()
{
    const QString alphabet = QString::fromUtf16(kIdAlphabet);
    for (;;) {
        QString id(u'^');
        for (int i = 0; i < 9; ++i)
            id.append(alphabet.at(int(m_random.bounded(quint32(alphabet.size())))));
        if (!m_used.contains(id)) {
            m_used.insert(id);
            return id;
        }
    }
}

// Lists the names a package may hold, in the order they are packed. SET, OPT and QRY are optional:
// BuildSamplePackage insists on the other six.
QStringList SamplePackageMembers()
{
    QStringList names;
    for (const char16_t *extension : {u"FPT", u"DBF", u"SUP", u"STR", u"SET", u"VLB", u"OPT", u"NVJ", u"QRY"})
        names.append(memberFileName(QString::fromUtf16(extension)));
    return names;
}

// Joins the parts into one name: code "Trust", day 39000, coder "ANN", id "^ABCDEFGHI" and memo
// type 1 give "Trust:39000&ANN%^ABCDEFGHI-100" and then the broken bar. A comment follows the bar,
// trimmed, encoded and closed by its end marker; a blank one adds neither text nor marker.
QString SampleCodingMarkName(const QString &code, int dayNumber, const QString &coder, const QString &codingId,
                             int memoType, const QString &comment)
{
    QString name = code + u':' + QString::number(dayNumber) + u'&' + coder + u'%' + codingId + u'-'
                   + QString::number(memoType) + u"00"_s + Marker::BrokenBar;
    const QString text = Trim(comment);
    if (!text.isEmpty())
        name += EncodeBreaksAndTabs(text) + Marker::CommentEnd;
    return name;
}

QStringList SampleCodebookLines(const SampleProject &project)
{
    QStringList lines;
    for (const SampleCodebookItem &item : project.codebook) {
        // Tabs separate the columns and each item is one line, so tabs and breaks inside a
        // description must be encoded.
        const QString description = EncodeBreaksAndTabs(item.description);
        const QString colour = QString::number(item.colour);
        if (item.category) {
            // The leading characters give both level and sort: two tabs start a category of level
            // 2, two backslashes a code of level 2. The columns differ as well: the colour is the
            // fourth of a category but the fifth of a code.
            lines.append(QString(item.level, u'\t') + item.name + u'\t' + u'0' + u'\t' + description + u'\t' + colour);
        } else {
            // name, description, creation stamp, keywords, colour, state 2 (a shown code), shortcut, fifth column
            lines.append(QString(item.level, u'\\') + item.name + u'\t' + description + u'\t'
                         + QString::fromUtf16(CodeCreationStamp) + u'\t' + u'\t' + colour + u'\t' + u'2' + u'\t' + u'\t');
        }
    }
    return lines;
}

// Lays the pieces out in a text document and converts it to RTF. A coding becomes two object
// characters, start and end, which carry the same mark name. An id is drawn at each coding start,
// so the ids follow the order of the text. The output rtf is set on success alone, while markNames
// may be partly filled after a failure.
bool SampleDocumentRtf(const SampleProject &project, const SampleDocument &document, SampleIdSource &ids,
                       QByteArray *rtf, QStringList *markNames, QString *error)
{
    RichTextDocument text;
    text.setDefaultFont(QFont(u"Arial"_s, 11));
    QTextCursor cursor(&text);
    const QTextCharFormat plain;
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setFontPointSize(14);
    QTextBlockFormat paragraphFormat;
    paragraphFormat.setBottomMargin(6);

    const int day = DateToDayNumber(project.codingDate);
    // Works as a stack: an end closes the coding opened last. Start A, start B, end, end closes B
    // first and then A, so codings can nest but not cross.
    QStringList open;
    markNames->clear();
    for (qsizetype p = 0; p < document.paragraphs.size(); ++p) {
        const SampleParagraph &paragraph = document.paragraphs.at(p);
        // A new document already has one empty block. The first paragraph takes that one over;
        // inserting another would leave a blank paragraph at the top.
        if (p == 0)
            cursor.setBlockFormat(paragraphFormat);
        else
            cursor.insertBlock(paragraphFormat, plain);
        const QTextCharFormat base = paragraph.heading ? heading : plain;
        for (const SamplePiece &piece : paragraph.pieces) {
            switch (piece.kind) {
            case SamplePiece::Kind::Text: {
                // A copy, so that bold on one piece does not carry over to the next.
                QTextCharFormat format = base;
                if (piece.bold)
                    format.setFontWeight(QFont::Bold);
                cursor.insertText(piece.text, format);
                break;
            }
            case SamplePiece::Kind::CodingStart: {
                const QString name = SampleCodingMarkName(piece.code, day, project.coder, ids.next(), piece.memoType,
                                                          piece.comment);
                open.append(name);
                markNames->append(name);
                cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                                  MarkObjectFormat(MarkKind::Bookmark, MarkEdge::Start, name, base));
                break;
            }
            case SamplePiece::Kind::CodingEnd:
                if (open.isEmpty())
                    return fail(error, SampleProjectsText::tr("%1: a coding closes that never opened").arg(document.fileName));
                cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                                  MarkObjectFormat(MarkKind::Bookmark, MarkEdge::End, open.takeLast(), base));
                break;
            }
        }
    }
    // Catches a coding left open, and also a document whose marks, as read back, differ in number
    // from the codings started.
    if (!open.isEmpty() || ListMarks(&text, MarkKind::Bookmark).size() != markNames->size())
        return fail(error, SampleProjectsText::tr("%1: the codings do not pair up").arg(document.fileName));
    *rtf = WriteRtf(&text);
    return true;
}

// Builds one project in a temporary folder and packs its members into packagePath, replacing what
// was there. It refuses to run while a data module exists, because the project routines share
// their state with an open project.
bool BuildSamplePackage(const SampleProject &project, const QString &packagePath, QString *error)
{
    if (DM)
        return fail(error, SampleProjectsText::tr("A project is open: sample projects are built with a data module of their own."));
    // The project state is the program's; it is put back however the build ends.
    const QString savedDataFile = DataFile;
    const QString savedSettingsFile = SettingsFile;
    const QString savedCoder = CoderName;
    const bool savedModified = ProjectModified;
    const QList<VariableInfo> savedVariables = VariableList;
    // Runs on each return below. Being declared before the temporary folder and the module, it is
    // destroyed after them, so the globals still point at the temporary files while those two are
    // cleaned up.
    const auto restore = qScopeGuard([&] {
        ResetFieldDefs();
        VariableList = savedVariables;
        DataFile = savedDataFile;
        SettingsFile = savedSettingsFile;
        CoderName = savedCoder;
        ProjectModified = savedModified;
    });

    QTemporaryDir work;
    if (!work.isValid())
        return fail(error, SampleProjectsText::tr("No temporary folder for %1: %2").arg(project.name, work.errorString()));
    const QDir folder(work.path());
    DataFile = folder.filePath(memberFileName(u"DBF"_s));
    SettingsFile = folder.filePath(memberFileName(u"NVJ"_s));
    CoderName = project.coder;
    {
        // Lives in a block of its own, so that the module is destroyed before the files it worked
        // on are packed.
        TDM module;
        QString message;
        if (!writeMembers(project, module, &message))
            return fail(error, SampleProjectsText::tr("%1: %2").arg(project.name, message));
    }

    QList<ZipMember> members;
    const QStringList names = SamplePackageMembers();
    for (const QString &name : names) {
        const QString file = findFileNoCase(folder, name);
        // The member gets the name from the list, not the one found on disk, so the exact
        // comparison below works and the case of the names in the package is always the same.
        if (!file.isEmpty())
            members.append(ZipMember{name, file, {}});
    }
    for (const char16_t *required : {u"FPT", u"DBF", u"SUP", u"STR", u"VLB", u"NVJ"}) {
        const QString name = memberFileName(QString::fromUtf16(required));
        if (std::none_of(members.cbegin(), members.cend(), [&](const ZipMember &m) { return m.name == name; }))
            return fail(error, SampleProjectsText::tr("%1: the member %2 was not made").arg(project.name, name));
    }

    QFile::remove(packagePath);
    ZipWriteOptions options;
    options.password = QByteArray(PackagePassword);
    options.level = 3;
    options.startEmpty = true;
    const ZipWriteResult result = WriteZipArchive(packagePath, members, options);
    // The count is compared too, so a package lacking a member counts as failed. The file is then
    // removed, and no partial package remains.
    if (!result.ok() || result.written.size() != members.size()) {
        QFile::remove(packagePath);
        return fail(error, SampleProjectsText::tr("%1: the package cannot be written: %2").arg(project.name, zipProblem(result)));
    }
    return true;
}

// Needs a non-null written, which receives the paths of the finished archives; after a failure in
// the last loop it lists those completed before it. Finding no sample at all is an error, not an
// empty success.
bool MakeSampleProjects(const QString &root, const QString &outputFolder, QStringList *written, QString *error)
{
    written->clear();
    const QStringList folders = SampleFolders(root);
    if (folders.isEmpty())
        return fail(error, SampleProjectsText::tr("No sample project below %1").arg(root));
    QList<SampleProject> projects;
    QSet<QString> packages;
    for (const QString &folder : folders) {
        SampleProject project;
        if (!LoadSampleProject(folder, &project, error))
            return false;
        // Compared in lower case, since names differing in case alone would clash on some file
        // systems. The same package name in two different archives is allowed.
        const QString key = project.archiveName.toLower() + u'/' + project.packageName.toLower();
        if (packages.contains(key))
            return fail(error, SampleProjectsText::tr("Two samples put %1 into %2").arg(project.packageName, project.archiveName));
        packages.insert(key);
        projects.append(project);
    }

    // Has to outlive the last loop: the archive members refer to package files inside it.
    QTemporaryDir staging;
    if (!staging.isValid())
        return fail(error, SampleProjectsText::tr("No temporary folder: %1").arg(staging.errorString()));
    QStringList archives;
    // The hash has no order of its own, so archives keeps the order in which the names first
    // appeared.
    QHash<QString, QList<ZipMember>> contents;
    for (qsizetype i = 0; i < projects.size(); ++i) {
        const SampleProject &project = projects.at(i);
        // A numbered folder for each project keeps packages of equal name, meant for different
        // archives, from overwriting each other.
        const QString folder = staging.filePath(QString::number(i));
        if (!QDir().mkpath(folder))
            return fail(error, SampleProjectsText::tr("The folder %1 cannot be made").arg(folder));
        const QString package = QDir(folder).filePath(project.packageName);
        if (!BuildSamplePackage(project, package, error))
            return false;
        const QString archive = project.archiveName;
        const auto known = std::find_if(archives.cbegin(), archives.cend(), [&](const QString &name) {
            return name.compare(archive, Qt::CaseInsensitive) == 0;
        });
        // The first spelling is kept: after "Samples.zip", a project naming "samples.zip" is added
        // to the former. The hash tells case apart, so its key must be that first spelling, the
        // one the last loop looks up.
        const QString archiveKey = known == archives.cend() ? archive : *known;
        if (known == archives.cend())
            archives.append(archive);
        contents[archiveKey].append(ZipMember{project.packageName, package, {}});
    }

    // Reached once all the packages are built, so a faulty sample leaves the output folder
    // untouched.
    if (!QDir().mkpath(outputFolder))
        return fail(error, SampleProjectsText::tr("The folder %1 cannot be made").arg(outputFolder));
    for (const QString &archive : std::as_const(archives)) {
        const QString path = QDir(outputFolder).filePath(archive);
        // The packages are compressed and encrypted already: they are stored as they are.
        ZipWriteOptions options;
        options.level = 0;
        options.startEmpty = true;
        const QList<ZipMember> &members = contents.value(archive);
        const ZipWriteResult result = WriteZipArchive(path, members, options);
        if (!result.ok() || result.written.size() != members.size())
            return fail(error, SampleProjectsText::tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), zipProblem(result)));
        written->append(path);
    }
    return true;
}
