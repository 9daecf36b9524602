#pragma once

#include "exchange_fixture.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/table/dbf_table.h"
#include "store/coding/codebook_model.h"
#include "store/coding/codebook_storage.h"
#include "store/coding/coding_marks.h"
#include "store/project/project_creation.h"
#include "store/project/variables.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

// The imports of other programs' projects read back: the case table, each document with the text of
// each of its marks, the codebook; and the same files read by programs we did not write (dbfread for the
// case table, LibreOffice for the marks of the documents).
namespace OutsideProject {

using namespace Qt::StringLiterals;

// A mark of a document read back: the code of its name and the text it covers (paragraph ends CR LF).
struct Coding
{
    QString code;
    QString text;
    QString name = QString();   // not compared

    bool operator==(const Coding &other) const { return code == other.code && text == other.text; }
};

inline void PrintTo(const Coding &coding, std::ostream *os)
{
    *os << coding.code.toStdString() << " on \"" << coding.text.toStdString() << '"';
}

struct Document
{
    QString text;                 // paragraphs joined by CR LF
    QList<Coding> codings;        // in the order of their starts
    QByteArray rtf;
};

struct Case
{
    QHash<QString, QVariant> values;    // fields that are not documents
    QHash<QString, Document> documents;
};

inline QString visible(QString text)
{
    text.remove(QChar(2));
    text.remove(QChar(3));
    return text;
}

inline Document readDocument(const QByteArray &rtf)
{
    Document result;
    result.rtf = rtf;
    RichTextDocument document;
    if (!rtf.isEmpty()) {
        EXPECT_TRUE(ReadRtf(rtf, &document).complete);
    }
    result.text = visible(PlainTextOfRange(&document, 0, document.characterCount() - 1));
    for (const TextMark &mark : document.marks())
        result.codings.append({GetCodeInfo(mark.name).code, visible(MarkText(&document, mark)), mark.name});
    return result;
}

inline QString dataFileIn(const QString &folder)
{
    return QDir(folder).filePath(u"TesseraProj.DBF"_s);
}

// Every case of the case table in the folder, with its documents read.
inline QList<Case> readCases(const QString &folder, QStringList *fields = nullptr)
{
    QList<Case> cases;
    DbfTable table;
    EXPECT_TRUE(table.open(dataFileIn(folder), DbfTable::OpenMode::ReadOnly)) << table.lastError().toStdString();
    if (!table.isOpen())
        return cases;
    if (fields)
        *fields = table.fieldNames();
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        Case c;
        for (int i = 0; i < table.fieldCount(); ++i) {
            if (table.field(i).isBlob() && table.blob(i).startsWith("IMG="))
                c.values.insert(table.field(i).name, table.blob(i));   // a picture's reference
            else if (table.field(i).isBlob())
                c.documents.insert(table.field(i).name, readDocument(table.blob(i)));
            else
                c.values.insert(table.field(i).name, table.isNull(i) ? QVariant() : table.value(i));
        }
        cases.append(c);
    }
    (void)table.close();
    return cases;
}

// The value labels of a variable of the case table in the folder.
inline QStringList valueLabelsOf(const QString &folder, const QString &variable)
{
    DbfTable table;
    EXPECT_TRUE(table.open(dataFileIn(folder), DbfTable::OpenMode::ReadOnly));
    const WorkBaseVariablesScope scope(dataFileIn(folder));
    EXPECT_TRUE(LoadVarStructure(table));
    EXPECT_TRUE(LoadValueLabels());
    (void)table.close();
    const VariableInfo *info = FindVarInfo(variable);
    return info ? info->ValueLabels : QStringList();
}

// The codebook of the settings file in the folder: two blanks per level and the name.
inline QStringList codebookOutline(const QString &folder, CodebookModel *model = nullptr)
{
    CodebookModel read;
    CodebookModel &book = model ? *model : read;
    EXPECT_TRUE(LoadCodebook(dataFileIn(folder), book, false));
    QStringList outline;
    for (int i = 0; i < book.count(); ++i)
        outline << QString(book.level(i) * 2, u' ') + book.item(i).text;
    return outline;
}

// What dbfread reads of the case table (fields after the case id; documents as the files it wrote them
// to, named "<field><record>.rtf" in outFolder), and what LibreOffice reads of each document: the text of
// each bookmark, by name. Empty, with skip set, when either program is missing.
struct PeerRead
{
    QJsonArray records;                              // objects: field -> value (documents: file written)
    QHash<QString, QHash<QString, QString>> marks;   // document file -> bookmark name -> its text
};

inline const char *DbfreadDocuments = R"PY(
import sys, os, json, dbfread
table = dbfread.DBF(sys.argv[1], encoding='utf-8', char_decode_errors='strict')
out = sys.argv[2]
records = []
for number, record in enumerate(table.records, 1):
    row = {}
    for name, value in record.items():
        if name in ('R3C_N0', '_NullFlags'):
            continue
        if isinstance(value, (bytes, str)) and name in sys.argv[3:]:
            path = os.path.join(out, '%s%d.rtf' % (name, number))
            with open(path, 'wb') as f:
                f.write(value if isinstance(value, bytes) else value.encode('latin-1'))
            row[name] = os.path.basename(path)
        elif isinstance(value, bytes):
            row[name] = {'bytes': len(value)}
        else:
            row[name] = value
    records.append(row)
