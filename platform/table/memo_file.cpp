/*
 * Stores and fetches the variable-length entries that are addressed by block number, in three
 * on-disk layouts. open() or create() settles the block size, the next free block and the known
 * file size, and the other methods work from these. An entry starts at its block number times the
 * block size, and that offset is checked against m_size before the entry is read. A write either
 * reuses the blocks of an old FPT entry or appends at m_nextFree and then stores the moved pointer
 * in the header. Block 0 holds the header, so it can stand for an empty entry.
 */
#include "platform/table/memo_file.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// Gives the messages below the translation context "DbfTable", since MemoFile is no QObject with a
// tr() of its own. Another name here would make tr() look in another context.
struct DbfTableText
{
    Q_DECLARE_TR_FUNCTIONS(DbfTable)
};

// Each byte passes through quint8 because a plain char may be signed: 0x80 would otherwise widen
// to 0xFFFFFF80 and spoil the higher bytes. FPT numbers use this order, so 00 00 00 08 reads as 8.
quint32 readBigEndian32(const char *p)
{
    return (quint32(quint8(p[0])) << 24) | (quint32(quint8(p[1])) << 16) | (quint32(quint8(p[2])) << 8)
           | quint32(quint8(p[3]));
}

// The DBT formats use this order: 6C 00 00 00 reads as 108.
quint32 readLittleEndian32(const char *p)
{
    return quint32(quint8(p[0])) | (quint32(quint8(p[1])) << 8) | (quint32(quint8(p[2])) << 16)
           | (quint32(quint8(p[3])) << 24);
}

void putBigEndian32(char *p, quint32 v)
{
    p[0] = char(v >> 24);
    p[1] = char((v >> 16) & 0xFF);
    p[2] = char((v >> 8) & 0xFF);
    p[3] = char(v & 0xFF);
}

void putLittleEndian32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

// The largest memo file this engine writes: block numbers stay within 32 bits and FoxPro's 2 GB limit.
constexpr qint64 MaxMemoFileSize = std::numeric_limits<qint32>::max();

} // namespace

MemoFile::~MemoFile()
{
    close();
}

// Returns false in every case, so that a failing step can store its message and leave in one
// statement. error may be null.
bool MemoFile::fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

bool MemoFile::open(const QString &path, Format format, bool writable, QString *error)
{
    // A QFile has to be closed before it takes another name; this also lets one object be opened
    // repeatedly.
    close();
    m_format = format;
    m_writable = writable;
    m_file.setFileName(path);
    if (!m_file.open(writable ? QIODevice::ReadWrite : QIODevice::ReadOnly))
        return fail(error, DbfTableText::tr("Cannot open the memo file %1: %2").arg(path, m_file.errorString()));
    // Kept as the bound that entries are checked against; write() raises it when it appends.
    m_size = m_file.size();
    const QByteArray header = m_file.read(512);
    if (format == Format::Fpt) {
        if (header.size() < 8) {
            close();
            return fail(error, DbfTableText::tr("The memo file %1 is damaged (too short).").arg(path));
        }
        m_nextFree = readBigEndian32(header.constData());
        // A 16-bit number, high byte first: 00 40 gives 64. Zero is refused because the block
        // counts below divide by it.
        m_blockSize = (quint8(header.at(6)) << 8) | quint8(header.at(7));
        if (m_blockSize <= 0) {
            close();
            return fail(error, DbfTableText::tr("The memo file %1 is damaged (block size 0).").arg(path));
        }
    } else {
        if (header.size() < 4) {
            close();
            return fail(error, DbfTableText::tr("The memo file %1 is damaged (too short).").arg(path));
        }
        m_nextFree = readLittleEndian32(header.constData());
        m_blockSize = 512;
        // The dBase IV size, low byte first, counts only as a multiple of 64 from 64 up: 00 04
        // gives 1024. Otherwise 512 stays.
        if (format == Format::Dbase4 && header.size() >= 22) {
            const int size = quint8(header.at(20)) | (quint8(header.at(21)) << 8);
            if (size >= 64 && size % 64 == 0)
                m_blockSize = size;
        }
    }
    // A next-free pointer behind the end of the file is repaired on the next write.
    const qint64 endBlock = (m_size + m_blockSize - 1) / m_blockSize;
    // The first block behind the 512-byte header, rounded up: 8 for 64-byte blocks, 1 for 512-byte
    // ones. In a 1000-byte file with 64-byte blocks endBlock is 16, so a stored pointer of 12
    // becomes 16 and an append cannot land on existing data. A larger stored pointer is kept.
    const qint64 firstBlock = (512 + m_blockSize - 1) / m_blockSize;
    if (qint64(m_nextFree) < firstBlock || qint64(m_nextFree) < endBlock)
        m_nextFree = quint32(std::max(firstBlock, endBlock));
    return true;
}

