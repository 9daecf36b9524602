/*
 * Turns a Transana XML export into lists of records and finds where a clip's text stands in a
 * longer transcript. The reading is one forward pass: the root element is checked first, then each
 * known section hands its record elements to readRecords, which gathers a record's children in a
 * hash from which a lambda builds the struct. A failure empties the result again, so a caller gets
 * the whole export or only the message. The clip search shares no state with the reading; it works
 * on plain text, and its offsets are indexes into the text it was given.
 */
#include "exchange/import/transana.h"

#include "exchange/import/xml_guard.h"
#include "platform/rtl/rtl.h"
#include "store/text/text_routines.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QXmlStreamReader>


using namespace Qt::StringLiterals;

namespace {

// Lends tr() the translation context "Transana" without a QObject.
struct TransanaText
{
    Q_DECLARE_TR_FUNCTIONS(Transana)
};

using Fields = QHash<QString, QString>;

// A field as the records keep it: TABs and line breaks out, trimmed; the RTF text as it stands.
QString fieldValue(const Fields &fields, const QString &name)
{
    // A field the record lacks comes back as an empty string, so a missing field and an empty one
    // look the same to the callers.
    QString value = fields.value(name);
    value.remove(u'\t');
    value.remove(u'\r');
    value.remove(u'\n');
    return value.trimmed();
}

// Reads the records of one section: each record element's child elements, the first of each name kept.
template <typename Add>
void readRecords(QXmlStreamReader &xml, QStringView recordName, Add add)
{
    // readNextStartElement returns false at the end of the current element, which leaves the
    // reader where the loop over the sections can go on. An element of another name is skipped
    // whole; otherwise its children would be met as if they belonged to the section.
    while (xml.readNextStartElement()) {
        if (xml.name() != recordName) {
            xml.skipCurrentElement();
            continue;
        }
        Fields fields;
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            // Reading the text also moves the reader to the field's end element, which the inner
            // loop depends on. Without IncludeChildElements a nested element would be an error.
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!fields.contains(name))
                fields.insert(name, text);
        }
        add(fields);
    }
}

QString cleaned(const QString &text)
{
    // Only the returned text matters here; the word count goes unused.
    int words = 0;
    return CleanTextCountWords(text, words, true);
}

} // namespace

bool ReadTransanaExport(QIODevice *device, TransanaExport &data, QString *error)
{
    // The sections append to the lists, so records of an earlier export have to go first.
    data = TransanaExport();
    QXmlStreamReader xml(device);
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        // Records read before the error are dropped, so a damaged file never yields half an
        // export.
        data = TransanaExport();
        return false;
    };
    // Transana's own export names its root "Transana"; "TransanaData" is read as well.
    // The entities a file declares are counted before they expand.
    if (!ReadToRootElement(xml, nullptr, device) || (xml.name() != u"Transana"_s && xml.name() != u"TransanaData"_s))
        return fail(xml.error() == QXmlStreamReader::CustomError ? xml.errorString()
                                                                 : TransanaText::tr("This XML file is not a Transana file!"));
    // The sections may come in any order, and one that occurs twice adds its records to the same
    // list.
    while (xml.readNextStartElement()) {
        const QStringView section = xml.name();
        if (section == u"EpisodeFile"_s) {
            readRecords(xml, u"Episode", [&data](const Fields &f) {
                // The struct is filled by position: the order of the fields here has to match the
                // order of its members.
                data.episodes.append({fieldValue(f, u"Num"_s), fieldValue(f, u"ID"_s), fieldValue(f, u"SeriesNum"_s),
                                      fieldValue(f, u"MediaFile"_s)});
            });
        } else if (section == u"CollectionFile"_s) {
            readRecords(xml, u"Collection", [&data](const Fields &f) {
                data.collections.append({fieldValue(f, u"Num"_s), fieldValue(f, u"ID"_s)});
            });
        } else if (section == u"KeywordFile"_s) {
            readRecords(xml, u"KeywordRec", [&data](const Fields &f) {
                data.keywords.append(
                    {fieldValue(f, u"KeywordGroup"_s), fieldValue(f, u"Keyword"_s), fieldValue(f, u"Definition"_s)});
            });
        } else if (section == u"ClipKeywordFile"_s) {
            readRecords(xml, u"ClipKeyword", [&data](const Fields &f) {
                data.clipKeywords.append({fieldValue(f, u"EpisodeNum"_s), fieldValue(f, u"ClipNum"_s),
                                          fieldValue(f, u"KeywordGroup"_s), fieldValue(f, u"Keyword"_s),
                                          fieldValue(f, u"Example"_s)});
            });
        } else if (section == u"ClipFile"_s) {
            readRecords(xml, u"Clip", [&data](const Fields &f) {
                data.clips.append({fieldValue(f, u"EpisodeNum"_s), fieldValue(f, u"SortOrder"_s), fieldValue(f, u"Num"_s),
                                   fieldValue(f, u"MediaFile"_s), fieldValue(f, u"ID"_s), fieldValue(f, u"CollectNum"_s),
                                   fieldValue(f, u"ClipStart"_s), fieldValue(f, u"ClipStop"_s)});
            });
        } else if (section == u"TranscriptFile"_s) {
            readRecords(xml, u"Transcript", [&data](const Fields &f) {
                // The transcript's text does not go through fieldValue, which would take out its
                // line breaks; in a plain-text transcript they are the paragraph ends.
                data.transcripts.append({fieldValue(f, u"Num"_s), fieldValue(f, u"ID"_s), fieldValue(f, u"EpisodeNum"_s),
                                         fieldValue(f, u"ClipNum"_s), Trim(f.value(u"RTFText"_s))});
            });
        } else {
            xml.skipCurrentElement();
        }
    }
    // The loops above end on an error just as they do at the end of an element, so only this check
    // tells a broken file from a finished one.
    if (xml.hasError())
        return fail(TransanaText::tr("The Transana file cannot be read: %1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber()));
    return true;
}

bool ReadTransanaExport(const QByteArray &xml, TransanaExport &data, QString *error)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened, since QBuffer does not take new data
    // while open.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return ReadTransanaExport(&buffer, data, error);
}

