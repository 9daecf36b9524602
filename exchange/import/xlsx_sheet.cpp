/*
 * Reads .xlsx workbooks: zip packages of XML parts that refer to each other by relationship ids.
 * XlsxSheetReader::open() finds the workbook part and lists its sheets, the first readSheet()
 * loads the shared texts and the styles, and ReadXlsxSheetPart then streams the rows of one sheet
 * to the sink. Cells name their text and style by index, so both lists must keep the order of
 * their parts and be complete before a cell is read. Small parts are read whole under a cap, while
 * shared texts and sheets are parsed as they are inflated, with limits on cells and on the text
 * held.
 */
#include "exchange/import/xlsx_sheet.h"

#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_support.h"
#include "exchange/import/xml_guard.h"
#include "platform/archive/zip_member_device.h"
#include "platform/archive/zip_reader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct XlsxSheetText
{
    Q_DECLARE_TR_FUNCTIONS(XlsxSheet)
};

// The slash stays on: "xl/workbook.xml" gives "xl/". Names can thus be appended directly, and
// open() cuts off the folder by its length.
QString folderOf(const QString &member)
{
    const qsizetype slash = member.lastIndexOf(u'/');
    return slash < 0 ? QString() : member.left(slash + 1);
}

// The value of the attribute of that local name in a namespace (the r:id of a sheet), '' when absent.
QString namespacedAttribute(const QXmlStreamAttributes &attributes, QStringView name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == name && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    }
    return {};
}

// The counterpart of namespacedAttribute: a prefixed attribute is passed over, so an r:id is not
// mistaken for a plain id.
QString attributeValue(const QXmlStreamAttributes &attributes, QStringView name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == name && attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    }
    return {};
}

bool isTrue(const QString &value)
{
    return value == u"1"_s || value.compare(u"true"_s, Qt::CaseInsensitive) == 0;
}

// The text of a shared or inline string (the element si or is, the reader on its start): its own t and
// the t of its runs, in order; phonetic runs left out.
QString readRichText(QXmlStreamReader &xml)
{
    QString text;
    // Counts the open elements, starting with si or is itself. The branches for t and the phonetic
    // elements consume their own end tags, so only other elements, such as a run, raise it.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == u"rPh"_s || xml.name() == u"phoneticPr"_s) {
                xml.skipCurrentElement();
            } else if (xml.name() == u"t"_s) {
                text += xml.readElementText(QXmlStreamReader::SkipChildElements);
                // Tested on the sum of the runs, so many short ones cannot get past the limit
                // together. The raised error ends the caller's loop too and gives it its message.
                if (text.size() > DelimitedLimits().cellCharacters) {
                    xml.raiseError(SheetCellTooLongMessage(DelimitedLimits().cellCharacters));
                    return {};
                }
            } else {
                ++depth;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return UnescapeXlsxText(text);
}

// The cell text of a value of type t="d": an ISO date, or a date and time.
QString isoDateCell(const QString &value)
{
    // Ten characters are a date alone, such as 2024-03-05; other lengths are tried as a date with
    // a time. What does not parse stays as it was written.
    if (value.size() == 10) {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        return date.isValid() ? SheetDateText(date) : value;
    }
    const QDateTime moment = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (!moment.isValid())
        return value;
    return SheetDateTimeText(moment.date(), moment.time().msecsSinceStartOfDay());
}

} // namespace

// ---- Parts ----

