#include "exchange/import/ris_file.h"

#include "exchange/import/text_lines.h"
#include "platform/rtl/rtl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct KindInfo
{
    const char *item;
    const char *field;
    std::initializer_list<const char *> tags;
};

// The kinds 1 to 21 in order.
const std::array<KindInfo, RisKindCount> &kindTable()
{
    static const std::array<KindInfo, RisKindCount> table = {{
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Authors"), "AUTHOR", {"AU", "A1", "A2", "A3"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Title"), "TITLE", {"TI", "T1", "CT"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Journal"), "JOURNAL", {"J2", "SO"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Volume"), "VOLUME", {"VL"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Issue"), "ISSUE", {"IS"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Start page"), "STARTPAGE", {"SP", "BP"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "End page"), "ENDPAGE", {"EP"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Publication Year"), "PUBYEAR", {"PY", "Y1"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Abstract"), "ABSTRACT", {"N2", "AB"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Keywords"), "KEYWORDS", {"KW"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Publisher"), "PUBLISHER", {"PB"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "City of publication"), "CITY", {"CY"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Primary date"), "PRIMDATE", {}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Address"), "ADDRESS", {"AD"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Type"), "TYPE", {"TY"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Web URL"), "WEB_URL", {"UR"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Link to document"), "LINK", {"L1", "L2"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Notes"), "NOTES", {"N1"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Misc"), "MISC", {"M1", "M2", "M3"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "ISSN/ISBN"), "ISSN", {"SN"}},
        {QT_TRANSLATE_NOOP("TImportRISDlg", "Reference ID"), "REF_ID", {"ID"}},
    }};
    return table;
}

bool validKind(int kind)
{
    return kind >= 1 && kind <= RisKindCount;
}

// A character field holds at most this many characters and bytes; a longer value makes long text.
constexpr int LongestTextCharacters = 150;
constexpr int LongestTextBytes = 254;

bool isUpperLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// A whole number a 32-bit integer field takes; blanks around it allowed.
bool readWholeNumber(const QString &text, int *value)
{
    bool ok = false;
    const int number = Trim(text).toInt(&ok);
    if (ok && value)
        *value = number;
    return ok;
}

void measure(RisKindMeasure &into, const QString &value)
{
    into.characters = std::max(into.characters, int(value.size()));
    if (value.size() * 3 > into.bytes)   // a character takes at most three bytes of UTF-8
        into.bytes = std::max(into.bytes, int(value.toUtf8().size()));
}

// Start and end page as one: "e0815-e0823"; the start page alone when there is no end page, nothing
// when there is neither.
QString mergedPages(const RisRecord &record)
{
    const QString &start = record[RisKinds::StartPage];
    const QString &end = record[RisKinds::EndPage];
    if (end.isEmpty())
        return start;
    return start + u'-' + end;
}

// The tags EndNote and Zotero write the full journal name under, in the order they are taken when the
// record has no J2 or SO line; 0 for any other tag.
int journalFallbackRank(QStringView tag)
{
    static const QStringList tags{u"JF"_s, u"JO"_s, u"JA"_s, u"T2"_s};
    return int(tags.indexOf(tag.toString().toUpper())) + 1;
}

