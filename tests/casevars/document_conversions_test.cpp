/*
 * Tests the ways between documents held in a table and plain text or file names: documents to a
 * text variable, the search for a named file, and named files to documents. The fixture builds a
 * new table for each round and saves DOC as a document variable before the command runs through
 * the window. File lookup and conversion are passed in as functions, so the tests decide which
 * files exist and which of them convert.
 */
#include "casevars/document_conversions.h"

#include "casevars_fixture.h"

#include "store/project/project_session.h"
#include "store/project/variables.h"

#include "support/scripted_answerer.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using CaseVarsTest::FakeWindow;
using CaseVarsTest::HasDbfread;
using CaseVarsTest::ReadWithDbfread;

namespace {

class DocumentConversions : public ProjectTest::ProjectFixture
{
protected:
    // Makes as many cases as the longer list has entries. Where the file list is shorter the name
    // is empty; where a document is absent or empty, DOC is never written.
    void makeTable(const QList<QByteArray> &documents, const QStringList &files = {})
    {
        // Some tests call this once per round, and the table of the round before is still open.
        if (dm().Table1.isOpen()) {
            ASSERT_TRUE(dm().Table1.close());
        }
        makeCaseTable(u"R3C_N0,C,10,0,NULL;FNAME,C,60,0,NULL;DOC,BINARY,10,0;NOTE,M,10,0,NULL;"_s);
        const qsizetype rows = std::max(documents.size(), files.size());
        for (qsizetype i = 0; i < rows; ++i) {
            appendCase({{u"R3C_N0"_s, QString::number(i + 1)}, {u"FNAME"_s, i < files.size() ? files.at(i) : QString()}});
            if (i < documents.size() && !documents.at(i).isEmpty()) {
                // Edits the case that appendCase has just added, which is still the current
                // record. The blob is set between edit and post, as a second write to the same
                // case.
                ASSERT_TRUE(dm().Table1.edit());
                ASSERT_TRUE(dm().Table1.setBlob(dm().Table1.fieldIndex(u"DOC"_s), documents.at(i)));
                ASSERT_TRUE(dm().Table1.post());
            }
        }
        ASSERT_TRUE(LoadVarStructure(dm().Table1));
        // For this variable Decimals carries the kind of document, not a number of digits. It is
        // set after the load, which fills the list, and saved so that a reopen reads it back.
        VariableList[VarIndex(u"DOC"_s)].Decimals = DocumentKindDocument;
        ASSERT_TRUE(SaveVarStructure());
        ASSERT_TRUE(dm().Table1.gotoRecord(1));
    }

    // Leaves the table on its last record, so a position has to be checked before this is called.
    // Trimming removes the padding of text fields, but also hides spaces at either end.
    QStringList column(const QString &name)
    {
        QStringList out;
        DbfTable &table = dm().Table1;
        for (int record = 1; record <= table.physicalRecordCount(); ++record) {
            EXPECT_TRUE(table.gotoRecord(record));
            out << table.asString(name).trimmed();
        }
        return out;
    }

