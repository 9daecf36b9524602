/*
 * Keeps a document's page size and margins as one dynamic property of the QTextDocument, and turns
 * them into RTF control words and back. Reading takes one word at a time: the stored setup is
 * fetched, the value the word names is changed and the setup is stored again, so the words may
 * come in any order. Writing gives only values above zero, and the text width puts defaults in
 * place of the others.
 */
#include "platform/richtext/page_setup.h"

#include <QTextDocument>
#include <QVariant>

#include <algorithm>

namespace {

constexpr const char *kProperty = "tesseraPageSetup";
// A page larger than five metres or a margin below zero is no page: such values are not taken.
constexpr int kLargestTwips = 5000 * 1440 / 25;

// The pointer leads into setup itself, so it is good only while that setup lives.
int *field(PageSetup &setup, const QByteArray &word)
{
    if (word == "paperw")
        return &setup.paperWidth;
    if (word == "paperh")
        return &setup.paperHeight;
    if (word == "margl")
        return &setup.marginLeft;
    if (word == "margr")
        return &setup.marginRight;
    if (word == "margt")
        return &setup.marginTop;
    if (word == "margb")
        return &setup.marginBottom;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(PageSetup)

int PageTextWidth(const PageSetup &setup)
{
    const auto given = [](int twips, int fallback) { return twips > 0 ? twips : fallback; };
    // With nothing given this is 11906 - 720 - 720 = 10466 twips.
    const int text = given(setup.paperWidth, A4PaperWidth) - given(setup.marginLeft, DefaultPageMargin)
                     - given(setup.marginRight, DefaultPageMargin);
    return std::max(text, 1440);
}

PageSetup DocumentPageSetup(const QTextDocument *document)
{
    if (!document)
        return PageSetup();
    return document->property(kProperty).value<PageSetup>();
}

void SetDocumentPageSetup(QTextDocument *document, const PageSetup &setup)
{
    if (document)
        document->setProperty(kProperty, QVariant::fromValue(setup));
}

QByteArray PageSetupRtf(const PageSetup &setup)
{
    QByteArray rtf;
    const auto add = [&rtf](const char *word, int value) {
        if (value > 0)
            rtf += '\\' + QByteArray(word) + QByteArray::number(value);
    };
    add("paperw", setup.paperWidth);
    add("paperh", setup.paperHeight);
    add("margl", setup.marginLeft);
    add("margr", setup.marginRight);
    add("margt", setup.marginTop);
    add("margb", setup.marginBottom);
    return rtf;
}

bool ReadPageSetupWord(QTextDocument *document, const QByteArray &word, int param)
{
    PageSetup setup = DocumentPageSetup(document);
    int *value = field(setup, word);
    if (!value)
        return false;
    // 0 is taken too and makes the value not given again. A value out of range leaves the stored
    // one, but the word still counts as a page word.
    if (param >= 0 && param <= kLargestTwips) {
        *value = param;
        SetDocumentPageSetup(document, setup);
    }
    return true;
}
