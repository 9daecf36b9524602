// The side database: opening a project's file with the check and the repair it offers, and the repair
// Pack datafile runs. Whatever the file holds, both end with a message or a usable database, and the
// repair never loses the file given: it stays, or is kept aside under another name.

#include "fuzz_support.h"

#include "platform/sidedb/side_database.h"
#include "platform/sidedb/side_schema.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const QDir folder(FuzzScratchFolder());
    const QString path = folder.filePath(QStringLiteral("TesseraProj.SUP"));
    if (!FuzzWriteFile(path, bytes))
        return 0;

    QString log;
    QString error;
    (void)SideDatabase::repair(path, &log, &error);
    // The bytes given are still there after the repair: in the file itself, or kept aside beside it.
    bool kept = bytes.isEmpty();
    for (const QString &name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        kept = kept || (file.open(QIODevice::ReadOnly) && file.readAll() == bytes);
    }
    if (!kept)
        std::abort();

    // Opening writes what a project lacks (tables of a sound file), so it starts from the bytes again.
    (void)FuzzScratchFolder();
    if (!FuzzWriteFile(path, bytes))
        return 0;
    SideDatabase database;
    const SideOpenResult result = OpenSideDatabase(database, path, SideNewPages{QStringLiteral("Anna"), QStringLiteral("TesseraProj.DBF")},
                                                   [](const QStringList &) { return true; });
    if (result.ok) {
        SideTable link;
        if (link.open(database, SideTables::Link)) {
            int rows = 0;
            for (bool more = link.first(); more && rows < 100; more = link.next(), ++rows)
                (void)link.asString(QStringLiteral("Context"));
        }
        // A value read in pieces is the value read whole, and fails where it fails.
        SideTable misc;
        if (misc.open(database, SideTables::Miscdata)) {
            int rows = 0;
            for (bool more = misc.first(); more && rows < 100; more = misc.next(), ++rows) {
                QByteArray pieces;
                QString pieceError;
                const bool read = misc.readPieces(QStringLiteral("Content"), [&](QByteArrayView piece) {
                    if (piece.isEmpty() || piece.size() > SidePieceBytes)
                        std::abort();
                    pieces.append(piece);
                    return pieces.size() <= (qsizetype(16) << 20);
                }, &pieceError);
                if (pieces.size() > (qsizetype(16) << 20))
                    continue;   // stopped: a zlib stream of a few KB may still unpack to much more
                QString wholeError;
                const QString whole = misc.asString(QStringLiteral("Content"), &wholeError);
                if (read != wholeError.isEmpty() || (read && whole != QString::fromUtf8(pieces)) || (!read && pieceError.isEmpty()))
                    std::abort();
            }
        }
    }
    database.close();
    return 0;
}
