// Excel 97-2003 files: a BIFF8 workbook stream in a compound file of 512-byte sectors.

#include "output/grid_output.h"

#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {
// Holds no data; it gives the free functions in this file a tr() under the translation context
// GridOutput.
struct GridOutputText
{
    Q_DECLARE_TR_FUNCTIONS(GridOutput)
};

// Builds record and sector data in memory. Every number is stored low byte first whatever the
// machine's own byte order, because both BIFF and the compound file format require it.
class ByteWriter
{
public:
    QByteArray bytes;
    void u8(quint8 v) { bytes.append(char(v)); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        bytes.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
    }
    void f64(double v)
    {
        // The double is copied into an integer of the same size because its bit pattern is what
        // has to be put in byte order; a cast would convert the value instead.
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian(bits, b);
        bytes.append(b, 8);
    }
    // Writes one 16-bit unit per QChar, so a character outside the basic plane takes two. The
    // length fields written elsewhere count QString::size(), which is the same unit.
    void utf16(const QString &text)
    {
        for (const QChar ch : text)
            u16(ch.unicode());
    }
};

// One BIFF record: its type, its length and its data.
void record(QByteArray &stream, quint16 type, const QByteArray &data)
{
    // The length field has 16 bits and nothing is split here, so callers must keep data within
    // MaxRecordData. The string table is the one record that can outgrow it, and sharedStrings
    // does its own splitting.
    ByteWriter head;
    head.u16(type);
    head.u16(quint16(data.size()));
    stream += head.bytes;
    stream += data;
}

// The most data a BIFF8 record may hold, not counting the 4 bytes of type and length before it.
constexpr int MaxRecordData = 8224;

// A string with a one-byte length, so text may have at most 255 units; the callers pass short
// fixed names.
QByteArray shortString(const QString &text)
{
    ByteWriter w;
    w.u8(quint8(text.size()));
    w.u8(1);   // UTF-16
    w.utf16(text);
    return w.bytes;
}

// The record that opens each part of the workbook stream: kind is 0x0005 for the workbook globals
// and 0x0010 for a worksheet.
QByteArray bof(quint16 kind)
{
    ByteWriter w;
    w.u16(0x0600);
    w.u16(kind);
    w.u16(0x0DBB);
    w.u16(0x07CC);
    w.u32(0);
    w.u32(6);
    return w.bytes;
}

QByteArray font(bool bold)
{
    ByteWriter w;
    w.u16(200);          // 10 points in twips
    w.u16(bold ? 0x0001 : 0x0000);   // the bold bit, which readers take over the weight
    w.u16(0x7FFF);       // the window text colour
    w.u16(bold ? 700 : 400);
    w.u16(0);
    w.u8(0);
    w.u8(0);
    w.u8(0);
    w.u8(0);
    w.bytes += shortString(u"Arial"_s);
    return w.bytes;
}

// A cell format. Cells refer to these by their position among the XF records, so the order in
// which WriteGridXls writes them fixes the numbers 15 and 16 used there. fontIndex counts fonts in
// the BIFF way, which skips 4.
QByteArray xf(quint16 fontIndex, bool style)
{
    ByteWriter w;
    w.u16(fontIndex);
    w.u16(0);                         // the General number format
    w.u16(style ? 0xFFF5 : 0x0001);   // a style XF, or a cell XF of the Normal style, locked
    w.u8(0x20);                       // aligned to the bottom
    w.u8(0);
    w.u8(0);
    w.u8(style ? 0 : 0xF8);
    w.u32(0);
    w.u32(0);
    w.u16(0x20C0);
    return w.bytes;
}