QString TrimmedClipText(const QString &clip)
{
    QStringList lines = clip.split(u'\n');
    // Lines of blanks count as empty. "\n\nabc\n" comes back as "abc"; a text of empty lines alone
    // shrinks to one line, which LocateClip then turns away.
    while (lines.size() > 1 && Trim(lines.first()).isEmpty())
        lines.removeFirst();
    while (lines.size() > 1 && Trim(lines.last()).isEmpty())
        lines.removeLast();
    return lines.join(u'\n');
}

ClipSpan LocateClip(const QString &text, const QString &clip)
{
    // How far the start may move onto the first line, and how far the span may grow.
    constexpr int StartTries = 200;
    constexpr int LengthTries = 50;
    constexpr int FirstCharacters = 20;

    const QString whole = TrimmedClipText(clip);
    if (Trim(whole).isEmpty() || text.isEmpty())
        return {};
    const int clipLength = int(whole.size());
    // A match of the whole clip needs no adjusting afterwards: its span is exactly as long as the
    // clip.
    qsizetype at = text.indexOf(whole, 0, Qt::CaseInsensitive);
    if (at >= 0)
        return {int(at), int(at) + clipLength};

    const QString firstLine = whole.section(u'\n', 0, 0);
    // Set only by the blanked search below; the direct searches already hit the beginning of the
    // line.
    bool moveStart = false;
    if (!Trim(firstLine).isEmpty()) {
        at = text.indexOf(firstLine, 0, Qt::CaseInsensitive);
        if (at < 0)
            at = text.indexOf(firstLine.left(FirstCharacters), 0, Qt::CaseInsensitive);
        if (at < 0) {
            // Blanks for control characters on both sides: a TAB in one, a blank in the other.
            const QString line = cleaned(firstLine);
            // One character is replaced by one, so an index found in blanked is valid in text as
            // well.
            QString blanked = text;
            for (QChar &ch : blanked) {
                if (ch < u' ')
                    ch = u' ';
            }
            if (!line.isEmpty())
                at = blanked.indexOf(line, 0, Qt::CaseInsensitive);
            moveStart = true;
        }
    }
    if (at < 0)
        return {};

    // The end is first guessed from the clip's length and cut at the end of the text: a clip of
    // 300 characters found at 900 in a text of 1000 gives 900 to 1000.
    int from = int(at);
    int to = int(std::min<qsizetype>(text.size(), at + clipLength));
    if (moveStart) {
        const QString prefix = firstLine.left(std::min(FirstCharacters, to - from));
        // The window is wider than the prefix in case cleaning shortens the text: a prefix of 20
        // characters is looked for at the start of 96 cleaned ones.
        const auto beginsHere = [&](int start) {
            return cleaned(text.mid(start, prefix.size() * 4 + 16)).startsWith(prefix, Qt::CaseInsensitive);
        };
        // When no start within the tries fits, from stays where the blanked line was found.
        if (!beginsHere(from)) {
            for (int k = 1; k <= StartTries && from + k < text.size(); ++k) {
                if (beginsHere(from + k)) {
                    from += k;
                    break;
                }
            }
        }
        // The start may have moved, so the end is worked out anew from it.
        to = int(std::min<qsizetype>(text.size(), qsizetype(from) + clipLength));
    }
    // The lengths are compared after cleaning, as the raw lengths may differ for the same words.
    // If the clip cleans to 100 characters and the span to 97, the end moves on until 100 are
    // reached, the tries are used up or the text ends.
    const qsizetype wanted = cleaned(whole).size();
    for (int n = 0; n < LengthTries && to < text.size(); ++n) {
        if (cleaned(text.mid(from, to - from)).size() >= wanted)
            break;
        ++to;
    }
    return {from, to};
}