SerialKind NumberFormatKind(int formatId, const QString &formatCode)
{
    if (formatCode.isEmpty()) {
        // The ids of built-in formats, for which the styles part need not hold a code: 14 is a
        // date, 45 a time, 22 both and 0 a plain number.
        if ((formatId >= 14 && formatId <= 17) || (formatId >= 27 && formatId <= 36)
            || (formatId >= 50 && formatId <= 58))
            return SerialKind::Date;
        if ((formatId >= 18 && formatId <= 21) || (formatId >= 45 && formatId <= 47))
            return SerialKind::Time;
        if (formatId == 22)
            return SerialKind::DateTime;
        return SerialKind::Number;
    }
    // The first section alone, without quoted texts, escaped characters, fills and paddings, colours and
    // locales; elapsed hours, minutes and seconds ("[h]") are times.
    QString plain;
    bool elapsed = false;
    for (qsizetype i = 0; i < formatCode.size(); ++i) {
        const QChar c = formatCode.at(i);
        if (c == u';')
            break;
        if (c == u'"') {
            const qsizetype end = formatCode.indexOf(u'"', i + 1);
            // The index moves to the closing quote and the loop steps past it; an unclosed quote
            // swallows the rest. The brackets below work the same way.
            i = end < 0 ? formatCode.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // The character after each of these is literal or a filler, so a d or an h there must
            // not count as part of a date.
            ++i;
        } else if (c == u'[') {
            const qsizetype end = formatCode.indexOf(u']', i + 1);
            const QString inside = formatCode.mid(i + 1, (end < 0 ? formatCode.size() : end) - i - 1).toLower();
            // One letter repeated marks an elapsed time: "[h]" and "[mm]" qualify, "[red]" and
            // "[$-409]" do not.
            if (!inside.isEmpty() && inside.count(inside.at(0)) == inside.size()
                && (inside.at(0) == u'h' || inside.at(0) == u'm' || inside.at(0) == u's'))
                elapsed = true;
            i = end < 0 ? formatCode.size() : end;
        } else {
            plain += c.toLower();
        }
    }
    // The m of these markers would otherwise pass for a month or a minute.
    plain.remove(u"am/pm"_s);
    plain.remove(u"a/p"_s);
    const bool time = elapsed || plain.contains(u'h') || plain.contains(u's');
    // An m means minutes beside hours or seconds and a month elsewhere: "mm:ss" is a time, "mmm" a
    // date and "d/m/yyyy h:mm" both. "General" has none of the letters tested and stays a number.
    const bool date = plain.contains(u'd') || plain.contains(u'y') || (plain.contains(u'm') && !time);
    if (date && time)
        return SerialKind::DateTime;
    if (date)
        return SerialKind::Date;
    return time ? SerialKind::Time : SerialKind::Number;
}

// Decodes the form _xHHHH_, in which a character is written as four hexadecimal digits: "_x000D_"
// becomes a carriage return. It must run exactly once on a text, as a decoded underscore can
// complete a new sequence.
QString UnescapeXlsxText(const QString &text)
{
    if (!text.contains(u"_x"_s))
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x' && text.at(i + 6) == u'_') {
            bool ok = false;
            const ushort code = QStringView(text).mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                result += QChar(code);
                i += 7;
                continue;
            }
        }
        // What is not a full sequence is copied one character at a time, so a real one beginning
        // just behind it is still found.
        result += text.at(i++);
    }
    return result;
}

// Makes a relationship's target a member name of the zip. With the folder "xl/",
// "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", "/xl/styles.xml" ignores the folder
// and "../docProps/app.xml" becomes "docProps/app.xml". A target that climbs above the root gives
// an empty name.
QString ResolveXlsxTarget(const QString &partFolder, const QString &target)
{
    QString path = target;
    path.replace(u'\\', u'/');
    if (!path.startsWith(u'/'))
        path = partFolder + path;
    QStringList segments;
    for (const QString &segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == u"."_s)
            continue;
        if (segment == u".."_s) {
            if (segments.isEmpty())
                return {};
            segments.removeLast();
            continue;
        }
        segments << segment;
    }
    return segments.join(u'/');
}

