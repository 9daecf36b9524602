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
    (void)document->documentLayout()->blockBoundingRect(document->lastBlock());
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

    // A coding selected far away: the targets take turns at the start, the end and the middle, so that
    // every step scrolls.
    const TextMark targets[] = {marks.at(10), marks.at(marks.size() - 10), marks.at(marks.size() / 2),
                                marks.at(marks.size() / 4)};
    std::vector<double> select;
    std::vector<double> repaint;
    for (int round = 0; round < Rounds; ++round) {
        for (const TextMark &target : targets) {
            select.push_back(Milliseconds([&] { editor.SelectBookmark(target.name); }));
            repaint.push_back(Milliseconds([&] { editor.viewport()->repaint(); }));
        }
    }
    const double selected = median(select);
    const double repainted = median(repaint);
    std::printf("A coding selected far from the view (scrolled to and repainted), ms\n"
                "  select %8.3f   floor: a repaint of the view there %8.3f   ratio %.2f   goal under 2 ms: %s\n\n",
                selected, repainted, selected / repainted, selected < 2 ? "met" : "missed");

    // Half of the codings removed in one edit, every other one.
    QStringList names;
    for (qsizetype i = 0; i < marks.size(); i += 2)
        names.append(marks.at(i).name);
    RichTextDocument detached;
    (void)ReadRtf(rtf, &detached);
    std::vector<double> inEditor;
    std::vector<double> alone;
    std::vector<double> fullLayout;
    editor.SelectBookmark(marks.at(marks.size() / 2).name);
    Settle(editor);
    for (int round = 0; round < Rounds; ++round) {
        inEditor.push_back(Milliseconds([&] { (void)document->removeMarks(MarkKind::Bookmark, names); }));
        document->undo();
        LayOutAll(editor);
        alone.push_back(Milliseconds([&] { (void)detached.removeMarks(MarkKind::Bookmark, names); }));
        detached.undo();
        fullLayout.push_back(Milliseconds([&] {
            document->markContentsDirty(0, document->characterCount());
            (void)document->documentLayout()->blockBoundingRect(document->lastBlock());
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
