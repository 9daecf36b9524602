/*
 * Turns the plain lines of NVivo exports into passages, regions and codebook places, and words the
 * conversion's error lines. The language state picks the labels, and ReadDocumentHeader and
 * ParseNodeReport find their way by those labels. The document headers have to be read before the
 * node reports, because a "Name:" header read later would set German back to English. The
 * functions work on the strings they are given and keep nothing between calls; only
 * NVivoLanguageState remembers what it has read.
 */
#include "exchange/import/nvivo_reports.h"

#include "platform/rtl/markers.h"
#include "platform/rtl/rtl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

NVivoLabels NVivoLanguageLabels(NVivoLanguage language)
{
    switch (language) {
    case NVivoLanguage::French:
        return {u"Nom:"_s, u"Référence"_s, u"Description: "_s};
    case NVivoLanguage::German:
        return {u"Name:"_s, u"Referenz"_s, u"Beschreibung: "_s};
    case NVivoLanguage::Spanish:
        return {u"Nombre:"_s, u"Referencia"_s, u"Descripción: "_s};
    // English leaves the switch for the return below it, which also serves a value outside the
    // enumeration. German shares the name label "Name:" with English, so a name header alone
    // cannot tell the two apart.
    case NVivoLanguage::English:
        break;
    }
    return {u"Name:"_s, u"Reference"_s, u"Description: "_s};
}

void NVivoLanguageState::readDocumentHeader(const QString &firstParagraph)
{
    // The colon keeps the labels apart: "Nom:" is not found in "Nombre:". A paragraph without a
    // known label changes nothing, and of several headers the last one recognised counts.
    if (firstParagraph.contains(u"Nom:"_s))
        m_language = NVivoLanguage::French;
    else if (firstParagraph.contains(u"Nombre:"_s))
        m_language = NVivoLanguage::Spanish;
    else if (firstParagraph.contains(NameLabel))
        m_language = NVivoLanguage::English;
}

void NVivoLanguageState::readNodeReport(const QString &text)
{
    if (settled())
        return;
    // German is tested first, so a German report whose passages happen to contain "Reference" is
    // still taken as German. A report with none of these words leaves the question open for the
    // next one.
    if (text.contains(u"Referenz"_s) || text.contains(u"Beschreibung: "_s)) {
        m_language = NVivoLanguage::German;
        m_settled = true;
    } else if (text.contains(u"Reference"_s) || text.contains(u"Description: "_s)) {
        m_settled = true;
    }
}

NVivoDocumentHeader ReadDocumentHeader(const QString &firstParagraph, const NVivoLabels &labels)
{
    NVivoDocumentHeader header;
    header.present = !labels.name.isEmpty() && firstParagraph.contains(labels.name);
    if (!header.present)
        return header;
    const qsizetype colon = firstParagraph.indexOf(u':');
    // "Name: Interviews\Anna" has its colon at 4 and the backslash at 16, which gives
    // "Interviews". Without a backslash slash is -1 and the type stays empty.
    const qsizetype slash = firstParagraph.indexOf(u'\\', colon + 1);
    if (colon >= 0 && slash > colon)
        header.type = Trim(firstParagraph.mid(colon + 1, slash - colon - 1));
    return header;
}

bool NVivoPassageLess(const NVivoPassage &a, const NVivoPassage &b)
{
    if (const int byDocument = a.document.compare(b.document, Qt::CaseInsensitive))
        return byDocument < 0;
    // Names that differ only in case are told apart here, so two passages rank as equal only when
    // all their fields are equal, in line with operator==.
    if (a.document != b.document)
        return a.document < b.document;
    if (a.node != b.node)
        return a.node < b.node;
    if (a.text != b.text)
        return a.text < b.text;
    return a.paragraph < b.paragraph;
}

