#include "exchange/import/xml_guard.h"

#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_support.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct XmlGuardText
{
    Q_DECLARE_TR_FUNCTIONS(XmlGuard)
};

// QXmlStreamReader refuses a reference that expands past this many characters; a longer length is counted
// as this, since the parser stops there itself.
constexpr qint64 ParserEntityLimit = 4096;

// Calls found for every reference "&name;" of text ("#65" for a character reference).
void eachReference(QStringView text, const std::function<void(QStringView)> &found)
{
    qsizetype at = 0;
    while ((at = text.indexOf(u'&', at)) >= 0) {
        const qsizetype end = text.indexOf(u';', at + 1);
        if (end < 0)
            return;
        const QStringView name = text.sliced(at + 1, end - at - 1);
        if (!name.isEmpty())
            found(name);
        at = end + 1;
    }
}

// A character reference or one of the five entities every document has: one character.
bool oneCharacter(QStringView name)
{
    return name.startsWith(u'#') || name == u"amp"_s || name == u"lt"_s || name == u"gt"_s || name == u"apos"_s
           || name == u"quot"_s;
}

// The longest beginning of a declaration a refusal names.
constexpr qsizetype NamedDeclarationLength = 40;

// One declaration of a document type's internal subset: "<!ATTLIST Code name CDATA 'x'>" has the keyword
// "ATTLIST", the name "Code" and itself as its text. Anything else the subset holds (a reference the parser
// left, stray text) comes with an empty keyword.
struct SubsetDeclaration
{
    QStringView keyword;
    QStringView name;
    QStringView text;
};

// Where the first of the characters in stops stands in dtd from at on, outside quoted literals; the end of
// dtd when none does.
qsizetype findOutsideQuotes(QStringView dtd, qsizetype at, QStringView stops)
{
    QChar quote;
    for (; at < dtd.size(); ++at) {
        const QChar c = dtd.at(at);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (stops.contains(c)) {
            return at;
        }
    }
    return dtd.size();
}

qsizetype skipSpace(QStringView text, qsizetype at)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

qsizetype skipWord(QStringView text, qsizetype at)
{
    while (at < text.size() && !text.at(at).isSpace() && text.at(at) != u'>' && text.at(at) != u'['
           && text.at(at) != u'"' && text.at(at) != u'\'')
        ++at;
    return at;
}

// Calls found for each declaration of the internal subset of dtd (the text of a DTD token, in which the
// parser has already put the replacement text of every parameter-entity reference), comments and
// processing instructions left out, until found returns false.
void eachSubsetDeclaration(QStringView dtd, const std::function<bool(const SubsetDeclaration &)> &found)
{
    // The subset opens at the first '[' outside the quoted identifiers of the external DTD.
    qsizetype at = dtd.indexOf(u"<!DOCTYPE");
    at = findOutsideQuotes(dtd, at < 0 ? 0 : at + 9, u"[>");
    if (at >= dtd.size() || dtd.at(at) == u'>')
        return;   // no internal subset
    ++at;
    while ((at = skipSpace(dtd, at)) < dtd.size() && dtd.at(at) != u']') {
        const QStringView rest = dtd.sliced(at);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = dtd.indexOf(u"-->", at + 4);
            at = end < 0 ? dtd.size() : end + 3;
        } else if (rest.startsWith(u"<?")) {
            const qsizetype end = dtd.indexOf(u"?>", at + 2);
            at = end < 0 ? dtd.size() : end + 2;
        } else if (rest.startsWith(u"<!")) {
            const qsizetype keywordEnd = skipWord(dtd, at + 2);
            const qsizetype nameStart = skipSpace(dtd, keywordEnd);
            const qsizetype end = std::min(findOutsideQuotes(dtd, at, u">") + 1, dtd.size());
            const SubsetDeclaration declaration{dtd.sliced(at + 2, keywordEnd - at - 2),
                                                dtd.sliced(nameStart, std::max(nameStart, skipWord(dtd, nameStart)) - nameStart),
                                                dtd.sliced(at, end - at)};
            if (!found(declaration))
                return;
            at = end;
        } else {
            qsizetype end = at + 1;
            while (end < dtd.size() && dtd.at(end) != u'<' && dtd.at(end) != u']')
                ++end;
            if (!found({QStringView(), QStringView(), dtd.sliced(at, end - at)}))
                return;
            at = end;
        }
    }
}

