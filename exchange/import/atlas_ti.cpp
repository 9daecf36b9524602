/*
 * Streams once through an XML export and sorts what it finds into an AtlasExport. Both
 * ReadAtlasExport overloads end in ExportReader::read, which passes each opening tag to start and
 * each closing tag to end. The two share the open block, the open entry or quotation and the text
 * being captured. Codes, memos and quotations are appended when their element closes, since their
 * text comes from a child element; users, sources and links come from attributes alone and are
 * appended at once.
 */
#include "exchange/import/atlas_ti.h"

#include "exchange/import/delimited_reader.h"
#include "exchange/import/import_support.h"
#include "exchange/import/xml_guard.h"
#include "platform/rtl/rtl.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions below a tr() with the context "Atlas", as they belong to no QObject.
struct AtlasText
{
    Q_DECLARE_TR_FUNCTIONS(Atlas)
};

// How many characters of a quotation's text are kept for finding its end.
constexpr int LastCharacterCount = 16;

// The top-level blocks of an export; each is read the first time it comes.
enum class Block { None, CoAuthors, DataSources, Codes, Memos, Quotations, Codings, Memoings };

// Nesting is followed by depth: the root is at 1, its children at 2. The block, item and capture
// depths hold where their element opened, so a closing tag at the same depth ends that very
// element, and a nested one of the same name cannot end it early.
class ExportReader
{
public:
    ExportReader(QXmlStreamReader &xml, AtlasExport &data, QIODevice &device) : m_xml(xml), m_data(data), m_device(device) {}

    void read()
    {
        // atEnd() is also true after a parse error, so the loop just ends then and the caller has
        // to ask hasError().
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                // The entities the file declares are counted before they expand.
                if (CheckEntityExpansion(m_xml, m_device, ExpansionBudget(m_device.size()), DelimitedLimits().cellCharacters))
                    return;
                break;
            case QXmlStreamReader::StartElement:
                // Raised before start() and lowered after end(), so both see the same depth for
                // one element.
                ++m_depth;
                start();
                break;
            case QXmlStreamReader::Characters:
                // Text can arrive in several pieces, for instance around child elements, so it is
                // appended.
                if (m_capture)
                    m_captured += m_xml.text();
                break;
            case QXmlStreamReader::EndElement:
                end();
                --m_depth;
                break;
            default:
                break;
            }
        }
    }

