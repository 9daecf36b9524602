/*
 * Unpacks the built first-run archives once for the whole suite and compares their contents with
 * the sample sources. The set-up loads each source, extracts the outer archive and then the
 * package inside it with the password, and leaves the results in static members that the tests
 * share. If a step fails, the reason is kept as text and SetUp() fails the tests with it. The
 * tests read the files through the program's own classes and in places through unzip or Python,
 * and are skipped where such a tool is missing.
 */
#include "samples_test_support.h"

#include "platform/archive/zip_extract.h"
#include "platform/archive/zip_reader.h"
#include "platform/archive/zip_types.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"
#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"
#include "platform/table/dbf_table.h"
#include "samples/sample_picture.h"
#include "store/coding/image_store.h"
#include "store/ini_file.h"
#include "store/project/project_state.h"
#include "store/text/utf8_files.h"
#include "store/project/variables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

// The first-run archives that the build made from the sample sources, checked as a user's program and
// readers we did not write see them.

namespace {

using namespace SamplesTest;

// Compared as a list with the package's entries, so the order counts as well as the names.
const QStringList ExpectedMembers{u"TesseraProj.FPT"_s, u"TesseraProj.DBF"_s, u"TesseraProj.SUP"_s,
                                  u"TesseraProj.STR"_s, u"TesseraProj.VLB"_s, u"TesseraProj.NVJ"_s};

// A coding-mark name: code ":" day "&" coder "%" "^" and nine letters or digits, "-" memo type "00", the
// broken bar, and optionally a comment closed by the comment end marker.
const QRegularExpression MarkNamePattern(u"^([^:&%]+):(\\d+)&([^%]+)%(\\^[0-9A-Za-z]{9})-([0-5])00\u00A6"
                                         u"(?:([^\u00A0]+)\u00A0)?$"_s);

// The source and its pictures give the expected values; the package and the folder give what the
// build made of them.
struct BuiltSample
{
    SampleProject source;
    QList<SamplePicture> pictures;   // the pictures of its image variables, drawn from picture.ini
    QString package;   // the package as unpacked from its first-run archive
    QString folder;    // its members, unpacked with the package password
    QString file(const QString &member) const { return QDir(folder).filePath(member); }
};

// One document of one case: the stored bytes, and the marks found after reading them. Both are
// kept because the mark test also searches the bytes.
struct DocumentMarks
{
    QString caseId;
    QString variable;
    QByteArray rtf;
    QList<TextMark> marks;
    // A QTextDocument cannot be copied, so the entries share it when they are copied into lists.
    std::shared_ptr<QTextDocument> document;
};

class BuiltSamplesTest : public testing::Test
{
protected:
    // Runs once before the first test. The first failure ends it and can leave the list of samples
    // short; no test works on such a list, because SetUp() stops it.
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        // The members are static and keep their values if the suite is run again in the same
        // process, so they are emptied first.
        s_samples.clear();
        s_problem.clear();
        const QStringList folders = SampleFolders(sourcesFolder());
        // Without sources the loops over the samples would pass without checking anything, so an
        // empty list is treated as a failure.
        if (folders.isEmpty()) {
            s_problem = u"no sample sources below "_s + sourcesFolder();
            return;
        }
        for (int i = 0; i < folders.size(); ++i) {
            BuiltSample sample;
            QString error;
            if (!LoadSampleProject(folders.at(i), &sample.source, &error)
                || !LoadSamplePictures(sample.source, &sample.pictures, &error)) {
                s_problem = error;
                return;
            }
            // The packages hold members of the same names, so each sample gets a numbered folder
            // of its own.
            const QString firstRun = s_dir->filePath(u"first-run/"_s + QString::number(i));
            const ExtractResult outer = ExtractArchive(QDir(archivesFolder()).filePath(sample.source.archiveName),
                                                       firstRun, ExtractOptions{});
            sample.package = QDir(firstRun).filePath(sample.source.packageName);
            // An archive can unpack without error and still lack the package, so both are asked.
            if (!outer.ok() || !QFileInfo::exists(sample.package)) {
                s_problem = u"%1 does not hold %2: %3"_s.arg(sample.source.archiveName, sample.source.packageName,
                                                              outer.error);
                return;
            }
            sample.folder = s_dir->filePath(u"project/"_s + QString::number(i));
            // Only the inner package needs the password; the outer archive was opened with default
            // options.
            ExtractOptions options;
            options.password = QByteArray(PackagePassword);
            const ExtractResult inner = ExtractArchive(sample.package, sample.folder, options);
            if (!inner.ok()) {
                s_problem = u"%1 does not unpack: %2"_s.arg(sample.package, inner.error);
                return;
            }
            s_samples.append(sample);
        }
    }