QString NodeLastComponent(const QString &path)
{
    // Without a backslash lastIndexOf gives -1, and mid(0) returns the whole path.
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

namespace {

struct NVivoText
{
    Q_DECLARE_TR_FUNCTIONS(NVivo)
};

// A line that heads a passage: the reference label followed by its number ("Reference 1 - 2.3% Coverage"),
// so that a passage whose line begins with the same word stays text.
bool isReferenceLine(const QString &line, const QString &label)
{
    if (label.isEmpty() || !line.startsWith(label))
        return false;
    qsizetype at = label.size();
    while (at < line.size() && line.at(at) == u' ')
        ++at;
    // At least one blank and then a digit must follow the label: "Reference 1" passes, "References
    // 1" and "Reference books" do not.
    return at > label.size() && at < line.size() && line.at(at).isDigit();
}

} // namespace

bool ParseNodeReport(const QStringList &lines, const NVivoLabels &labels, NVivoNodeReport &report)
{
    // Emptied first, so that a report object used before carries nothing over, even when the
    // result is false.
    report = NVivoNodeReport();
    qsizetype first = 0;
    while (first < lines.size() && Trim(lines.at(first)).isEmpty())
        ++first;
    if (first == lines.size() || labels.name.isEmpty())
        return false;
    const QString &head = lines.at(first);
    const qsizetype label = head.indexOf(labels.name);
    if (label < 0)
        return false;
    report.nodePath = Trim(head.mid(label + labels.name.size()));
    if (report.nodePath.isEmpty())
        return false;

    QString document;
    QString text;
    int paragraph = 0;
    // Closes the passage gathered so far. Text that comes before any document line has no document
    // and is dropped. The document itself stays, since several passages may follow under it.
    const auto flush = [&] {
        if (!text.isEmpty() && !document.isEmpty()) {
            text.replace(u'\t', u' ');
            report.passages.append({document, report.nodePath, text, paragraph});
        }
        text.clear();
        paragraph = 0;
    };
    for (qsizetype i = first + 1; i < lines.size(); ++i) {
        QString line = Trim(lines.at(i));
        if (line.startsWith(Marker::Pilcrow)) {
            // "¶12: text": the paragraph's number, kept for the passage's first line.
            const qsizetype colon = line.indexOf(u':');
            if (colon > 0) {
                bool ok = false;
                const int number = Trim(line.mid(1, colon - 1)).toInt(&ok);
                // Only the first number since the last flush is kept; the numbers of later lines
                // in the same passage are cut off and ignored.
                if (paragraph == 0 && ok && number > 0)
                    paragraph = number;
                // Skips the colon and the one character after it.
                line = Trim(line.mid(colon + 2));
            } else {
                line = Trim(line.mid(1));
            }
        }
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'<') && line.contains(u'>')) {
            // The open passage belongs to the previous document, so it has to be closed before
            // document changes. "<Internals\Anna>" then gives "Anna".
            flush();
            const QString name = line.mid(1, line.indexOf(u'>') - 1);
            document = Trim(name.mid(name.lastIndexOf(u'\\') + 1));
            continue;
        }
        const bool description = !labels.description.isEmpty() && line.startsWith(labels.description);
        if (description || isReferenceLine(line, labels.reference)) {
            if (description && report.description.isEmpty())
                report.description = Trim(line.mid(line.indexOf(u':') + 2));
            flush();
            continue;
        }
        text = text.isEmpty() ? line : text + u' ' + line;
    }
    // No heading follows the last passage, so it is closed here.
    flush();
    return true;
}

bool ReadNVivoRegion(const QString &text, int &left, int &top, int &right, int &bottom)
{
    QString region = Trim(text);
    if (region.startsWith(u'[') && region.contains(u']')) {
        region = region.mid(1, region.indexOf(u']') - 1);
    } else {
        if (region.isEmpty())
            return false;
        // Only the form without brackets is checked by character; it keeps ordinary passage text
        // from being taken for a region.
        for (const QChar c : std::as_const(region)) {
            if (!(c.isDigit() && c.unicode() < 128) && !u" ,-./"_s.contains(c))
                return false;
        }
        // "10,20 - 30,40" becomes "10,20,30,40". Only a "-" with blanks on both sides separates,
        // so one directly before a number remains its sign.
        region.replace(u" - "_s, u","_s);
    }
    const QStringList parts = region.split(u',');
    if (parts.size() != 4)
        return false;
    int edges[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const double value = Trim(parts.at(i)).toDouble(&ok);
        if (!ok || !std::isfinite(value) || std::abs(value) > 1e9)
            return false;
        edges[i] = int(std::lround(value));
    }
    // Written only once all four numbers are read, so a refused text leaves the caller's variables
    // untouched.
    left = edges[0];
    top = edges[1];
    right = edges[2];
    bottom = edges[3];
    return true;
}