// How a refusal names a declaration: its keyword and name ("<!ATTLIST Code"), or the beginning of stray text.
QString namedDeclaration(const SubsetDeclaration &declaration)
{
    QString named;
    if (declaration.keyword.isEmpty()) {
        named = declaration.text.trimmed().toString();
    } else {
        named = u"<!"_s + declaration.keyword.toString();
        if (!declaration.name.isEmpty())
            named += u' ' + declaration.name.toString();
    }
    return named.size() > NamedDeclarationLength ? named.left(NamedDeclarationLength) + u"..."_s : named;
}

// The encoding an XML declaration at the start of head names ("<?xml version='1.0' encoding='x'?>"), and
// where the declaration ends; empty when there is none.
QByteArray declaredEncoding(const QByteArray &head, qsizetype *end)
{
    const qsizetype bom = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (!head.sliced(bom).startsWith("<?xml"))
        return {};
    const qsizetype close = head.indexOf("?>", bom);
    if (close < 0)
        return {};
    const QByteArray declaration = head.sliced(bom, close - bom);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    at = declaration.indexOf('=', at);
    while (at >= 0 && ++at < declaration.size() && QChar::isSpace(uchar(declaration.at(at)))) {
    }
    if (at < 0 || at >= declaration.size() || (declaration.at(at) != '"' && declaration.at(at) != '\''))
        return {};
    const qsizetype closing = declaration.indexOf(declaration.at(at), at + 1);
    *end = close + 2;
    return declaration.mid(at + 1, closing < 0 ? -1 : closing - at - 1).trimmed();
}

// The decoder QXmlStreamReader reads the bytes that start with head with: a byte-order mark or the pattern of
// "<" in UTF-16 or UTF-32, else the encoding the XML declaration names for what follows it (start receives
// where that is), else UTF-8.
QStringDecoder xmlDecoder(const QByteArray &head, qsizetype *start)
{
    *start = 0;
    const std::optional<QStringConverter::Encoding> detected = QStringConverter::encodingForData(head, u'<');
    if (detected && *detected != QStringConverter::Utf8)
        return QStringDecoder(*detected);
    qsizetype end = 0;
    const QByteArray name = declaredEncoding(head, &end);
    if (!name.isEmpty()) {
        QStringDecoder named(name.constData());
        if (named.isValid()) {
            *start = end;
            return named;
        }
    }
    return QStringDecoder(QStringConverter::Utf8);
}

bool isNameCharacter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u':'
           || c == u'-' || c == u'.' || c >= 0x80;
}

} // namespace

// ---- XmlRunGuard ----

