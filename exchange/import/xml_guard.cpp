#include "exchange/import/xml_guard.h"

#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_support.h"

#include <QCoreApplication>
#include <QSet>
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

bool isNameByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':'
           || c == '-' || c == '.' || c >= 0x80;
}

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

// ---- Internal entities ----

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

QString InternalEntityMessage(const QString &name)
{
    return XmlGuardText::tr("The file declares its own entity \"%1\" in its document type. Files of this kind never hold one, "
                            "and the program does not read them.")
        .arg(name);
}

QString InternalEntityRefusal(const QByteArray &data)
{
    // Only the refusal raises a custom error; any other fault of the prolog is the full reading's to tell.
    QXmlStreamReader xml(data);
    if (!ReadToRootElement(xml) && xml.error() == QXmlStreamReader::CustomError)
        return xml.errorString();
    return QString();
}

bool RefuseInternalEntities(QXmlStreamReader &xml)
{
    QString name;
    if (xml.tokenType() != QXmlStreamReader::DTD || !DeclaresInternalEntity(xml, &name))
        return false;
    xml.raiseError(InternalEntityMessage(name));
    return true;
}

bool ReadToRootElement(QXmlStreamReader &xml, QStringList *notes, QIODevice *counted)
{
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (counted ? CheckEntityExpansion(xml, *counted, ExpansionBudget(counted->size()), DelimitedLimits().cellCharacters)
                        : RefuseInternalEntities(xml))
                return false;
            if (notes)
                *notes << ExternalEntityNotes(xml);
        } else if (token == QXmlStreamReader::StartElement) {
            return true;
        }
    }
    return false;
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

XmlEntityUse MeasureEntityUse(QIODevice &raw, const QHash<QString, qint64> &lengths)
{
    XmlEntityUse use;
    qint64 run = 0;
    QByteArray name;
    bool inReference = false;
    QByteArray chunk;
    while (!(chunk = raw.read(1 << 16)).isEmpty()) {
        for (const char byte : std::as_const(chunk)) {
            const unsigned char c = static_cast<unsigned char>(byte);
            if (inReference) {
                if (c == ';') {
                    inReference = false;
                    const qint64 length = lengths.value(QString::fromUtf8(name), -1);
                    if (length > 0) {
                        use.total += length;
                        run += length;
                        use.largestRun = std::max(use.largestRun, run);
                    }
                    continue;
                }
                if (isNameByte(c) && name.size() < 1024) {
                    name += char(c);
                    continue;
                }
                inReference = false;
            }
            if (c == '&') {
                inReference = true;
                name.clear();
            } else if (c == '<') {
                run = 0;
            }
        }
    }
    return use;
}

bool CheckEntityExpansion(QXmlStreamReader &xml, QIODevice &device, qint64 budget, qint64 runLimit)
{
    if (xml.tokenType() != QXmlStreamReader::DTD)
        return false;
    const QHash<QString, qint64> lengths = InternalEntityLengths(xml);
    if (lengths.isEmpty())
        return false;
    const qint64 at = device.pos();
    if (device.isSequential() || !device.seek(0)) {
        xml.raiseError(InternalEntityMessage(lengths.cbegin().key()));
        return true;
    }
    const XmlEntityUse use = MeasureEntityUse(device, lengths);
    device.seek(at);
    if (use.total > budget) {
        xml.raiseError(XmlGuardText::tr("The entities the file declares expand to more than %1 MB of text, more than the program "
                                        "takes from a file of %2 KB.")
                           .arg(budget >> 20)
                           .arg((device.size() + 1023) / 1024));
        return true;
    }
    if (use.largestRun > runLimit) {
        xml.raiseError(XmlGuardText::tr("The entities the file declares make one text or tag of more than %1 characters, more than "
                                        "the program reads from one cell.")
                           .arg(runLimit));
        return true;
    }
    return false;
}
