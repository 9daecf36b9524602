/*
 * Helpers with which importers find files, read them, and turn their text and errors into
 * documents and messages. Lookups of one file or folder return an empty string when nothing
 * matches, so callers test for that. The text helpers share one rule: a character is replaced by
 * exactly one other, so offsets counted in a line stay true as document positions.
 * SetPlainTextWithPositions relies on this: it computes positions itself and leaves the writing to
 * SetPlainLines, so both must agree on what ends a paragraph.
 */
#include "exchange/import/import_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

int LabelCodes::codeOf(const QString &label)
{
    // A known label returns before anything is appended, so m_labels holds each label once and its
    // index plus 1 is its code.
    const auto found = m_codes.constFind(label);
    if (found != m_codes.constEnd())
        return *found;
    m_labels.append(label);
    // The size is read after the append, so codes start at 1 and 0 stays free as find()'s answer
    // for an unknown label.
    const int code = int(m_labels.size());
    m_codes.insert(label, code);
    return code;
}

QStringList LabelCodes::valueLabels() const
{
    QStringList lines;
    lines.reserve(m_labels.size());
    for (qsizetype i = 0; i < m_labels.size(); ++i)
        lines.append(QString::number(i + 1) + u" = '"_s + m_labels.at(i) + u'\'');
    return lines;
}

QStringList ImportReport::notes(const QString &heading) const
{
    if (m_count == 0)
        return {};
    QStringList notes{heading};
    notes += m_lines;
    // m_count grows with each add while m_lines stops at MaxListed: 30 lines added give 25 listed
    // and "... and 5 more."
    if (m_count > m_lines.size()) {
        const qint64 more = std::min<qint64>(m_count - m_lines.size(), std::numeric_limits<int>::max());
        notes.append(QCoreApplication::translate("ImportReport", "... and %n more.", nullptr, int(more)));
    }
    return notes;
}

// Walks the path one part at a time, correcting each folder's spelling before looking inside it:
// "docs\a.txt" can lead to "Docs" and then to "A.TXT" within it.
QString FindPathCaseAside(const QString &folder, const QString &relative)
{
    QString path = relative;
    // Done before the tests below, so that a leading "\" is recognised as absolute too.
    path.replace(u'\\', u'/');
    if (path.startsWith(u'/') || (path.size() > 1 && path.at(1) == u':'))
        return {};
    QString current = folder;
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    for (const QString &part : parts) {
        if (part == u"."_s || part == u".."_s)
            return {};
        const QDir dir(current);
        const QString exact = dir.filePath(part);
        // The exact spelling wins, which saves a listing and settles the choice where names differ
        // only in case.
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString found;
        const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name);
        for (const QString &name : names) {
            if (name.compare(part, Qt::CaseInsensitive) == 0) {
                found = dir.filePath(name);
                break;
            }
        }
        if (found.isEmpty())
            return {};
        current = found;
    }
    return current;
}

QStringList ExternalEntityNotes(const QXmlStreamReader &xml)
{
    QStringList notes;
    for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations()) {
        if (entity.systemId().isEmpty())
            continue;
        // Both values go into one arg call, so a "%2" inside an entity's name is not taken for the
        // second placeholder.
        notes << QCoreApplication::translate("ImportSupport", "The document's external entity %1 (%2) was not read.")
                     .arg(entity.name().toString(), entity.systemId().toString());
    }
    return notes;
}

qint64 ExpansionBudget(qint64 sourceSize)
{
    // Clamping first keeps the product far from overflow and counts a negative size as 0. A 1 MiB
    // file gets 64 + 200 = 264 MiB; one of 10 MiB would get 2064 MiB and is held to 1024.
    const qint64 size = std::clamp<qint64>(sourceSize, 0, ExpansionCeiling);
    return std::min(ExpansionCeiling, ExpansionFloor + ExpansionFactor * size);
}

bool ReadOutsideFile(const QString &file, QByteArray &bytes, QString *error)
{
    bytes.clear();
    QFile input(file);
    const QString name = QDir::toNativeSeparators(file);
    if (!QFileInfo(file).isFile() || !input.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QCoreApplication::translate("ImportSupport", "%1 cannot be read: %2").arg(name, input.errorString());
        return false;
    }
    // Checked before readAll, so an oversized file is never loaded; exactly MaxOutsideFileSize
    // bytes still pass.
    if (input.size() > MaxOutsideFileSize) {
        if (error)
            *error = QCoreApplication::translate("ImportSupport", "%1 is too large to be read (%2 bytes).")
                         .arg(name)
                         .arg(input.size());
        return false;
    }
    bytes = input.readAll();
    // readAll returns what it got even when reading breaks off, so only the error state tells; the
    // partial bytes are dropped.
    if (input.error() != QFileDevice::NoError) {
        bytes.clear();
        if (error)
            *error = QCoreApplication::translate("ImportSupport", "%1 cannot be read: %2").arg(name, input.errorString());
        return false;
    }
    return true;
}