    static void TearDownTestSuite()
    {
        // The samples hold paths into the temporary directory, so they go first; its files are
        // deleted with it.
        s_samples.clear();
        s_dir.reset();
    }

    // A failed assertion in SetUp() keeps the body of the test from running.
    void SetUp() override { ASSERT_TRUE(s_problem.isEmpty()) << s_problem.toStdString(); }

    // The documents of every case with their coding marks, read back from the case table's RTF.
    static QList<DocumentMarks> documentMarks(const BuiltSample &sample)
    {
        QList<DocumentMarks> result;
        DbfTable table;
        // An ASSERT returns without a value and cannot stand in a function that returns a list. An
        // unopened table is reported here, and the caller gets an empty list.
        EXPECT_TRUE(table.open(sample.file(u"TesseraProj.DBF"_s), DbfTable::OpenMode::ReadOnly)) << table.lastError().toStdString();
        if (!table.isOpen() || !table.first())
            return result;
        // next() succeeds at the end too, with eof() set.
        for (; !table.eof(); (void)table.next()) {
            // The source is used only to learn which fields hold documents; the contents come from
            // the table.
            for (const SampleVariable &variable : sample.source.variables) {
                if (variable.type != SampleVarType::Document)
                    continue;
                DocumentMarks entry;
                // The raw field is fetched first, because a case without this document has an
                // empty one and gets no entry.
                entry.rtf = table.blob(table.fieldIndex(variable.name));
                if (entry.rtf.isEmpty())
                    continue;
                entry.caseId = table.asString(u"R3C_N0"_s);
                entry.variable = variable.name;
                entry.document = std::make_shared<QTextDocument>();
                const RtfReadResult read = ReadRtf(entry.rtf, entry.document.get());
                EXPECT_TRUE(read.ok && read.complete) << read.message.toStdString();
                entry.marks = ListMarks(entry.document.get(), MarkKind::Bookmark);
                result.append(entry);
            }
        }
        return result;
    }

    // Defined in the class by way of inline, so no separate definitions are needed. They are
    // shared by the tests, which only read the samples.
    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline QList<BuiltSample> s_samples;
    static inline QString s_problem;
};

TEST_F(BuiltSamplesTest, FirstRunArchivesHoldThePackagesAsPlainEntries)
{
    // Grouped by archive, since the comparison below is made per archive and two sources could
    // name the same one. The packages keep the order of the sources, and the archive must list
    // them in it.
    QHash<QString, QStringList> expected;
    for (const BuiltSample &sample : std::as_const(s_samples))
        expected[sample.source.archiveName].append(sample.source.packageName);
    // The two archives the first run unzips, each with one sample; the first is the work interviews.
    ASSERT_EQ(expected.size(), 2);
    EXPECT_EQ(expected.value(u"TesseraLite Data.zip"_s), QStringList{u"Interviews on Work.tsp"_s});
    EXPECT_EQ(expected.value(u"Tessera Data.ZIP"_s).size(), 1);

    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QString archive = QDir(archivesFolder()).filePath(it.key());
        ZipReader reader;
        ASSERT_TRUE(reader.open(archive)) << reader.errorString().toStdString();
        QStringList names;
        for (const ZipEntryInfo &entry : reader.entries()) {
            names.append(entry.name);
            // The first run unzips these without a password, so encryption belongs to the package
            // inside and not to its entry here.
            EXPECT_FALSE(entry.encrypted);
        }
        // The lists are compared whole, so an extra entry fails just as a missing one does.
        EXPECT_EQ(names, it.value());

        // With -Z1 unzip prints one entry name per line, so its output split at the line ends can
        // be compared with the same list.
        const Peer listing = runPeer(u"/usr/bin/unzip"_s, {u"-Z1"_s, archive});
        // The skip leaves the test function, so the checks that need no outside tool stand before
        // it.
        if (!listing.ran)
            GTEST_SKIP() << "/usr/bin/unzip is missing";
        ASSERT_EQ(listing.exitCode, 0) << listing.out.constData();
        EXPECT_EQ(QString::fromUtf8(listing.out).split(u'\n', Qt::SkipEmptyParts), it.value());
    }
}