XmlRunGuard::XmlRunGuard(QIODevice &source, qint64 maxRun) : m_source(source), m_maxRun(maxRun)
{
    setOpenMode(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

QString XmlRunGuard::message() const
{
    return XmlGuardText::tr("The file holds a text, tag or comment of more than %1 MB in one piece, more than the program reads "
                            "at once.")
        .arg(m_maxRun >> 20);
}

void XmlRunGuard::pass(char byte)
{
    const char c = byte;
    switch (m_state) {
    case State::Text:
        if (c == '<') {
            m_state = State::Open;
            m_run = 0;
        }
        break;
    case State::Open:
        if (c == '!') {
            m_state = State::Bang;
        } else if (c == '?') {
            m_state = State::Instruction;
            m_matched = 0;
        } else {
            m_state = State::Tag;
            m_quote = 0;
            pass(c);
        }
        break;
    case State::Bang:
        if (c == '-') {
            m_state = State::BangDash;
        } else if (c == '[') {
            m_state = State::CdataStart;
            m_matched = 1;
        } else {
            m_state = State::Declaration;
            m_quote = 0;
            m_brackets = 0;
            pass(c);
        }
        break;
    case State::BangDash:
        if (c == '-') {
            m_state = State::Comment;
            m_matched = 0;
        } else {
            m_state = State::Declaration;
            m_quote = 0;
            m_brackets = 0;
            pass(c);
        }
        break;
    case State::CdataStart: {
        static constexpr char start[] = "[CDATA[";
        if (c == start[m_matched]) {
            if (++m_matched == 7) {
                m_state = State::Cdata;
                m_matched = 0;
            }
        } else {
            m_state = State::Declaration;
            m_quote = 0;
            m_brackets = 1;
            pass(c);
        }
        break;
    }
    case State::Tag:
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
        } else if (c == '>') {
            m_state = State::Text;
            m_run = 0;
        }
        break;
    case State::Declaration:
        if (m_quote) {
            if (c == m_quote)
                m_quote = 0;
        } else if (c == '"' || c == '\'') {
            m_quote = c;
        } else if (c == '[') {
            ++m_brackets;
        } else if (c == ']') {
            m_brackets = std::max(0, m_brackets - 1);
        } else if (c == '>' && m_brackets == 0) {
            m_state = State::Text;
            m_run = 0;
        }
        break;
    case State::Comment:
    case State::Cdata: {
        const char mark = m_state == State::Comment ? '-' : ']';
        if (c == mark) {
            m_matched = std::min(m_matched + 1, 2);
        } else if (c == '>' && m_matched == 2) {
            m_state = State::Text;
            m_run = 0;
        } else {
            m_matched = 0;
        }
        break;
    }
    case State::Instruction:
        if (c == '>' && m_matched == 1) {
            m_state = State::Text;
            m_run = 0;
        } else {
            m_matched = c == '?' ? 1 : 0;
        }
        break;
    }
}

qint64 XmlRunGuard::readData(char *data, qint64 maxSize)
{
    if (m_exceeded)
        return 0;
    const qint64 read = m_source.read(data, maxSize);
    if (read <= 0)
        return read;
    for (qint64 i = 0; i < read; ++i) {
        pass(data[i]);
        if (++m_run > m_maxRun) {
            m_exceeded = true;
            return i;   // the parser gets the stretch's beginning, then the end of the file
        }
    }
    return read;
}

// ---- Internal entities and attribute defaults ----

bool DeclaresInternalEntity(const QXmlStreamReader &xml, QString *name)
{
    for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations()) {
        if (entity.systemId().isEmpty() && entity.publicId().isEmpty()) {
            if (name)
                *name = entity.name().toString();
            return true;
        }
    }
    return false;
}

bool DeclaresAttributeList(const QXmlStreamReader &xml, QString *declaration)
{
    if (xml.tokenType() != QXmlStreamReader::DTD)
        return false;
    bool declares = false;
    eachSubsetDeclaration(xml.text(), [&](const SubsetDeclaration &found) {
        if (found.keyword != u"ATTLIST"_s)
            return true;
        declares = true;
        if (declaration)
            *declaration = namedDeclaration(found);
        return false;
    });
    return declares;
}

QString InternalEntityMessage(const QString &name)
{
    return XmlGuardText::tr("The file declares its own entity \"%1\" in its document type. Files of this kind never hold one, "
                            "and the program does not read them.")
        .arg(name);
}

QString AttributeListMessage(const QString &declaration)
{
    return XmlGuardText::tr("The file declares default values for attributes (\"%1\") in its document type. Files of this "
                            "kind never hold them, and the program does not read them.")
        .arg(declaration);
}

bool RefuseInternalEntities(QXmlStreamReader &xml)
{
    QString name;
    if (xml.tokenType() != QXmlStreamReader::DTD || !DeclaresInternalEntity(xml, &name))
        return false;
    xml.raiseError(InternalEntityMessage(name));
    return true;
}