// The shared-string table: strings continue in CONTINUE records where a record is full; a string cut
// across two records starts the next with its option byte again.
void sharedStrings(QByteArray &stream, const QStringList &strings, quint32 total)
{
    QByteArray current;
    ByteWriter first;
    // total counts the cells that refer to the table, repeats included, while the second number
    // counts the distinct strings. Three cells holding "a", "b" and "a" give 3 and 2.
    first.u32(total);
    first.u32(quint32(strings.size()));
    current = first.bytes;
    quint16 type = 0x00FC;
    // The first flush writes the table record itself (0x00FC); the type then changes, so each
    // later one is a CONTINUE record (0x003C).
    auto flush = [&] {
        record(stream, type, current);
        current.clear();
        type = 0x003C;
    };
    for (const QString &text : strings) {
        // Five bytes are the 3-byte string head and one character. The head must not be cut, and
        // this also keeps it from ending a record with no character after it: at 8219 bytes it
        // still fits exactly, at 8220 the record is flushed first.
        if (current.size() + 5 > MaxRecordData)
            flush();
        ByteWriter head;
        head.u16(quint16(text.size()));
        head.u8(1);
        current += head.bytes;
        qsizetype at = 0;
        while (at < text.size()) {
            // Room is counted in whole characters, so an odd last byte stays unused. A first
            // string of 5000 characters starts after 8 + 3 bytes: 4106 characters fit, then the
            // next record takes its option byte and the other 894.
            const qsizetype room = (MaxRecordData - current.size()) / 2;
            if (room <= 0) {
                flush();
                current.append(char(1));
                continue;
            }
            const qsizetype count = std::min(room, text.size() - at);
            ByteWriter chars;
            chars.utf16(text.mid(at, count));
            current += chars.bytes;
            at += count;
        }
    }
    // Writes what is left. With no strings at all this is still a table record with both counts 0.
    flush();
}

constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int SectorSize = 512;

// One directory entry of exactly 128 bytes, so that four fill a 512-byte sector. child and start
// are an entry number and a sector number; size is in bytes.
QByteArray directoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    ByteWriter w;
    if (name.isEmpty()) {
        // An unused entry: the name field is 64 zero bytes and the type is 0.
        w.bytes.fill(0, 64);
        w.u16(0);
        w.u8(0);
        w.u8(0);
    } else {
        w.utf16(name);
        w.u16(0);
        // Pads the name field to 64 bytes. The name and its closing zero must fit in it, so a name
        // may have at most 31 characters.
        w.bytes.append(QByteArray(64 - w.bytes.size(), 0));
        // The length is in bytes and includes the closing zero: "Workbook" gives 18.
        w.u16(quint16((name.size() + 1) * 2));
        w.u8(type);
        w.u8(1);   // black
    }
    // The left and right siblings. The root has a single child, so no entry needs either.
    w.u32(NoStream);
    w.u32(NoStream);
    w.u32(child);
    w.bytes.append(QByteArray(16 + 4 + 8 + 8, 0));   // class id, state bits, creation and change times
    w.u32(start);
    w.u32(size);
    w.u32(0);
    return w.bytes;
}