TEST_F(BuiltSamplesTest, PackagesOpenWithThePasswordInUnzipAndTheArchiveLayer)
{
    for (const BuiltSample &sample : std::as_const(s_samples)) {
        SCOPED_TRACE(sample.source.name.toStdString());
        ZipReader reader;
        ASSERT_TRUE(reader.open(sample.package, QByteArray(PackagePassword))) << reader.errorString().toStdString();
        QStringList names;
        for (const ZipEntryInfo &entry : reader.entries()) {
            names.append(entry.name);
            EXPECT_TRUE(entry.encrypted) << entry.name.toStdString();
            // Compression is asked apart from encryption, since an entry can be encrypted and
            // merely stored.
            EXPECT_TRUE(entry.compressed) << entry.name.toStdString();
        }
        EXPECT_EQ(names, ExpectedMembers);

        QTemporaryDir out;
        // -P passes the password, -q keeps the list of files out of the output and -d names the
        // target folder.
        const Peer unzip = runPeer(u"/usr/bin/unzip"_s, {u"-P"_s, QString::fromLatin1(PackagePassword), u"-q"_s,
                                                         sample.package, u"-d"_s, out.path()});
        if (!unzip.ran)
            GTEST_SKIP() << "/usr/bin/unzip is missing";
        ASSERT_EQ(unzip.exitCode, 0) << unzip.out.constData();
        // Both listings are sorted by name, so the order of unpacking has no effect.
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files, QDir::Name),
                  QDir(sample.folder).entryList(QDir::Files, QDir::Name));
        for (const QString &name : ExpectedMembers) {
            QByteArray bytes;
            ASSERT_TRUE(reader.read(name, &bytes)) << reader.errorString().toStdString();
            // Two empty results would be equal in the comparison below, so a member without
            // content is caught here.
            EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
            // The member as read by ZipReader must match, byte for byte, the file that unzip
            // wrote.
            EXPECT_EQ(readBytes(QDir(out.path()).filePath(name)), bytes) << name.toStdString();
        }
        // The entries really are encrypted: another password is refused.
        const Peer wrong = runPeer(u"/usr/bin/unzip"_s, {u"-P"_s, u"Wrong1"_s, u"-t"_s, sample.package});
        // With -t unzip only tests the entries and writes no file. The exact code is left open;
        // what counts is that it is not 0.
        EXPECT_NE(wrong.exitCode, 0);
    }
}

