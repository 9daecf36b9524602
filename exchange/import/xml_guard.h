#pragma once

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

class QXmlStreamReader;

// What keeps an outside XML file from taking far more memory than its size: QXmlStreamReader holds each
// text, tag or comment whole, expands a document's internal entities without a total bound (it only
// refuses one reference that expands past 4,096 characters), and gives every element that omits an
// attribute the default value its document type declares for it (<!ATTLIST>), however long, however many
// elements.
//
// - Formats whose writers never declare an entity or attribute defaults (.xlsx, .pptx, .ods, .qdpx, .qdc,
//   .sss, the program's own XML projects) refuse a document type that declares either: RefuseEntitiesAndDefaults,
//   called on the reader's DTD token. A document type that names an external DTD, or declares an external
//   entity (which is never read), still reads.
// - Where a document type may declare more (the XML data import, Transana and ATLAS.ti exports, Transcriber
//   transcripts, the XML parts of an EPUB book), what its internal entities expand to and the default
//   attribute values its elements receive are counted together, before the document is read, against a
//   budget tied to the file's size (CheckEntityExpansion).
// - A member of a package inflates to far more than the package's size: XmlRunGuard reads it for the parser
//   and refuses a stretch without markup (one text, one tag, one comment) longer than a bound.

// The longest stretch XmlRunGuard passes: four times the longest cell the delimited import reads.
inline constexpr qint64 MaxXmlRunBytes = qint64(64) << 20;

// Reads a device for QXmlStreamReader and counts the bytes of the stretch the parser is in: a text between
// tags, a tag with its attributes, a comment, a CDATA section, a processing instruction or the document
// type. A stretch longer than the bound ends the reading there (the parser then reports a premature end,
// and exceeded() says why).
class XmlRunGuard : public QIODevice
{
public:
    explicit XmlRunGuard(QIODevice &source, qint64 maxRun = MaxXmlRunBytes);

    bool isSequential() const override { return true; }
    bool exceeded() const { return m_exceeded; }
    // The sentence naming what was too large ("... more than 64 MB in one piece ...").
    QString message() const;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    enum class State { Text, Open, Bang, BangDash, CdataStart, Tag, Declaration, Comment, Cdata, Instruction };
    void pass(char c);

    QIODevice &m_source;
    qint64 m_maxRun;
    qint64 m_run = 0;
    bool m_exceeded = false;
    State m_state = State::Text;
    char m_quote = 0;
    int m_matched = 0;    // CdataStart: the characters of "[CDATA[" met; Comment, Cdata, Instruction: the
                          // characters of the ending met
    int m_brackets = 0;   // Declaration: the open "[" of a document type's internal subset
};

// Whether the document type the reader stands on (its DTD token) declares an internal entity (one with a
// replacement text rather than a system identifier).
bool DeclaresInternalEntity(const QXmlStreamReader &xml, QString *name = nullptr);
// Whether the document type the reader stands on declares attribute defaults (an attribute-list declaration,
// "<!ATTLIST ...>"); declaration receives the beginning of the first ("<!ATTLIST Code").
bool DeclaresAttributeList(const QXmlStreamReader &xml, QString *declaration = nullptr);
// On the reader's DTD token: a document type that declares an internal entity ends the reading with an error
// that names it (QXmlStreamReader::raiseError). True when it did so.
bool RefuseInternalEntities(QXmlStreamReader &xml);
// On the reader's DTD token: a document type that declares an internal entity or attribute defaults ends the
// reading with an error naming the first (InternalEntityMessage, AttributeListMessage). For the formats whose
// writers never declare either. True when it did so.
bool RefuseEntitiesAndDefaults(QXmlStreamReader &xml);
// Reads up to the document's first element, as QXmlStreamReader::readNextStartElement does, refusing a
// document type that declares an internal entity or attribute defaults (RefuseEntitiesAndDefaults) and adding a note for each external
// entity to notes (ExternalEntityNotes, import_support.h). With counted (the device the reader reads), the
// internal entities and attribute defaults are counted in it instead (CheckEntityExpansion, within
// ExpansionBudget of its size and a cell's length). True when the reader stands on the first element.
bool ReadToRootElement(QXmlStreamReader &xml, QStringList *notes = nullptr, QIODevice *counted = nullptr);
// The errors RefuseEntitiesAndDefaults raises.
QString InternalEntityMessage(const QString &name);
QString AttributeListMessage(const QString &declaration);
// For a document held whole in memory, whose document type may declare attribute defaults but never an
// entity: InternalEntityMessage when it declares an internal entity, the sentence of CheckEntityExpansion
// when its attribute defaults add more than ExpansionBudget of its size, else an empty text.
QString InternalEntityRefusal(const QByteArray &data);
// For a document held whole in memory of a format whose writers never declare an entity or attribute
// defaults: the sentence of RefuseEntitiesAndDefaults, else an empty text. Only the prolog is read.
QString EntityOrDefaultsRefusal(const QByteArray &data);

// The characters each internal entity of the document type the reader stands on expands to, its references to
// other entities expanded (at most QXmlStreamReader's limit: a longer one the parser refuses itself).
QHash<QString, qint64> InternalEntityLengths(const QXmlStreamReader &xml);
// The characters of the default attribute values the document type the reader stands on gives an element that
// omits those attributes, by the element's qualified name: every default its <!ATTLIST> declarations name for
// it (the parser applies the first of each attribute only), entities already expanded.
QHash<QString, qint64> AttributeDefaultLengths(const QXmlStreamReader &xml);

// What the references to the internal entities of a document and the attribute defaults of its elements add
// when the parser reads it: over the whole file (defaults: the part of it that the attribute defaults add),
// and within the longest stretch between two "<" (one text, or one tag with its attributes). Read from the
// raw file, decoded as the parser decodes it (a byte-order mark, the pattern of "<" in UTF-16 or UTF-32,
// else the encoding the XML declaration names, else UTF-8); references and tags inside comments and CDATA
// sections are counted too.
struct XmlEntityUse
{
    qint64 total = 0;
    qint64 defaults = 0;
    qint64 largestRun = 0;
    bool largestRunHasDefaults = false;   // the longest stretch is a tag that attribute defaults lengthen
};
XmlEntityUse MeasureEntityUse(QIODevice &raw, const QHash<QString, qint64> &lengths,
                              const QHash<QString, qint64> &defaults = {});

// On the reader's DTD token: when the document type declares internal entities or attribute defaults,
// measures their use in the device the reader reads (read again from its start, then put back where it was)
// and ends the reading with an error when they add more than budget characters in all, or more than runLimit
// in one text or tag. A device that cannot be read again is refused when it declares either. True when it
// ended the reading.
bool CheckEntityExpansion(QXmlStreamReader &xml, QIODevice &device, qint64 budget, qint64 runLimit);