QString FileBesideCaseAside(const QString &file, const QString &extension)
{
    const QFileInfo info(file);
    // Only the last suffix is replaced: "a.b.txt" with "NUM" or ".NUM" looks for "a.b.NUM".
    const QString wanted = info.completeBaseName() + (extension.startsWith(u'.') ? extension : u'.' + extension);
    const QDir dir = info.absoluteDir();
    if (QFileInfo(dir.filePath(wanted)).isFile())
        return dir.filePath(wanted);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return {};
}

QString CaseAsideFolder::find(const QString &relative) const
{
    if (m_folder.isEmpty())
        return {};
    // Only a bare name can be answered from the listing of this one folder; anything with a
    // separator or colon takes the full walk and its checks.
    if (relative.contains(u'/') || relative.contains(u'\\') || relative.contains(u':'))
        return FindPathCaseAside(m_folder, relative);
    if (relative.isEmpty() || relative == u"."_s || relative == u".."_s)
        return {};
    const QDir dir(m_folder);
    // Asked of the disk each time, so a file made after the listing is still found by its exact
    // name, though not by another spelling.
    if (QFileInfo::exists(dir.filePath(relative)))
        return dir.filePath(relative);
    if (!m_listed) {
        m_listed = true;
        const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                QDir::Name);
        for (const QString &name : names) {
            // The listing is in name order and the first name is kept, so names differing only in
            // case resolve as in FindPathCaseAside.
            if (!m_names.contains(name.toUpper()))
                m_names.insert(name.toUpper(), name);
        }
    }
    const auto found = m_names.constFind(relative.toUpper());
    return found == m_names.constEnd() ? QString() : dir.filePath(*found);
}

QStringList FilesWithExtension(const QString &folder, const QString &extension)
{
    const QString wanted = extension.startsWith(u'.') ? extension.mid(1) : extension;
    QStringList files;
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.suffix().compare(wanted, Qt::CaseInsensitive) == 0)
            files.append(entry.fileName());
    }
    // The exact comparison breaks ties, so the order does not depend on how the file system lists
    // the folder.
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    for (QString &name : files)
        name = dir.filePath(name);
    return files;
}

QString BlankLineControls(const QString &text)
{
    QString result = text;
    for (QChar &ch : result) {
        if (ch < u' ' && ch != u'\t')
            ch = u' ';
        else if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator || ch == QChar::ObjectReplacementCharacter
                 || ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1)   // objects and frame marks of a document
            ch = u' ';
    }
    return result;
}

QString DocumentPositionText(const QTextDocument *document, QChar paragraphEnd)
{
    // The raw text keeps no-break spaces, which toPlainText would turn into blanks.
    QString text = document->toRawText();
    for (QChar &ch : text) {
        if (ch == QChar::ParagraphSeparator || ch.unicode() == 0xFDD0 || ch.unicode() == 0xFDD1)
            ch = paragraphEnd;
    }
    if (text.endsWith(paragraphEnd))
        text.chop(1);
    return text;
}

void SetPlainLines(QTextDocument *document, const QStringList &lines)
{
    document->clear();
    QString text;
    // Blanking breaks inside a line leaves the added line feeds as the only paragraph ends, so
    // lines and paragraphs match one to one.
    for (const QString &line : lines)
        text += BlankLineControls(line) + u'\n';
    text.chop(1);
    // One insertion: a line feed makes a paragraph, and the document follows one change, not one a line.
    QTextCursor(document).insertText(text);
}

QList<int> SetPlainTextWithPositions(QTextDocument *document, const QString &text)
{
    // One entry more than the text has characters, for its end. "ab\r\nc" gives 0, 1, 2, 2, 3 and
    // 4 for the end.
    QList<int> positions(text.size() + 1, 0);
    QStringList lines;
    int position = 0;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != u'\r' && ch != u'\n') {
            positions[i] = position++;
            continue;
        }
        lines.append(text.mid(lineStart, i - lineStart));
        positions[i] = position;
        // Steps over the LF as well, or the pair would end two paragraphs.
        if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            positions[++i] = position;
        ++position;   // the paragraph's end
        lineStart = i + 1;
    }
    // What follows the last break is a line even when empty: "a\n" makes two paragraphs, an empty
    // text one.
    lines.append(text.mid(lineStart));
    positions[text.size()] = position;
    SetPlainLines(document, lines);
    return positions;
}

QString NotWellFormedXml(const QXmlStreamReader &reader)
{
    return QCoreApplication::translate("ImportSupport", "The file is not well-formed XML: %1 (line %2)")
        .arg(reader.errorString())
        .arg(reader.lineNumber());
}

QString DayNumberText(double dayNumber)
{
    // The zeros go first, then a bare point: "45120.000000" becomes "45120." and then "45120". The
    // point stops the loop, so the whole number keeps its own zeros.
    QString day = QString::number(dayNumber, 'f', 6);
    while (day.endsWith(u'0'))
        day.chop(1);
    if (day.endsWith(u'.'))
        day.chop(1);
    return day;
}