QList<NVivoCodePlace> NVivoCodebookPlaces(const QStringList &nodePaths)
{
    // Each path once (without regard to case), as its parts.
    QList<QStringList> paths;
    QStringList originals;
    QSet<QString> seen;
    for (const QString &path : nodePaths) {
        QStringList parts;
        for (const QString &part : path.split(u'\\')) {
            if (!Trim(part).isEmpty())
                parts.append(Trim(part));
        }
        // Blank parts are already gone, so paths that differ only in case, in doubled backslashes
        // or in blanks around a part share one key.
        const QString key = parts.join(u'\\').toLower();
        if (parts.isEmpty() || key == u"*"_s || seen.contains(key))
            continue;
        seen.insert(key);
        paths.append(parts);
        // Kept in step with paths: the same index gives the path as it was passed in.
        originals.append(path);
    }
    // The paths that have nodes below them: every proper beginning of a path.
    QSet<QString> parents;
    for (const QStringList &parts : std::as_const(paths)) {
        QString prefix;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            // Built in the same way as the keys in seen, so that the two sets can be compared
            // below.
            prefix += (i ? u"\\"_s : QString()) + parts.at(i).toLower();
            parents.insert(prefix);
        }
    }
    QList<NVivoCodePlace> places;
    for (qsizetype p = 0; p < paths.size(); ++p) {
        const QStringList &parts = paths.at(p);
        NVivoCodePlace place;
        place.path = originals.at(p);
        QString prefix;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            prefix += (i ? u"\\"_s : QString()) + parts.at(i).toLower();
            // With the nodes "A" and "A\B", "A" goes to category "A_" as code "A" and "A\B" to
            // "A_" as code "B". With "C\D" alone, "C" is no node itself and stays a plain category
            // "C".
            const bool last = i + 1 == parts.size();
            // A node with nodes below it is a category of its own (its name and "_"), holding it.
            if (seen.contains(prefix) && parents.contains(prefix))
                place.categories.append(parts.at(i) + u'_');
            else if (!last)
                place.categories.append(parts.at(i));
        }
        place.code = parts.last();
        places.append(place);
    }
    // Each category's items together, right after it.
    const auto key = [](const NVivoCodePlace &place) { return place.categories + QStringList{place.code}; };
    std::stable_sort(places.begin(), places.end(), [&key](const NVivoCodePlace &a, const NVivoCodePlace &b) {
        const QStringList ka = key(a);
        const QStringList kb = key(b);
        // Comparing part by part keeps the items of one category together; where one list is the
        // beginning of the other, the shorter comes first.
        for (qsizetype i = 0; i < ka.size() && i < kb.size(); ++i) {
            if (const int c = ka.at(i).compare(kb.at(i), Qt::CaseInsensitive))
                return c < 0;
        }
        return ka.size() < kb.size();
    });
    return places;
}

QStringList NVivoErrorLines(const QList<NVivoMissingDocument> &missing, const QList<NVivoUnplaced> &unplaced)
{
    QStringList lines;
    for (const NVivoMissingDocument &document : missing) {
        lines << NVivoText::tr("Document not found: %1").arg(document.name) << NVivoText::tr("Number of codes: %1").arg(document.passages)
              << QString();
    }
    for (const NVivoUnplaced &passage : unplaced) {
        // Each line fills a single placeholder, so a "%1" inside a name or a passage is not
        // replaced again.
        lines << NVivoText::tr("Code: %1").arg(passage.node) << NVivoText::tr("Document: %1").arg(passage.document)
              << NVivoText::tr("Paragraph : %1").arg(passage.paragraph > 0 ? passage.paragraph - 1 : -1)
              << NVivoText::tr("Text: \"%1\"").arg(passage.text) << u"---------------------------------"_s;
    }
    return lines;
}

QString NVivoErrorsFile(const QString &package)
{
    const QFileInfo info(package);
    // completeBaseName drops only the last extension: "study.v2.zip" gives "study.v2 errors.txt".
    return info.dir().filePath(info.completeBaseName() + u" errors.txt"_s);
}

QString NVivoElapsedText(int seconds)
{
    // 60 gives "60s", 61 gives "1m1s" and 120 gives "2m0s"; the seconds are not padded.
    if (seconds <= 60)
        return QString::number(seconds) + u's';
    return QString::number(seconds / 60) + u'm' + QString::number(seconds % 60) + u's';
}