// Fills two maps under the same ids, so a caller can look for a type and then fetch its target by
// the key. Links to outside the package and those without an id or a usable target are left out.
XlsxRelationships ReadXlsxRelationships(const QByteArray &xml, const QString &partFolder, QString *error)
{
    XlsxRelationships relationships;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD && RefuseEntitiesAndDefaults(reader)) {
            if (error)
                *error = reader.errorString();
            return {};
        }
        if (token != QXmlStreamReader::StartElement || reader.name() != u"Relationship"_s)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributeValue(attributes, u"TargetMode").compare(u"External"_s, Qt::CaseInsensitive) == 0)
            continue;
        const QString id = attributeValue(attributes, u"Id");
        const QString target = ResolveXlsxTarget(partFolder, attributeValue(attributes, u"Target"));
        if (id.isEmpty() || target.isEmpty())
            continue;
        QString type = attributeValue(attributes, u"Type");
        // The type is a long URI of which only the last segment matters, such as "sharedStrings";
        // without a slash the whole value stays.
        type = type.mid(type.lastIndexOf(u'/') + 1);
        relationships.targets.insert(id, target);
        relationships.types.insert(id, type);
    }
    return relationships;
}

qint64 XlsxSharedStringCost(const QString &text)
{
    // The entry of the list (with the room a growing list keeps), and a text's own block of memory.
    return 2 * qint64(sizeof(QString)) + (text.isEmpty() ? 0 : 32 + 2 * text.size());
}

// Appends the texts to the list, which the caller must pass in empty, because cells refer to them
// by position. A false result leaves the texts read so far in it.
bool ReadXlsxSharedStrings(QIODevice &device, QStringList *strings, qint64 maxStrings, QString *error, qint64 budget,
                           const std::function<bool()> &step)
{
    XmlRunGuard guard(device);
    QXmlStreamReader xml(&guard);
    qint64 held = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD && RefuseEntitiesAndDefaults(xml))
            break;
        if (token != QXmlStreamReader::StartElement || xml.name() != u"si"_s)
            continue;
        if (strings->size() >= maxStrings) {
            *error = XlsxSheetText::tr("The workbook holds more than %1 shared texts.").arg(maxStrings);
            return false;
        }
        // An empty text is appended as well; leaving it out would shift the index of those after
        // it.
        strings->append(readRichText(xml));
        held += XlsxSharedStringCost(strings->last());
        // A budget of 0 or less means no limit. The cost is added after each text, so the list can
        // exceed the budget by one text at most.
        if (budget > 0 && held > budget) {
            *error = XlsxSheetText::tr("The shared texts of the workbook (%1 of them so far) take more than %2 MB, more than the "
                                       "program holds for a workbook of this size.")
                         .arg(strings->size())
                         .arg(budget >> 20);
            return false;
        }
        // The callback is asked once per 16384 texts, often enough to stop a long load without
        // slowing it down.
        if (step && strings->size() % 16384 == 0 && !step()) {
            *error = XlsxSheetText::tr("Stopped.");
            return false;
        }
    }
    // Asked before the parser's own error, so that the guard's message wins when both have one.
    if (guard.exceeded()) {
        *error = guard.message();
        return false;
    }
    if (xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    return true;
}

// Gives one kind per cell style, in the order in which the s attribute of a cell counts them.
QList<SerialKind> ReadXlsxStyles(const QByteArray &bytes, QString *error)
{
    QHash<int, QString> customFormats;
    QList<int> formatOfStyle;
    QXmlStreamReader xml(bytes);
    // Other sections hold xf elements too, such as cellStyleXfs; counting those would shift each
    // index.
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD && RefuseEntitiesAndDefaults(xml)) {
            if (error)
                *error = xml.errorString();
            return {};
        }
        if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs"_s)
            inCellFormats = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"numFmt"_s) {
            bool ok = false;
            const int id = attributeValue(xml.attributes(), u"numFmtId").toInt(&ok);
            if (ok)
                customFormats.insert(id, attributeValue(xml.attributes(), u"formatCode"));
        } else if (xml.name() == u"cellXfs"_s) {
            inCellFormats = true;
        } else if (inCellFormats && xml.name() == u"xf"_s) {
            // A missing or unreadable id becomes 0, the general number format.
            formatOfStyle << attributeValue(xml.attributes(), u"numFmtId").toInt();
        }
    }
    // Resolved only after the whole part is read, so it does not matter whether the custom formats
    // stand before the styles. An id without a custom code passes an empty one, and
    // NumberFormatKind then goes by the id.
    QList<SerialKind> kinds;
    kinds.reserve(formatOfStyle.size());
    for (const int id : std::as_const(formatOfStyle))
        kinds << NumberFormatKind(id, customFormats.value(id));
    return kinds;
}

