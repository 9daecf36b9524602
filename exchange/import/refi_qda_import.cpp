// The REFI-QDA project import: the package read member by member, each text source a document with its
// codings, each PDF a document holding its text, each picture a picture with its areas, the codebook and
// the users. A package without sources (a codebook exported alone) gives the codebook and no case.

#include "exchange/import/refi_qda_import.h"

#include "exchange/import/refi_qda_package.h"

#include "exchange/document_conversion.h"
#include "exchange/import/refi_qda_project.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "store/coding/coding_marks.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/import_codebook.h"
#include "store/ini_file.h"
#include "store/progress.h"
#include "store/project/coder_records.h"
#include "store/project/project_session.h"
#include "store/project/rights.h"
#include "store/random_id.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

struct RefiQdaText
{
    Q_DECLARE_TR_FUNCTIONS(RefiQda)
};

// The day part of a coding's mark: the creation date and time as a day number with its time as a
// fraction, written with "." whatever the locale; '' when the date is missing or cannot be read.
QString dayPartOf(const QString &created)
{
    if (created.isEmpty())
        return {};
    QDateTime when = QDateTime::fromString(created, Qt::ISODateWithMs);
    if (!when.isValid())
        when = QDateTime::fromString(created, Qt::ISODate);
    if (!when.isValid())
        return {};
    if (when.timeSpec() != Qt::LocalTime)
        when = when.toLocalTime();
    return DayNumberText(DateTimeToDayNumber(when));
}

// A source's name with the extension of its file: an extension of the name (a dot followed by one to five
// letters or digits) is replaced, any other name gets the extension after it.
QString labelOf(const QString &name, const QString &path)
{
    const QString extension = QFileInfo(path).suffix();
    if (extension.isEmpty())
        return name;
    static const QRegularExpression ownExtension(u"\\.[A-Za-z0-9]{1,5}$"_s);
    QString base = name;
    base.remove(ownExtension);
    return base + u'.' + extension;
}

// What is known of the users: the administrator first, then each user of the project, under names that
// a coder record and a mark can hold, each once.
struct Users
{
    QList<CoderRecord> records;
    QHash<QString, QString> byGuid;   // guid -> the name its codings carry
};

Users usersOf(const QList<RefiUser> &projectUsers)
{
    Users users;
    CoderRecord administrator = DefaultCoders().first();
    administrator.password = QString::fromLatin1(RefiAdministratorPassword);
    users.records.append(administrator);
    QSet<QString> taken{administrator.name.toUpper()};
    for (qsizetype n = 0; n < projectUsers.size(); ++n) {
        const RefiUser &user = projectUsers.at(n);
        QString base = ReplaceRefusedNameChars(Trim(user.name), false).replace(u'/', u'_');
        if (base.isEmpty())
            base = u"User"_s + QString::number(n + 1);
        QString name = base;
        for (int suffix = 2; taken.contains(name.toUpper()); ++suffix)
            name = base + u'_' + QString::number(suffix);
        taken.insert(name.toUpper());
        users.records.append({name, QString::fromLatin1(RefiUserPassword), u'0' + QString(kRightsLength - 1, u'1'),
                              QString()});
        if (!user.guid.isEmpty() && !users.byGuid.contains(user.guid))
            users.byGuid.insert(user.guid, name);
    }
    return users;
}

// The settings of the new project beside the case table: the users, the description of the project and
// the case description by file name.
bool writeSettings(const QString &dataFile, const Users &users, const QString &description, QString *error)
{
    QString settings = dataFile;
    if (!CreateSettingsIfMissing(settings, error))
        return false;
    IniFile ini(settings);
    if (!ini.load(error))
        return false;
    ProjectUsers projectUsers;
    projectUsers.coders = users.records;
    const bool written = WriteProjectUsers(ini, projectUsers)
                         && ini.writeString(u"OPTIONS"_s, u"File desc"_s, EncodeLineBreaks(description))
                         && ini.writeString(u"OPTIONS"_s, u"Description"_s, u"{FILENAME}"_s)
                         && ini.writeInteger(u"OPTIONS"_s, u"Case Tree"_s, 1);
    if (!written) {
        if (error)
            *error = RefiQdaText::tr("The settings of the new project cannot be written.");
        return false;
    }
    return ini.save(error);
}