bool RefuseEntitiesAndDefaults(QXmlStreamReader &xml)
{
    if (RefuseInternalEntities(xml))
        return true;
    QString declaration;
    if (!DeclaresAttributeList(xml, &declaration))
        return false;
    xml.raiseError(AttributeListMessage(declaration));
    return true;
}

bool ReadToRootElement(QXmlStreamReader &xml, QStringList *notes, QIODevice *counted)
{
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (counted ? CheckEntityExpansion(xml, *counted, ExpansionBudget(counted->size()), DelimitedLimits().cellCharacters)
                        : RefuseEntitiesAndDefaults(xml))
                return false;
            if (notes)
                *notes << ExternalEntityNotes(xml);
        } else if (token == QXmlStreamReader::StartElement) {
            return true;
        }
    }
    return false;
}

QString InternalEntityRefusal(const QByteArray &data)
{
    // Only the refusals raise a custom error; any other fault of the prolog is the full reading's to tell.
    QByteArray bytes = data;   // shared, not copied
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (RefuseInternalEntities(xml)
                || CheckEntityExpansion(xml, device, ExpansionBudget(data.size()), DelimitedLimits().cellCharacters))
                return xml.errorString();
        } else if (token == QXmlStreamReader::StartElement) {
            break;
        }
    }
    return QString();
}

QString EntityOrDefaultsRefusal(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    if (!ReadToRootElement(xml) && xml.error() == QXmlStreamReader::CustomError)
        return xml.errorString();
    return QString();
}

QHash<QString, qint64> InternalEntityLengths(const QXmlStreamReader &xml)
{
    QHash<QString, QString> values;
    for (const QXmlStreamEntityDeclaration &entity : xml.entityDeclarations()) {
        if (entity.systemId().isEmpty() && entity.publicId().isEmpty() && !values.contains(entity.name().toString()))
            values.insert(entity.name().toString(), entity.value().toString());
    }
    QHash<QString, qint64> lengths;
    QSet<QString> open;
    const std::function<qint64(const QString &)> lengthOf = [&](const QString &name) -> qint64 {
        if (const auto known = lengths.constFind(name); known != lengths.constEnd())
            return known.value();
        const auto value = values.constFind(name);
        if (value == values.constEnd() || open.contains(name))
            return 0;   // an undeclared entity, or one that refers to itself (the parser refuses both)
        open.insert(name);
        qint64 length = value.value().size();
        eachReference(value.value(), [&](QStringView reference) {
            const qint64 inner = oneCharacter(reference) ? 1 : lengthOf(reference.toString());
            length += inner - reference.size() - 2;
        });
        open.remove(name);
        length = std::clamp<qint64>(length, 0, ParserEntityLimit);
        lengths.insert(name, length);
        return length;
    };
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        lengthOf(it.key());
    return lengths;
}

QHash<QString, qint64> AttributeDefaultLengths(const QXmlStreamReader &xml)
{
    QHash<QString, qint64> lengths;
    if (xml.tokenType() != QXmlStreamReader::DTD)
        return lengths;
    eachSubsetDeclaration(xml.text(), [&](const SubsetDeclaration &declaration) {
        if (declaration.keyword != u"ATTLIST"_s || declaration.name.isEmpty())
            return true;
        // In an attribute-list declaration, every quoted literal is a default value.
        qint64 length = 0;
        const QStringView text = declaration.text;
        for (qsizetype at = 0; at < text.size(); ++at) {
            const QChar quote = text.at(at);
            if (quote != u'"' && quote != u'\'')
                continue;
            qsizetype end = text.indexOf(quote, at + 1);
            if (end < 0)
                end = text.size();
            length += end - at - 1;
            at = end;
        }
        if (length > 0)
            lengths[declaration.name.toString()] += length;
        return true;
    });
    return lengths;
}

