// The XML data reader: any XML file, its levels read, then the table of each level (the first few) read to
// its end. Every row has one cell per column, and the headers are unique.

#include "fuzz_support.h"

#include "exchange/import/xml_data.h"

#include <QBuffer>
#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes = FuzzBytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const XmlLevels levels = ReadXmlLevels(buffer);
    if (!levels.ok)
        return 0;
    for (int level = 0; level < std::min<qsizetype>(levels.levels.size(), 6); ++level) {
        if (levels.levels.at(level).parent >= level)
            std::abort();   // a level comes after the level above it
        const QList<XmlColumn> columns = XmlLevelColumns(levels, level);
        QSet<QString> headers;
        for (const XmlColumn &column : columns)
            headers.insert(column.header.toUpper());
        if (headers.size() != columns.size())
            std::abort();
        buffer.seek(0);
        QString error;
        (void)ReadXmlRows(buffer, levels, level, columns, [&columns](const QStringList &row) {
            if (row.size() != columns.size())
                std::abort();
            return true;
        }, &error);
    }
    return 0;
}
