/*
 * Reads a Triple-S survey: an XML definition that describes variables by column positions, and
 * data lines from which the answers are cut. ReadTripleSDefinition makes the variables, and
 * CheckTripleSVariables reports what does not fit and adjusts start and width in place.
 * MeasureTripleSAnswer gathers text lengths and answers that are no code or date, TripleSFields
 * turns variables and measures into table fields, and TripleSCaseValues cuts a line into one value
 * per field. Checking has to come before measuring, and measuring before the fields are made.
 * Positions count from 1, while line.mid counts from 0.
 */
#include "exchange/import/triple_s.h"

#include "exchange/import/import_support.h"
#include "exchange/import/xml_guard.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_writer.h"
#include "platform/rtl/rtl.h"
#include "platform/table/dbf_table.h"
#include "platform/table/table_field.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct TripleSMessages
{
    Q_DECLARE_TR_FUNCTIONS(TripleS)
};

// A character variable wider than this many characters is a document variable.
constexpr int LongestTextVariable = 150;
// A text whose longest value needs more bytes than a character field holds is a document variable.
constexpr int LongestTextBytes = 254;

// A missing, unreadable or overflowing number gives 0 just as a written 0 does, so the callers
// take 0 as "not given".
int toInt(const QString &text)
{
    bool ok = false;
    const int value = Trim(text).toInt(&ok);
    return ok ? value : 0;
}

// The text of the element the reader stands on, its child elements' text included and a <br/> read as a
// line break; leaves the reader on the element's end. With firstText, the element's own <text> children
// are kept apart: the first one's text goes there and none goes into the result.
QString elementText(QXmlStreamReader &reader, QString *firstText = nullptr)
{
    QString text;
    bool textSeen = false;
    // Counts the open elements, the one the reader stands on included; the loop ends when that
    // one's end is met.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (firstText && depth == 1 && reader.name() == u"text"_s) {
                // The inner call reads up to the child's own end element, so depth is not raised
                // for it. <label>Age<text>Alter</text></label> gives "Age" as the result and
                // "Alter" in firstText.
                const QString child = elementText(reader);
                if (!textSeen)
                    *firstText = child;
                // Later <text> children are still read, to move the reader past them, but their
                // text is dropped.
                textSeen = true;
                break;
            }
            ++depth;
            if (reader.name() == u"br"_s)
                text += u'\n';
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            text += reader.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// The text of a label or a value: its own text, or, where it has none, that of its first <text> child
// (Triple-S 2.0 gives a text per language and mode there; a label with both gives them twice, once
// without a language); leaves the reader on the element's end.
QString labelText(QXmlStreamReader &reader)
{
    QString firstText;
    // <label><text>Age</text><text>Alter</text></label> gives "Age". Blanks and line breaks
    // between the child elements do not count as a text of the label's own.
    const QString own = elementText(reader, &firstText);
    return Trim(own).isEmpty() ? firstText : own;
}

// A value label on one line: its line breaks become blanks.
QString oneLine(QString text)
{
    // CR LF goes first so that it becomes one blank and not two.
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return Trim(text);
}

