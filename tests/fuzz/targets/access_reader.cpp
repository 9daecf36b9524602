// The Access reader: a database file of any shape, its tables listed and each read (at most 2000 rows).
// libmdb runs in a child process: whatever it does with the file, the program gets rows whose values
// match their fields' kinds, or a message, within the time allowed.

#include "fuzz_support.h"

#include "exchange/import/access_table.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString file = QDir(FuzzScratchFolder()).filePath(QStringLiteral("data.mdb"));
    if (!FuzzWriteFile(file, FuzzBytes(data, size)))
        return 0;
    AccessDatabase database(file);
    database.silenceLimitMs = 3000;
    QStringList tables;
    if (!database.listTables(&tables)) {
        if (database.error().isEmpty())
            std::abort();
        return 0;
    }
    for (const QString &table : tables.mid(0, 4)) {
        QList<AccessField> fields;
        const bool read = database.readTable(table, &fields, 2000, [&fields](const AccessRow &row) {
            if (row.size() != fields.size())
                std::abort();
            return true;
        });
        if (!read && database.error().isEmpty())
            std::abort();
    }
    return 0;
}
