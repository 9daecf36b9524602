/*
 * Reads sheet names and rows from the content.xml of an ODS package as a stream, without building
 * the document in memory. OdsSheetReader::open lists the names and keeps the archive; readSheet
 * then unpacks the member again from its start and passes over the sheets before the wanted one.
 * Rows go to the caller's sink, whose false ends the reading early without an error. Repeat
 * counts, cells and text are held against limits while reading, because a few bytes of XML can
 * stand for a very large sheet.
 */
#include "exchange/import/ods_sheet.h"

#include "exchange/import/delimited_reader.h"
#include "exchange/import/xml_guard.h"
#include "platform/archive/zip_member_device.h"
#include "platform/archive/zip_reader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct OdsSheetText
{
    Q_DECLARE_TR_FUNCTIONS(OdsSheet)
};

const QString ContentMember = u"content.xml"_s;

// The value of an attribute by its local name, whatever its prefix.
QString attribute(const QXmlStreamAttributes &attributes, QStringView name)
{
    // The prefix is chosen by the document, so only the local name is compared, and the first
    // match wins. A missing attribute gives a null string, which the number conversions of the
    // callers report as not ok.
    for (const QXmlStreamAttribute &item : attributes) {
        if (item.name() == name)
            return item.value().toString();
    }
    return {};
}

// A repeat count: at least 1, at most limit.
int repeatCount(const QXmlStreamAttributes &attributes, QStringView name, int limit)
{
    bool ok = false;
    // Read as 64 bits so that a count too large for int is still cut to limit. A missing,
    // unreadable, zero or negative count means 1.
    const qint64 count = attribute(attributes, name).toLongLong(&ok);
    return ok && count > 1 ? int(std::min<qint64>(count, limit)) : 1;
}

// The text of a cell's paragraphs (the reader on the cell's start, left on its end): paragraphs joined
// by line breaks, text:s as its spaces, text:tab a TAB, text:line-break a line break; notes left out. A
// text that grows past most characters ends the reading there with tooLong set.
QString readCellText(QXmlStreamReader &xml, qint64 most, bool *tooLong)
{
    QString text;
    int paragraphs = 0;
    // Depth 1 is the cell itself and depth 2 its paragraphs; the loop ends when the cell's own end
    // brings it to 0.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        if (text.size() > most) {
            *tooLong = true;
            // The reader is left in the middle of the cell here, so the caller has to give up the
            // whole reading.
            return {};
        }
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml.name();
            if (name == u"annotation"_s || name == u"table"_s) {
                // Ends on the element's own end, which the loop therefore never sees; depth must
                // not be raised for it.
                xml.skipCurrentElement();
                break;
            }
            if (depth == 1 && (name == u"p"_s || name == u"h"_s)) {
                // The break goes before every paragraph but the first, so empty paragraphs count
                // as well: "a", an empty one and "b" give "a", an empty line and "b".
                if (paragraphs++ > 0)
                    text += u'\n';
            } else if (name == u"s"_s) {
                bool ok = false;
                const int count = attribute(xml.attributes(), u"c").toInt(&ok);
                // The upper bound limits what a single element can add before the length is
                // checked again at the top of the loop.
                text += QString(ok ? std::clamp(count, 1, 1000) : 1, u' ');   // a run of them counted above
            } else if (name == u"tab"_s) {
                text += u'\t';
            } else if (name == u"line-break"_s) {
                text += u'\n';
            }
            ++depth;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            // Characters directly in the cell are the layout between its paragraphs and not text.
            if (depth >= 2)
                text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// The text of a cell by its value type; texts from the paragraphs (read by the caller when needed).
