// Coded text in "Code colors" in a long document: 3,000,000 characters with 2,000 codings in the editor.
//   - switching the editor to the colours of codes (runs cut at every coding's edges, each run's colour
//     decided from the codings covering it, the coloured paragraphs laid out again);
//   - recolouring after one new coding at the start, middle and end (the edit and the repaint included);
// against the goal of 50 ms each. Each figure is the median of several runs.

#include "coded_rtf.h"

#include "store/coding/code_view_colours.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rich_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Loads one generated document into an editor and times two actions on it through TimeStep:
// setting the run colouring, and inserting a bookmark while that colouring is on. Each timed
// action has an undo that runs off the clock, so its next run starts from the same state. The
// colouring callback hands a run's coding names to DecideRunColours with a context built once in
// main. The goal is only reported: main returns 0 whether it is met or missed.
constexpr qsizetype TextCharacters = 3000000;
constexpr int Codings = 2000;
constexpr int Runs = 7;

double Median(std::vector<double> values)
{
    // Seven runs give index 3, the true middle. An even count would give the upper of the two
    // middle values, and an empty list gives -1.
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

double TimeStep(const std::function<void()> &step, const std::function<void()> &restore)
{
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        // Events left from earlier work are drained before the clock starts. The call after the
        // step is inside the timed span, so repaints the step merely queued are counted too.
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        step();
        QCoreApplication::processEvents();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (restore)
            restore();
        QCoreApplication::processEvents();
    }
    return Median(times);
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TnrDBWPRichText editor;
    editor.resize(900, 700);
    editor.show();
    (void)editor.LoadData(MakeRtf(TextCharacters, Codings, 1));
    // Qt's standard layout works lazily; asking for the last block's rectangle takes it to the
    // end, which keeps the first layout out of the timings.
    QTextDocument *document = editor.document();
    (void)document->documentLayout()->blockBoundingRect(document->lastBlock());
    QCoreApplication::processEvents();

    QHash<QString, WinColor> colours;
    // Forty codes match the opened % 40 in MakeRtf. Hues run from 0 to 39 * 9 = 351, within the 0
    // to 359 that fromHsv accepts.
    for (int code = 0; code < 40; ++code)
        colours.insert(u"CODE"_s + QString::number(code), WinColor(QColor::fromHsv(code * 9, 200, 230).rgb() & 0xFFFFFF));
    const QStringList hidden;
    // The context stores the addresses of hidden and colours, and the callback captures the
    // context by reference, so all three must outlive any call of the callback.
    CodeViewContext context;
    context.mode = int(CodeView::CodeColours);
    context.visible = [](const QString &) { return true; };
    context.hiddenCodes = &hidden;
    context.codeColours = &colours;
    const TnrDBWPRichText::RunColouring colouring = [&context](const QStringList &names, QTextCharFormat &format) {
        const RunColours run = DecideRunColours(names, context);
        if (!run.coloured)
            return false;
        format.setBackground(ColorFromWin(run.background));
        format.setForeground(ColorFromWin(run.text));
        return true;
    };

    std::printf("%d characters, %lld codings; medians of %d runs, goal 50 ms\n\n", document->characterCount(),
                static_cast<long long>(editor.Bookmarks().size()), Runs);
    const double toColours = TimeStep([&] { editor.SetRunColouring(colouring); }, [&] { editor.SetRunColouring({}); });
    std::printf("  switching to \"Code colors\"                 %8.1f ms  %s\n", toColours, toColours <= 50 ? "met" : "missed");
    // The last restore left the colouring off, so it is set again for the insertions to be
    // recoloured.
    editor.SetRunColouring(colouring);
    QCoreApplication::processEvents();
    const int length = document->characterCount();
    const int places[] = {100, length / 2, length - 200};
    const char *where[] = {"start", "middle", "end"};
    for (int i = 0; i < 3; ++i) {
        QTextCursor cursor = editor.textCursor();
        cursor.setPosition(places[i]);
        cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
        editor.setTextCursor(cursor);
        editor.ensureCursorVisible();
        // MakeRtf ends its names in a number, so the NEW ending keeps this name unique and the
        // undo by name removes no generated coding.
        const QString name = u"Code7:45000&Tulip%^NEW"_s;
        const double recolour = TimeStep([&] { editor.InsertBookmark(name); },
                                         [&] { editor.richDocument()->removeMarks(MarkKind::Bookmark, name); });
        std::printf("  a new coding recoloured, %-6s             %8.1f ms  %s\n", where[i], recolour,
                    recolour <= 50 ? "met" : "missed");
    }
    return 0;
}