TEST_F(BuiltSamplesTest, CaseTableHoldsTheCasesOfTheSources)
{
    // The same form as the id inside a mark name: "^" and nine letters or digits.
    const QRegularExpression idPattern(u"^\\^[0-9A-Za-z]{9}$"_s);
    for (const BuiltSample &sample : std::as_const(s_samples)) {
        SCOPED_TRACE(sample.source.name.toStdString());
        DbfTable table;
        ASSERT_TRUE(table.open(sample.file(u"TesseraProj.DBF"_s), DbfTable::OpenMode::ReadOnly))
            << table.lastError().toStdString();
        // The expected order of fields is the case id, then the source's variables, then one field
        // per picture.
        QStringList names{u"R3C_N0"_s};
        for (const SampleVariable &variable : sample.source.variables)
            names.append(variable.name);
        for (const SamplePicture &picture : sample.pictures)
            names.append(picture.variable);
        EXPECT_EQ(table.fieldNames(), names);
        // The loop below steps through source and table side by side, so with different counts it
        // would run past the last record.
        ASSERT_EQ(table.recordCount(), sample.source.cases.size());

        QStringList ids;
        QStringList respondents;
        ASSERT_TRUE(table.first());
        for (const SampleCase &sampleCase : sample.source.cases) {
            const QString id = table.asString(u"R3C_N0"_s);
            EXPECT_TRUE(idPattern.match(id).hasMatch()) << id.toStdString();
            ids.append(id);
            // The values of a case lie in the order of the variables, so one index serves both
            // lists.
            for (int v = 0; v < sample.source.variables.size(); ++v) {
                const SampleVariable &variable = sample.source.variables.at(v);
                const QVariant &expected = sampleCase.values.at(v);
                const QVariant stored = table.value(variable.name);
                SCOPED_TRACE(variable.name.toStdString());
                switch (variable.type) {
                case SampleVarType::Text:
                    EXPECT_EQ(stored.toString(), expected.toString());
                    if (variable.name == u"NAME"_s)
                        respondents.append(stored.toString());
                    break;
                case SampleVarType::Integer:
                    // An unanswered integer is not stored as NULL but as the number
                    // MissingInteger, so a null in the source is expected as that number.
                    EXPECT_EQ(stored.toInt(), expected.isNull() ? int(MissingInteger) : expected.toInt());
                    break;
                case SampleVarType::Number:
                    // Missing numbers have their own value, MissingFloat. The comparison allows
                    // for the last digits of a double.
                    EXPECT_DOUBLE_EQ(stored.toDouble(), expected.isNull() ? MissingFloat : expected.toDouble());
                    break;
                case SampleVarType::Logical:
                case SampleVarType::Date:
                    // These two types have no number for a missing answer, so the two variants are
                    // compared directly.
                    EXPECT_EQ(stored, expected);
                    break;
                case SampleVarType::Document:
                    // Document fields take no NULL: a case without the document holds no bytes.
                    if (expected.isNull()) {
                        EXPECT_TRUE(stored.toByteArray().isEmpty());
                    } else {
                        EXPECT_TRUE(LooksLikeRtf(stored.toByteArray()));
                    }
                    break;
                }
            }
            (void)table.next();
        }
        // A set drops repeats, so equal sizes mean that no id occurs twice.
        EXPECT_EQ(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());

        // Python's dbfread reads the same fields, ids and respondents, and the documents as RTF bytes.
        static const char script[] = R"PY(
import sys, json, dbfread
t = dbfread.DBF(sys.argv[1], encoding='utf-8', char_decode_errors='strict')
docs = [f.name for f in t.fields if f.type == 'M']
print(json.dumps({
    'fields': [f.name for f in t.fields if f.name != '_NullFlags'],
    'ids': [r['R3C_N0'] for r in t],
    'names': [r.get('NAME') for r in t],
    'rtf': all(r[d] is None or bytes(r[d]).startswith((b'{\\rtf', b'IMG=')) for r in t for d in docs),
}))
)PY";
        // The script runs from the command line with the table as its only argument and prints one
        // JSON object. Decoding is strict, so bytes that are not UTF-8 end it with an error code.
        const Peer dbfread = runPeer(u"/usr/bin/python3"_s, {u"-c"_s, QString::fromLatin1(script),
                                                             sample.file(u"TesseraProj.DBF"_s)});
        if (!dbfread.ran)
            GTEST_SKIP() << "/usr/bin/python3 is missing";
        ASSERT_EQ(dbfread.exitCode, 0) << dbfread.out.constData();
        // Output that is not JSON gives an empty object here, and the comparisons below then fail.
        const QJsonObject read = QJsonDocument::fromJson(dbfread.out).object();
        // The script leaves out _NullFlags, so its list must equal the one DbfTable gave.
        EXPECT_EQ(read.value(u"fields"_s).toVariant().toStringList(), names);
        EXPECT_EQ(read.value(u"ids"_s).toVariant().toStringList(), ids);
        EXPECT_EQ(read.value(u"names"_s).toVariant().toStringList(), respondents);
        // True if each memo field read is empty or starts with "{\rtf" or "IMG=".
        EXPECT_TRUE(read.value(u"rtf"_s).toBool());
    }
}