private:
    QString attribute(const QString &name) const { return m_xml.attributes().value(name).toString(); }

    // Enters a block unless it was read before or another is open.
    bool enter(Block block)
    {
        // A second block of the same kind opens nothing; its children then find no open block and
        // add no entries.
        if (m_block != Block::None || m_done.contains(int(block)))
            return false;
        m_block = block;
        m_blockDepth = m_depth;
        return true;
    }

    void start()
    {
        const QStringView name = m_xml.name();
        if (name == u"content")
            m_data.hasContent = true;
        if (m_capture)
            return;
        // Holds until the next primDoc and is copied into each quotation as it opens, so it must
        // come before the quotations it owns.
        if (name == u"primDoc")
            m_document = attribute(u"loc"_s);
        if (m_block == Block::None) {
            if (name == u"coAuthors")
                enter(Block::CoAuthors);
            else if (name == u"dataSources")
                enter(Block::DataSources);
            else if (name == u"codes")
                enter(Block::Codes);
            else if (name == u"memos")
                enter(Block::Memos);
            else if (name == u"codings")
                enter(Block::Codings);
            else if (name == u"memoings")
                enter(Block::Memoings);
            else if (name == u"quotations") {
                // Every document has its block of quotations.
                m_block = Block::Quotations;
                m_blockDepth = m_depth;
            }
            return;
        }
        const QXmlStreamAttributes attributes = m_xml.attributes();
        switch (m_block) {
        case Block::CoAuthors:
            if (attributes.hasAttribute(u"name"_s))
                m_data.users.append(attribute(u"name"_s));
            break;
        case Block::DataSources:
            // The position in the list is the source's number, so a loc that is present but empty
            // still takes its place.
            if (attributes.hasAttribute(u"loc"_s))
                m_data.sources.append(attribute(u"loc"_s));
            break;
        case Block::Codes:
        case Block::Memos:
            if (!m_entry && name == (m_block == Block::Codes ? u"code" : u"memo")) {
                m_entry = AtlasEntry{attribute(u"name"_s), attribute(u"id"_s), attribute(u"au"_s), attribute(u"cDate"_s),
                                     attribute(u"mDate"_s), QString()};
                m_itemDepth = m_depth;
            } else if (m_entry && name == u"comment" && m_depth == m_itemDepth + 1) {
                // Only a direct child counts: for a code at depth 3, a comment at depth 4 but not
                // at 5.
                beginCapture(false);
            }
            break;
        case Block::Quotations:
            if (!m_quotation && name == u"q") {
                // The length stays -1 when no content element follows; an empty one makes it 0.
                m_quotation = AtlasQuotation{attribute(u"id"_s), attribute(u"name"_s), attribute(u"au"_s),
                                             attribute(u"cDate"_s), attribute(u"loc"_s), m_document, -1, QString()};
                m_itemDepth = m_depth;
            } else if (m_quotation && name == u"content" && m_depth == m_itemDepth + 1) {
                beginCapture(true);
            }
            break;
        case Block::Codings:
        case Block::Memoings:
            if (attributes.hasAttribute(u"qRef"_s) && attributes.hasAttribute(u"obj"_s))
                m_data.links.append({attribute(u"qRef"_s), attribute(u"obj"_s)});
            break;
        case Block::None:
            break;
        }
    }

    void end()
    {
        if (m_capture) {
            if (m_paragraphs && m_xml.name() == u"p")
                m_captured += u' ';   // a paragraph's end reads as a blank
            if (m_depth == m_captureDepth)
                endCapture();
            // Keeps closing tags within the capture, and the captured element's own, from the item
            // and block tests below.
            return;
        }
        if (m_entry && m_depth == m_itemDepth) {
            // The block closes after its items, so m_block still tells which list the entry
            // belongs to.
            if (!m_entry->name.isEmpty())
                (m_block == Block::Codes ? m_data.codes : m_data.memos).append(*m_entry);
            m_entry.reset();
        } else if (m_quotation && m_depth == m_itemDepth) {
            m_data.quotations.append(*m_quotation);
            m_quotation.reset();
        } else if (m_block != Block::None && m_depth == m_blockDepth) {
            if (m_block != Block::Quotations)
                m_done.insert(int(m_block));
            m_block = Block::None;
        }
    }

    void beginCapture(bool paragraphs)
    {
        m_capture = true;
        m_paragraphs = paragraphs;
        m_captureDepth = m_depth;
        m_captured.clear();
    }

    void endCapture()
    {
        m_capture = false;
        if (m_entry) {
            // A comment keeps its line breaks; only quotation text is reduced to one line.
            m_entry->comment = m_captured;
            return;
        }
        if (!m_quotation)
            return;
        // The text as one line: line ends go, paragraphs end with a blank.
        QString text = m_captured;
        // Line ends are removed, not replaced: "one" and "two" on separate lines become "onetwo",
        // 6 characters.
        text.remove(u'\r');
        text.remove(u'\n');
        text = Trim(text);
        m_quotation->contentLength = int(text.size());
        m_quotation->lastCharacters = text.right(LastCharacterCount);
    }

    QXmlStreamReader &m_xml;
    AtlasExport &m_data;
    QIODevice &m_device;
    int m_depth = 0;
    Block m_block = Block::None;
    int m_blockDepth = 0;
    QSet<int> m_done;
    QString m_document;
    std::optional<AtlasEntry> m_entry;
    std::optional<AtlasQuotation> m_quotation;
    // Serves both m_entry and m_quotation, which are never open together, as they belong to
    // different blocks.
    int m_itemDepth = 0;
    bool m_capture = false;
    bool m_paragraphs = false;
    int m_captureDepth = 0;
    QString m_captured;
};

} // namespace

bool ReadAtlasExport(QIODevice *device, AtlasExport &data, QString *error)
{
    data = AtlasExport();
    QXmlStreamReader xml(device);
    ExportReader(xml, data, *device).read();
    if (xml.hasError()) {
        if (error)
            *error = AtlasText::tr("The XML file cannot be read: %1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
        // Drops the items gathered before the error, so a failure never leaves a partial result.
        data = AtlasExport();
        return false;
    }
    return true;
}

bool ReadAtlasExport(const QByteArray &xml, AtlasExport &data, QString *error)
{
    QBuffer buffer;
    // The bytes are set before open(), because QBuffer does not accept setData() while it is open.
    buffer.setData(xml);
    buffer.open(QIODevice::ReadOnly);
    return ReadAtlasExport(&buffer, data, error);
}