// ---- The reader ----

XlsxSheetReader::XlsxSheetReader() = default;
XlsxSheetReader::~XlsxSheetReader() = default;

// Needs m_zip to be open. The message names the member, so a caller can simply return false.
bool XlsxSheetReader::readMember(const QString &member, qint64 cap, QByteArray *bytes)
{
    QString error;
    if (!ReadZipMember(*m_zip, member, cap, bytes, &error))
        return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + member + u": "_s + error);
    return true;
}

// Finds the workbook part, follows its relationships and lists the sheets. No sheet, shared text
// or style is read here, so damage in those parts shows up only in readSheet().
bool XlsxSheetReader::open(const QString &file)
{
    m_file = file;
    m_names.clear();
    m_sourceSize = QFileInfo(file).size();
    m_members.clear();
    m_sharedStrings.clear();
    m_styles.clear();
    // Makes the next readSheet() load the shared texts and styles of this workbook.
    m_partsLoaded = false;
    m_date1904 = false;
    m_error.clear();
    m_zip = std::make_unique<ZipReader>();
    if (!m_zip->open(file))
        return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + m_zip->errorString());

    // The workbook: the package's office document, else where it usually lies.
    QString workbook = u"xl/workbook.xml"_s;
    QByteArray bytes;
    QString refused;
    // A relationships part that is absent or cannot be read is not fatal, as the usual place
    // remains. One with a refused DTD is.
    if (m_zip->indexOf(u"_rels/.rels"_s) >= 0 && readMember(u"_rels/.rels"_s, PartCap, &bytes)) {
        const XlsxRelationships root = ReadXlsxRelationships(bytes, QString(), &refused);
        if (!refused.isEmpty())
            return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + u"_rels/.rels: "_s + refused);
        for (auto it = root.types.cbegin(); it != root.types.cend(); ++it) {
            if (it.value() == u"officeDocument"_s)
                workbook = root.targets.value(it.key());
        }
    }
    // Drops the message a failed readMember may have left, since the opening goes on.
    m_error.clear();
    if (!readMember(workbook, PartCap, &bytes))
        return false;
    const QString folder = folderOf(workbook);
    // The relationships of a part lie in a _rels folder beside it: "xl/workbook.xml" has
    // "xl/_rels/workbook.xml.rels".
    const QString relationsMember = folder + u"_rels/"_s + workbook.mid(folder.size()) + u".rels"_s;
    QByteArray relations;
    XlsxRelationships links;
    if (m_zip->indexOf(relationsMember) >= 0 && readMember(relationsMember, PartCap, &relations))
        links = ReadXlsxRelationships(relations, folder, &refused);
    if (!refused.isEmpty())
        return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + relationsMember + u": "_s + refused);
    m_error.clear();
    for (auto it = links.types.cbegin(); it != links.types.cend(); ++it) {
        if (it.value() == u"sharedStrings"_s)
            m_sharedStringsMember = links.targets.value(it.key());
        else if (it.value() == u"styles"_s)
            m_stylesMember = links.targets.value(it.key());
    }
    // Without a single relationship the parts are looked for under their usual names, as the
    // sheets are further down.
    if (links.targets.isEmpty()) {
        m_sharedStringsMember = folder + u"sharedStrings.xml"_s;
        m_stylesMember = folder + u"styles.xml"_s;
    }

    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Leaving the loop is enough: the refusal stays in xml as an error and is reported after
        // it.
        if (token == QXmlStreamReader::DTD && RefuseEntitiesAndDefaults(xml))
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"workbookPr"_s) {
            m_date1904 = isTrue(attributeValue(xml.attributes(), u"date1904"));
        } else if (xml.name() == u"sheet"_s) {
            const QString name = attributeValue(xml.attributes(), u"name");
            const QString id = namespacedAttribute(xml.attributes(), u"id");
            // With relationships present, a sheet whose id leads nowhere stays without a member
            // and is left out below, rather than guessed at.
            QString member = links.targets.value(id);
            if (member.isEmpty() && links.targets.isEmpty()) {
                // A package without relationships: the sheets by their usual names.
                member = folder + u"worksheets/sheet%1.xml"_s.arg(m_names.size() + 1);
            }
            if (name.isEmpty() || member.isEmpty())
                continue;
            // The two lists run in parallel: readSheet() takes the member and the name by the same
            // index.
            m_names << name;
            m_members << member;
        }
    }
    if (xml.hasError())
        return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + workbook + u": "_s + xml.errorString());
    if (m_names.isEmpty())
        return fail(XlsxSheetText::tr("This XLSX file is not fully Excel compatible!"));
    return true;
}