// blockSize must be positive and fit the 16 bits the header has for it. With 64, bytes 6 and 7
// become 00 40 and the first entry will go to block 8.
bool MemoFile::create(const QString &path, int blockSize, QString *error)
{
    close();
    m_format = Format::Fpt;
    m_writable = true;
    m_blockSize = blockSize;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return fail(error, DbfTableText::tr("Cannot create the memo file %1: %2").arg(path, m_file.errorString()));
    QByteArray header(512, '\0');
    m_nextFree = quint32((512 + blockSize - 1) / blockSize);
    putBigEndian32(header.data(), m_nextFree);
    header[6] = char((blockSize >> 8) & 0xFF);
    header[7] = char(blockSize & 0xFF);
    if (m_file.write(header) != header.size()) {
        // Built before close(), because closing the QFile can clear its error string.
        const QString message = DbfTableText::tr("Cannot write the memo file %1: %2").arg(path, m_file.errorString());
        close();
        return fail(error, message);
    }
    m_size = 512;
    return true;
}

void MemoFile::close()
{
    if (m_file.isOpen())
        m_file.close();
    m_size = 0;
}

// FPT and dBase IV keep the length in the 8-byte entry head. dBase III stores none, so there the
// whole entry is read to find its end.
bool MemoFile::entryLength(quint32 block, qint64 *length, QString *error)
{
    *length = 0;
    if (block == 0)
        return true;
    if (m_format != Format::Fpt && m_format != Format::Dbase4) {
        QByteArray data;
        if (!read(block, &data, error))
            return false;
        *length = data.size();
        return true;
    }
    // Widened before multiplying, as the product can exceed 32 bits.
    const qint64 offset = qint64(block) * m_blockSize;
    if (offset + 8 > m_size || !m_file.seek(offset))
        return fail(error, DbfTableText::tr("The memo file %1 is damaged (entry %2 lies outside it).").arg(path()).arg(block));
    char head[8];
    if (m_file.read(head, 8) != 8)
        return fail(error, DbfTableText::tr("Cannot read the memo file %1: %2").arg(path(), m_file.errorString()));
    // The dBase IV length includes the 8 head bytes, the FPT length does not: 100 bytes of data
    // are stored as 108 and as 100. A dBase IV value below 8 turns negative and is refused.
    qint64 size = m_format == Format::Fpt ? qint64(readBigEndian32(head + 4)) : qint64(readLittleEndian32(head + 4)) - 8;
    if (size < 0 || offset + 8 + size > m_size)
        return fail(error, DbfTableText::tr("The memo file %1 is damaged (entry %2 is longer than the file).").arg(path()).arg(block));
    *length = size;
    return true;
}

// data is emptied and type preset to text before any check, so a failure leaves no old content
// behind. Block 0 succeeds even when no file is open.
bool MemoFile::read(quint32 block, QByteArray *data, QString *error, quint32 *type)
{
    data->clear();
    if (type)
        *type = TextEntry;
    if (block == 0)
        return true;
    if (!m_file.isOpen())
        return fail(error, DbfTableText::tr("The memo file is not open."));
    const qint64 offset = qint64(block) * m_blockSize;
    if (offset >= m_size || !m_file.seek(offset))
        return fail(error, DbfTableText::tr("The memo file %1 is damaged (entry %2 lies outside it).").arg(path()).arg(block));

    if (m_format == Format::Dbase3) {
        // Up to the first 0x1A, within the file.
        QByteArray out;
        // Goes on block by block, since the end mark may lie in any later block. An entry without
        // a mark runs to the end of the file and still counts as read.
        while (m_file.pos() < m_size) {
            const QByteArray chunk = m_file.read(m_blockSize);
            if (chunk.isEmpty())
                break;
            const qsizetype end = chunk.indexOf('\x1A');
            if (end >= 0) {
                out.append(chunk.constData(), end);
                *data = out;
                return true;
            }
            out.append(chunk);
        }
        *data = out;
        return true;
    }

    char head[8];
    if (m_file.read(head, 8) != 8)
        return fail(error, DbfTableText::tr("The memo file %1 is damaged (entry %2 lies outside it).").arg(path()).arg(block));
    qint64 length = 0;
    if (m_format == Format::Fpt) {
        if (type)
            *type = readBigEndian32(head);
        length = readBigEndian32(head + 4);
    } else {
        length = qint64(readLittleEndian32(head + 4)) - 8;
        if (quint8(head[0]) != 0xFF || quint8(head[1]) != 0xFF)
            return fail(error, DbfTableText::tr("The memo file %1 is damaged (entry %2 has no header).").arg(path()).arg(block));
    }
    // Must come before the resize, so that a damaged length cannot ask for more memory than the
    // file has bytes.
    if (length < 0 || offset + 8 + length > m_size)
        return fail(error, DbfTableText::tr("The memo file %1 is damaged (entry %2 is longer than the file).").arg(path()).arg(block));
    data->resize(length);
    if (length > 0 && m_file.read(data->data(), length) != length) {
        data->clear();
        return fail(error, DbfTableText::tr("Cannot read the memo file %1: %2").arg(path(), m_file.errorString()));
    }
    return true;
}