// Reads the <variable> element the reader stands on.
TripleSVariable readVariable(QXmlStreamReader &reader)
{
    TripleSVariable variable;
    const QString type = Trim(reader.attributes().value(u"type"_s).toString());
    // Only the first letter of the type counts, so "single" is S and "quantity" is Q. Without a
    // type the kind is a blank, for which TripleSFields makes no field.
    variable.kind = type.isEmpty() ? QChar(u' ') : type.at(0).toUpper();
    bool spread = false;
    QString size;
    // Elements whose text is read below are consumed up to their end, so they leave depth alone;
    // the others raise it and their end element lowers it again. A new branch has to do exactly
    // one of the two, or the loop ends too early or runs past the variable.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (name == u"name"_s) {
            // The text is read even when a name is already known, since the reader has to get past
            // the element; the first one that is not empty is kept.
            const QString text = Trim(elementText(reader));
            if (variable.name.isEmpty())
                variable.name = text;
        } else if (name == u"label"_s) {
            const QString text = Trim(labelText(reader));
            if (variable.label.isEmpty())
                variable.label = text;
        } else if (name == u"size"_s) {
            // Kept as text for now: the size is used only for a character variable, and that is
            // settled after the loop.
            size = elementText(reader);
        } else if (name == u"position"_s) {
            variable.start = toInt(attributes.value(u"start"_s).toString());
            // Without a finish the variable is one column wide: start 5 alone gives 5 to 5.
            variable.finish = attributes.hasAttribute(u"finish"_s) ? toInt(attributes.value(u"finish"_s).toString()) : 0;
            if (variable.finish == 0)
                variable.finish = variable.start;
            ++depth;
        } else if (name == u"spread"_s) {
            // Only remembered here, as a spread turns into the kind X only for a multiple
            // variable.
            spread = true;
            variable.subfields = toInt(attributes.value(u"subfields"_s).toString());
            variable.width = toInt(attributes.value(u"width"_s).toString());
            ++depth;
        } else if (name == u"range"_s) {
            variable.rangeFrom = Trim(attributes.value(u"from"_s).toString());
            variable.rangeTo = Trim(attributes.value(u"to"_s).toString());
            ++depth;
        } else if (name == u"value"_s) {
            const QString code = Trim(attributes.value(u"code"_s).toString());
            variable.codes.append({code, oneLine(labelText(reader))});
        } else {
            ++depth;   // <values> and what else a variable holds
        }
    }

    // Size and kind are settled after the whole element is read, so the order of its children does
    // not matter. For M, Q and S the size is the length of the longest code: codes 1, 2 and 10
    // give 2.
    switch (variable.kind.unicode()) {
    case u'C':
        variable.size = toInt(size);
        break;
    case u'L':
        variable.size = 1;
        break;
    case u'M':
    case u'Q':
    case u'S':
        // A quantity's range says which values are allowed, not how wide they are written: the sss
        // package writes -2147483648 to 2147483647 for "any whole number" over nine columns.
        for (const TripleSVariable::Code &code : std::as_const(variable.codes))
            variable.size = std::max(variable.size, int(code.code.size()));
        if (variable.kind == u'M' && spread)
            variable.kind = u'X';
        break;
    default:
        break;
    }
    // A spread given with another kind is dropped, so subfields and width mean something only for
    // X.
    if (variable.kind != u'X') {
        variable.subfields = 0;
        variable.width = 0;
    }
    return variable;
}