TEST_F(BuiltSamplesTest, StructureAndValueLabelFilesLoadAsWritten)
{
    // DataFile is a global of the program, so its value is kept and put back after the loop.
    const QString savedDataFile = DataFile;
    for (const BuiltSample &sample : std::as_const(s_samples)) {
        SCOPED_TRACE(sample.source.name.toStdString());
        // LoadValueLabels() takes no path, so this has to name the sample's table before the call.
        DataFile = sample.file(u"TesseraProj.DBF"_s);
        DbfTable table;
        ASSERT_TRUE(table.open(DataFile, DbfTable::OpenMode::ReadOnly)) << table.lastError().toStdString();
        QStringList problems;
        // The structure is loaded before the labels, because the labels are found in the
        // variables' entries afterwards.
        ASSERT_TRUE(LoadVarStructure(table, &problems));
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u"; "_s).toStdString();
        // Read before the load below, so that a change made by the loader would show in the
        // comparison.
        const QByteArray labelsBefore = readBytes(sample.file(u"TesseraProj.VLB"_s));
        QString error;
        ASSERT_TRUE(LoadValueLabels(&error)) << error.toStdString();
        // Nothing needed repairing, so the file was not rewritten.
        EXPECT_EQ(readBytes(sample.file(u"TesseraProj.VLB"_s)), labelsBefore);

        // The one entry more matches the case table, which has the case id besides the variables
        // and pictures.
        ASSERT_EQ(VariableList.size(), sample.source.variables.size() + sample.pictures.size() + 1);
        for (const SamplePicture &picture : sample.pictures) {
            const VariableInfo *info = FindVarInfo(picture.variable);
            ASSERT_NE(info, nullptr);
            // For document variables Decimals holds the kind of document, here a picture; only for
            // number variables is it a count of decimals.
            EXPECT_EQ(info->Decimals, DocumentKindImage);
        }
        for (const SampleVariable &variable : sample.source.variables) {
            SCOPED_TRACE(variable.name.toStdString());
            const VariableInfo *info = FindVarInfo(variable.name);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->ShortDescription, variable.description);
            EXPECT_EQ(info->LongDescription, variable.longDescription);
            // value() gives an empty string past the end of the list, so a variable with one
            // missing value is expected to have the other two slots empty.
            EXPECT_EQ((QStringList{info->Missing1, info->Missing2, info->Missing3}),
                      (QStringList{variable.missing.value(0), variable.missing.value(1), variable.missing.value(2)}));
            EXPECT_EQ(info->ValueLabels, variable.labels);
            if (variable.type == SampleVarType::Document) {
                EXPECT_EQ(info->Decimals, DocumentKindDocument);
            } else if (variable.type == SampleVarType::Number) {
                EXPECT_EQ(info->Decimals, variable.decimals);
            }
        }
        // Besides the comparison with the source, a few known labels of this sample are looked up
        // in the way the program shows them. The missing number must appear as "(missing)", and an
        // ordinary 12.5 must stay as it is.
        if (sample.source.name == u"Interviews on Work"_s) {
            EXPECT_EQ(ValueLabelText(VarIndex(u"GENDER"_s), 1), u"Woman"_s);
            EXPECT_EQ(ValueLabelText(VarIndex(u"SATISFIED"_s), 8), u"Don't know"_s);
            EXPECT_EQ(FormatVarValue(VarIndex(u"AGE"_s), QString::number(MissingInteger)), u"(missing)"_s);
            EXPECT_EQ(FormatVarValue(VarIndex(u"JOBYEARS"_s), u"12.5"_s), u"12.5"_s);
        }
        // The list is shared by the whole program and is emptied before the next sample is loaded.
        // The entries found above must not be used after this.
        ClearVarInfoList();
    }
    DataFile = savedDataFile;
}