bool XlsxSheetReader::loadSharedStrings()
{
    if (m_sharedStringsMember.isEmpty() || m_zip->indexOf(m_sharedStringsMember) < 0)
        return true;   // a workbook without texts
    ZipMemberDevice device(*m_zip, m_sharedStringsMember, SharedStringsCap);
    if (!device.open(QIODevice::ReadOnly))
        return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + m_sharedStringsMember + u": "_s
                    + device.errorString());
    QString error;
    // At least 1, so that an unknown or zero size does not divide by zero.
    const double size = std::max<double>(1, double(device.size()));
    const auto step = [this, &device, size] { return !stepped || stepped(double(device.inflated()) / size); };
    // The cell budget also serves as the limit on the number of texts.
    if (!ReadXlsxSharedStrings(device, &m_sharedStrings, cellBudget, &error, effectiveTextBudget(), step)) {
        // A later attempt would append behind the leftovers, and the indexes would then point to
        // wrong texts.
        m_sharedStrings.clear();
        // When unpacking fails, the parser only sees a text that ends too soon; the device knows
        // the real cause.
        if (device.error() != ZipError::None)
            error = device.errorString();
        return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + m_sharedStringsMember + u": "_s + error);
    }
    return true;
}

// The list stays empty when the workbook has no styles part, and cells with a style index then
// count as plain numbers.
bool XlsxSheetReader::loadStyles()
{
    if (m_stylesMember.isEmpty() || m_zip->indexOf(m_stylesMember) < 0)
        return true;   // every number a number
    QByteArray bytes;
    if (!readMember(m_stylesMember, PartCap, &bytes))
        return false;
    QString error;
    m_styles = ReadXlsxStyles(bytes, &error);
    if (!error.isEmpty())
        return fail(XlsxSheetText::tr("Cannot read this XLSX file!") + u"\r\n"_s + m_stylesMember + u": "_s + error);
    return true;
}