// The digits after the decimal point of a number's text.
int decimalsOf(const QString &text)
{
    // "12.50" has five characters and its point at index 2, which leaves 5 - 2 - 1 = 2 decimals.
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

// Code 1 with the label Yes becomes 1 = 'Yes'.
QString labelLine(const QString &code, const QString &label)
{
    return code + u" = '"_s + label + u'\'';
}

QStringList codeLabels(const TripleSVariable &variable)
{
    QStringList labels;
    for (const TripleSVariable::Code &code : variable.codes)
        labels << labelLine(code.code, code.label);
    return labels;
}

// A file beside base with that extension in any letter case; '' when there is none.
QString siblingWithExtension(const QFileInfo &base, const QString &extension)
{
    // The name as wanted is tried first. The folder is listed only when that fails, which finds
    // survey.asc for survey.ASC where the file system tells letter cases apart.
    const QDir folder = base.absoluteDir();
    const QString wanted = base.completeBaseName() + u'.' + extension;
    if (QFileInfo(folder.filePath(wanted)).isFile())
        return folder.filePath(wanted);
    const QStringList names = folder.entryList({base.completeBaseName() + u".*"_s}, QDir::Files);
    for (const QString &name : names) {
        // The filter lets every extension through, so the full name is compared here; the letter
        // case of the base name is ignored as well.
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return folder.filePath(name);
    }
    return {};
}

// Empty text, "1.5", "A1" and numbers beyond 64 bits are not whole numbers here; "-1" and "01"
// are.
bool isWholeNumber(const QString &text)
{
    bool ok = false;
    (void)text.toLongLong(&ok);   // only whether the text reads as a whole number
    return ok;
}

// The digits of an answer, its other characters left out.
QString digitsOf(QStringView text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}

// A date answer: YYYYMMDD, whatever separators stand between the parts; invalid when it is no date.
QDate dateOf(const QString &answer)
{
    // "2024-03-15" has 8 digits among 10 characters and is read. At least half of the characters
    // have to be digits, so a longer text that happens to hold eight is no date. "20240230" passes
    // the count but gives an invalid QDate.
    const QString digits = digitsOf(answer);
    if (digits.size() != 8 || digits.size() * 2 < answer.size())
        return {};
    return QDate(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt());
}

// A time answer as HH:MM:SS from HHMMSS or HHMM; the answer as written when it is no time.
QString timeOf(const QString &answer)
{
    const QString digits = digitsOf(answer);
    // "14:30" has four digits and becomes "14:30:00". "2561" also has four, but there is no hour
    // 25, so it is returned as written.
    if ((digits.size() == 6 || digits.size() == 4) && digits.size() * 2 >= answer.size()) {
        const QTime time(digits.left(2).toInt(), digits.mid(2, 2).toInt(), digits.size() == 6 ? digits.mid(4, 2).toInt() : 0);
        if (time.isValid())
            return time.toString(u"HH:mm:ss"_s);
    }
    return answer;
}

// The answer of a variable read whole from its position, blanks trimmed.
QString answerOf(const TripleSVariable &variable, QStringView line)
{
    // Positions 5 to 7 are cut as mid(4, 3). A line that ends before the position gives an empty
    // answer.
    if (variable.start < 1 || variable.finish < variable.start)
        return {};
    return Trim(line.mid(variable.start - 1, variable.finish - variable.start + 1).toString());
}

// An answer of zeros ("0", "00"), which leaves a single variable empty unless 0 is one of its codes.
bool zeroAnswer(const QString &answer)
{
    // The test for empty text is needed because all_of is true for an empty range.
    return !answer.isEmpty() && std::all_of(answer.cbegin(), answer.cend(), [](QChar c) { return c == u'0'; });
}

// Codes are compared as text: the answer "1" does not match the code "01".
bool isCodeOf(const TripleSVariable &variable, const QString &answer)
{
    return std::any_of(variable.codes.cbegin(), variable.codes.cend(),
                       [&answer](const TripleSVariable::Code &c) { return c.code == answer; });
}

// Whether one of the codes of a single variable is the number 0.
bool zeroIsCode(const TripleSVariable &variable)
{
    return std::any_of(variable.codes.cbegin(), variable.codes.cend(),
                       [](const TripleSVariable::Code &c) { return zeroAnswer(c.code); });
}

// A <br/> written in the data becomes a line break before the text is laid out as RTF.
QString rtfOfText(const QString &text)
{
    RichTextDocument document;
    QString plain = text;
    plain.replace(u"<br/>"_s, u"\n"_s);
    document.setPlainText(plain);
    return QString::fromLatin1(WriteRtf(&document));
}

} // namespace

bool TripleSVariable::letterCoded() const
{
    // One code that is no number is enough: with the codes 1, 2 and A the whole variable is
    // letter-coded, and its answers are looked up as text instead of being read as numbers.
    return kind == u'S' && std::any_of(codes.cbegin(), codes.cend(), [](const Code &c) { return !isWholeNumber(c.code); });
}

// For these kinds the field depends on the data: how long the texts are, and whether each answer
// is a date or a code. The other kinds get their field from the definition alone.
bool TripleSMeasured(const TripleSVariable &variable)
{
    return variable.kind == u'C' || variable.kind == u'D' || variable.letterCoded();
}

