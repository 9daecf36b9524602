/*
 * Converts codebooks between the program's codebook lines and the XML of the REFI-QDA standard. On
 * the way out, the lines become a tree by their depth, and the tree is written as nested Code
 * elements. On the way in, ReadRefiCodes builds a tree of RefiCode from the XML, and AddRefiCodes
 * enters it into an ImportCodebook, which yields the lines. ReadRefiCodes works on a reader that
 * already stands on the Codes element, so it serves inside a larger document too. Both directions
 * hold a colour as one number with red in the lowest byte.
 */
#include "exchange/import/refi_qda_codebook.h"

#include "exchange/import/import_support.h"
#include "exchange/import/xml_guard.h"
#include "store/coding/codebook_edit.h"
#include "store/coding/import_codebook.h"
#include "store/folders.h"
#include "store/text/text_routines.h"
#include "store/text/utf8_files.h"

#include <QCoreApplication>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a tr() with the shared context "RefiQda", as they have no class of
// their own to translate under.
struct RefiQdaText
{
    Q_DECLARE_TR_FUNCTIONS(RefiQda)
};

// Gives -1 for a character that is no hexadecimal digit, which QdcColorValue takes as the sign to
// refuse the text.
int hexDigit(QChar ch)
{
    if (ch >= u'0' && ch <= u'9')
        return ch.unicode() - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch.unicode() - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch.unicode() - u'A' + 10;
    return -1;
}

// One item of the codebook lines on its way into the XML.
struct LineNode
{
    bool code = false;
    // The number of TABs and backslashes at the start of the line.
    int level = 0;
    QString name;
    QString description;
    // 255 is pure red, "#FF0000", since red is the lowest byte.
    WinColor colour = 255;
    std::vector<LineNode> children;
};

// Splits one line into its prefix and its TAB-separated fields. The backslash that marks a code
// counts towards the level: a line with a single backslash in front has level 1 and so falls under
// a category of level 0.
LineNode nodeOfLine(const QString &line)
{
    LineNode node;
    node.code = line.startsWith(u'\\');
    qsizetype prefix = 0;
    while (prefix < line.size() && (line.at(prefix) == u'\t' || line.at(prefix) == u'\\'))
        ++prefix;
    node.level = int(prefix);
    const QStringList fields = line.mid(prefix).split(u'\t');
    node.name = ReplaceRefusedNameChars(Trim(fields.value(0)), true);
    // The colour is the fifth field of a code and the fourth of a category. value() gives an empty
    // text where a line has fewer fields, which then fails as a number and leads to the default
    // red.
    const QString colour = fields.value(node.code ? 4 : 3);
    bool ok = false;
    const qlonglong value = colour.trimmed().toLongLong(&ok);
    node.colour = ok && value >= 0 && value <= 0xFFFFFF ? WinColor(value) : WinColor(255);
    // A code line's description is its second field; a category line's its third, after its state
    // (the project's lines; the library's category lines hold name and state alone).
    const QString description = fields.value(node.code ? 1 : 2);
    if (!description.isEmpty()) {
        node.description = DecodeBreaksAndTabs(description);
        // XML reads every line end as a line feed; the file writes CR LF at every one.
        node.description.replace(u"\r\n"_s, u"\n"_s);
        // This must follow the replacement of the pairs; done first, it would turn each CR LF into
        // two line feeds.
        node.description.replace(u'\r', u'\n');
    }
    return node;
}

