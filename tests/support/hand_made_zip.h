#pragma once

#include "support/peer_process.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A ZIP archive of one deflated entry whose headers declare declaredSize bytes, whatever the content
// inflates to: a member that lies about its size, or (above 4 GiB, with the 64-bit size fields) one that
// declares more than a reader takes. Written by Python byte by byte, as no ZIP writer would.
inline bool WriteHandMadeZip(const QString &path, const QByteArray &name, const QByteArray &content,
                             quint64 declaredSize)
{
    static const char script[] = R"(
import struct, sys, zlib
path, name, source, declared = sys.argv[1], sys.argv[2].encode(), sys.argv[3], int(sys.argv[4])
data = open(source, 'rb').read()
packer = zlib.compressobj(9, zlib.DEFLATED, -15)
packed = packer.compress(data) + packer.flush()
crc = zlib.crc32(data)
wide = declared > 0xFFFFFFFF
extra = struct.pack('<HHQQ', 1, 16, declared, len(packed)) if wide else b''
size32 = 0xFFFFFFFF if wide else declared
packed32 = 0xFFFFFFFF if wide else len(packed)
version = 45 if wide else 20
local = struct.pack('<IHHHHHIIIHH', 0x04034b50, version, 0, 8, 0, 0x21, crc, packed32, size32, len(name), len(extra))
central = struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, version, version, 0, 8, 0, 0x21, crc, packed32, size32,
                      len(name), len(extra), 0, 0, 0, 0, 0)
body = local + name + extra + packed
directory = central + name + extra
end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, 1, 1, len(directory), len(body), 0)
open(path, 'wb').write(body + directory + end)
)";
    const QString source = path + QStringLiteral(".content");
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
    }
    const Peer peer = runPeer(QStringLiteral("/usr/bin/python3"),
                              {QStringLiteral("-c"), QString::fromLatin1(script), path, QString::fromUtf8(name), source,
                               QString::number(declaredSize)});
    QFile::remove(source);
    return peer.ran && peer.exitCode == 0;
}
