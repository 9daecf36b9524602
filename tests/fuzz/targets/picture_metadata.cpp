// The picture metadata reader: the EXIF, XMP and IPTC items of pictures brought in as cases.

#include "fuzz_support.h"

#include "exchange/import/picture_metadata.h"

#include <QDir>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString file = QDir(FuzzScratchFolder()).filePath(QStringLiteral("input.jpg"));
    if (!FuzzWriteFile(file, FuzzBytes(data, size)))
        return 0;
    PictureMetadata metadata;
    if (ReadPictureMetadata(file, &metadata))
        (void)metadata.item(QStringLiteral("Title"));
    return 0;
}
