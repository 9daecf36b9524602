#include "exchange/import/hyperresearch.h"

#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_support.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/rtl/rtl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct HyperResearchText
{
    Q_DECLARE_TR_FUNCTIONS(HyperResearch)
};

// The section separator of a study file.
constexpr char16_t SectionEnd = 1;
// The stated text looked for, at most; the blanks after a segment's text; how far a segment may move.
constexpr int KeyLength = 15;
constexpr int KeyPadding = 22;
constexpr int MostMoved = 100;

// The lines of a section as a string list reads them: a last line break ends the last line.
QStringList linesOf(const QString &section)
{
    if (section.isEmpty())
        return {};
    QString text = section;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// The text as the study counts it: paragraphs joined by a carriage return, pictures left out.
QString statedText(const QTextDocument *document)
{
    QString text;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block != document->begin())
            text += u'\r';
        text += BlockPlainText(block).replace(u"\r\n"_s, u"\r"_s);
    }
    return text;
}

bool isObject(QChar ch)
{
    return ch == QChar::ObjectReplacementCharacter || ch == u'\u0002' || ch == u'\u0003';
}

// Whole numbers separated by ",", exactly count of them.
bool readNumbers(const QString &text, int count, QList<int> &numbers)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return false;
    numbers.clear();
    for (const QString &part : parts) {
        bool ok = false;
        const int value = Trim(part).toInt(&ok);
        if (!ok)
            return false;
        numbers.append(value);
    }
    return true;
}

} // namespace

Hs2Study ReadHs2Study(const QByteArray &bytes)
{
    Hs2Study study;
    const QStringList sections = DecodeImportText(bytes).split(QChar(SectionEnd));
    qsizetype next = 0;
    const auto nextSection = [&]() { return next < sections.size() ? sections.at(next++) : QString(); };

    const QStringList sourceLines = linesOf(nextSection());
    for (qsizetype i = 1; i < sourceLines.size(); ++i) {
        const QStringList fields = sourceLines.at(i).split(u',');
        study.sources.append({Trim(fields.value(0)), Trim(fields.value(1)), Trim(fields.value(2))});
    }
    study.cases = linesOf(nextSection());
    study.codes = linesOf(nextSection());

    // Each case's rows, a column at a time; a column shorter than the first leaves its field empty.
    for (const QString &caseName : std::as_const(study.cases)) {
        QList<QStringList> columns;
        for (int column = 0; column < 5; ++column)
            columns.append(linesOf(nextSection()));
        for (qsizetype i = 0; i < columns.first().size(); ++i) {
            Hs2Row row;
            row.first = columns.at(0).at(i);
            row.code = Trim(columns.at(1).value(i));
            row.type = Trim(columns.at(2).value(i));
            row.position = Trim(columns.at(3).value(i));
            row.source = Trim(columns.at(4).value(i));
            row.caseName = caseName;
            study.rows.append(row);
        }
    }

    // The annotations: each the comment of the row with its code, source and position.
    const QString countText = Trim(nextSection());
    if (countText.isEmpty())
        return study;
    bool ok = false;
    const int count = countText.toInt(&ok);
    if (!ok || count < 0) {
        study.problems.append(HyperResearchText::tr("The number of annotations \"%1\" is not a number: the annotations are left out.")
                                  .arg(countText.left(40)));
        return study;
    }
    QHash<QString, qsizetype> rowOf;   // code TAB source TAB position -> the first row
    for (qsizetype i = 0; i < study.rows.size(); ++i) {
        const Hs2Row &row = study.rows.at(i);
        if (row.first.isEmpty())
            continue;
        const QString key = row.code + u'\t' + row.source + u'\t' + row.position;
        if (!rowOf.contains(key))
            rowOf.insert(key, i);
    }
    for (int i = 0; i < count; ++i) {
        if (sections.size() - next < 2) {
            study.problems.append(HyperResearchText::tr("The file ends after %n of its annotations.", nullptr, i));
            break;
        }
        const QString head = nextSection();
        const QString record = head + u'\t' + nextSection();
        const QStringList fields = record.split(u'\t');
        const QString key = Trim(fields.value(4)) + u'\t' + Trim(fields.value(1)) + u'\t' + Trim(fields.value(3));
        const auto found = rowOf.constFind(key);
        if (found != rowOf.constEnd() && study.rows.at(*found).comment.isEmpty())
            study.rows[*found].comment = Trim(fields.mid(5).join(u'\t'));
    }
    return study;
}

QList<Hs2Coding> Hs2Codings(const Hs2Study &study, QStringList &problems)
{
    QList<Hs2Coding> rows;
    for (const Hs2Row &row : study.rows) {
        const bool text = row.type == u"TEXT"_s;
        if (!text && row.type != u"IMAGE"_s)
            continue;   // media and other sources are not imported
        Hs2Coding coding{&row, {}};
        if (!readNumbers(row.position, text ? 2 : 4, coding.numbers)) {
            problems.append(HyperResearchText::tr("%1, %2: the position \"%3\" of %4 cannot be read")
                                .arg(row.caseName, row.source, row.position.left(40), row.code));
            continue;
        }
        rows.append(coding);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Hs2Coding &a, const Hs2Coding &b) {
        if (a.row->caseName != b.row->caseName)
            return a.row->caseName < b.row->caseName;
        if (a.row->source != b.row->source)
            return a.row->source < b.row->source;
        return a.numbers.first() > b.numbers.first();
    });
    return rows;
}

int FindSourceLine(const QList<Hs2Source> &sources, const QString &name)
{
    const QString wanted = Trim(name);
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (sources.at(i).fileName.compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (QFileInfo(sources.at(i).fileName).completeBaseName().compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

SegmentSpan FindHs2Segment(const QTextDocument *document, int from, int to)
{
    SegmentSpan span;
    const QString text = DocumentPositionText(document, u'\r');
    const int length = int(text.size());
    from = std::max(from, 1);   // a start before the first character is the first
    const int stated = to - from + 1;
    if (from < 1 || stated < 1 || from - 1 >= length)
        return span;
    const QString key = statedText(document).mid(from - 1, std::min(stated, KeyLength));
    const QString window = text.mid(from - 1, stated) + QString(KeyPadding, u' ');
    int start = from - 1;
    int found = -1;   // where the stated text begins in the window
    if (!key.isEmpty()) {
        found = int(window.indexOf(key));
        if (found < 0) {
            // Pictures in the way: looked for without them, then moved onto the key's first character.
            QString without;
            QList<int> at;
            for (qsizetype i = 0; i < window.size(); ++i) {
                if (!isObject(window.at(i))) {
                    without.append(window.at(i));
                    at.append(int(i));
                }
            }
            const qsizetype inWithout = without.indexOf(key);
            if (inWithout >= 0) {
                found = at.at(inWithout);
                while (found < window.size() && window.at(found) != key.front())
                    ++found;
            }
        }
    }
    span.matched = found >= 0;
    if (found >= 1 && found < MostMoved)
        start = from - 1 + found;
    // As long as the stated text without pictures.
    int end = std::min(start, length);
    int counted = 0;
    while (end < length && counted < stated) {
        if (!isObject(text.at(end)))
            ++counted;
        ++end;
    }
    if (start >= length)
        return {};
    span.from = start;
    span.to = end;
    return span;
}