// Categories and codes both become Code elements and differ in isCodable alone; codes counts both.
// The attributes have to be written before the description and the children, because the first
// content closes the start tag.
void writeNode(QXmlStreamWriter &writer, const LineNode &node, int &codes)
{
    writer.writeStartElement(u"Code"_s);
    // A fresh identifier is made at each writing, so two exports of the same codebook do not share
    // any.
    writer.writeAttribute(u"guid"_s, QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
    writer.writeAttribute(u"name"_s, node.name);
    writer.writeAttribute(u"isCodable"_s, node.code ? u"true"_s : u"false"_s);
    writer.writeAttribute(u"color"_s, QdcColorText(node.colour));
    if (!node.description.isEmpty())
        writer.writeTextElement(u"Description"_s, node.description);
    ++codes;
    for (const LineNode &child : node.children)
        writeNode(writer, child, codes);
    writer.writeEndElement();
}

// The codes added so far, told to the step every so many.
struct CodeWalk
{
    // Held by reference, so the function must outlive the walk. An empty function means that
    // nothing is reported and the walk runs to its end.
    const std::function<bool(qint64)> &step;
    qint64 done = 0;
    // Once set, every pending addCode call returns at once, which unwinds the recursion.
    bool stopped = false;
};

constexpr qint64 CodesPerStep = 256;

// Enters one code and its children below the category parent. A codable code without children
// becomes a code; anything else becomes a category. A codable code with children needs both:
// "Trust" with the child "Peers" becomes the category "Trust", holding the codes "_Trust" and
// "Peers".
void addCode(const RefiCode &code, int parent, ImportCodebook &codebook, QHash<QString, QString> *codeNames, CodeWalk &walk)
{
    if (walk.stopped)
        return;
    // The step hears of the count at 256, 512 and so on, not at the end. The check comes before
    // the adding, so when the step refuses at 256 that code is not entered.
    if (walk.step && ++walk.done % CodesPerStep == 0 && !walk.step(walk.done)) {
        walk.stopped = true;
        return;
    }
    bool hasColour = false;
    const WinColor colour = QdcColorValue(code.colour, &hasColour);
    // Without a readable colour none is passed on, since the 255 that QdcColorValue returns then
    // would pass for a real red.
    const std::optional<WinColor> own = hasColour ? std::optional<WinColor>(colour) : std::nullopt;
    QString codingTarget;
    if (code.codable && code.children.isEmpty()) {
        // The name is asked back from the codebook, so that codeNames holds the one the codebook
        // knows the code by.
        codingTarget = codebook.nameOf(codebook.addCode(code.name, parent, code.description, own));
    } else {
        const int category = codebook.addCategory(code.name, parent, code.description, own);
        if (code.codable)
            codingTarget = codebook.nameOf(codebook.addCode(u'_' + Trim(code.name), category, code.description, own));
        for (const RefiCode &child : code.children)
            addCode(child, category, codebook, codeNames, walk);
    }
    // Only codes that can carry codings are entered, a category standing for its "_" code. When
    // two codes share an identifier the first one keeps it.
    if (codeNames && !codingTarget.isEmpty() && !code.guid.isEmpty() && !codeNames->contains(code.guid))
        codeNames->insert(code.guid, codingTarget);
}

} // namespace

// Element and attribute names are matched without regard to case, so "codebook" and "CodeBook" are
// the same here.
bool RefiNamed(QStringView name, QStringView wanted)
{
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

// Gives the first attribute that matches, and an empty text when there is none; the caller cannot
// tell a missing attribute from an empty one.
QString RefiAttribute(const QXmlStreamAttributes &attributes, QStringView wanted)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (RefiNamed(attribute.name(), wanted))
            return attribute.value().toString();
    }
    return {};
}

// Writes the lowest byte first, as the number holds red there: 255 gives "#FF0000" and 0xFF0000
// gives "#0000FF". Each channel is padded to two digits.
QString QdcColorText(WinColor colour)
{
    const auto two = [](unsigned value) { return QString::number(value & 0xFF, 16).rightJustified(2, u'0').toUpper(); };
    return u'#' + two(colour) + two(colour >> 8) + two(colour >> 16);
}

// Reads "#RRGGBB" and the short "#RGB". A text in neither form gives 255 with ok false, so only ok
// tells a refused text from a real red.
WinColor QdcColorValue(const QString &text, bool *ok)
{
    const QString value = text.trimmed();
    if (ok)
        *ok = false;
    if (!value.startsWith(u'#') || (value.size() != 7 && value.size() != 4))
        return 255;
    int channels[3] = {0, 0, 0};
    const bool shortForm = value.size() == 4;
    for (int c = 0; c < 3; ++c) {
        // In the short form one digit serves as both halves: "#F80" gives FF, 88 and 00, thus
        // 0x0088FF. In the long form channel 1 is read from positions 3 and 4.
        const int high = hexDigit(value.at(shortForm ? 1 + c : 1 + 2 * c));
        const int low = hexDigit(value.at(shortForm ? 1 + c : 2 + 2 * c));
        if (high < 0 || low < 0)
            return 255;
        channels[c] = high * 16 + low;
    }
    if (ok)
        *ok = true;
    return WinColor(channels[0]) | (WinColor(channels[1]) << 8) | (WinColor(channels[2]) << 16);
}