TEST_F(BuiltSamplesTest, EveryCodingMarkIsACodingMarkName)
{
    for (const BuiltSample &sample : std::as_const(s_samples)) {
        SCOPED_TRACE(sample.source.name.toStdString());
        QSet<QString> codes;
        for (const SampleCodebookItem &item : sample.source.codebook) {
            // Categories only group codes, so a mark that names one would be wrong; they are left
            // out of the allowed names.
            if (!item.category)
                codes.insert(item.name);
        }
        int expectedCount = 0;
        // The sources count the codings of each document, and the sum must equal the number of
        // marks found in the table.
        for (const SampleDocument &document : sample.source.documents)
            expectedCount += document.codingCount;
        // A mark name holds its date as a day number. The sample has one coding date, so the same
        // text is expected in each mark.
        const QString day = QString::number(DateToDayNumber(sample.source.codingDate));

        QSet<QString> codingIds;
        int count = 0;
        const QList<DocumentMarks> documents = documentMarks(sample);
        for (const DocumentMarks &document : documents) {
            for (const TextMark &mark : document.marks) {
                SCOPED_TRACE(mark.name.toStdString());
                ++count;
                const QRegularExpressionMatch match = MarkNamePattern.match(mark.name);
                // Without a match the captures would all be empty, so the test stops here. Groups
                // 1 to 4 are code, day, coder and id; group 6 is the comment.
                ASSERT_TRUE(match.hasMatch());
                EXPECT_TRUE(codes.contains(match.captured(1)));
                EXPECT_EQ(match.captured(2), day);
                EXPECT_EQ(match.captured(3), u"Tulip"_s);
                // The set is filled across all documents of the sample, so an id used again in
                // another case is found too.
                EXPECT_FALSE(codingIds.contains(match.captured(4)));
                codingIds.insert(match.captured(4));
                // A mark without a comment gives an empty capture and passes; a comment has to
                // stay on one line.
                EXPECT_FALSE(match.captured(6).contains(u'\n'));
                // A bookmark may be empty in RTF, but a coding has to cover some text.
                EXPECT_GT(mark.textLength(), 0);
                // Written the way the program's readers look for them.
                const QByteArray escaped = RtfEscapedName(mark.name);
                // RTF joins the start and end of a bookmark by name, so both must carry the same
                // escaped name. The raw bytes are searched, because the parsed document no longer
                // shows how the name was written.
                EXPECT_TRUE(document.rtf.contains("{\\*\\bkmkstart " + escaped + "}"));
                EXPECT_TRUE(document.rtf.contains("{\\*\\bkmkend " + escaped + "}"));
            }
        }
        // Too many marks fail as well as too few. The check for more than 0 keeps a sample without
        // codings from passing unnoticed.
        EXPECT_EQ(count, expectedCount);
        EXPECT_GT(count, 0);
    }
}

