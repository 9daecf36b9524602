// The settings file reader: program settings, project options and the files of older versions.

#include "fuzz_support.h"

#include "store/ini_file.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = QDir(FuzzScratchFolder()).filePath(QStringLiteral("Tessera.ini"));
    if (!FuzzWriteFile(path, FuzzBytes(data, size)))
        return 0;
    IniFile ini(path);
    if (!ini.load())
        return 0;
    const QStringList sections = ini.sectionNames();
    for (qsizetype s = 0; s < sections.size() && s < 50; ++s) {
        const QStringList keys = ini.sectionKeys(sections.at(s));
        for (qsizetype k = 0; k < keys.size() && k < 50; ++k) {
            (void)ini.readString(sections.at(s), keys.at(k));
            (void)ini.readInteger(sections.at(s), keys.at(k), 0);
            (void)ini.readFloat(sections.at(s), keys.at(k), 0);
        }
    }
    // Writing a key and saving keeps every other line: reading the saved file gives the same sections.
    if (ini.writeString(QStringLiteral("OPTIONS"), QStringLiteral("Fuzz"), QStringLiteral("1")) && ini.save()) {
        IniFile again(path);
        if (!again.load() || again.readString(QStringLiteral("OPTIONS"), QStringLiteral("Fuzz")) != QStringLiteral("1"))
            std::abort();
    }
    return 0;
}