void MeasureTripleSAnswer(const TripleSVariable &variable, QStringView line, TripleSTextMeasure &measure)
{
    // A text is measured with the same cut that later stores it, start and size; the other kinds
    // are read from start to finish.
    const QString text = variable.kind == u'C' ? TripleSText(variable, line) : answerOf(variable, line);
    if (text.isEmpty())
        return;
    measure.characters = std::max(measure.characters, int(text.size()));
    // Spares the conversion where it cannot raise the maximum: with 130 bytes measured, a text of
    // 40 characters takes at most 120.
    if (text.size() * 3 > measure.bytes)   // a character takes at most three bytes of UTF-8
        measure.bytes = std::max(measure.bytes, int(text.toUtf8().size()));
    // A single answer that is no date makes the whole variable text. Only the first such answer is
    // kept in stray, as an example of why.
    if (variable.kind == u'D' && !dateOf(text).isValid()) {
        if (!measure.asText)
            measure.stray = text;
        measure.asText = true;
    }
    // An answer of zeros means that nothing was chosen, so it does not count as stray even where 0
    // is no code.
    if (variable.kind == u'S' && !isCodeOf(variable, text) && !zeroAnswer(text)) {
        if (!measure.asText)
            measure.stray = text;
        measure.asText = true;
    }
}

TripleSDefinition ReadTripleSDefinition(const QByteArray &xml)
{
    TripleSDefinition definition;
    QXmlStreamReader reader(xml);
    bool rootSeen = false;
    bool recordSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // No survey program declares an entity: an internal one is refused, an external one not read.
            if (RefuseInternalEntities(reader))
                break;
            definition.notes << ExternalEntityNotes(reader);
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = reader.name();
        if (!rootSeen) {
            rootSeen = true;
            // Another root ends the reading before valid is set and without a message, which tells
            // a different kind of XML file from a damaged one.
            if (name != u"sss"_s)
                return definition;
            definition.valid = true;
            continue;
        }
        // The first record alone names the data file, while the variables of all records go into
        // one list.
        if (name == u"record"_s && !recordSeen) {
            recordSeen = true;
            definition.href = Trim(reader.attributes().value(u"href"_s).toString());
        } else if (name == u"variable"_s) {
            // readVariable leaves the reader at the end of the variable, so this loop never meets
            // the elements inside it.
            definition.variables.append(readVariable(reader));
        }
    }
    // After an error the variables read so far are thrown away; a caller gets either the whole
    // list or the place of the error.
    if (reader.hasError()) {
        definition.valid = false;
        definition.error = TripleSMessages::tr("Line %1, column %2: %3")
                               .arg(reader.lineNumber())
                               .arg(reader.columnNumber())
                               .arg(reader.errorString());
        definition.variables.clear();
        definition.notes.clear();
    }
    return definition;
}