TEST_F(BuiltSamplesTest, CodebookLinesNameEveryCodeUsed)
{
    for (const BuiltSample &sample : std::as_const(s_samples)) {
        SCOPED_TRACE(sample.source.name.toStdString());
        IniFile settings(sample.file(u"TesseraProj.NVJ"_s));
        ASSERT_TRUE(settings.load());
        const QStringList lines = settings.sectionLines(u"CODES"_s);
        ASSERT_FALSE(lines.isEmpty());

        // The section read as raw lines, as the codebook loader reads it, gives the same lines.
        QStringList raw;
        ASSERT_TRUE(LoadUtf8Strings(raw, settings.fileName()));
        const qsizetype header = raw.indexOf(u"[CODES]"_s);
        ASSERT_GE(header, 0);
        QStringList section;
        // The section ends at the next line that starts with "[" or at the end of the file. Empty
        // lines are passed over, so that the result can equal the list from IniFile.
        for (qsizetype i = header + 1; i < raw.size() && !raw.at(i).startsWith(u'['); ++i) {
            if (!raw.at(i).isEmpty())
                section.append(raw.at(i));
        }
        EXPECT_EQ(section, lines);

        QSet<QString> codes;
        QSet<QString> categories;
        QList<int> codesUnderCategory;   // per category line, in order
        QList<int> openCategories;       // indexes into codesUnderCategory by level
        // A line that starts with backslashes is a code, and one that does not is a category. The
        // number of leading backslashes or tabs is its level: "\" puts a code below a category of
        // level 0, "\\" below one of level 1.
        for (const QString &line : lines) {
            SCOPED_TRACE(line.toStdString());
            qsizetype level = 0;
            if (line.startsWith(u'\\')) {
                while (level < line.size() && line.at(level) == u'\\')
                    ++level;
                const QStringList fields = line.mid(level).split(u'\t');
                ASSERT_EQ(fields.size(), 8);
                ASSERT_GE(level, 1);
                // A code needs an open category for each of its backslashes: with one category
                // open, two of them would have no parent.
                ASSERT_LE(level, openCategories.size());
                bool ok = false;
                const uint colour = fields.at(4).toUInt(&ok);
                // The colour has to be a readable number that fits into 24 bits.
                EXPECT_TRUE(ok && colour <= 0xFFFFFF);
                EXPECT_EQ(fields.at(5), u"2"_s);
                codes.insert(fields.at(0));
                // A code counts for each category above it, not just the nearest: at level 2 both
                // the outer and the inner one gain 1. An outer category whose codes all lie in
                // subcategories is therefore not empty.
                for (int c = 0; c < level; ++c)
                    ++codesUnderCategory[openCategories.at(c)];
            } else {
                while (level < line.size() && line.at(level) == u'\t')
                    ++level;
                const QStringList fields = line.mid(level).split(u'\t');
                ASSERT_EQ(fields.size(), 4);
                // A category can lie at most one level below the last open one. With one open,
                // level 1 is its child, and level 2 would skip a step.
                ASSERT_LE(level, openCategories.size());
                EXPECT_EQ(fields.at(1), u"0"_s);
                bool ok = false;
                // A failed conversion gives 0, which would pass the comparison, so ok is asked
                // too. It stands on the right of && because it is set by the call on the left.
                EXPECT_TRUE(fields.at(3).toUInt(&ok) <= 0xFFFFFF && ok);
                // Kept in upper case, as are the codes when they are compared below, so that names
                // differing only in case count as the same.
                categories.insert(fields.at(0).toUpper());
                // Closes the categories at this level and deeper before the new one is added.
                // After levels 0, 1 and 2, a line at level 1 leaves only the first open and takes
                // the second place.
                openCategories.resize(level);
                openCategories.append(int(codesUnderCategory.size()));
                codesUnderCategory.append(0);
            }
        }
        // The codebook loader drops categories without codes and renames codes named like a category.
        for (const int held : std::as_const(codesUnderCategory))
            EXPECT_GT(held, 0);
        for (const QString &code : std::as_const(codes))
            EXPECT_FALSE(categories.contains(code.toUpper())) << code.toStdString();

        const QList<DocumentMarks> documents = documentMarks(sample);
        for (const DocumentMarks &document : documents) {
            for (const TextMark &mark : document.marks) {
                // The code is the part before the first colon, as in the mark name pattern, which
                // allows no colon in it.
                const QString code = mark.name.section(u':', 0, 0);
                EXPECT_TRUE(codes.contains(code)) << code.toStdString();
            }
        }

        // The settings the project opens with name variables it has.
        const QString lastDoc = settings.readString(u"OPTIONS"_s, u"Last doc"_s);
        const QString group = settings.readString(u"OPTIONS"_s, u"Group"_s);
        // An empty setting names no variable, so it counts as found from the start.
        bool lastDocFound = lastDoc.isEmpty();
        bool groupFound = group.isEmpty();
        for (const SampleVariable &variable : sample.source.variables) {
            // The last document must be a document variable; the grouping variable may be of
            // another type, so only its name is compared.
            lastDocFound = lastDocFound || (variable.name == lastDoc && variable.type == SampleVarType::Document);
            groupFound = groupFound || variable.name == group;
        }
        EXPECT_TRUE(lastDocFound) << lastDoc.toStdString();
        EXPECT_TRUE(groupFound) << group.toStdString();
    }
}