XmlEntityUse MeasureEntityUse(QIODevice &raw, const QHash<QString, qint64> &lengths, const QHash<QString, qint64> &defaults)
{
    XmlEntityUse use;
    qint64 run = 0;
    bool runHasDefaults = false;
    const auto add = [&](qint64 length, bool isDefault) {
        use.total += length;
        run += length;
        if (isDefault) {
            use.defaults += length;
            runHasDefaults = true;
        }
        if (run > use.largestRun) {
            use.largestRun = run;
            use.largestRunHasDefaults = runHasDefaults;
        }
    };
    enum class State { Text, Reference, TagName } state = State::Text;
    QString name;
    const auto endTagName = [&] {
        state = State::Text;
        if (!name.isEmpty()) {
            const qint64 length = defaults.value(name);
            if (length > 0)
                add(length, true);
        }
    };

    qsizetype start = 0;
    QStringDecoder decoder = xmlDecoder(raw.peek(4096), &start);
    if (start > 0)
        raw.skip(start);
    QByteArray chunk;
    while (!(chunk = raw.read(1 << 16)).isEmpty()) {
        const QString text = decoder.decode(chunk);
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (state == State::Reference) {
                if (c == u';') {
                    state = State::Text;
                    const qint64 length = lengths.value(name, -1);
                    if (length > 0)
                        add(length, false);
                    continue;
                }
                if (isNameCharacter(c) && name.size() < 1024) {
                    name += ch;
                    continue;
                }
                state = State::Text;
            } else if (state == State::TagName) {
                if (isNameCharacter(c) && name.size() < 1024) {
                    name += ch;
                    continue;
                }
                endTagName();
            }
            if (c == u'&') {
                state = State::Reference;
                name.clear();
            } else if (c == u'<') {
                state = State::TagName;
                name.clear();
                run = 0;
                runHasDefaults = false;
            }
        }
    }
    if (state == State::TagName)
        endTagName();
    return use;
}

bool CheckEntityExpansion(QXmlStreamReader &xml, QIODevice &device, qint64 budget, qint64 runLimit)
{
    if (xml.tokenType() != QXmlStreamReader::DTD)
        return false;
    const QHash<QString, qint64> lengths = InternalEntityLengths(xml);
    const QHash<QString, qint64> defaults = AttributeDefaultLengths(xml);
    if (lengths.isEmpty() && defaults.isEmpty())
        return false;
    const qint64 at = device.pos();
    if (device.isSequential() || !device.seek(0)) {
        QString declaration;
        (void)DeclaresAttributeList(xml, &declaration);   // only the name is wanted: no entity means a list
        xml.raiseError(lengths.isEmpty() ? AttributeListMessage(declaration) : InternalEntityMessage(lengths.cbegin().key()));
        return true;
    }
    const XmlEntityUse use = MeasureEntityUse(device, lengths, defaults);
    device.seek(at);
    if (use.total > budget) {
        const QString kilobytes = QString::number((device.size() + 1023) / 1024);
        if (use.defaults > use.total - use.defaults)
            xml.raiseError(XmlGuardText::tr("The default attribute values the file's document type declares add more than %1 MB "
                                            "of text to its elements, more than the program takes from a file of %2 KB.")
                               .arg(budget >> 20)
                               .arg(kilobytes));
        else
            xml.raiseError(XmlGuardText::tr("The entities the file declares expand to more than %1 MB of text, more than the "
                                            "program takes from a file of %2 KB.")
                               .arg(budget >> 20)
                               .arg(kilobytes));
        return true;
    }
    if (use.largestRun > runLimit) {
        if (use.largestRunHasDefaults)
            xml.raiseError(XmlGuardText::tr("The default attribute values the file's document type declares make one tag of "
                                            "more than %1 characters, more than the program reads from one cell.")
                               .arg(runLimit));
        else
            xml.raiseError(XmlGuardText::tr("The entities the file declares make one text or tag of more than %1 characters, "
                                            "more than the program reads from one cell.")
                               .arg(runLimit));
        return true;
    }
    return false;
}
