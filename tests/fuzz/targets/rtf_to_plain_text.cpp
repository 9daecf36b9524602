// RtfToPlainText and the group removals it relies on: retrieval, word counts and exports run them over
// every document, so they must take anything and stay linear.

#include "fuzz_support.h"

#include "store/text/rtf_text.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Memo fields hold RTF as text: bytes up to 0xFF stand for themselves, as the case table gives them.
    const QString rtf = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)RtfToPlainText(rtf);
    (void)RtfToPlainText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString copy = rtf;
    RtfRemoveDestinations(copy);
    RtfRemovePictures(copy);
    RtfRemoveGroup(QStringLiteral("\\info"), copy);
    const int start = RtfBodyStart(copy);
    if (start < 0 || start > copy.size())
        std::abort();
    return 0;
}