QByteArray CodebookLinesToQdc(const QStringList &lines, int *codeCount)
{
    std::vector<LineNode> top;
    // The open items from the top down: a line goes under the nearest item shallower than itself.
    std::vector<LineNode *> open;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        LineNode node = nodeOfLine(line);
        // Closes the items that are as deep as the new one or deeper. With the levels 0, 1, 2, 1
        // the last line closes the 2 and the first 1 and becomes the second child of the 0.
        while (!open.empty() && open.back()->level >= node.level)
            open.pop_back();
        std::vector<LineNode> &siblings = open.empty() ? top : open.back()->children;
        // The push may move the earlier siblings in memory, but none of them is still open after
        // the loop above.
        siblings.push_back(std::move(node));
        // Appending moved no open item: only the deepest open item's children grow.
        open.push_back(&siblings.back());
    }

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);   // one TAB per level
    writer.writeStartDocument(u"1.0"_s);
    writer.writeStartElement(u"CodeBook"_s);
    writer.writeDefaultNamespace(u"urn:QDA-XML:codebook:1.0"_s);
    writer.writeNamespace(u"http://www.w3.org/2001/XMLSchema-instance"_s, u"xsi"_s);
    writer.writeAttribute(u"http://www.w3.org/2001/XMLSchema-instance"_s, u"schemaLocation"_s,
                          u"urn:QDA-XML:codebook:1.0 Codebook.xsd"_s);
    writer.writeAttribute(u"origin"_s, u"Tessera "_s + VersionText(false));
    writer.writeStartElement(u"Codes"_s);
    int codes = 0;
    for (const LineNode &node : top)
        writeNode(writer, node, codes);
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    if (codeCount)
        *codeCount = codes;
    // Descriptions were brought to bare line feeds in nodeOfLine, so this does not double the CR
    // of their line breaks.
    xml.replace("\n", "\r\n");
    return xml;
}

bool WriteQdcCodebook(const QStringList &lines, const QString &fileName, QString *error)
{
    int codes = 0;
    const QByteArray xml = CodebookLinesToQdc(lines, &codes);
    // The count includes categories, so zero means that the lines held no item at all. The check
    // stands before the writing, and an existing file is left as it was.
    if (codes == 0) {
        if (error)
            *error = RefiQdaText::tr("The codebook holds no code.");
        return false;
    }
    return WriteFileAtomically(fileName, xml, error);
}

// Expects the reader on the start of the element that holds the codes and returns at its end. It
// keeps lists one entry longer than open: the last list takes the next Code, and each Code adds an
// entry to both until its end tag removes them.
bool ReadRefiCodes(QXmlStreamReader &reader, QList<RefiCode> &codes)
{
    // The lists the next Code goes into, and the codes they belong to: only the deepest list grows while
    // its code is open, so the pointers above it stay valid.
    std::vector<QList<RefiCode> *> lists{&codes};
    std::vector<RefiCode *> open;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (RefiNamed(reader.name(), u"Code")) {
                // The limit also bounds the recursion of addCode and CountRefiCodes, which go one
                // call deeper per level. The error is raised on the reader, so the caller finds it
                // where it finds faults of the XML itself.
                if (int(open.size()) >= MaxRefiCodeDepth) {
                    reader.raiseError(RefiQdaText::tr("The codes are nested more than %n levels deep.", nullptr, MaxRefiCodeDepth));
                    return false;
                }
                const QXmlStreamAttributes attributes = reader.attributes();
                RefiCode code;
                code.guid = RefiAttribute(attributes, u"guid").trimmed();
                code.name = RefiAttribute(attributes, u"name");
                const QString codable = RefiAttribute(attributes, u"isCodable").trimmed();
                code.codable = codable == u"true"_s || codable == u"1"_s;
                code.colour = RefiAttribute(attributes, u"color");
                lists.back()->append(std::move(code));
                open.push_back(&lists.back()->last());
                lists.push_back(&open.back()->children);
            } else if (!open.empty() && RefiNamed(reader.name(), u"Description")) {
                // Reads up to and including the end tag, so that tag does not reach the branch
                // below and close the code. Of several descriptions the last one stays.
                open.back()->description = reader.readElementText(QXmlStreamReader::SkipChildElements);
            } else {
                // Skipping also consumes the end tag. Each end seen below therefore belongs to a
                // Code or to the list as a whole.
                reader.skipCurrentElement();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (open.empty())
                return !reader.hasError();   // the end of Codes
            open.pop_back();
            lists.pop_back();
        }
    }
    return !reader.hasError();
}

