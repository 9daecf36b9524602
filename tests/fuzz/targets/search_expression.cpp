// The search expression of Text Retrieval and the thesaurus it refers to: the input is an expression, a
// zero byte, the text of a thesaurus file, a zero byte and a text to search. Every expression is refused
// with a message or decided, and marking its terms in the text keeps the text.

#include "fuzz_support.h"

#include "analysis/search_expression.h"
#include "analysis/thesaurus.h"
#include "store/text/utf8_files.h"

#include <QDir>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzStartApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QList<QByteArray> parts = FuzzBytes(data, size).split('\0');
    const QString expression = QString::fromUtf8(parts.value(0));
    const QString file = QDir(FuzzScratchFolder()).filePath(QStringLiteral("TESSERA.THS"));
    if (!FuzzWriteFile(file, parts.value(1)))
        return 0;
    QStringList thesaurus;
    if (!LoadUtf8Strings(thesaurus, file))
        return 0;
    const QString text = QString::fromUtf8(parts.value(2));

    for (const QString &line : std::as_const(thesaurus)) {
        (void)ContentToLines(ThesaurusCategoryContent(line));
        (void)WordsToContent(ThesaurusCategoryContent(line));
    }
    (void)InsertThesaurusReference(expression, 0, int(expression.size() / 2), QStringLiteral("@x"));
    for (const bool rowFilter : {false, true}) {
        const SearchOptions options = rowFilter ? CodingTableFilterOptions(false, true, 12) : TextRetrievalOptions(false, false, 3082);
        CompiledSearch search;
        if (!search.Prepare(expression, options, thesaurus)) {
            if (search.ErrorMessage().isEmpty())
                std::abort();
            continue;
        }
        (void)search.IsExpressionInText(text);
        (void)search.DocumentMayHoldTerms(text);
        QString marked = search.HighlightTerms(text);
        if (!text.contains(QStringLiteral("<B>")) && !text.contains(QStringLiteral("</B>"))
            && marked.remove(QStringLiteral("<B>")).remove(QStringLiteral("</B>")) != text)
            std::abort();
    }
    return 0;
}