// A compound file holding the one stream "Workbook" (at least 4096 bytes, so that no mini stream is
// needed).
QByteArray compoundFile(QByteArray workbook)
{
    if (workbook.size() < 4096)
        workbook.append(QByteArray(4096 - workbook.size(), 0));
    const quint32 streamSize = quint32(workbook.size());
    // Rounded up to whole sectors: 5000 bytes take 10 sectors, the last one filled with 120 zero
    // bytes. streamSize keeps the unpadded size for the directory entry.
    const quint32 streamSectors = (streamSize + SectorSize - 1) / SectorSize;
    workbook.append(QByteArray(int(streamSectors * SectorSize - streamSize), 0));

    // Sectors: the stream, one directory sector, the FAT sectors and the DIFAT sectors.
    quint32 fatSectors = 1;
    quint32 difatSectors = 0;
    // The FAT also has entries for its own sectors and the DIFAT's, so its size depends on itself
    // and is found by repetition. With 127 stream sectors, one FAT sector makes 129 in all, which
    // needs two; two make 130, which two still cover, and the loop ends.
    for (;;) {
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 neededFat = (total + 127) / 128;
        // The header lists the first 109 FAT sectors. Each DIFAT sector lists 127 more, its last
        // entry being the link to the next one.
        const quint32 neededDifat = neededFat > 109 ? (neededFat - 109 + 126) / 127 : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        // The counts can grow but not shrink, so the loop cannot swing between two sizes.
        fatSectors = std::max(fatSectors, neededFat);
        difatSectors = std::max(difatSectors, neededDifat);
    }
    const quint32 directorySector = streamSectors;
    const quint32 firstFat = directorySector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    // One entry per sector, 128 to a FAT sector; entries past the end of the file stay marked
    // free.
    QList<quint32> fat(qsizetype(fatSectors) * 128, FreeSector);
    // The stream starts at sector 0 and lies in one piece, so each entry names the following
    // sector and the last ends the chain.
    for (quint32 i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : EndOfChain;
    fat[directorySector] = EndOfChain;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[firstFat + i] = FatSector;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[firstDifat + i] = DifatSector;

    // The header fills exactly 512 bytes: 76 bytes of fields and 109 FAT sector numbers of 4
    // bytes. Sector 0 begins right after it, so a change in any field's size would shift every
    // sector.
    ByteWriter header;
    header.bytes.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.bytes.append(QByteArray(16, 0));
    header.u16(0x003E);
    header.u16(3);
    header.u16(0xFFFE);
    // Sector sizes as powers of two: 9 for 512 bytes, and 6 for the 64-byte mini sectors, which
    // this file does not use.
    header.u16(9);
    header.u16(6);
    header.bytes.append(QByteArray(6, 0));
    header.u32(0);
    header.u32(fatSectors);
    header.u32(directorySector);
    header.u32(0);
    // Streams shorter than this are looked up in the mini stream, which is why the workbook was
    // padded to the same number.
    header.u32(4096);
    header.u32(EndOfChain);
    header.u32(0);
    header.u32(difatSectors ? firstDifat : EndOfChain);
    header.u32(difatSectors);
    for (quint32 i = 0; i < 109; ++i)
        header.u32(i < fatSectors ? firstFat + i : FreeSector);

    // The parts must follow in the order the sectors were numbered above: stream, directory, FAT,
    // DIFAT.
    QByteArray file = header.bytes;
    file += workbook;
    // The root's child is entry 1, the Workbook entry after it. The root has no mini stream, hence
    // an ended chain and size 0.
    file += directoryEntry(u"Root Entry"_s, 5, 1, EndOfChain, 0);
    file += directoryEntry(u"Workbook"_s, 2, NoStream, 0, streamSize);
    file += directoryEntry({}, 0, NoStream, 0, 0);
    file += directoryEntry({}, 0, NoStream, 0, 0);
    ByteWriter fatBytes;
    for (const quint32 entry : fat)
        fatBytes.u32(entry);
    file += fatBytes.bytes;
    ByteWriter difat;
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (quint32 k = 0; k < 127; ++k) {
            // Carries on after the header's 109 entries: the first slot of the second DIFAT sector
            // (d = 1, k = 0) is FAT sector number 236.
            const quint32 index = 109 + d * 127 + k;
            difat.u32(index < fatSectors ? firstFat + index : FreeSector);
        }
        difat.u32(d + 1 < difatSectors ? firstDifat + d + 1 : EndOfChain);
    }
    file += difat.bytes;
    return file;
}
} // namespace