    FakeWindow m_window;
};

TEST_F(DocumentConversions, DocumentToStringLengths)
{
    const QByteArray shortDoc = "{\\rtf1\\ansi abc}";
    const QByteArray longDoc = "{\\rtf1\\ansi " + QByteArray(1500, 'x') + "}";
    const QByteArray accents = "{\\rtf1\\ansi \\'e9t\\'e9 d\\'e9j\\'e0}";
    struct Case
    {
        const char *what;
        int length;
        int width;
        QStringList expected;
    };
    // Length 0 takes the longest text but stops at 1000, so the 1500 letters are cut. With length
    // 5 the accented text is cut to five characters, two of which need two bytes each in UTF-8,
    // hence the width of 7.
    const Case cases[] = {
        {"longest, at most 1000", 0, 1000, {u"abc"_s, QString(1000, u'x'), u"\u00e9t\u00e9 d\u00e9j\u00e0"_s, u""_s}},
        {"maximum length 5", 5, 7, {u"abc"_s, u"xxxxx"_s, u"\u00e9t\u00e9 d"_s, u""_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new table each round, since the round before has already added TEXT.
        makeTable({shortDoc, longDoc, accents, QByteArray()});
        DocToStringRequest request;
        request.source = u"DOC"_s;
        request.newName = u"TEXT"_s;
        request.length = c.length;
        QString error;
        ASSERT_EQ(DocumentToString(m_window, request, &error), TransformOutcome::Done) << error.toStdString();
        const TableField &field = dm().Table1.field(dm().Table1.fieldIndex(u"TEXT"_s));
        EXPECT_EQ(field.kind, FieldKind::Character);
        EXPECT_EQ(field.width, c.width) << "bytes, not characters";
        EXPECT_EQ(column(u"TEXT"_s), c.expected);
    }
}

TEST_F(DocumentConversions, DocumentFilesAreFoundAsNamedOrBesideTheProject)
{
    const QString project = u"/data/projects/study.tsp"_s;
    const QStringList present{u"/data/projects/report.pdf"_s, u"/elsewhere/notes.xls"_s, u"/elsewhere/plain"_s,
                              u"/data/projects/notes.xls"_s};
    // Paths are cleaned before the comparison, so a candidate with redundant separators or dots
    // still matches the list.
    const FileExists exists = [&present](const QString &path) { return present.contains(QDir::cleanPath(path)); };
    struct Case
    {
        const char *text;
        bool found;
        const char *path;
    };
    // The old path of report.pdf does not exist, but its file name is found beside the project.
    // notes.xls is refused although it is present in both folders, so existence alone is not
    // enough, while a file without an extension is accepted.
    const Case cases[] = {
        {"report.pdf", true, "/data/projects/report.pdf"},
        {"/old/place/report.pdf", true, "/data/projects/report.pdf"},
        {"notes.xls", false, ""},
        {"/elsewhere/notes.xls", false, ""},
        {"/elsewhere/plain", true, "/elsewhere/plain"},
        {"missing.docx", false, ""},
        {"", false, ""},
    };
    for (const Case &c : cases) {
        QString found;
        EXPECT_EQ(IsExistingDocumentFile(QString::fromLatin1(c.text), project, &found, exists), c.found) << c.text;
        if (c.found) {
            EXPECT_EQ(QDir::cleanPath(found), QString::fromLatin1(c.path)) << c.text;
        }
    }
}

TEST_F(DocumentConversions, FilenameToDocumentKeepsTheCasesThatDoNotConvert)
{
    QDir folder(QFileInfo(DataFile).dir());
    // All three files exist, so a case that does not convert fails for its type or in the
    // converter and not because its file is absent.
    for (const char *name : {"good.rtf", "bad.txt", "notes.xls"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Bare names are looked up beside the project, so the project must lie in the folder that
    // holds the files.
    ProjectFile = folder.filePath(u"study.tsp"_s);
    const QByteArray own = "{\\rtf1 own}";
    const DocumentConverter convert = [](const QString &file, QByteArray *document) {
        if (!file.endsWith(u"good.rtf"_s))
            return false;
        *document = "{\\rtf1 converted}";
        return true;
    };
    // DOC already exists and holds documents; NEWDOC has to be created by the command.
    for (const char *target : {"DOC", "NEWDOC"}) {
        SCOPED_TRACE(target);
        makeTable({own, own, own, own}, {u"good.rtf"_s, u"bad.txt"_s, u"notes.xls"_s, u""_s});
        QString error;
        const FilenameToDocumentResult result =
            FilenameToDocument(m_window, u"FNAME"_s, QString::fromLatin1(target), convert, &error);
        ASSERT_EQ(result.outcome, TransformOutcome::Done) << error.toStdString();
        // good.rtf converts. bad.txt reaches the converter, which refuses it, so it is listed as
        // failed. notes.xls and the empty name count as neither.
        EXPECT_EQ(result.converted, 1);
        EXPECT_EQ(result.failed, QStringList{u"bad.txt"_s});
        const QString written = QString::fromLatin1(target);
        ASSERT_TRUE(dm().Table1.field(dm().Table1.fieldIndex(written)).isBlob());
        const QStringList values = column(written);
        EXPECT_EQ(values.at(0), u"{\\rtf1 converted}"_s);
        // In DOC the three other cases keep what they had; in the new variable there is nothing to
        // keep, so they stay empty.
        const QString kept = written == u"DOC"_s ? QString::fromLatin1(own) : QString();
        EXPECT_EQ(values.mid(1), (QStringList{kept, kept, kept})) << "the case keeps its own document";
    }
    EXPECT_EQ(CheckDocumentTarget(u"FNAME"_s), u"Cannot store documents in variable FNAME"_s);
    EXPECT_EQ(CheckDocumentTarget(u"R3C_N0"_s), u"Cannot store documents in variable R3C_N0"_s);
    EXPECT_EQ(CheckDocumentTarget(u"_BAD"_s), u"Invalid variable name"_s);
    // The project path is a global and would otherwise carry over into later tests.
    ProjectFile.clear();
}

} // namespace
