// The editor's view over a long coded document (3,000,000 characters, 2,000 codings), side by side with
// its floors, medians of interleaved rounds:
//   - a coding selected far from the view, which scrolls there and repaints (goal under 2 ms), against a
//     repaint of the view alone at the same place;
//   - 1,000 of the 2,000 codings removed in one edit, repaint included (goal 100 ms), against the same
//     removal in a document without a layout (what the marks and the text cost) and against laying the
//     whole text out once.
// The editor's text direction is set as the main window sets it for a project.

#include "platform/richtext/editor/editor_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>

#include "coded_rtf.h"
#include "shown_editor.h"
#include "median.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rounds = 7;

double Milliseconds(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

void Settle(TnrDBWPRichText &editor)
{
    CatchUpEditorLayout(editor.document()->documentLayout());
    QCoreApplication::processEvents();
}

// Every layout the editor left for later done now, so that each round starts alike.
void LayOutAll(TnrDBWPRichText &editor)
{
    QTextDocument *document = editor.document();
    (void)document->documentLayout()->blockBoundingRect(document->lastBlock());   // asked to lay the text out
    Settle(editor);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray rtf = MakeRtf(3000000, 2000, 1);

    TnrDBWPRichText editor;
    ShowAsDocumentPane(editor);
    if (!editor.LoadData(rtf).ok) {
        std::printf("the RTF could not be read\n");
        return 1;
    }
    LayOutAll(editor);
    RichTextDocument *document = editor.richDocument();
    const QList<TextMark> marks = document->marks();
    std::printf("%d characters, %d paragraphs, %lld codings\n\n", document->characterCount(), document->blockCount(),
                static_cast<long long>(marks.size()));

    // A coding selected far away, every step scrolling: first at places never shown before (the text
    // there shaped for the first time), then at four places taking turns (shown before, their shaped
    // text kept); each against a repaint of the view where it lands.
    const int rounds = argc > 2 ? std::atoi(argv[2]) : Rounds;   // more rounds for a profile
    std::vector<double> fresh;
    std::vector<double> freshRepaint;
    for (int step = 0; step < 4 * rounds; ++step) {
        const TextMark &target = marks.at((step * 467 + 101) % marks.size());
        fresh.push_back(Milliseconds([&] { editor.SelectBookmark(target.name); }));
        freshRepaint.push_back(Milliseconds([&] { editor.viewport()->repaint(); }));
    }
    const TextMark targets[] = {marks.at(10), marks.at(marks.size() - 10), marks.at(marks.size() / 2),
                                marks.at(marks.size() / 4)};
    std::vector<double> select;
    std::vector<double> repaint;
    for (int round = 0; round <= rounds; ++round) {
        for (const TextMark &target : targets) {
            const double selected = Milliseconds([&] { editor.SelectBookmark(target.name); });
            const double repainted = Milliseconds([&] { editor.viewport()->repaint(); });
            if (round > 0) {   // the first round shows them for the first time
                select.push_back(selected);
                repaint.push_back(repainted);
            }
        }
    }
    const auto row = [](const char *what, double step, double floor) {
        std::printf("  %-30s select %7.3f   floor: a repaint of the view there %7.3f   ratio %.2f   goal under 2 ms: %s\n",
                    what, step, floor, step / floor, step < 2 ? "met" : "missed");
    };
    std::printf("A coding selected far from the view (scrolled to and repainted), ms\n");
    row("a place never shown before", median(fresh), median(freshRepaint));
    row("a place shown before", median(select), median(repaint));
    std::printf("\n");

    if (argc > 1 && qstrcmp(argv[1], "--select-only") == 0)
        return 0;

    // Half of the codings removed in one edit, every other one.
    QStringList names;
    for (qsizetype i = 0; i < marks.size(); i += 2)
        names.append(marks.at(i).name);
    RichTextDocument detached;
    (void)ReadRtf(rtf, &detached);   // the same RTF was read above
    std::vector<double> inEditor;
    std::vector<double> alone;
    std::vector<double> fullLayout;
    editor.SelectBookmark(marks.at(marks.size() / 2).name);
    Settle(editor);
    for (int round = 0; round < Rounds; ++round) {
        inEditor.push_back(Milliseconds([&] { (void)document->removeMarks(MarkKind::Bookmark, names); /* the count is not needed */ }));
        document->undo();
        LayOutAll(editor);
        alone.push_back(Milliseconds([&] { (void)detached.removeMarks(MarkKind::Bookmark, names); /* the count is not needed */ }));
        detached.undo();
        fullLayout.push_back(Milliseconds([&] {
            document->markContentsDirty(0, document->characterCount());
            (void)document->documentLayout()->blockBoundingRect(document->lastBlock());   // lays the text out
        }));
        LayOutAll(editor);
    }
    const double removed = median(inEditor);
    std::printf("1,000 of 2,000 codings removed in one edit, ms\n"
                "  in the editor, repaint included %8.1f   goal 100 ms: %s\n"
                "  floors: the same in a document without a layout %8.1f; the whole text laid out once %8.1f\n",
                removed, removed <= 100 ? "met" : "missed", median(alone), median(fullLayout));
    return 0;
}