// Collects every message instead of stopping at the first, so one variable can give several. The
// list is changed as well: start and width are adjusted for the later steps.
QStringList CheckTripleSVariables(QList<TripleSVariable> &variables)
{
    QStringList messages;
    for (qsizetype i = 0; i < variables.size(); ++i) {
        TripleSVariable &variable = variables[i];
        const QString name = variable.name.toUpper();
        // The positions come from the file and may be near the limits of int, so the width is
        // worked out in 64 bits. Columns 5 to 7 give 3.
        const qint64 fieldWidth = qint64(variable.finish) - variable.start + 1;
        const QChar kind = variable.kind;
        if (variable.start < 1)
            messages << TripleSMessages::tr("%1 has no valid starting position.").arg(name);
        if (variable.finish < variable.start)
            messages << TripleSMessages::tr("%1 end position is lower than start position.").arg(name);
        if (variable.name.isEmpty())
            messages << TripleSMessages::tr("Variable %1 without a name.").arg(i + 1);
        if ((kind == u'M' || kind == u'S' || kind == u'X') && variable.codes.isEmpty())
            messages << TripleSMessages::tr("%1 has no value codes.").arg(name);
        if (variable.label.size() > MaxTripleSLabel)
            messages << TripleSMessages::tr("%1: its label holds more than %n characters, more than a variable's description takes.",
                                            nullptr, MaxTripleSLabel)
                            .arg(name);
        for (const TripleSVariable::Code &code : std::as_const(variable.codes)) {
            if (code.label.size() > MaxTripleSLabel || code.code.size() > MaxTripleSLabel) {
                messages << TripleSMessages::tr("%1: a value code or its label holds more than %n characters, more than a value label "
                                                "takes.",
                                                nullptr, MaxTripleSLabel)
                                .arg(name);
                // One message per variable is enough, however many codes are too long.
                break;
            }
        }
        // Codes up to 10 need two columns, so a position of one column is reported here.
        if (fieldWidth < variable.size)
            messages << TripleSMessages::tr("%1 size is too small to hold all values.").arg(name);
        if (kind == u'C' && variable.size <= 0)
            messages << TripleSMessages::tr("%1 has no variable size defined").arg(name);
        if (kind == u'M') {
            // A multiple answer has one column per code, so it is the largest code that decides
            // and not how many there are: codes 1, 2 and 5 need five columns.
            qint64 largest = 0;
            bool belowOne = false;
            for (const TripleSVariable::Code &code : std::as_const(variable.codes)) {
                bool ok = false;
                const qint64 value = code.code.toLongLong(&ok);
                if (!ok)
                    messages << TripleSMessages::tr("%1 contains a non-numeric value").arg(name);
                else if (value < 1)
                    belowOne = true;
                else
                    largest = std::max(largest, value);
            }
            // Code k is read from column start + k - 1: a code below 1 would read before the variable.
            if (belowOne)
                messages << TripleSMessages::tr("%1 has a value code below 1.").arg(name);
            if (largest > fieldWidth)
                messages << TripleSMessages::tr("%1 size is too small to hold all values.").arg(name);
        }
        // Letter codes are read from the whole position: "A13" written left-aligned in five columns.
        if (kind == u'S' && variable.size > 0 && fieldWidth > variable.size && !variable.letterCoded())
            variable.start = variable.finish - variable.size + 1;
        if (kind == u'X') {
            if (variable.subfields <= 0) {
                messages << TripleSMessages::tr("%1 has no subfield values.").arg(name);
            } else {
                // Without a width the position is shared out evenly: 12 columns for 4 subfields
                // give 3 each. With 13 columns the division also gives 3, but 4 times 3 is not 13,
                // and that is reported.
                if (variable.width == 0)
                    variable.width = int(std::max<qint64>(0, fieldWidth) / variable.subfields);
                if (qint64(variable.width) * variable.subfields != fieldWidth || variable.width <= 0)
                    messages << TripleSMessages::tr("%1 size is invalid.").arg(name);
            }
        }
    }
    return messages;
}

// Looks for the file named in href first and then for one beside the definition with the extension
// ASC or DAT. Only a name that does not exist leads on to the second search: a named file that
// exists but is turned away ends it with the reason in refused. An empty result with refused
// untouched means that nothing was found.
QString TripleSDataFile(const QString &definitionFile, const QString &href, QString *refused)
{
    const QFileInfo definition(definitionFile);
    // Both sides of the comparison below are canonical paths with symbolic links resolved, so a
    // link in this folder that leads elsewhere counts as lying outside.
    const QString folder = definition.absoluteDir().canonicalPath();
    // The file itself when it may be read; otherwise '' and why not.
    // The message names the file as the definition wrote it, joined to the definition's folder when relative:
    // a cleaned path of a name that climbs above the root would name a file nobody wrote.
    const auto readable = [&](const QFileInfo &file, const QString &written = QString()) -> QString {
        const QString native = QDir::toNativeSeparators(written.isEmpty() ? file.absoluteFilePath() : written);
        // A folder of that name, for instance, exists but cannot be read as data.
        if (!file.isFile()) {
            if (refused)
                *refused = TripleSMessages::tr("The data file %1 is not a regular file and was not read.").arg(native);
            return {};
        }
        const QString real = file.canonicalFilePath();
        // The slash at the end matters: without it the folder /data/survey would also match
        // /data/survey2/a.dat. The root folder already ends with one.
        if (folder.isEmpty() || !real.startsWith(folder.endsWith(u'/') ? folder : folder + u'/')) {
            if (refused)
                *refused = TripleSMessages::tr("The data file %1 lies outside the folder of the survey's definition and was not read.")
                               .arg(native);
            return {};
        }
        return file.absoluteFilePath();
    };
    if (!href.isEmpty()) {
        const QString written = QDir::isAbsolutePath(href) ? href : definition.absoluteDir().path() + u'/' + href;
        const QFileInfo named(written);
        if (named.exists())
            return readable(named, written);
    }
    for (const QString &extension : {u"ASC"_s, u"DAT"_s}) {
        const QString found = siblingWithExtension(definition, extension);
        if (!found.isEmpty())
            return readable(QFileInfo(found));
    }
    return {};
}

