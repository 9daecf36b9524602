// The case table reader: a DBF table and its FPT memo file, from a project package or left by an older
// version. An input holds the table, then (after the marker below) the memo file.

#include "fuzz_support.h"

#include "platform/table/dbf_table.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QByteArray marker = "\n--FPT--\n";
    const QByteArray input = FuzzBytes(data, size);
    const qsizetype split = input.indexOf(marker);
    const QDir folder(FuzzScratchFolder());
    const QString table = folder.filePath(QStringLiteral("cases.dbf"));
    if (!FuzzWriteFile(table, split < 0 ? input : input.left(split)))
        return 0;
    if (split >= 0 && !FuzzWriteFile(folder.filePath(QStringLiteral("cases.fpt")), input.mid(split + marker.size())))
        return 0;

    DbfTable cases;
    if (!cases.open(table))
        return 0;
    int visited = 0;
    for (bool more = cases.first(); more && !cases.eof() && visited < 200; more = cases.next(), ++visited) {
        for (int field = 0; field < cases.fieldCount(); ++field) {
            (void)cases.value(field);
            (void)cases.asString(field);
            (void)cases.blob(field);
        }
    }
    (void)cases.readErrors();
    // Filters and orders evaluate every record's values.
    if (cases.fieldCount() > 0) {
        const QString name = cases.field(0).name;
        if (cases.setFilter(QStringLiteral("EMPTY(%1)").arg(name)) && cases.setFiltered(true))
            (void)cases.filteredRecordCount();
        (void)cases.createOrder(QStringLiteral("MAIN"), name);
    }
    // An edit of a damaged table is written back or refused, never a crash.
    if (cases.recordCount() > 0 && cases.first() && cases.edit() && cases.fieldCount() > 0) {
        (void)cases.setAsString(0, QStringLiteral("x"));
        (void)cases.post();
    }
    (void)cases.close();
    return 0;
}