QString typedValue(const QXmlStreamAttributes &attributes, bool *fromParagraphs)
{
    *fromParagraphs = false;
    // The typed attribute is preferred to the displayed paragraphs, which may be rounded or
    // formatted: a cell showing 12% with the value 0.12 is passed on as 0.12. A branch that finds
    // no usable value falls through to the end, where the paragraphs are asked for.
    const QString type = attribute(attributes, u"value-type");
    if (type == u"float"_s || type == u"percentage"_s || type == u"currency"_s) {
        bool ok = false;
        const double value = attribute(attributes, u"value").toDouble(&ok);
        if (ok)
            return SheetNumberText(value);
    } else if (type == u"date"_s) {
        const QString value = attribute(attributes, u"date-value");
        // Ten characters is the length of a plain yyyy-mm-dd date.
        if (value.size() == 10) {
            const QDate date = QDate::fromString(value, Qt::ISODate);
            if (date.isValid())
                return SheetDateText(date);
        }
        const QDateTime moment = QDateTime::fromString(value, Qt::ISODateWithMs);
        if (moment.isValid()) {
            const int ofDay = moment.time().msecsSinceStartOfDay();
            // Midnight written out with a "T" remains a date with a time; only a value without a
            // time part becomes a plain date.
            return ofDay == 0 && !value.contains(u'T') ? SheetDateText(moment.date())
                                                        : SheetDateTimeText(moment.date(), ofDay);
        }
    } else if (type == u"time"_s) {
        const qint64 milliseconds = OdsDurationMilliseconds(attribute(attributes, u"time-value"));
        // A negative result means that the duration could not be read.
        if (milliseconds >= 0)
            return SheetTimeText(milliseconds);
    } else if (type == u"boolean"_s) {
        const QString value = attribute(attributes, u"boolean-value");
        if (!value.isEmpty())
            return value == u"true"_s || value == u"1"_s ? u"True"_s : u"False"_s;
    } else if (type == u"string"_s) {
        const QString value = attribute(attributes, u"string-value");
        if (!value.isEmpty())
            return value;
    }
    *fromParagraphs = true;
    return {};
}

// Moves the reader into the office:spreadsheet element; false when the part has none.
bool enterSpreadsheet(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // A DTD can only stand before the root element, so it is met here, ahead of any content.
        if (token == QXmlStreamReader::DTD && RefuseEntitiesAndDefaults(xml))
            return false;
        // The reader now stands on the element's start, and the next token is the first thing
        // inside it.
        if (token == QXmlStreamReader::StartElement && xml.name() == u"spreadsheet"_s)
            return true;
    }
    return false;
}

} // namespace

qint64 OdsDurationMilliseconds(const QString &duration)
{
    // The digit limits keep the sum below far within 64 bits. Years, months and a sign do not
    // match and give -1; hours may pass 24, as in "PT36H".
    static const QRegularExpression pattern(
        u"^P(?:(\\d{1,7})D)?(?:T(?:(\\d{1,9})H)?(?:(\\d{1,9})M)?(?:(\\d{1,9}(?:[.,]\\d{1,9})?)S)?)?$"_s);
    const QRegularExpressionMatch match = pattern.match(duration);
    // All parts of the pattern are optional, so "P" and "PT" match although they state no
    // duration.
    if (!match.hasMatch() || duration == u"P"_s || duration == u"PT"_s)
        return -1;
    // A part that is not given is captured as an empty string, which converts to 0.
    const qint64 days = match.captured(1).toLongLong();
    const qint64 hours = match.captured(2).toLongLong();
    const qint64 minutes = match.captured(3).toLongLong();
    QString secondsText = match.captured(4);
    secondsText.replace(u',', u'.');
    const double seconds = secondsText.isEmpty() ? 0 : secondsText.toDouble();
    // "PT1H2M3.5S" gives 62 minutes, 3720000, plus 3500, so 3723500.
    return ((days * 24 + hours) * 60 + minutes) * 60000 + std::llround(seconds * 1000);
}

bool ReadOdsSheetNames(QIODevice &content, QStringList *names, QString *error)
{
    XmlRunGuard guard(content);
    QXmlStreamReader xml(&guard);
    if (enterSpreadsheet(xml)) {
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"spreadsheet"_s)
                break;
            if (token == QXmlStreamReader::StartElement) {
                // The name has to be taken before the skip, which moves the reader off the start
                // element.
                if (xml.name() == u"table"_s)
                    names->append(attribute(xml.attributes(), u"name"));
                // Passing over each child whole keeps the loop on one level: a table nested in a
                // cell is not listed, and the next end element seen is the spreadsheet's own.
                xml.skipCurrentElement();
            }
        }
    }
    // The guard's message goes first, as it names the real cause where the parser would only
    // report what it ran into.
    if (guard.exceeded() || xml.hasError()) {
        *error = guard.exceeded() ? guard.message() : xml.errorString();
        return false;
    }
    return true;
}