// The ticked kinds, each once, in kind order.
QList<int> tickedKinds(const RisOptions &options)
{
    QList<int> kinds;
    for (const int kind : options.kinds) {
        if (validKind(kind) && !kinds.contains(kind))
            kinds << kind;
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

// Pages are merged only where both were ticked: the option cannot be chosen otherwise.
bool mergesPages(const QList<int> &kinds, const RisOptions &options)
{
    return options.mergePages && kinds.contains(RisKinds::StartPage) && kinds.contains(RisKinds::EndPage);
}

NewVariable variableOf(const QString &name, NewVariableKind kind)
{
    NewVariable variable;
    variable.name = name;
    variable.kind = kind;
    return variable;
}

NewVariable textVariable(const QString &name, const RisKindMeasure &measure)
{
    NewVariable variable = variableOf(name, NewVariableKind::Text);
    if (measure.characters > LongestTextCharacters || measure.bytes > LongestTextBytes) {
        variable.kind = NewVariableKind::LongText;
    } else {
        variable.width = std::max(1, measure.bytes);
    }
    return variable;
}

// The n-th part of a year's "/"-separated parts as a number, the fallback when missing or no number,
// lowered to most.
int datePart(const QStringList &parts, int n, int fallback, int most)
{
    int value = fallback;
    if (n <= parts.size() && readWholeNumber(parts.at(n - 1), &value))
        return std::min(value, most);
    return fallback;
}

QVariant yearValue(const QString &text, bool asDate)
{
    if (text.isEmpty())
        return {};
    const QStringList parts = text.split(u'/');
    const int year = datePart(parts, 1, 0, 2200);
    if (year == 0)
        return {};
    if (!asDate)
        return year;
    const QDate date(year, datePart(parts, 2, 1, 12), datePart(parts, 3, 1, 31));
    // A day the month lacks (31 June) or a year a table date cannot hold leaves the year empty.
    return date.isValid() && year >= 1 ? QVariant(date) : QVariant();
}

} // namespace

RisScan ScanRisDevice(QIODevice &device, const std::function<bool(double share)> &progress)
{
    RisScan scan;
    TextLineReader reader(&device);
    RisRecordReader records;
    const LineWalkEnd end = WalkLines(
        reader, device.size(),
        [&](const QString &line) {
            if (records.addLine(line))
                scan.add(records.record());
            return true;
        },
        progress);
    if (end != LineWalkEnd::Finished) {
        scan.stopped = end == LineWalkEnd::Stopped;
        scan.error = reader.error();
        return scan;
    }
    if (records.finish())
        scan.add(records.record());
    for (int kind = 1; kind <= RisKindCount; ++kind)
        scan.kinds[size_t(kind)].seen = records.kindsSeen()[size_t(kind)];
    scan.lines = reader.lineNumber();
    scan.ok = true;
    return scan;
}

QString RisItemText(int kind)
{
    return validKind(kind) ? QCoreApplication::translate("TImportRISDlg", kindTable()[size_t(kind - 1)].item) : QString();
}

QString RisFieldName(int kind)
{
    return validKind(kind) ? QString::fromLatin1(kindTable()[size_t(kind - 1)].field) : QString();
}

int RisTagKind(QStringView tag)
{
    static const QHash<QString, int> kinds = [] {
        QHash<QString, int> byTag;
        for (int kind = 1; kind <= RisKindCount; ++kind) {
            for (const char *tag : kindTable()[size_t(kind - 1)].tags)
                byTag.insert(QString::fromLatin1(tag), kind);
        }
        return byTag;
    }();
    return kinds.value(tag.toString().toUpper(), 0);
}

bool SplitRisTagLine(QStringView line, QString *tag, QString *value)
{
    // Two characters, then blanks, then the hyphen: "AU  - ". Text such as "is a" or "so the" that
    // begins a continuation line has no hyphen after its blanks and stays text. A tag in lower case
    // ("au  - Smith") is a tag when it is written exactly so: two blanks, the hyphen, then a blank or the
    // line's end, which a continuation line such as "so - called" is not.
    if (line.size() < 4 || line.at(2) != u' ')
        return false;
    const QChar first = line.at(0).unicode() < 128 ? line.at(0).toUpper() : line.at(0);
    const QChar second = line.at(1).unicode() < 128 ? line.at(1).toUpper() : line.at(1);
    if (!isUpperLetter(first) || !(isUpperLetter(second) || second.isDigit()) || second.unicode() > 127)
        return false;
    const bool upper = first == line.at(0) && second == line.at(1);
    qsizetype i = 2;
    while (i < line.size() && line.at(i) == u' ')
        ++i;
    if (i == line.size() || line.at(i) != u'-')
        return false;
    if (!upper && (i != 4 || (line.size() > 5 && line.at(5) != u' ')))
        return false;
    if (tag)
        *tag = QString(first) + second;
    // Only the separator's hyphen goes: a value "-5" keeps its sign.
    if (value)
        *value = Trim(line.sliced(i + 1).toString());
    return true;
}

bool IsRisRecordEnd(QStringView line)
{
    QString tag;
    if (SplitRisTagLine(line, &tag, nullptr))
        return tag == u"ER"_s;
    return Trim(line.toString()) == u"ER"_s;
}

bool RisRecordReader::addLine(const QString &line)
{
    if (IsRisRecordEnd(line)) {
        if (!m_open)
            return false;   // an "ER" that closes nothing makes no reference
        close();
        return true;
    }
    QString tag;
    QString value;
    if (SplitRisTagLine(line, &tag, &value)) {
        m_open = true;
        m_current = RisTagKind(tag);
        if (const int rank = journalFallbackRank(tag); rank > 0) {
            m_seen[size_t(RisKinds::Journal)] = true;
            if (!value.isEmpty() && (m_journalRank == 0 || rank < m_journalRank)) {
                m_journal = value;
                m_journalRank = rank;
            }
            return false;
        }
        if (m_current == 0)
            return false;
        m_seen[size_t(m_current)] = true;
        QString &collected = m_collecting[size_t(m_current)];
        if (m_current == RisKinds::PublicationYear) {
            // The first PY or Y1 line gives the year; a later PY line replaces it, a later Y1 line does not.
            if (collected.isEmpty() || (tag == u"PY"_s && !value.isEmpty()))
                collected = value;
        } else if (!value.isEmpty()) {
            collected = collected.isEmpty() ? value : collected + u"; "_s + value;
        }
        return false;
    }
    // A line of its own continues the item of the tag line before it.
    if (!m_open || m_current == 0)
        return false;
    const QString text = Trim(line);
    if (!text.isEmpty()) {
        QString &collected = m_collecting[size_t(m_current)];
        collected = collected.isEmpty() ? text : collected + u' ' + text;
    }
    return false;
}

bool RisRecordReader::finish()
{
    if (!m_open)
        return false;
    close();
    return true;
}

void RisRecordReader::close()
{
    if (m_collecting[size_t(RisKinds::Journal)].isEmpty())
        m_collecting[size_t(RisKinds::Journal)] = m_journal;
    m_journal.clear();
    m_journalRank = 0;
    m_record = std::exchange(m_collecting, RisRecord());
    m_open = false;
    m_current = 0;
}

QList<int> RisScan::found() const
{
    QList<int> kinds;
    for (int kind = 1; kind <= RisKindCount; ++kind) {
        if (this->kinds[size_t(kind)].seen)
            kinds << kind;
    }
    return kinds;
}

void RisScan::add(const RisRecord &record)
{
    if (records == 0) {
        // Volume, issue, pages and year are whole numbers until a value says otherwise.
        for (int kind = 4; kind <= 8; ++kind)
            kinds[size_t(kind)].number = true;
    }
    ++records;
    for (int kind = 1; kind <= RisKindCount; ++kind) {
        const QString &value = record[size_t(kind)];
        RisKindMeasure &into = kinds[size_t(kind)];
        measure(into, value);
        if (into.number && !value.isEmpty() && !readWholeNumber(value, nullptr))
            into.number = false;
    }
    measure(pages, mergedPages(record));
}

RisScan ScanRisText(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ScanRisDevice(buffer, [](double) { return true; });
}

QList<NewVariable> RisVariables(const RisScan &scan, const RisOptions &options)
{
    const QList<int> kinds = tickedKinds(options);
    const bool merge = mergesPages(kinds, options);
    QList<NewVariable> variables;
    for (const int kind : kinds) {
        const RisKindMeasure &measure = scan.kinds[size_t(kind)];
        if (kind == RisKinds::Abstract) {
            variables << variableOf(RisFieldName(kind), NewVariableKind::LongText);
        } else if (kind == RisKinds::PublicationYear) {
            variables << variableOf(RisFieldName(kind),
                                    options.pubYearAsDate ? NewVariableKind::Date : NewVariableKind::Integer);
        } else if (merge && (kind == RisKinds::StartPage || kind == RisKinds::EndPage)) {
            if (kind == RisKinds::StartPage)
                variables << textVariable(u"PAGES"_s, scan.pages);
        } else if (measure.number) {
            variables << variableOf(RisFieldName(kind), NewVariableKind::Integer);
        } else {
            variables << textVariable(RisFieldName(kind), measure);
        }
    }
    return variables;
}

QVariantList RisCaseValues(const RisRecord &record, const RisScan &scan, const RisOptions &options)
{
    const QList<int> kinds = tickedKinds(options);
    const bool merge = mergesPages(kinds, options);
    QVariantList values;
    values.reserve(kinds.size());
    for (const int kind : kinds) {
        const QString &value = record[size_t(kind)];
        if (kind == RisKinds::PublicationYear) {
            values << yearValue(value, options.pubYearAsDate);
        } else if (merge && (kind == RisKinds::StartPage || kind == RisKinds::EndPage)) {
            if (kind == RisKinds::StartPage) {
                const QString pages = mergedPages(record);
                values << (pages.isEmpty() ? QVariant() : QVariant(pages));
            }
        } else if (kind != RisKinds::Abstract && scan.kinds[size_t(kind)].number) {
            int number = 0;
            values << (readWholeNumber(value, &number) ? QVariant(number) : QVariant());
        } else {
            values << (value.isEmpty() ? QVariant() : QVariant(value));
        }
    }
    return values;
}
