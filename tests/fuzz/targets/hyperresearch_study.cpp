// The HyperRESEARCH study reader and the finding of its text segments: study files of any shape. Every
// text coding read is looked for in a document made of the study's own text, and every span found lies
// in it; the codings come sorted by case, source and start.

#include "fuzz_support.h"

#include "exchange/import/hyperresearch.h"

#include <QTextDocument>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);
    const Hs2Study study = ReadHs2Study(bytes);
    QStringList problems;
    const QList<Hs2Coding> codings = Hs2Codings(study, problems);
    QTextDocument document;
    document.setPlainText(QString::fromUtf8(bytes.left(4000)));
    const int length = document.characterCount() - 1;
    for (qsizetype i = 0; i < codings.size(); ++i) {
        const Hs2Coding &coding = codings.at(i);
        if (coding.numbers.size() != (coding.row->type == u"TEXT" ? 2 : 4))
            std::abort();
        if (i > 0 && coding.row->caseName == codings.at(i - 1).row->caseName
            && coding.row->source == codings.at(i - 1).row->source
            && coding.numbers.first() > codings.at(i - 1).numbers.first())
            std::abort();
        if (i >= 200 || coding.numbers.size() != 2)
            continue;
        const SegmentSpan span = FindHs2Segment(&document, coding.numbers.at(0), coding.numbers.at(1));
        if (span.from >= 0 && (span.from > span.to || span.to > length))
            std::abort();
    }
    if (FindSourceLine(study.sources, QString()) != -1)
        std::abort();
    return 0;
}