GridWriteResult WriteGridXls(const GridTable &grid, const QString &fileName)
{
    constexpr qsizetype longestCell = 32767;
    // The visible grid columns in order. A position in this list is the column number in the
    // sheet, so hidden columns leave no gap.
    QList<int> columns;
    for (int column = 0; column < grid.columnCount(); ++column) {
        if (!grid.isHidden(column))
            columns.append(column);
    }
    GridWriteResult result;
    // Checked before anything is built: beyond these limits the 16-bit row numbers would wrap and
    // columns would exceed what the format allows.
    if (grid.rowCount() > 65536 || columns.size() > 256) {
        result.error = GridOutputText::tr("The table has more than 65,536 rows or 256 columns, more than an Excel 97-2003 "
                          "file holds. Save it as Excel 2007 instead.");
        return result;
    }

    // The cells: shared strings and numbers.
    QStringList strings;
    QHash<QString, quint32> stringIndex;
    quint32 stringTotal = 0;
    QByteArray cells;
    for (int row = 0; row < grid.rowCount(); ++row) {
        const bool header = row < grid.fixedRows;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QString text = StripBold(grid.cell(row, columns.at(i)));
            if (text.isEmpty())
                continue;
            ByteWriter cell;
            cell.u16(quint16(row));
            cell.u16(quint16(i));
            // Positions of the XF records written below: 16 is the bold header format, 15 the
            // plain one.
            cell.u16(header ? 16 : 15);
            double number = 0;
            // Header cells stay text even where they look like numbers, such as a year.
            if (!header && CellNumber(text, number)) {
                cell.f64(number);
                record(cells, 0x0203, cell.bytes);
                continue;
            }
            if (text.size() > longestCell) {
                // Cuts one unit earlier when the last kept unit is the first half of a surrogate
                // pair, so that no half character is left. The cut comes before the lookup, so the
                // table holds the text as cut.
                text.truncate(text.at(longestCell - 1).isHighSurrogate() ? longestCell - 1 : longestCell);
                ++result.cutCells;
            }
            auto found = stringIndex.constFind(text);
            quint32 index;
            // Equal texts share one entry. The index is the position in strings, which must
            // therefore be written in this same order.
            if (found == stringIndex.constEnd()) {
                index = quint32(strings.size());
                stringIndex.insert(text, index);
                strings.append(text);
            } else {
                index = found.value();
            }
            ++stringTotal;
            cell.u32(index);
            record(cells, 0x00FD, cell.bytes);
        }
    }

    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    ByteWriter codePage;
    // 1200 stands for UTF-16, the encoding of the strings in this workbook.
    codePage.u16(1200);
    record(globals, 0x0042, codePage.bytes);
    ByteWriter window1;
    for (const quint16 v : {0, 0, 0x3000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
        window1.u16(v);
    record(globals, 0x003D, window1.bytes);
    for (int i = 0; i < 4; ++i)
        record(globals, 0x0031, font(false));
    record(globals, 0x0031, font(true));   // font 5 (there is no font 4)
    // Fifteen style formats take positions 0 to 14, so that the two cell formats land on 15 and
    // 16.
    for (int i = 0; i < 15; ++i)
        record(globals, 0x00E0, xf(0, true));
    record(globals, 0x00E0, xf(0, false));   // 15: cells
    record(globals, 0x00E0, xf(5, false));   // 16: the header, bold
    ByteWriter style;
    style.u16(0x8000);
    style.u8(0);
    style.u8(0xFF);
    record(globals, 0x0293, style.bytes);
    // Remembers where the record begins, because the sheet's offset is known only once the globals
    // are complete.
    const qsizetype boundSheetAt = globals.size();
    ByteWriter boundSheet;
    boundSheet.u32(0);   // set below, when the sheet's place is known
    boundSheet.u8(0);
    boundSheet.u8(0);
    boundSheet.bytes += shortString(u"Sheet1"_s);
    record(globals, 0x0085, boundSheet.bytes);
    sharedStrings(globals, strings, stringTotal);
    record(globals, 0x000A, {});
    // The sheet follows the globals directly, so their size is its offset in the stream. The 4
    // skips the record's type and length to reach the field left at 0.
    qToLittleEndian(quint32(globals.size()), globals.data() + boundSheetAt + 4);

    QByteArray sheet;
    record(sheet, 0x0809, bof(0x0010));
    for (qsizetype i = 0; i < columns.size(); ++i) {
        ByteWriter info;
        info.u16(quint16(i));
        info.u16(quint16(i));
        // Widths are in 1/256 of a character, taking 7 pixels to a character: 70 pixels give 2560,
        // ten characters. The limits are 1 and 255 characters, and the upper one, 65280, still
        // fits 16 bits.
        info.u16(quint16(std::clamp(grid.width(columns.at(i)) * 256 / 7, 256, 255 * 256)));
        info.u16(15);
        info.u16(0);
        info.u16(0);
        record(sheet, 0x007D, info.bytes);
    }
    ByteWriter dimensions;
    // The used area: first row and one past the last row, then the same for the columns.
    dimensions.u32(0);
    dimensions.u32(quint32(grid.rowCount()));
    dimensions.u16(0);
    dimensions.u16(quint16(columns.size()));
    dimensions.u16(0);
    record(sheet, 0x0200, dimensions.bytes);
    sheet += cells;
    ByteWriter window2;
    for (const quint16 v : {0x06B6, 0, 0, 64, 0, 0, 0, 0, 0})
        window2.u16(v);
    record(sheet, 0x023E, window2.bytes);
    record(sheet, 0x000A, {});

    const QByteArray file = compoundFile(globals + sheet);
    QSaveFile out(fileName);
    // The tests run in this order and stop at the first failure, so commit is reached only after
    // every byte was written. Until then QSaveFile leaves an existing file of that name as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        result.error = GridOutputText::tr("Cannot write the file %1: %2").arg(QDir::toNativeSeparators(fileName), out.errorString());
        return result;
    }
    result.ok = true;
    return result;
}