// Builds everything but the sources' files: the marks' names and what could not be placed.
class CodingNames
{
public:
    CodingNames(const RefiProject &project, const QHash<QString, QString> &codeNames, const Users &users)
        : m_codeNames(codeNames), m_users(users.byGuid), m_anyone(DefaultCoders().first().name)
    {
        for (const RefiNote &note : project.notes) {
            if (note.hasText && !note.guid.isEmpty() && !m_notes.contains(note.guid))
                m_notes.insert(note.guid, note.text);
        }
    }

    // The mark of a coding; '' with why when its code is not in the codebook.
    QString markOf(const RefiCoding &coding, QString *why) const
    {
        const QString code = m_codeNames.value(coding.codeGuid);
        if (code.isEmpty()) {
            *why = RefiQdaText::tr("its code %1 is not in the codebook").arg(coding.codeGuid);
            return {};
        }
        return CodingMarkNameWithoutMemo(code, dayPartOf(coding.created), m_users.value(coding.userGuid, m_anyone),
                                         NewRandomId(), m_notes.value(coding.noteGuid));
    }

private:
    QHash<QString, QString> m_codeNames;
    QHash<QString, QString> m_users;
    QHash<QString, QString> m_notes;
    QString m_anyone;
};

// A source's text document and the plain text its codings count in.
struct SourceText
{
    bool made = false;
    QString plain;             // the plain text the positions count in
    bool hasPlain = false;
    bool ownDocument = false;  // the document was made from the plain text itself
    QList<int> positions;      // ownDocument: the document position of every UTF-16 index of plain
};

} // namespace