TEST_F(BuiltSamplesTest, SideDatabaseHoldsTheReportPagesAndTheMemberCopies)
{
    // Brings a member file into the text form that the side database is compared in: read as
    // lines, then joined by ListFileText(). It returns a value, so it uses EXPECT and not ASSERT.
    const auto fileText = [](const QString &path) {
        QStringList lines;
        EXPECT_TRUE(LoadUtf8Strings(lines, path));
        return ListFileText(lines);
    };
    for (const BuiltSample &sample : std::as_const(s_samples)) {
        SCOPED_TRACE(sample.source.name.toStdString());
        SideDatabase database;
        QString error;
        ASSERT_TRUE(database.open(sample.file(u"TesseraProj.SUP"_s), &error)) << error.toStdString();
        for (const QString &name : {SideTables::Output, SideTables::MM, SideTables::LogT, SideTables::Link,
                                    SideTables::Miscdata})
            EXPECT_TRUE(database.hasTable(name)) << name.toStdString();
        // A value that no count can give, so a call that left it unset would not pass.
        qint64 rows = -1;
        ASSERT_TRUE(database.countRows(SideTables::Output, &rows));
        EXPECT_EQ(rows, 2);
        ASSERT_TRUE(database.countRows(SideTables::MM, &rows));
        EXPECT_EQ(rows, sample.pictures.size());

        // Each picture's case refers to its row, which holds the drawn picture and its area codings.
        DbfTable table;
        ASSERT_TRUE(table.open(sample.file(u"TesseraProj.DBF"_s), DbfTable::OpenMode::ReadOnly));
        SideTable pictureTable;
        ASSERT_TRUE(pictureTable.open(database, SideTables::MM, &error)) << error.toStdString();
        // Works on the table opened just above, and both refer to the database, so all three have
        // to stay alive together.
        ImageRows pictureRows(database, pictureTable);
        for (const SamplePicture &picture : sample.pictures) {
            // The source counts cases from 0 and the table counts records from 1, so case 0 is
            // record 1.
            ASSERT_TRUE(table.gotoRecord(picture.caseIndex + 1));
            const QString reference = table.asString(picture.variable);
            QImage stored;
            // The case holds only a reference to the picture; the picture itself is looked up by
            // it in the side database.
            ASSERT_EQ(pictureRows.LoadPicture(reference, &stored), ImageRows::LoadResult::Loaded) << reference.toStdString();
            // QImage also compares the pixel format, so the drawn picture is converted to RGB32
            // first.
            EXPECT_EQ(stored, picture.image.convertToFormat(QImage::Format_RGB32));
            const QStringList info = pictureRows.InfoLines();
            // The first line describes no area, so three areas make four lines, and area a is
            // found at a + 1 below.
            ASSERT_EQ(info.size(), picture.areas.size() + 1);
            for (qsizetype a = 0; a < picture.areas.size(); ++a) {
                const SamplePictureArea &area = picture.areas.at(a);
                // Position and code are checked for each area in the order of the source, so areas
                // that changed places would fail.
                EXPECT_EQ(GetRectangle(info.at(a + 1)), AreaRect({area.left, area.top, area.right, area.bottom}));
                EXPECT_EQ(AreaCodeOf(AreaMarkOf(info.at(a + 1))), area.code);
            }
        }

        SideTable misc;
        ASSERT_TRUE(misc.open(database, SideTables::Miscdata, &error)) << error.toStdString();
        // Pairs the row's type number with the member it copies. The value labels are stored
        // twice, under 6 and under 11, and both copies must equal the file.
        const QList<std::pair<int, QString>> copies{{6, u"TesseraProj.VLB"_s}, {9, u"TesseraProj.NVJ"_s},
                                                    {10, u"TesseraProj.STR"_s}, {11, u"TesseraProj.VLB"_s}};
        for (const auto &[type, member] : copies) {
            SCOPED_TRACE(type);
            // Moves to the row that the next line reads. If no row has this type, the test stops
            // here.
            ASSERT_TRUE(misc.locate(u"Type"_s, qint64(type)));
            EXPECT_EQ(misc.asString(u"Content"_s), fileText(sample.file(member)));
        }
    }
}

} // namespace