// Finds the first Codes element and reads it; what follows it in the file is not looked at. On
// failure codes is emptied, so a half-read tree does not reach the caller.
bool ReadQdcCodebook(const QByteArray &xml, QList<RefiCode> &codes, QString *error)
{
    codes.clear();
    QXmlStreamReader reader(xml);
    const auto fail = [&](const QString &why) {
        codes.clear();
        if (error)
            *error = why;
        return false;
    };
    const auto readError = [&] { return fail(NotWellFormedXml(reader)); };
    if (!ReadToRootElement(reader))
        return reader.hasError() ? readError() : fail(RefiQdaText::tr("The file holds no XML element."));
    // The root's children, and those of its CodeBook child.
    int codeBookDepth = 0;
    // Codes may stand directly under the root or within a CodeBook child of it.
    // readNextStartElement gives false at an end tag, and with codeBookDepth at 1 that is the end
    // of the child, so the search goes on among the root's other children.
    while (reader.readNextStartElement() || codeBookDepth > 0) {
        if (reader.tokenType() != QXmlStreamReader::StartElement) {
            if (reader.hasError())
                return readError();
            codeBookDepth = 0;   // the CodeBook child ended
            continue;
        }
        if (RefiNamed(reader.name(), u"Codes")) {
            if (!ReadRefiCodes(reader, codes))
                return readError();
            return true;
        }
        // Only a CodeBook directly under the root is entered; every other element is skipped with
        // all it holds.
        if (codeBookDepth == 0 && RefiNamed(reader.name(), u"CodeBook"))
            codeBookDepth = 1;
        else
            reader.skipCurrentElement();
    }
    if (reader.hasError())
        return readError();
    return fail(RefiQdaText::tr("The file holds no codebook (no Codes element)."));
}

// Counts the codes at every depth, codable or not: one code with two children gives 3.
qint64 CountRefiCodes(const QList<RefiCode> &codes)
{
    qint64 count = 0;
    for (const RefiCode &code : codes)
        count += 1 + CountRefiCodes(code.children);
    return count;
}

// Puts the whole tree under one new top category. When the step stops the walk the result is
// false, and the codes entered until then remain in the codebook.
bool AddRefiCodes(const QList<RefiCode> &codes, ImportCodebook &codebook, QHash<QString, QString> *codeNames,
                  const std::function<bool(qint64)> &step)
{
    const int top = codebook.addCategory(RefiQdaText::tr("Codebook"));
    CodeWalk walk{step};
    for (const RefiCode &code : codes)
        addCode(code, top, codebook, codeNames, walk);
    return !walk.stopped;
}

bool ImportQdcCodebook(const QString &fileName, QStringList &lines, QString *error)
{
    lines.clear();
    QByteArray xml;
    QList<RefiCode> codes;
    // The file is parsed only when it could be read, so error comes from the part that failed.
    // lines was emptied above and stays empty then.
    if (!ReadOutsideFile(fileName, xml, error) || !ReadQdcCodebook(xml, codes, error))
        return false;
    ImportCodebook codebook(false, ImportHueStep::AfterEachCode);
    codebook.setCreationStamps(false);   // a REFI-QDA code says nothing of when it was made
    (void)AddRefiCodes(codes, codebook);   // without a step it never stops
    lines = codebook.codebookLines();
    return true;
}