QList<TripleSField> TripleSFields(const QList<TripleSVariable> &variables, const QList<TripleSTextMeasure> &measures,
                                  QString *error)
{
    // The case id takes one of the table's fields.
    constexpr qint64 MostFields = MaxTableFields - 1;
    // Counted before a field is made, and in 64 bits: the number of subfields comes from the file
    // and may be huge, so it has to be refused before the list is built. A multiple variable with
    // ten codes counts as ten fields.
    qint64 count = 0;
    for (const TripleSVariable &variable : variables) {
        switch (variable.kind.unicode()) {
        case u'C': case u'L': case u'Q': case u'S': case u'D': case u'T': ++count; break;
        case u'M': count += variable.codes.size(); break;
        case u'X': count += std::max(0, variable.subfields); break;
        default: break;
        }
    }
    if (count > MostFields) {
        if (error)
            *error = TripleSMessages::tr("Too many variables - maximum 2030");
        return {};
    }

    QList<TripleSField> fields;
    fields.reserve(count);
    for (qsizetype i = 0; i < variables.size(); ++i) {
        const TripleSVariable &variable = variables.at(i);
        TripleSField field;
        // The index of the variable this field comes from; several fields share it when a variable
        // is split.
        field.survey = int(i);
        field.kind = variable.kind;
        field.variable.name = variable.name;
        field.variable.description = variable.label;
        // A variable without a measure is treated as one whose answers were all empty.
        const TripleSTextMeasure measure = i < measures.size() ? measures.at(i) : TripleSTextMeasure();
        // The kinds read from their whole position, and those whose answers are kept as written.
        const auto wholePosition = [&field, &variable] {
            field.start = variable.start;
            field.length = variable.finish - variable.start + 1;
        };
        const auto asWritten = [&field, &measure] {
            field.variable.kind = NewVariableKind::Text;
            // The width counts bytes, not characters: five columns of two-byte letters need 10,
            // more than the position is wide.
            field.variable.width = std::max({1, field.length, measure.bytes});
        };
        switch (variable.kind.unicode()) {
        case u'C': {
            field.start = variable.start;
            field.length = variable.size;
            // The size alone does not decide: a text of 120 characters becomes a document when one
            // of its answers takes 300 bytes.
            if (variable.size > LongestTextVariable || measure.bytes > LongestTextBytes) {
                field.variable.kind = NewVariableKind::Document;
            } else {
                field.variable.kind = NewVariableKind::Text;
                field.variable.width = std::max({1, variable.size, measure.bytes});
            }
            fields << field;
            break;
        }
        case u'L':
            field.variable.kind = NewVariableKind::Boolean;
            field.start = variable.start;
            field.length = 1;
            fields << field;
            break;
        case u'M':
            for (const TripleSVariable::Code &code : variable.codes) {
                TripleSField member = field;
                // Each member also carries the whole position, since only the whole answer tells
                // "nothing answered" from "this code not chosen".
                member.answerStart = variable.start;
                member.answerLength = variable.finish - variable.start + 1;
                const int number = code.code.toInt();
                // The suffix comes from the number and not from the code as written, so "03" gives
                // _3.
                member.suffix = u'_' + QString::number(number);
                member.variable.kind = NewVariableKind::Integer;
                member.variable.description = variable.label + u" - "_s + code.label;
                member.variable.valueLabels = {labelLine(u"0"_s, TripleSMessages::tr("NO")), labelLine(u"1"_s, TripleSMessages::tr("YES"))};
                // With start 10, code 3 is read from column 12.
                member.start = variable.start + number - 1;
                member.length = 1;
                fields << member;
            }
            break;
        case u'Q': {
            // At least two decimals; a range from 0 to 99.999 raises it to three.
            int decimals = std::max({2, decimalsOf(variable.rangeFrom), decimalsOf(variable.rangeTo)});
            for (const TripleSVariable::Code &code : variable.codes)
                decimals = std::max(decimals, decimalsOf(code.code));
            field.variable.kind = NewVariableKind::Number;
            field.variable.decimals = decimals;
            field.variable.valueLabels = codeLabels(variable);
            wholePosition();
            fields << field;
            break;
        }
        case u'S':
            // CheckTripleSVariables may have moved start: codes of one digit in columns 1 to 5 are
            // read from column 5 alone, where the number stands right-aligned.
            wholePosition();
            field.zeroIsCode = zeroIsCode(variable);
            if (!variable.letterCoded()) {
                field.variable.kind = NewVariableKind::Integer;
                field.variable.valueLabels = codeLabels(variable);
            } else if (measure.asText) {
                asWritten();   // an answer that is no code
                field.codes.clear();
                for (const TripleSVariable::Code &code : variable.codes)
                    field.codes << code.code;   // kept to tell a 0 that is a code
            } else {
                field.variable.kind = NewVariableKind::Integer;
                // Letter codes are stored as their place in field.codes, counted from 1: A, B, C
                // become 1, 2, 3. A code that occurs again is skipped, so that the numbers have no
                // gap and match the look-up in TripleSCaseValues.
                for (const TripleSVariable::Code &code : variable.codes) {
                    if (field.codes.contains(code.code))
                        continue;
                    // Added before the label is made, so that size() is already this code's
                    // number.
                    field.codes << code.code;
                    field.variable.valueLabels << labelLine(QString::number(field.codes.size()), code.label);
                }
            }
            fields << field;
            break;
        case u'D':
            wholePosition();
            if (measure.asText)
                asWritten();   // an answer that is no date
            else
                field.variable.kind = NewVariableKind::Date;
            fields << field;
            break;
        case u'T':
            wholePosition();
            field.variable.kind = NewVariableKind::Text;
            // At least the eight characters of HH:MM:SS, which timeOf makes even from an answer of
            // four digits.
            field.variable.width = std::max(8, field.length);
            fields << field;
            break;
        case u'X': {
            // The index of the first subfield, which alone carries the labels; the others link to
            // it. With four fields before it the index is 4, and the case id in front makes it 5
            // in the table.
            const int first = int(fields.size());
            for (int k = 1; k <= variable.subfields; ++k) {
                TripleSField member = field;
                member.suffix = u'_' + QString::number(k);
                member.variable.kind = NewVariableKind::Integer;
                member.variable.description = variable.label + u' ' + QString::number(k);
                if (k == 1)
                    member.variable.valueLabels = codeLabels(variable);
                else
                    member.variable.labelLink = first + 1;   // the case id is the table's first variable
                // With start 20 and width 2, the third subfield begins at 20 + 2 * 2 = 24.
                member.start = variable.start + (k - 1) * variable.width;
                member.length = variable.width;
                fields << member;
            }
            break;
        }
        default:
            break;
        }
    }
    return fields;
}