print(json.dumps(records))
)PY";

inline const char *OdtBookmarks = R"PY(
import sys, json, zipfile, xml.etree.ElementTree as ET
T = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}'
result = {}
for path in sys.argv[1:]:
    root = ET.fromstring(zipfile.ZipFile(path).read('content.xml'))
    pieces = []
    length = [0]
    opened = {}
    marks = {}
    def put(text):
        pieces.append(text)
        length[0] += len(text)
    def walk(e):
        tag = e.tag
        name = e.get(T + 'name')
        if tag == T + 'bookmark-start':
            opened[name] = length[0]
        elif tag == T + 'bookmark-end':
            start = opened.pop(name, None)
            if start is not None:
                marks[name] = ''.join(pieces)[start:]
        elif tag == T + 'bookmark':
            marks[name] = ''
        elif tag == T + 's':
            put(' ' * int(e.get(T + 'c', '1')))
        elif tag == T + 'tab':
            put('\t')
        elif tag == T + 'line-break':
            put('\r\n')
        elif e.text:
            put(e.text)
        for child in e:
            walk(child)
            if child.tail:
                put(child.tail)
        if tag in (T + 'p', T + 'h'):
            put('\r\n')
    walk(root)
    result[path.rsplit('/', 1)[-1]] = marks
print(json.dumps(result))
)PY";

inline PeerRead readWithPeers(const QString &folder, const QString &outFolder, const QStringList &documentFields,
                              QString *skip)
{
    PeerRead read;
    const QString soffice = u"/usr/bin/soffice"_s;
    if (!QFileInfo(soffice).isExecutable()) {
        *skip = u"LibreOffice is not installed (libreoffice-writer-nogui)"_s;
        return read;
    }
    QDir().mkpath(outFolder);
    const Peer dump = runPeer(ExchangeTest::Python, QStringList{u"-c"_s, QString::fromUtf8(DbfreadDocuments),
                                                                dataFileIn(folder), outFolder}
                                                        + documentFields);
    if (!dump.ran || dump.out.contains("No module named 'dbfread'")) {
        *skip = u"/usr/bin/python3 lacks dbfread (python3-dbfread)"_s;
        return read;
    }
    read.records = QJsonDocument::fromJson(dump.out.trimmed().split('\n').last()).array();
    EXPECT_EQ(dump.exitCode, 0) << dump.out.toStdString();
    QStringList rtfs;
    for (const QString &name : QDir(outFolder).entryList({u"*.rtf"_s}, QDir::Files))
        rtfs << QDir(outFolder).filePath(name);
    if (rtfs.isEmpty())
        return read;
    const QString profile = u"-env:UserInstallation=file://"_s + QDir(outFolder).filePath(u"profile"_s);
    const Peer convert = runPeer(soffice, QStringList{profile, u"--headless"_s, u"--convert-to"_s, u"odt"_s,
                                                      u"--outdir"_s, outFolder}
                                              + rtfs);
    EXPECT_TRUE(convert.ran) << convert.out.toStdString();
    QStringList odts;
    for (const QString &rtf : std::as_const(rtfs))
        odts << rtf.chopped(4) + u".odt"_s;
    const Peer marks = runPeer(ExchangeTest::Python, QStringList{u"-c"_s, QString::fromUtf8(OdtBookmarks)} + odts);
    EXPECT_EQ(marks.exitCode, 0) << marks.out.toStdString();
    const QJsonObject all = QJsonDocument::fromJson(marks.out.trimmed().split('\n').last()).object();
    for (auto file = all.begin(); file != all.end(); ++file) {
        QHash<QString, QString> byName;
        const QJsonObject object = file.value().toObject();
        for (auto mark = object.begin(); mark != object.end(); ++mark)
            byName.insert(mark.key(), mark.value().toString());
        read.marks.insert(file.key().chopped(4) + u".rtf"_s, byName);
    }
    return read;
}

// Checks that LibreOffice puts every mark of every document on the text our reader finds under it.
inline void expectPeersAgree(const QString &folder, const QString &outFolder, const QString &documentField,
                             const QList<Case> &cases, QString *skip)
{
    const PeerRead read = readWithPeers(folder, outFolder, {documentField}, skip);
    if (!skip->isEmpty())
        return;
    ASSERT_EQ(read.records.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString file = read.records.at(i).toObject().value(documentField).toString();
        const Document &ours = cases.at(i).documents.value(documentField);
        if (ours.codings.isEmpty())
            continue;
        ASSERT_TRUE(read.marks.contains(file)) << file.toStdString();
        // LibreOffice names marks that start at one place in a muddle of its own ("... Copy 1"), though it
        // puts them on the right text: the texts are compared, as many of each.
        QStringList theirs = read.marks.value(file).values();
        QStringList texts;
        for (const Coding &coding : ours.codings)
            texts << coding.text;
        theirs.sort();
        texts.sort();
        EXPECT_EQ(theirs, texts) << file.toStdString();
    }
}

} // namespace OutsideProject