// Reads one sheet, given by its index in sheetNames(). A sink that wants no more rows ends the
// call early but successfully.
bool XlsxSheetReader::readSheet(int sheet, int lastRow, const SheetRowSink &sink)
{
    m_error.clear();
    m_progress = 0;
    if (!m_zip || sheet < 0 || sheet >= m_members.size())
        return fail(XlsxSheetText::tr("The workbook has no such sheet."));
    // Texts and styles belong to the whole workbook, so they are loaded with the first sheet and
    // reused for the next ones.
    if (!m_partsLoaded) {
        if (!loadSharedStrings() || !loadStyles())
            return false;
        m_partsLoaded = true;
    }
    const QString member = m_members.at(sheet);
    ZipMemberDevice device(*m_zip, member, SheetCap);
    if (!device.open(QIODevice::ReadOnly))
        return fail(XlsxSheetText::tr("The sheet %1 cannot be read: %2").arg(m_names.at(sheet), device.errorString()));
    const double size = std::max<double>(1, double(device.size()));
    // The initialisers follow the order of the members of XlsxSheetContext. The context points to
    // this reader's lists, and its callback refers to the local device, so it must not outlive
    // this call.
    XlsxSheetContext context{&m_sharedStrings, &m_styles, m_date1904, cellBudget,
                             [this, &device, size] { m_progress = double(device.inflated()) / size; },
                             effectiveTextBudget(), m_sourceSize};
    QString error;
    if (!ReadXlsxSheetPart(device, context, lastRow, sink, &error)) {
        if (device.error() != ZipError::None)
            error = device.errorString();
        return fail(XlsxSheetText::tr("The sheet %1 cannot be read: %2").arg(m_names.at(sheet), error));
    }
    m_progress = 1;
    return true;
}