ImportOutcome ImportQdpxFile(const QString &file, const QString &workFolder, const OutsideImportOptions &options)
{
    ImportOutcome outcome;
    CancelRequested = false;
    const auto hideProgress = qScopeGuard([] { ShowProgress(QString(), false, 0); });
    ShowProgress(RefiQdaText::tr("Extracting QDPX file content"), true, 0);

    RefiQdaPackage package;
    QByteArray xml;
    if (!package.open(file, &xml, &outcome.error))
        return outcome;
    RefiProject project;
    if (!ReadRefiProject(xml, project, &outcome.error))
        return outcome;
    xml.clear();
    package.setBasePath(project.basePath);
    if (CancelRequested) {
        outcome.stopped = true;
        return outcome;
    }

    ImportReport report;
    // Many sources may name one large member: once the package has unpacked all it may, the import ends.
    const auto budgetSpent = [&] {
        if (package.budgetSpent())
            outcome.error = package.budgetMessage() + u' ' + RefiQdaText::tr("Nothing was imported.");
        return package.budgetSpent();
    };
    // A note without a PlainTextContent holds its text in a file of the package, found as the sources'
    // files are. A note whose text cannot be read is named in the notes, and its codings carry no comment.
    QSet<QString> notesUnread;
    for (RefiNote &note : project.notes) {
        // An empty note loses nothing; one without a guid, which no coding can refer to, is counted below.
        if (note.guid.isEmpty() || note.hasText || (note.plainTextPath.isEmpty() && note.richTextPath.isEmpty()))
            continue;
        const QString title = note.name.isEmpty() ? note.guid : note.name;
        QString why;
        if (note.plainTextPath.isEmpty()) {
            why = RefiQdaText::tr("it has no plain text, only the rich text %1").arg(note.richTextPath);
        } else {
            QByteArray bytes;
            if (package.readSource(note.plainTextPath, &bytes, &why)) {
                note.text = DecodeTextBytes(bytes);
                note.hasText = true;
                continue;
            }
            if (budgetSpent())
                return outcome;
        }
        report.add(RefiQdaText::tr("Note %1: its text was not read: %2").arg(title, why));
        notesUnread << note.guid;
    }

    ImportCodebook codebook(options.cycleColours, ImportHueStep::AfterEachCode);
    QHash<QString, QString> codeNames;
    if (!project.codes.isEmpty())
        AddRefiCodes(project.codes, codebook, &codeNames);
    const Users users = usersOf(project.users);
    const CodingNames names(project, codeNames, users);

    // FILENAME numbers every source; the text sources, PDFs and pictures are labelled with their names.
    bool anyText = false;
    bool anyPicture = false;
    QStringList labels;
    for (qsizetype n = 0; n < project.sources.size(); ++n) {
        const RefiSource &source = project.sources.at(n);
        const bool text = source.kind == RefiSourceKind::Text || source.kind == RefiSourceKind::Pdf;
        const bool picture = source.kind == RefiSourceKind::Picture;
        anyText = anyText || text;
        anyPicture = anyPicture || picture;
        if ((text || picture) && !source.name.isEmpty()) {
            const QString path = text && source.path.isEmpty() ? source.plainTextPath : source.path;
            labels << QString::number(n + 1) + u" = '"_s + labelOf(source.name, path) + u'\'';
        }
    }
    QList<NewVariable> variables{ImportVariable(u"FILENAME"_s, NewVariableKind::Integer, labels)};
    if (anyText)
        variables << ImportVariable(u"DOCUMENT"_s, NewVariableKind::Document);
    if (anyPicture)
        variables << ImportVariable(u"IMAGE"_s, NewVariableKind::Image);
    ImportSkeleton import(workFolder, outcome);
    WorkBaseBuilder &builder = import.base();
    if (!import.create(variables))
        return outcome;
    ImportPictures pictures(builder.dataFile());
    auto discard = qScopeGuard([&pictures] { pictures.discard(); });
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        outcome.error = RefiQdaText::tr("No temporary folder can be made: %1").arg(scratch.errorString());
        return outcome;
    }

    QHash<RefiSourceKind, int> notImported;
    int wholeSourceCodings = 0;
    int pdfCodings = 0;
    QSet<QString> notesCarried;   // the notes of the codings placed
    QString error;
    for (qsizetype n = 0; n < project.sources.size(); ++n) {
        const RefiSource &source = project.sources.at(n);
        ShowProgress(RefiQdaText::tr("Importing sources"), true, 100.0 * double(n) / double(project.sources.size()));
        if (CancelRequested) {
            outcome.stopped = true;
            return outcome;
        }
        const QString title = source.name.isEmpty() ? source.guid : source.name;
        wholeSourceCodings += source.wholeSourceCodings;
        pdfCodings += source.codingsNotRead;
        if (source.kind != RefiSourceKind::Text && source.kind != RefiSourceKind::Picture
            && source.kind != RefiSourceKind::Pdf) {
            ++notImported[source.kind];
            continue;
        }
        // A member written to the scratch folder under a name of our own, for the readers that take files.
        const auto scratchFile = [&](const QByteArray &bytes, const QString &path) {
            const QString suffix = QFileInfo(package.memberOf(path)).suffix().toLower();
            const QString name = scratch.filePath(u"source"_s + QString::number(n + 1)
                                                  + (suffix.isEmpty() ? QString() : u'.' + suffix));
            QFile out(name);
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
                return QString();
            return name;
        };

        if (source.kind == RefiSourceKind::Picture) {
            QByteArray bytes;
            if (!package.readSource(source.path, &bytes, &error)) {
                if (budgetSpent())
                    return outcome;
                report.add(RefiQdaText::tr("%1: the picture was not imported: %2").arg(title, error));
                continue;
            }
            QStringList areas;
            QSet<QString> areaNotes;
            for (const RefiCoding &coding : source.codings) {
                QString why;
                const QString mark = coding.positioned ? names.markOf(coding, &why) : QString();
                if (!coding.positioned)
                    why = RefiQdaText::tr("its corners are not numbers");
                if (mark.isEmpty()) {
                    report.add(RefiQdaText::tr("%1: a picture area was not placed: %2").arg(title, why));
                    continue;
                }
                const auto clamp = [](qint64 v) { return int(std::clamp<qint64>(v, 0, 1000000)); };
                areas << ImportAreaCodingLine({clamp(coding.firstX), clamp(coding.firstY), clamp(coding.secondX),
                                               clamp(coding.secondY)},
                                              mark);
                areaNotes << coding.noteGuid;
            }
            const QString picture = scratchFile(bytes, source.path);
            QString reference;
            if (picture.isEmpty() || !pictures.add(picture, areas, reference, &error)) {
                report.add(RefiQdaText::tr("%1: the picture was not imported: %2").arg(title, error));
                continue;
            }
            notesCarried.unite(areaNotes);
            QFile::remove(picture);
            // FILENAME, then DOCUMENT when the project has texts, then IMAGE.
            QVariantList values{int(n + 1)};
            if (anyText)
                values.append(QVariant());
            values.append(reference.toUtf8());
            if (!builder.appendCase(values, &error)) {
                outcome.error = RefiQdaText::tr("The source %1 cannot be stored: %2").arg(title, error);
                return outcome;
            }
            continue;
        }

        if (source.kind == RefiSourceKind::Pdf) {
            // The PDF's text, read as the document import reads a PDF; its selections are not read.
            QByteArray bytes;
            if (!package.readSource(source.path, &bytes, &error)) {
                report.add(RefiQdaText::tr("%1: the PDF was not imported: %2").arg(title, error));
                continue;
            }
            const QString pdf = scratch.filePath(u"source"_s + QString::number(n + 1) + u".pdf"_s);
            QFile out(pdf);
            const bool written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
            out.close();
            RichTextDocument document;
            const DocumentConversionResult converted =
                written ? ConvertDocument(&document, pdf, ConversionOptions())
                        : DocumentConversionResult{false, RefiQdaText::tr("it cannot be written to a temporary file")};
            QFile::remove(pdf);
            if (!converted.ok) {
                report.add(RefiQdaText::tr("%1: the PDF was not imported: %2").arg(title, converted.reason));
                continue;
            }
            QVariantList values{int(n + 1), QString::fromLatin1(WriteRtf(&document))};
            if (anyPicture)
                values.append(QVariant());
            if (!builder.appendCase(values, &error)) {
                outcome.error = RefiQdaText::tr("The source %1 cannot be stored: %2").arg(title, error);
                return outcome;
            }
            continue;
        }

        // A text source: its rich text when it has one that reads, else its plain text.
        RichTextDocument document;
        SourceText text;
        if (!source.plainTextPath.isEmpty()) {
            QByteArray bytes;
            if (package.readSource(source.plainTextPath, &bytes, &error)) {
                text.plain = DecodeTextBytes(bytes);
                text.hasPlain = true;
            } else {
                if (budgetSpent())
                    return outcome;
                report.add(RefiQdaText::tr("%1: the plain text was not read: %2").arg(title, error));
            }
        } else if (source.hasPlainTextContent) {
            text.plain = source.plainTextContent;
            text.hasPlain = true;
        }
        if (!source.path.isEmpty()) {
            QByteArray bytes;
            if (!package.readSource(source.path, &bytes, &error)) {
                if (budgetSpent())
                    return outcome;
                report.add(RefiQdaText::tr("%1: the document was not read: %2").arg(title, error));
            } else {
                const QString rich = scratchFile(bytes, source.path);
                const DocumentConversionResult converted =
                    rich.isEmpty() ? DocumentConversionResult{false, RefiQdaText::tr("it cannot be written to a temporary file")}
                                   : ConvertDocument(&document, rich, ConversionOptions());
                if (!rich.isEmpty())
                    QFile::remove(rich);
                if (converted.ok)
                    text.made = true;
                else
                    report.add(RefiQdaText::tr("%1: the document was not read: %2").arg(title, converted.reason));
            }
        }
        if (!text.made && text.hasPlain) {
            text.positions = SetPlainTextWithPositions(&document, text.plain);
            text.made = true;
            text.ownDocument = true;
        }
        if (!text.made) {
            report.add(RefiQdaText::tr("%1: the source has no text that could be read; it was not imported").arg(title));
            continue;
        }

        QList<MarkPlacement> placements;
        QSet<QString> placedNotes;
        if (!source.codings.isEmpty()) {
            const QList<int> starts = CodePointStarts(text.plain);
            const qint64 points = starts.size() - 1;
            const QString documentText = text.ownDocument ? QString() : document.toRawText();
            const QList<int> alignment = text.ownDocument || !text.hasPlain ? QList<int>()
                                                                             : AlignPlainText(text.plain, documentText);
            for (const RefiCoding &coding : source.codings) {
                QString why;
                const QString mark = names.markOf(coding, &why);
                if (!mark.isEmpty()) {
                    if (!text.hasPlain)
                        why = RefiQdaText::tr("the source has no plain text to count its position in");
                    else if (!coding.positioned)
                        why = RefiQdaText::tr("its positions are not numbers");
                    else if (coding.end <= coding.start && coding.start >= 0 && coding.end <= points)
                        why = RefiQdaText::tr("its span %1 to %2 holds no text").arg(coding.start).arg(coding.end);
                    else if (coding.start < 0 || coding.end <= coding.start || coding.end > points)
                        why = RefiQdaText::tr("its span %1 to %2 lies outside the text of %n characters", nullptr, int(points))
                                  .arg(coding.start)
                                  .arg(coding.end);
                }
                if (!why.isEmpty()) {
                    report.add(RefiQdaText::tr("%1: a coding was not placed: %2").arg(title, why));
                    continue;
                }
                const int from = starts.at(coding.start);
                const int to = starts.at(coding.end);
                if (text.ownDocument) {
                    placements.append({text.positions.at(from), text.positions.at(to), mark});
                    placedNotes << coding.noteGuid;
                    continue;
                }
                int start = 0;
                int end = 0;
                if (!AlignedSpan(text.plain, alignment, from, to, &start, &end)
                    || !SpanMatches(text.plain, from, to, documentText, start, end)) {
                    report.add(RefiQdaText::tr("%1: a coding was not placed: its text \"%2\" is not in the document")
                                   .arg(title, text.plain.mid(from, std::min(to - from, 60))));
                    continue;
                }
                placements.append({start, end, mark});
                placedNotes << coding.noteGuid;
            }
        }
        if (!placements.isEmpty())
            document.insertMarks(MarkKind::Bookmark, placements);
        if (!builder.appendCase({int(n + 1), QString::fromLatin1(WriteRtf(&document))}, &error)) {
            outcome.error = RefiQdaText::tr("The source %1 cannot be stored: %2").arg(title, error);
            return outcome;
        }
        notesCarried.unite(placedNotes);
    }
    pictures.close();

    // A project without sources is its codebook and users: it is imported with no case.
    if (builder.caseCount() == 0 && !project.sources.isEmpty()) {
        outcome.error = RefiQdaText::tr("None of the project's sources could be imported.") + u"\r\n"_s
                        + report.lines().mid(0, ImportReport::MaxListed).join(u"\r\n"_s);
        return outcome;
    }
    const struct {
        RefiSourceKind kind;
        const char *what;
    } kinds[] = {{RefiSourceKind::Audio, QT_TRANSLATE_N_NOOP("RefiQda", "Audio sources: %n not imported")},
                 {RefiSourceKind::Video, QT_TRANSLATE_N_NOOP("RefiQda", "Video sources: %n not imported")},
                 {RefiSourceKind::Other, QT_TRANSLATE_N_NOOP("RefiQda", "Sources of other kinds: %n not imported")}};
    for (const auto &kind : kinds) {
        if (const int count = notImported.value(kind.kind))
            report.add(RefiQdaText::tr(kind.what, nullptr, count));
    }
    if (wholeSourceCodings > 0)
        report.add(RefiQdaText::tr("Codings of whole sources: %n not imported", nullptr, wholeSourceCodings));
    if (pdfCodings > 0)
        report.add(RefiQdaText::tr("Codings on PDF sources: %n not imported (a PDF comes in as a document holding its text)",
                                   nullptr, pdfCodings));
    // A note comes in as the comment of the codings that refer to it: the others are lost (a note whose text
    // was not read is named above).
    const auto lostNotes = std::count_if(project.notes.cbegin(), project.notes.cend(), [&](const RefiNote &note) {
        return note.guid.isEmpty() || (!notesCarried.contains(note.guid) && !notesUnread.contains(note.guid));
    });
    if (lostNotes > 0)
        report.add(RefiQdaText::tr("Notes that no imported coding refers to: %n not imported", nullptr, int(lostNotes)));
    outcome.notes << project.entityNotes;

    if (!writeSettings(builder.dataFile(), users, project.description, &error)) {
        outcome.error = error;
        return outcome;
    }
    if (import.finish(codebook, report))
        discard.dismiss();
    return outcome;
}
