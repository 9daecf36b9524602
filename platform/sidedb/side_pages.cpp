/*
 * Walks a table b-tree of an SQLite file page by page, without SQLite, and collects the row ids of
 * the leaf pages it can read. The constructor checks the file header and sets the page geometry
 * that later bounds checks rest on. The walk keeps a stack of page numbers: an interior page adds
 * its children, a leaf page adds row ids, and a page that fails a check is counted and passed
 * over. The result is sorted at the end, as pages are not visited in key order.
 */
#include "platform/sidedb/side_pages.h"

#include <QFile>
#include <QSet>

#include <algorithm>

namespace {

constexpr char interiorTablePage = 0x05;
constexpr char leafTablePage = 0x0D;

// Does no bounds check, so callers prove the range first; size may be at most 4. Bytes 10 00 (hex)
// give 4096.
quint32 bigEndian(const QByteArray &bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

// Reads a varint of the file format at *at (at most 9 bytes, none past end); false when it runs past.
bool readVarint(const QByteArray &page, qsizetype end, qsizetype *at, quint64 *value)
{
    quint64 result = 0;
    for (int i = 0; i < 9; ++i) {
        if (*at >= end)
            return false;
        const quint8 byte = quint8(page.at((*at)++));
        // Eight bytes of 7 bits give 56; the ninth counts with all its 8 bits and completes 64. A
        // shorter case: 81 00 (hex) gives 1, then 1 * 128 + 0 = 128.
        if (i == 8) {
            *value = (result << 8) | byte;
            return true;
        }
        result = (result << 7) | (byte & 0x7F);
        if (!(byte & 0x80)) {
            *value = result;
            return true;
        }
    }
    return false;
}

class TreeWalk
{
public:
    explicit TreeWalk(const QString &path)
        : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return;
        const QByteArray header = m_file.read(100);
        // The length 16 takes in the terminating zero byte, which is part of the signature.
        if (header.size() < 100 || !header.startsWith(QByteArrayView("SQLite format 3", 16)))
            return;
        quint32 pageSize = bigEndian(header, 16, 2);
        // 65536 does not fit the two-byte field, so the format stores it as 1.
        if (pageSize == 1)
            pageSize = 65536;
        const bool powerOfTwo = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
        const quint32 reserved = quint8(header.at(20));
        if (!powerOfTwo || pageSize - reserved < 480)
            return;
        // Set after all checks have passed: a page size of 0 tells walk that the header was
        // refused.
        m_pageSize = pageSize;
        m_usable = qsizetype(pageSize - reserved);
        m_pageCount = m_file.size() / pageSize;
    }

    SideTreeRows walk(qint64 rootPage)
    {
        SideTreeRows rows;
        if (m_pageSize == 0) {
            rows.unreadablePages = 1;
            return rows;
        }
        // A page joins the list once, when first named, so the list never outgrows the file.
        std::vector<qint64> pending;
        QSet<qint64> named;
        const auto name = [&](qint64 number) {
            // A root page of 0, as for a table that was not found, ends here: no rows, one
            // unreadable page.
            if (number < 1 || number > m_pageCount || named.contains(number)) {
                ++rows.unreadablePages;
                return;
            }
            named.insert(number);
            pending.push_back(number);
        };
        name(rootPage);
        std::vector<qint64> children;
        while (!pending.empty()) {
            const qint64 number = pending.back();
            pending.pop_back();
            children.clear();
            // A failed page leaves both lists as they were, so its subtree is not entered and
            // counts as one page.
            if (!readPage(number, &rows.rowIds, &children))
                ++rows.unreadablePages;
            for (const qint64 child : children)
                name(child);
        }
        std::sort(rows.rowIds.begin(), rows.rowIds.end());
        rows.rowIds.erase(std::unique(rows.rowIds.begin(), rows.rowIds.end()), rows.rowIds.end());
        return rows;
    }

private:
    bool readPage(qint64 number, std::vector<qint64> *rowIds, std::vector<qint64> *children)
    {
        if (!m_file.seek((number - 1) * m_pageSize))
            return false;
        const QByteArray page = m_file.read(m_pageSize);
        if (page.size() != qsizetype(m_pageSize))
            return false;
        const qsizetype start = number == 1 ? 100 : 0; // page 1 begins with the file header
        const char type = page.at(start);
        if (type != interiorTablePage && type != leafTablePage)
            return false;
        const qsizetype headerSize = type == interiorTablePage ? 12 : 8;
        // Offset 3 of the page header holds the cell count; two-byte cell offsets follow the
        // header.
        const qsizetype cellCount = bigEndian(page, start + 3, 2);
        const qsizetype pointers = start + headerSize;
        if (pointers + 2 * cellCount > m_usable)
            return false;
        // Gathered apart and handed over at the end, so a page that turns out bad halfway
        // contributes nothing.
        std::vector<qint64> found;
        for (qsizetype cell = 0; cell < cellCount; ++cell) {
            qsizetype at = bigEndian(page, pointers + 2 * cell, 2);
            // Cell offsets count from the start of the page, on page 1 too, and must point behind
            // the offset array.
            if (at < pointers + 2 * cellCount || at >= m_usable)
                return false;
            if (type == interiorTablePage) {
                if (at + 4 > m_usable)
                    return false;
                found.push_back(bigEndian(page, at, 4));
                continue;
            }
            quint64 payload = 0;
            quint64 rowId = 0;
            if (!readVarint(page, m_usable, &at, &payload) || !readVarint(page, m_usable, &at, &rowId))
                return false;
            found.push_back(qint64(rowId)); // the file stores row ids in two's complement
        }
        if (type == interiorTablePage) {
            // The rightmost child stands in the header, not in a cell: two cells make three
            // children.
            found.push_back(bigEndian(page, start + 8, 4));
            children->insert(children->end(), found.begin(), found.end());
        } else {
            rowIds->insert(rowIds->end(), found.begin(), found.end());
        }
        return true;
    }

    QFile m_file;
    quint32 m_pageSize = 0;
    qsizetype m_usable = 0;
    qint64 m_pageCount = 0;
};

} // namespace

SideTreeRows SideTableTreeRows(const QString &path, qint64 rootPage)
{
    return TreeWalk(path).walk(rootPage);
}