// Streams the rows of a sheet part to the sink; rows without content are not passed on. The lists
// of the context may be null, and a lastRow of 0 or less means no limit but MaxSheetRows.
bool ReadXlsxSheetPart(QIODevice &device, const XlsxSheetContext &context, int lastRow, const SheetRowSink &sink,
                       QString *error)
{
    static const QStringList noStrings;
    static const QList<SerialKind> noStyles;
    const QStringList &sharedStrings = context.sharedStrings ? *context.sharedStrings : noStrings;
    const QList<SerialKind> &styles = context.styles ? *context.styles : noStyles;
    qint64 cellsLeft = context.cellBudget;
    // Without a budget the largest number stands in, so the subtraction below needs no special
    // case.
    qint64 textLeft = context.textBudget > 0 ? context.textBudget : std::numeric_limits<qint64>::max();

    XmlRunGuard guard(device);
    QXmlStreamReader xml(&guard);
    SheetRow cells;
    int row = 0;
    bool inRow = false;
    bool ended = false;   // the sink or the range ended the reading
    // Closes the current row and clears its cells for the next one. It returns false only when the
    // sink wants no more; an empty row does not reach the sink and returns true.
    const auto flush = [&] {
        inRow = false;
        if (cells.isEmpty())
            return true;
        const bool more = sink(row, cells);
        cells.clear();
        return more;
    };
    while (!xml.atEnd() && !ended) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD && RefuseEntitiesAndDefaults(xml))
            break;
        if (token == QXmlStreamReader::EndElement) {
            if (xml.name() == u"row"_s && inRow)
                ended = !flush();
            else if (xml.name() == u"sheetData"_s)
                break;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"row"_s) {
            if (inRow && !flush()) {
                ended = true;
                break;
            }
            bool ok = false;
            // After row 5, a number of 9 is taken as it is, while 3 or no number at all gives 6.
            const int number = attributeValue(xml.attributes(), u"r").toInt(&ok);
            // Rows ascend: a row without its number, or out of order, follows the last.
            row = ok && number > row ? number : row + 1;
            if (context.rowStarted)
                context.rowStarted();
            // Rows ascend, so the first one beyond the range ends the reading. Setting ended also
            // keeps the checks after the loop from treating the half-read document as an error.
            if (row > MaxSheetRows || (lastRow > 0 && row > lastRow)) {
                ended = true;
                break;
            }
            inRow = true;
            continue;
        }
        if (xml.name() != u"c"_s || !inRow)
            continue;

        // One cell: its place, type and style, then its value.
        const QXmlStreamAttributes attributes = xml.attributes();
        int column = 0;
        // Only the column of a reference is used: "C7" gives 3, and the row is the one already
        // open.
        const QStringView reference = attributes.value(QLatin1StringView("r"));
        if (reference.isEmpty())
            column = cells.isEmpty() ? 1 : cells.last().column + 1;
        else if (!ParseCellReference(reference, &column, nullptr))
            column = -1;   // a reference that names no cell of a sheet
        const QStringView type = attributes.value(QLatin1StringView("t"));
        bool styled = false;
        const int style = attributes.value(QLatin1StringView("s")).toInt(&styled);
        QString value;
        bool inlineText = false;
        int depth = 1;
        // Reads up to the end of the cell before it is judged, so that the outer loop goes on
        // behind a dropped cell too. Formulas and other children are skipped; only their stored
        // value in v counts.
        while (depth > 0 && !xml.atEnd()) {
            const QXmlStreamReader::TokenType inner = xml.readNext();
            if (inner == QXmlStreamReader::StartElement) {
                if (xml.name() == u"v"_s) {
                    value = xml.readElementText(QXmlStreamReader::SkipChildElements);
                } else if (xml.name() == u"is"_s) {
                    value = readRichText(xml);
                    inlineText = true;
                } else {
                    xml.skipCurrentElement();
                }
            } else if (inner == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        if (column <= 0 || column > MaxSheetColumns || value.isEmpty())
            continue;
        QString text;
        // Inline text was already unescaped by readRichText. A second pass would turn
        // "_x005F_x0041_", which stands for the literal "_x0041_", into "A". Error values such as
        // #N/A are kept as text.
        if (inlineText || type == u"inlineStr"_s || type == u"str"_s || type == u"e"_s) {
            text = inlineText ? value : UnescapeXlsxText(value);
        } else if (type == u"s"_s) {
            bool ok = false;
            // An index that is no number or lies outside the list gives an empty text, and the
            // cell is dropped below.
            const qsizetype index = value.trimmed().toLongLong(&ok);
            text = ok && index >= 0 && index < sharedStrings.size() ? sharedStrings.at(index) : QString();
        } else if (type == u"b"_s) {
            text = isTrue(value.trimmed()) ? u"True"_s : u"False"_s;
        } else if (type == u"d"_s) {
            text = isoDateCell(value.trimmed());
        } else {
            bool ok = false;
            const double number = value.trimmed().toDouble(&ok);   // a full stop, whatever the locale
            // The style is an index into the list, not a format id; a missing or out-of-range one
            // leaves a plain number.
            const SerialKind kind =
                styled && style >= 0 && style < styles.size() ? styles.at(style) : SerialKind::Number;
            text = ok ? SerialCellText(number, kind, context.date1904) : value;
        }
        if (text.isEmpty())
            continue;
        // Counted only here, so cells without a text cost nothing.
        if (--cellsLeft < 0) {
            *error = SheetBudgetMessage(context.cellBudget);
            return false;
        }
        // Each cell costs its length plus one, so that even very short texts use up the budget.
        textLeft -= text.size() + 1;
        if (textLeft < 0) {
            *error = SheetTextBudgetMessage(context.textBudget, context.sourceSize);
            return false;
        }
        // Cells ascend; one out of order takes its place, a repeated one replaces the first.
        if (cells.isEmpty() || column > cells.last().column) {
            cells.append({column, text});
        } else {
            // The cells stay sorted by column, which this search relies on. With cells in columns
            // 1 and 4, a late column 2 goes in before 4, and a second 4 overwrites the text of the
            // first.
            auto place = std::lower_bound(cells.begin(), cells.end(), column,
                                          [](const SheetCell &cell, int c) { return cell.column < c; });
            if (place != cells.end() && place->column == column)
                place->text = text;
            else
                cells.insert(place, {column, text});
        }
    }
    if (guard.exceeded()) {
        *error = guard.message();
        return false;
    }
    // Reading that was ended on purpose stops in mid-document, so the parser's state matters only
    // when the loop ran out by itself.
    if (!ended && xml.hasError()) {
        *error = xml.errorString();
        return false;
    }
    if (!ended && inRow)
        flush();
    return true;
}