// Reads size characters from start and does not look at finish: a size of 10 in columns 1 to 12
// takes the first ten.
QString TripleSText(const TripleSVariable &variable, QStringView line)
{
    if (variable.start < 1 || variable.size < 1)
        return {};
    return Trim(line.mid(variable.start - 1, variable.size).toString());
}

QVariantList TripleSCaseValues(const QList<TripleSField> &fields, QStringView line, QList<TripleSStrayAnswer> *strays)
{
    // Each field adds exactly one value, an empty one where there is no answer, so that the values
    // stay in step with the fields. A new kind has to keep to this.
    QVariantList values;
    values.reserve(fields.size());
    for (qsizetype index = 0; index < fields.size(); ++index) {
        const TripleSField &field = fields.at(index);
        // An answer the field cannot take as a number: empty, and told.
        const auto stray = [&](const QString &answer) {
            if (strays)
                strays->append({int(index), answer});
            return QVariant();
        };
        // A line shorter than the position gives fewer columns or none; missing columns are read
        // like blanks.
        const QStringView columns = field.start >= 1 ? line.mid(field.start - 1, field.length) : QStringView();
        switch (field.kind.unicode()) {
        case u'C': {
            const QString text = Trim(columns.toString());
            if (text.isEmpty())
                values << QVariant();
            else
                values << (field.variable.kind == NewVariableKind::Document ? rtfOfText(text) : text);
            break;
        }
        case u'L': {
            // A blank is no answer, not "no".
            const QString answer = Trim(columns.toString());
            // Only the first character counts: 1 is yes, and anything else that is not blank is
            // no.
            values << (answer.isEmpty() ? QVariant() : QVariant(answer.at(0) == u'1'));
            break;
        }
        case u'D': {
            const QString answer = Trim(columns.toString());
            if (answer.isEmpty())
                values << QVariant();
            else if (field.variable.kind == NewVariableKind::Date)
                values << QVariant(dateOf(answer));
            else
                values << answer;
            break;
        }
        case u'T': {
            const QString answer = Trim(columns.toString());
            values << (answer.isEmpty() ? QVariant() : QVariant(timeOf(answer)));
            break;
        }
        case u'M': {
            // A blank answer is no answer, not "no" for every code.
            const QStringView answer =
                field.answerStart >= 1 ? line.mid(field.answerStart - 1, field.answerLength) : columns;
            // In the answer "101", code 2 gives 0 and code 3 gives 1. A code whose column lies
            // past the end of the line gives 0 as long as another column holds something.
            if (Trim(answer.toString()).isEmpty())
                values << QVariant();
            else
                values << ((!columns.isEmpty() && columns.at(0) == u'1') ? 1 : 0);
            break;
        }
        case u'Q': {
            const QString answer = Trim(columns.toString());
            bool ok = false;
            const double value = answer.toDouble(&ok);
            if (answer.isEmpty())
                values << QVariant();
            else
                values << (ok && std::isfinite(value) ? QVariant(value) : stray(answer));
            break;
        }
        case u'S':
            // A single variable is stored in one of three ways: as text where an answer was no
            // code, as the place of its letter code, or as the number itself.
            if (field.variable.kind == NewVariableKind::Text) {
                const QString answer = Trim(columns.toString());
                // Zeros are kept only where exactly that text is one of the codes.
                const bool none = answer.isEmpty() || (zeroAnswer(answer) && !field.codes.contains(answer));
                values << (none ? QVariant() : QVariant(answer));
                break;
            }
            if (!field.codes.isEmpty()) {
                const QString answer = Trim(columns.toString());
                // The codes are searched before the test for zeros, so a code "0" in a
                // letter-coded variable gets its place like the others: the third code is stored
                // as 3.
                const qsizetype code = field.codes.indexOf(answer);
                if (code >= 0)
                    values << QVariant(int(code + 1));
                else
                    values << (answer.isEmpty() || zeroAnswer(answer) ? QVariant() : stray(answer));
                break;
            }
            // A single variable with numeric codes is read in the same way as a subfield.
            [[fallthrough]];
        case u'X': {
            const QString answer = Trim(columns.toString());
            bool ok = false;
            // "03" is read as 3. A number too large for int fails like a letter does and is told
            // as stray.
            const int value = answer.toInt(&ok);
            // A spread subfield of zeros holds no answer; so does a single variable's 0, unless 0 is one of
            // its codes.
            if (!ok)
                values << (answer.isEmpty() ? QVariant() : stray(answer));
            else
                values << (value != 0 || (field.kind == u'S' && field.zeroIsCode) ? QVariant(value) : QVariant());
            break;
        }
        default:
            // Keeps the values in step with the fields for a kind that is not handled above.
            values << QVariant();
            break;
        }
    }
    return values;
}
