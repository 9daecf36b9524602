// The REFI-QDA readers: a project document (or a codebook) read with QXmlStreamReader, its codes made a
// codebook, and each inline text mapped onto a document and aligned with another text. Every coding that
// reads as inside its text is placed inside the document, and every aligned span inside the other text.

#include "fuzz_support.h"

#include "exchange/import/import_support.h"
#include "exchange/import/refi_qda_project.h"
#include "platform/richtext/rich_text_document.h"
#include "store/coding/import_codebook.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray xml = FuzzBytes(data, size);
    QString error;
    QList<RefiCode> codes;
    if (!ReadQdcCodebook(xml, codes, &error) && error.isEmpty())
        std::abort();
    RefiProject project;
    if (!ReadRefiProject(xml, project, &error)) {
        if (error.isEmpty() || !project.sources.isEmpty())
            std::abort();
        return 0;
    }
    if (!project.codes.isEmpty()) {
        ImportCodebook codebook(true, ImportHueStep::AfterEachCode);
        QHash<QString, QString> names;
        AddRefiCodes(project.codes, codebook, &names);
        for (const QString &name : std::as_const(names)) {
            if (name.isEmpty())
                std::abort();
        }
    }
    const QString other = project.description;
    for (const RefiSource &source : project.sources.mid(0, 8)) {
        if (!source.hasPlainTextContent)
            continue;
        const QString &plain = source.plainTextContent;
        RichTextDocument document;
        const QList<int> positions = SetPlainTextWithPositions(&document, plain);
        const QList<int> starts = CodePointStarts(plain);
        const QList<int> alignment = AlignPlainText(plain, other);
        for (const RefiCoding &coding : source.codings.mid(0, 64)) {
            if (!coding.positioned || coding.start < 0 || coding.end <= coding.start || coding.end >= starts.size())
                continue;
            const int from = starts.at(coding.start);
            const int to = starts.at(coding.end);
            if (positions.at(from) > positions.at(to) || positions.at(to) > document.characterCount() - 1)
                std::abort();
            int start = 0;
            int end = 0;
            if (AlignedSpan(plain, alignment, from, to, &start, &end)) {
                if (start < 0 || end <= start || end > other.size())
                    std::abort();
                (void)SpanMatches(plain, from, to, other, start, end);
            }
        }
    }
    return 0;
}