// Touches only the first four bytes, leaving the block size behind them alone. It moves the file
// position, which is why the other methods seek before they read or write an entry.
bool MemoFile::writeNextFree(QString *error)
{
    char head[4];
    if (m_format == Format::Fpt)
        putBigEndian32(head, m_nextFree);
    else
        putLittleEndian32(head, m_nextFree);
    if (!m_file.seek(0) || m_file.write(head, 4) != 4)
        return fail(error, DbfTableText::tr("Cannot write the memo file %1: %2").arg(path(), m_file.errorString()));
    return true;
}

// Builds the complete entry in memory, then finds a place for it. Empty data writes nothing and
// leaves the blocks of oldBlock as they are.
bool MemoFile::write(quint32 oldBlock, quint32 type, const QByteArray &data, quint32 *newBlock, QString *error)
{
    *newBlock = 0;
    if (!m_writable || !m_file.isOpen())
        return fail(error, DbfTableText::tr("The memo file cannot be written."));
    if (data.isEmpty())
        return true;

    QByteArray entry;
    // Room for the whole blocks at once, so that the data is copied once.
    entry.reserve(((data.size() + 8 + m_blockSize - 1) / m_blockSize) * m_blockSize);
    if (m_format == Format::Dbase3) {
        entry = data;
        entry.append("\x1A\x1A", 2);
    } else {
        entry.resize(8);
        if (m_format == Format::Fpt) {
            putBigEndian32(entry.data(), type);
            putBigEndian32(entry.data() + 4, quint32(data.size()));
        } else {
            // The dBase IV marker, whose first two bytes read() insists on; the length after it
            // counts the head as well.
            entry[0] = char(0xFF);
            entry[1] = char(0xFF);
            entry[2] = char(0x08);
            entry[3] = char(0x00);
            putLittleEndian32(entry.data() + 4, quint32(data.size() + 8));
        }
        entry.append(data);
    }
    const qint64 blocks = (entry.size() + m_blockSize - 1) / m_blockSize;

    // An FPT entry is rewritten in place when the new data fits into the blocks of the old one.
    if (m_format == Format::Fpt && oldBlock != 0 && oldBlock < m_nextFree) {
        qint64 oldLength = 0;
        QString ignored;
        // An old entry that cannot be measured is no error here: the data goes to the end of the
        // file instead.
        if (entryLength(oldBlock, &oldLength, &ignored)) {
            const qint64 oldBlocks = (oldLength + 8 + m_blockSize - 1) / m_blockSize;
            // The room is taken from the old entry's present length, so an entry shortened from
            // two blocks to one has only one block to grow in later. The second condition keeps
            // the rewrite below m_nextFree, where the next append starts.
            if (blocks <= oldBlocks && qint64(oldBlock) + oldBlocks <= qint64(m_nextFree)) {
                if (!m_file.seek(qint64(oldBlock) * m_blockSize) || m_file.write(entry) != entry.size())
                    return fail(error, DbfTableText::tr("Cannot write the memo file %1: %2").arg(path(), m_file.errorString()));
                *newBlock = oldBlock;
                return true;
            }
        }
    }

    // For example, 100 bytes in an FPT file with 64-byte blocks make an entry of 108 bytes, so 2
    // blocks. With m_nextFree at 8 it starts at 512 and ends at 640, gets 20 zero bytes of
    // padding, and m_nextFree becomes 10.
    const qint64 offset = qint64(m_nextFree) * m_blockSize;
    const qint64 end = offset + blocks * m_blockSize;
    if (end > MaxMemoFileSize)
        return fail(error, DbfTableText::tr("The memo file %1 would grow beyond 2 GB.").arg(path()));
    // Whole blocks, so that the next entry starts on a block boundary.
    entry.append(QByteArray(blocks * m_blockSize - entry.size(), '\0'));
    if (!m_file.seek(offset) || m_file.write(entry) != entry.size())
        return fail(error, DbfTableText::tr("Cannot write the memo file %1: %2").arg(path(), m_file.errorString()));
    *newBlock = m_nextFree;
    m_nextFree = quint32(end / m_blockSize);
    m_size = std::max(m_size, end);
    // The header follows the entry. If this last step fails, the stored pointer lags behind the
    // file, and open() moves it up to the end of the file.
    return writeNextFree(error);
}

// A closed or read-only file has nothing to write and counts as success.
bool MemoFile::flush(QString *error)
{
    if (m_file.isOpen() && m_writable && !m_file.flush())
        return fail(error, DbfTableText::tr("Cannot write the memo file %1: %2").arg(path(), m_file.errorString()));
    return true;
}
