#pragma once

#include "support/peer_process.h"
#include "support/test_environment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// REFI-QDA files in tests: project documents and codebooks checked by xmllint against the published
// schema (tests/data/refi_qda), and project packages zipped by Python, whose member names may be whatever
// a hostile package holds.
namespace RefiQdaFiles {

inline const QString Xmllint = QStringLiteral("/usr/bin/xmllint");
inline const QString Python = QStringLiteral("/usr/bin/python3");

inline QString ProjectSchema()
{
    return QDir(TestDataFolder()).filePath(QStringLiteral("refi_qda/Project-mrt2019.xsd"));
}

// The codebook schema: the project schema in the codebook namespace with CodeBook declared at the top.
inline QString CodebookSchema(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Codebook.xsd"));
    if (QFile::exists(path))
        return path;
    QFile source(ProjectSchema());
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QByteArray schema = source.readAll();
    schema.replace("urn:QDA-XML:project:1.0", "urn:QDA-XML:codebook:1.0");
    schema.replace("<!-- ===== Type Definitions ===== -->",
                   "<xsd:element name=\"CodeBook\" type=\"CodeBookType\"/>\n\t<!-- ===== Type Definitions ===== -->");
    // The codebook format gives CodeBook an optional origin attribute (the program that wrote it), which
    // the project format's CodeBookType lacks.
    schema.replace("<xsd:element name=\"Codes\" type=\"CodesType\"/>\n\t\t</xsd:sequence>\n\t</xsd:complexType>",
                   "<xsd:element name=\"Codes\" type=\"CodesType\"/>\n\t\t</xsd:sequence>\n"
                   "\t\t<xsd:attribute name=\"origin\" type=\"xsd:string\"/>\n\t</xsd:complexType>");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(schema) != schema.size())
        return {};
    return path;
}

// What xmllint says of a file against a schema; '' when it validates. skip is set when xmllint is missing.
inline QString SchemaProblems(const QString &file, const QString &schema, QString *skip)
{
    const Peer lint = runPeer(Xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, file});
    if (!lint.ran) {
        *skip = QStringLiteral("xmllint is not installed (libxml2-utils)");
        return {};
    }
    return lint.exitCode == 0 ? QString() : QString::fromUtf8(lint.out);
}

// Writes a ZIP of the members (name as stored, bytes) with Python's zipfile; false when Python is missing
// or failed.
inline bool WriteZip(const QString &path, const QList<std::pair<QString, QByteArray>> &members)
{
    const QString folder = path + QStringLiteral(".members");
    QDir().mkpath(folder);
    QStringList arguments{QStringLiteral("-c"), QStringLiteral(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for i in range(2, len(sys.argv), 2):
        z.writestr(sys.argv[i], open(sys.argv[i + 1], 'rb').read())
)"),
                          path};
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QString file = QDir(folder).filePath(QString::number(i));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(members.at(i).second) != members.at(i).second.size())
            return false;
        arguments << members.at(i).first << file;
    }
    const Peer zip = runPeer(Python, arguments);
    QDir(folder).removeRecursively();
    return zip.ran && zip.exitCode == 0;
}

// A member of a ZIP read with Python's zipfile; empty when Python, the file or the member is missing.
inline QByteArray ReadZipMember(const QString &path, const QString &member)
{
    const Peer read = runPeer(Python, {QStringLiteral("-c"), QStringLiteral(R"(
import sys, zipfile
sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))
)"),
                                       path, member});
    return read.ran && read.exitCode == 0 ? read.out : QByteArray();
}

// The names ATLAS.ti gave in the project it wrote (shared/data/refi-qda/target-atlas-project.qdpx).
inline const QString AtlasUser = QStringLiteral("088B08AC-D5CD-4ADB-8B71-B4F3459C177F");
inline const QString AtlasCode = QStringLiteral("2D2466F0-D77F-4F8C-BDF9-628966B6B74D");   // "2022-05-10T02:05:59Z 19e4dce"

// That project's document (atlasDocument) given what a writer adds for a coded interview whose note keeps
// its text in a file of the package, as the schema lets it: a text source "Interview" (its plain text in
// "internal://interview.txt") with one coding of the code above on the code points [start, end), which
// refers to the note "Memo 6", whose text is in "internal://note6.txt". The sources and notes go where the
// schema puts them, after the codebook.
inline QByteArray WithNoteInPackageFile(QByteArray atlasDocument, int start, int end)
{
    const QString stamp = QStringLiteral(" creatingUser=\"%1\" creationDateTime=\"2023-08-16T15:50:12Z\"").arg(AtlasUser);
    const QString added =
        QStringLiteral("<Sources><TextSource guid=\"6A1F0C52-3E0B-4D1D-9B8E-0F4C2A7D5E01\" name=\"Interview\" "
                       "plainTextPath=\"internal://interview.txt\"%1>"
                       "<PlainTextSelection guid=\"6A1F0C52-3E0B-4D1D-9B8E-0F4C2A7D5E02\" name=\"1:1\" startPosition=\"%2\" "
                       "endPosition=\"%3\"%1><Coding guid=\"6A1F0C52-3E0B-4D1D-9B8E-0F4C2A7D5E03\"%1>"
                       "<CodeRef targetGUID=\"%4\"/><NoteRef targetGUID=\"6A1F0C52-3E0B-4D1D-9B8E-0F4C2A7D5E06\"/></Coding>"
                       "</PlainTextSelection></TextSource></Sources>"
                       "<Notes><Note guid=\"6A1F0C52-3E0B-4D1D-9B8E-0F4C2A7D5E06\" name=\"Memo 6\" "
                       "plainTextPath=\"internal://note6.txt\"%1/></Notes>")
            .arg(stamp)
            .arg(start)
            .arg(end)
            .arg(AtlasCode);
    const qsizetype at = atlasDocument.indexOf("</CodeBook>");
    if (at < 0)
        return {};
    return atlasDocument.insert(at + qsizetype(qstrlen("</CodeBook>")), added.toUtf8());
}

// Converts a file with LibreOffice into the format given ("docx"); the converted file's path, '' when
// LibreOffice is missing or failed.
inline QString ConvertWithLibreOffice(const QString &file, const QString &format, const QString &outFolder)
{
    const QString soffice = QStringLiteral("/usr/bin/soffice");
    const QString profile = QStringLiteral("-env:UserInstallation=file://") + QDir(outFolder).filePath(QStringLiteral("profile"));
    const Peer convert = runPeer(soffice, {profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                                           QStringLiteral("--outdir"), outFolder, file});
    const QString made = QDir(outFolder).filePath(QFileInfo(file).completeBaseName() + u'.' + format);
    return convert.ran && QFile::exists(made) ? made : QString();
}

} // namespace RefiQdaFiles
