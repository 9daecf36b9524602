#pragma once

#include <QByteArray>

class QTextDocument;

// The page a document is laid out on: paper size and margins in twips (1/1440 inch), as RTF keeps
// them ("\paperw", "\paperh", "\margl", "\margr", "\margt", "\margb"). 0 means not given: readers
// and printers then use their defaults. The setup travels with the document through RTF; emptying
// the document keeps it.
struct PageSetup
{
    int paperWidth = 0;
    int paperHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;
    bool operator==(const PageSetup &other) const = default;
};

// The side margin a page has where its document gives none, as it is printed: 720 twips (12.7 mm).
inline constexpr int DefaultPageMargin = 720;
// The width of A4 paper, which a page whose document gives no paper width is laid out on.
inline constexpr int A4PaperWidth = 11906;

// The width the text takes on the printed page, in twips: the paper's width less the side margins, each
// of them its default where the setup gives none; at least an inch.
int PageTextWidth(const PageSetup &setup);

PageSetup DocumentPageSetup(const QTextDocument *document);
void SetDocumentPageSetup(QTextDocument *document, const PageSetup &setup);
// The RTF control words of the values that are given, '' when none is.
QByteArray PageSetupRtf(const PageSetup &setup);
// Takes one RTF control word into the document's setup; false when the word is no page word.
bool ReadPageSetupWord(QTextDocument *document, const QByteArray &word, int param);