bool ReadOdsSheetContent(QIODevice &content, int sheet, int lastRow, qint64 cellBudget, const SheetRowSink &sink,
                         QString *error, const std::function<void()> &progress, qint64 textBudget, qint64 sourceSize)
{
    XmlRunGuard guard(content);
    QXmlStreamReader xml(&guard);
    bool found = false;
    if (enterSpreadsheet(xml)) {
        int index = 0;
        while (!xml.atEnd() && !found) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"spreadsheet"_s)
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            // index counts only tables, in the order in which ReadOdsSheetNames lists them, so
            // sheet is an index into those names. On a match the reader stays on the table's
            // start.
            if (xml.name() == u"table"_s && index++ == sheet)
                found = true;
            else
                xml.skipCurrentElement();
        }
    }
    if (!found) {
        *error = guard.exceeded() ? guard.message()
                 : xml.hasError() ? xml.errorString()
                                  : OdsSheetText::tr("The workbook has no such sheet.");
        return false;
    }

    qint64 cellsLeft = cellBudget;
    // The text handed over so far is counted against the budget, a row's cells as they are read and each
    // repetition of the row again.
    qint64 textLeft = textBudget > 0 ? textBudget : std::numeric_limits<qint64>::max();
    qint64 rowText = 0;
    const qint64 cellMost = DelimitedLimits().cellCharacters;
    const auto overBudget = [&] {
        *error = SheetTextBudgetMessage(textBudget, sourceSize);
        return false;
    };
    int row = 0;       // the rows passed so far
    int depth = 1;     // inside the table
    SheetRow cells;
    int column = 0;    // the columns of the current row passed so far
    int rowRepeat = 1;
    bool inRow = false;
    bool ended = false;
    while (depth > 0 && !xml.atEnd() && !ended) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Only elements entered with ++depth, and the table itself, end here. Cells and
            // skipped elements are already read to their end, so the count comes to 0 exactly at
            // the end of the table.
            --depth;
            if (xml.name() == u"table-row"_s && inRow) {
                inRow = false;
                // A row repeated as it is; an empty one only moves the count on.
                for (int i = 0; i < rowRepeat && !ended; ++i) {
                    ++row;
                    // Row numbers start at 1, and a lastRow of 0 or less sets no limit. Reaching
                    // either bound ends the reading as a success.
                    if (row > MaxSheetRows || (lastRow > 0 && row > lastRow)) {
                        ended = true;
                        break;
                    }
                    if (cells.isEmpty()) {
                        // With 4 rows passed and an empty row repeated 3 times, row is 5 here and
                        // moves on by 2 to 7, without a turn of the loop for each one.
                        row += rowRepeat - 1 - i;
                        break;
                    }
                    cellsLeft -= cells.size();
                    if (cellsLeft < 0) {
                        *error = SheetBudgetMessage(cellBudget);
                        return false;
                    }
                    textLeft -= rowText;
                    if (textLeft < 0)
                        return overBudget();
                    // Every repetition is handed over with its own row number; a false from the
                    // sink stops the remaining ones too.
                    ended = !sink(row, cells);
                }
                cells.clear();
                rowText = 0;
            }
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == u"table-row"_s) {
            if (progress)
                progress();
            rowRepeat = repeatCount(xml.attributes(), u"number-rows-repeated", MaxSheetRows);
            inRow = true;
            column = 0;
            cells.clear();
            rowText = 0;
            ++depth;
        } else if (inRow && (name == u"table-cell"_s || name == u"covered-table-cell"_s)) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const int repeat = repeatCount(attributes, u"number-columns-repeated", MaxSheetColumns);
            bool fromParagraphs = false;
            QString text = typedValue(attributes, &fromParagraphs);
            if (fromParagraphs) {
                // The text is checked as it grows: a few bytes of spaces (text:s) or repeated paragraphs
                // make a long text.
                const qint64 room = textLeft - rowText;
                bool tooLong = false;
                text = readCellText(xml, std::min(room, cellMost), &tooLong);   // leaves the reader on the cell's end
                if (tooLong) {
                    // The smaller of the two limits was the one passed, and it decides which
                    // message is given.
                    if (room <= cellMost)
                        return overBudget();
                    *error = SheetCellTooLongMessage(cellMost);
                    return false;
                }
            } else {
                // The value came from the attributes; the paragraphs are passed over so that the
                // reader stands on the cell's end in both cases.
                xml.skipCurrentElement();
            }
            if (text.isEmpty()) {
                column = std::min(column + repeat, MaxSheetColumns);   // empty cells, however many, are only counted
                continue;
            }
            // With 2 columns passed, a value repeated 3 times is stored in columns 3, 4 and 5.
            // What would lie beyond MaxSheetColumns is dropped without an error.
            for (int i = 0; i < repeat && column < MaxSheetColumns; ++i) {
                if (--cellsLeft < 0) {
                    *error = SheetBudgetMessage(cellBudget);
                    return false;
                }
                // One more than the text is counted for each cell, so that many very short cells
                // weigh on the budget too: "ab" three times counts 9.
                rowText += text.size() + 1;
                if (rowText > textLeft)
                    return overBudget();
                cells.append({++column, text});
            }
        } else if (name == u"table-column"_s || name == u"table-columns"_s || name == u"table-column-group"_s
                   || name == u"table-header-columns"_s || name == u"shapes"_s || name == u"named-expressions"_s
                   || inRow) {
            xml.skipCurrentElement();
        } else {
            // Entered rather than skipped, so that the rows inside are met by this same loop,
            // however deep the groups are nested.
            ++depth;   // row groups and header rows hold rows
        }
    }
    if (guard.exceeded()) {
        *error = guard.message();
        return false;
    }
    // After an early end the rest of the sheet is not wanted, so a parser error no longer matters;
    // a table cut off before its end is still reported.
    if (!ended && xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

OdsSheetReader::OdsSheetReader() = default;
OdsSheetReader::~OdsSheetReader() = default;

bool OdsSheetReader::open(const QString &file)
{
    m_names.clear();
    // Kept for readSheet, which passes it on for the message about the text budget.
    m_sourceSize = QFileInfo(file).size();
    m_error.clear();
    m_zip = std::make_unique<ZipReader>();
    if (!m_zip->open(file))
        return fail(OdsSheetText::tr("Cannot read this ODS file!") + u"\r\n"_s + m_zip->errorString());
    ZipMemberDevice content(*m_zip, ContentMember, ContentCap);
    if (!content.open(QIODevice::ReadOnly))
        return fail(OdsSheetText::tr("Cannot read this ODS file!") + u"\r\n"_s + content.errorString());
    QString error;
    if (!ReadOdsSheetNames(content, &m_names, &error)) {
        // An unpacking error reaches the parser only as broken or short XML, so the archive's own
        // message is preferred.
        if (content.error() != ZipError::None)
            error = content.errorString();
        return fail(OdsSheetText::tr("Cannot read this ODS file!") + u"\r\n"_s + ContentMember + u": "_s + error);
    }
    // Content without a spreadsheet element or without tables can be read without an error and
    // ends up here.
    if (m_names.isEmpty())
        return fail(OdsSheetText::tr("This ODS file holds no sheet."));
    return true;
}

bool OdsSheetReader::readSheet(int sheet, int lastRow, const SheetRowSink &sink)
{
    m_error.clear();
    m_progress = 0;
    // Without an earlier open there is no archive; the index is checked here because
    // m_names.at(sheet) is used in the messages below.
    if (!m_zip || sheet < 0 || sheet >= m_names.size())
        return fail(OdsSheetText::tr("The workbook has no such sheet."));
    ZipMemberDevice content(*m_zip, ContentMember, ContentCap);
    if (!content.open(QIODevice::ReadOnly))
        return fail(OdsSheetText::tr("The sheet %1 cannot be read: %2").arg(m_names.at(sheet), content.errorString()));
    // At least 1, so that the division for the progress cannot be by zero.
    const double size = std::max<double>(1, double(content.size()));
    QString error;
    // The progress function refers to the local content, so it may be used only during this call.
    const bool read = ReadOdsSheetContent(content, sheet, lastRow, cellBudget, sink, &error,
                                          [this, &content, size] { m_progress = double(content.inflated()) / size; },
                                          effectiveTextBudget(), m_sourceSize);
    if (!read) {
        if (content.error() != ZipError::None)
            error = content.errorString();
        // Both values are filled in by one arg call, so a "%2" in the sheet's name stays as it is.
        return fail(OdsSheetText::tr("The sheet %1 cannot be read: %2").arg(m_names.at(sheet), error));
    }
    // A reading ended early by lastRow or the sink has not unpacked everything, so the end is set
    // explicitly.
    m_progress = 1;
    return true;
}
