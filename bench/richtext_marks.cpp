// Codings in a long document, in the editor, side by side with their floors:
//   - loading 3,000,000 characters with 2,000 codings into the editor (LoadData and the first paint)
//     against reading the same RTF into a detached document (the reader alone), and the same load with
//     the misspelling marks on and off in turn (on, the words in view are looked up, each run with the
//     dictionary's kept answers forgotten, and marked: goal at most 1.1 times off);
//   - one coding selected, added, removed and renamed at the start, middle and end of the document:
//     in the document alone (what the mark index costs), in the editor laid out by Qt's own layout (which
//     moves every later paragraph after any edit: what the editor cost before it laid out small edits in
//     place), and in the editor as it is with the display colouring of codings off, on as the small
//     dialogs colour (each coding) and on as the main window colours (runs cut at the codings' edges);
//     beside them one walk of the whole document (what each step cost before the document kept an index
//     of its marks), one typed character at the same place and a repaint of the view there (the editor's
//     own floors), the editor's catch-up once idle, and the goal of 2 ms;
//   - 100 codings added in a row, one edit each and as one edit, against the goal of 0.3 s, beside the
//     same 100 places only selected and repainted (the view following the codings).
// Each figure is the median of several runs; the editor's include the repaint the step causes. The
// editor's text direction is set as the main window sets it for a project.

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/editor/editor_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_reader.h"
#include "platform/spell/spell_checking.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextBlock>

#include "coded_rtf.h"
#include "shown_editor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype TextCharacters = 3000000;
constexpr int Codings = 2000;
constexpr int Runs = 7;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Milliseconds of step, then the events it left (the repaint), after prepare and before restore,
// which are not timed.
double TimeStep(const std::function<void()> &prepare, const std::function<void()> &step,
                const std::function<void()> &restore, int runs = Runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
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

void LayOutAll(TnrDBWPRichText &editor)
{
    QTextDocument *document = editor.document();
    (void)document->documentLayout()->blockBoundingRect(document->lastBlock());
    QCoreApplication::processEvents();
}

void Select(TnrDBWPRichText &editor, int from, int to)
{
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray rtf = MakeRtf(TextCharacters, Codings, 1);

    // Loading.
    std::vector<double> readerTimes;
    int characters = 0;
    qsizetype codings = 0;
    for (int run = 0; run < 5; ++run) {
        RichTextDocument detached;
        QElapsedTimer timer;
        timer.start();
        const RtfReadResult result = ReadRtf(rtf, &detached);
        readerTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!result.ok) {
            std::printf("the RTF could not be read\n");
            return 1;
        }
        characters = detached.characterCount();
        codings = detached.marks().size();
    }
    TnrDBWPRichText editor;
    ShowAsDocumentPane(editor);
    QCoreApplication::processEvents();
    // The document a load replaces is deleted when control returns to the event loop: counted here.
    const double load = TimeStep({}, [&] {
        (void)editor.LoadData(rtf);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }, {}, 5);
    // The same with the colouring of codings on: it looks only at the text in view, which alone is laid
    // out by the time the load returns.
    const auto colourEach = [](const TextMark &, QTextCharFormat &format) {
        format.setFontUnderline(true);
        return true;
    };
    const auto colourRuns = [](const QStringList &names, QTextCharFormat &format) {
        format.setBackground(QColor::fromHsv(int(qHash(names.last()) % 360), 60, 255));
        return true;
    };
    editor.SetMarkColouring(colourEach);
    const double loadEach = TimeStep({}, [&] {
        (void)editor.LoadData(rtf);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }, {}, 3);
    editor.SetMarkColouring({});
    editor.SetRunColouring(colourRuns);
    const double loadRuns = TimeStep({}, [&] {
        (void)editor.LoadData(rtf);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }, {}, 3);
    editor.SetRunColouring({});
    // Misspelling marks on and off in turn, the dictionary read beforehand (it is read once a run, in the
    // background, when the language is chosen).
    SpellChecking::instance().setLanguage(u"en"_s);
    SpellDictionary *dictionary = SpellChecking::instance().waitForDictionary();
    std::vector<double> spellingOff;
    std::vector<double> spellingOn;
    for (int run = 0; run < 5 && dictionary; ++run) {
        for (const bool on : {false, true}) {
            editor.SetSpellingMarks(on);
            dictionary->forgetAnswers();
            // The step runs the event loop until the look-ups of the words in view and the paint of their
            // marks are done (the same turns with the marks off).
            (on ? spellingOn : spellingOff).push_back(TimeStep({}, [&] {
                (void)editor.LoadData(rtf);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                for (int turn = 0; turn < 3; ++turn)
                    QCoreApplication::processEvents();
            }, {}, 1));
        }
    }
    editor.SetSpellingMarks(false);
    const double loadOff = Median(spellingOff);
    const double loadOn = Median(spellingOn);
    (void)editor.LoadData(rtf);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double reader = Median(readerTimes);
    std::printf("%d characters, %lld codings, %lld bytes of RTF; medians of several runs\n\n", characters,
                static_cast<long long>(codings), static_cast<long long>(rtf.size()));
    std::printf("Load\n");
    std::printf("  reader alone: ReadRtf into a detached document           %8.1f ms\n", reader);
    std::printf("  editor: LoadData, the first paint and deleting the document\n"
                "  it replaced (the layout of the rest goes on while the\n"
                "  program is idle)                                         %8.1f ms   ratio %.2f (goal 1.5: %s)\n",
                load, load / reader, load <= 1.5 * reader ? "met" : "missed");
    std::printf("  the same, colouring each coding (the small dialogs)      %8.1f ms   ratio %.2f\n"
                "  the same, colouring runs of codings (the main window)    %8.1f ms   ratio %.2f\n\n",
                loadEach, loadEach / reader, loadRuns, loadRuns / reader);
    if (dictionary) {
        std::printf("  misspelling marks off                                    %8.1f ms\n"
                    "  misspelling marks on (words in view looked up and marked) %7.1f ms   on/off %.2f (goal 1.1: %s)\n\n",
                    loadOff, loadOn, loadOn / loadOff, loadOn <= 1.1 * loadOff ? "met" : "missed");
    } else {
        std::printf("  misspelling marks: no English dictionary installed, not measured\n\n");
    }

    // One coding at the start, middle and end.
    LayOutAll(editor);
    RichTextDocument *document = editor.richDocument();
    const QList<TextMark> marks = document->marks();
    const TextMark targets[] = {marks.first(), marks.at(marks.size() / 2), marks.last()};
    const char *where[] = {"start", "middle", "end"};
    const std::unique_ptr<QTextDocument> plain(document->clone());
    std::vector<double> walkTimes;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(ListMarks(plain.get(), MarkKind::Bookmark));
        walkTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const double walk = Median(walkTimes);
    RichTextDocument detached;
    (void)ReadRtf(rtf, &detached);

    const auto colourAll = [](const TextMark &mark, QTextCharFormat &format) {
        format.setBackground(QColor::fromHsv(int(qHash(mark.name) % 360), 60, 255));
        return true;
    };
    // The steps, on a document (through its operations) or in the editor.
    const auto measure = [&](const QString &step, const TextMark &target, RichTextDocument *doc, bool inEditor) {
        if (step == u"select"_s) {
            if (inEditor)
                return TimeStep([&] { Select(editor, 0, 0); }, [&] { editor.SelectBookmark(target.name); }, {});
            QTextCursor cursor(doc);
            return TimeStep({}, [&] { doc->selectMark(cursor, MarkKind::Bookmark, target.name); }, {});
        }
        if (step == u"add"_s) {
            const int from = target.textStart();
            const int to = from + std::min(10, target.textLength());
            if (inEditor)
                return TimeStep([&] { Select(editor, from, to); }, [&] { editor.InsertBookmark(u"Bench:added"_s); },
                                [&] { editor.DeleteBookmark(u"Bench:added"_s, true, false); });
            return TimeStep({}, [&] {
                QTextCursor cursor(doc);
                cursor.setPosition(from);
                cursor.setPosition(to, QTextCursor::KeepAnchor);
                doc->insertMark(cursor, MarkKind::Bookmark, u"Bench:added"_s);
            }, [&] { doc->removeMarks(MarkKind::Bookmark, u"Bench:added"_s); });
        }
        if (step == u"remove"_s) {
            if (inEditor)
                return TimeStep({}, [&] { editor.DeleteBookmark(target.name, true, false); }, [&] { doc->undo(); });
            // Put back by the document's own operation: an undo in a document without a layout is
            // followed by reading the marks again.
            return TimeStep({}, [&] { doc->removeMarks(MarkKind::Bookmark, target.name); }, [&] {
                doc->insertMarks(MarkKind::Bookmark, {MarkPlacement{target.startPos, target.endPos - 1, target.name}});
            });
        }
        if (step == u"rename"_s)
            return TimeStep({}, [&] { doc->renameMarks(MarkKind::Bookmark, target.name, target.name + u'~'); },
                            [&] { doc->renameMarks(MarkKind::Bookmark, target.name + u'~', target.name); });
        if (step == u"repaint"_s) {
            if (!inEditor)
                return 0.0;
            return TimeStep([&] { Select(editor, target.textStart(), target.textStart()); },
                            [&] { editor.viewport()->repaint(); }, {});
        }
        // One typed character inside the coding.
        return TimeStep({}, [&] {
            QTextCursor cursor(doc);
            cursor.setPosition(target.textStart());
            cursor.insertText(u"x"_s);
        }, [&] { doc->undo(); });
    };

    // The editor's modes, side by side.
    enum Mode { QtLayout, Plain, MarkColours, RunColours, Modes };
    const char *modeNames[Modes] = {"Qt's layout", "editor, plain", "each coding", "runs (main)"};
    const auto runsColoured = [](const QStringList &names, QTextCharFormat &format) {
        format.setBackground(QColor::fromHsv(int(qHash(names.last()) % 360), 60, 255));
        return true;
    };
    const auto setMode = [&](Mode mode) {
        SetEditorLayoutQuickPath(editor.document()->documentLayout(), mode != QtLayout);
        editor.SetMarkColouring(mode == MarkColours ? TnrDBWPRichText::MarkColouring(colourAll) : TnrDBWPRichText::MarkColouring());
        editor.SetRunColouring(mode == RunColours ? TnrDBWPRichText::RunColouring(runsColoured) : TnrDBWPRichText::RunColouring());
        CatchUpEditorLayout(editor.document()->documentLayout());
        QCoreApplication::processEvents();
    };

    struct Row {
        QString step;
        int where;
        double alone = 0;
        double editor[Modes] = {};
    };
    std::vector<Row> rows;
    for (const QString &step : {u"select"_s, u"add"_s, u"remove"_s, u"rename"_s, u"type"_s, u"repaint"_s}) {
        for (int w = 0; w < 3; ++w)
            rows.push_back(Row{step, w});
    }
    for (Row &row : rows)
        row.alone = measure(row.step, detached.findMark(MarkKind::Bookmark, targets[row.where].name).value(),
                            &detached, false);
    double inRow[Modes] = {};
    double batch[Modes] = {};
    double catchUp[Modes] = {};
    // 100 codings added in a row, spread over the document: one edit each, then as one edit.
    QList<MarkPlacement> placements;
    for (int i = 0; i < 100; ++i) {
        const int from = 1 + int(qint64(characters - 20) * i / 100);
        placements.append(MarkPlacement{from, from + 5, u"Bench:row%1"_s.arg(i)});
    }
    const auto removeRow = [&] {
        for (const MarkPlacement &place : std::as_const(placements))
            document->removeMarks(MarkKind::Bookmark, place.name);
        CatchUpEditorLayout(editor.document()->documentLayout());
    };
    for (int mode = 0; mode < Modes; ++mode) {
        setMode(Mode(mode));
        for (Row &row : rows)
            row.editor[mode] = measure(row.step, targets[row.where], document, true);
        // The catch-up the editor's layout owes after a coding added in place, done once the editor is idle.
        const TextMark &first = targets[0];
        catchUp[mode] = TimeStep([&] {
            CatchUpEditorLayout(editor.document()->documentLayout());
            Select(editor, first.textStart(), first.textStart() + 5);
            editor.InsertBookmark(u"Bench:catch"_s);
        }, [&] { CatchUpEditorLayout(editor.document()->documentLayout()); },
           [&] { editor.DeleteBookmark(u"Bench:catch"_s, true, false); });
        // Each coding selected (the view moves there), added and repainted; the layout catches up once
        // at the end, counted.
        inRow[mode] = TimeStep({}, [&] {
            for (const MarkPlacement &place : std::as_const(placements)) {
                Select(editor, place.from, place.to);
                editor.InsertBookmark(place.name);
                QCoreApplication::processEvents();
            }
            CatchUpEditorLayout(editor.document()->documentLayout());
        }, removeRow, 3);
        batch[mode] = TimeStep({}, [&] {
            editor.InsertBookmarks(placements);
            CatchUpEditorLayout(editor.document()->documentLayout());
        }, removeRow, 3);
    }
    setMode(Plain);
    // The floors: the 100 places only selected and repainted; one character typed at each place.
    const double shown100 = TimeStep({}, [&] {
        for (const MarkPlacement &place : std::as_const(placements)) {
            Select(editor, place.from, place.to);
            QCoreApplication::processEvents();
        }
    }, {}, 3);
    const double typed100 = TimeStep({}, [&] {
        for (int i = 0; i < 100; ++i) {
            QTextCursor cursor(document);
            cursor.setPosition(1 + int(qint64(characters - 20) * i / 100));
            cursor.insertText(u"x"_s);
        }
        CatchUpEditorLayout(editor.document()->documentLayout());
    }, [&] {
        for (int i = 0; i < 100; ++i)
            document->undo();
        CatchUpEditorLayout(editor.document()->documentLayout());
    }, 3);

    std::printf("One coding, ms. Goal under 2 ms. A walk of the whole document, what each step cost before: %.1f ms.\n"
                "Columns: the document alone; the editor laid out by Qt's own layout, which moves every later\n"
                "paragraph after any edit (what the editor cost before); the editor with no colouring, colouring\n"
                "each coding (the small dialogs) and colouring runs of codings (the main window). Floors: \"type\" is\n"
                "one character typed inside the coding, \"repaint\" a repaint of the view there (the editor's figures\n"
                "include the repaint their step causes).\n",
                walk);
    std::printf("  %-8s %-7s %14s", "step", "where", "document alone");
    for (const char *name : modeNames)
        std::printf(" %14s", name);
    std::printf("\n");
    double worstAlone = 0;
    double worstEditor = 0;
    for (const Row &row : rows) {
        std::printf("  %-8s %-7s %14.3f", qPrintable(row.step), where[row.where], row.alone);
        for (int mode = 0; mode < Modes; ++mode)
            std::printf(" %14.3f", row.editor[mode]);
        std::printf("\n");
        if (row.step != u"type"_s && row.step != u"repaint"_s) {
            worstAlone = std::max(worstAlone, row.alone);
            for (int mode = Plain; mode < Modes; ++mode)
                worstEditor = std::max(worstEditor, row.editor[mode]);
        }
    }
    std::printf("  %-16s %14s", "catch-up, idle", "");
    for (int mode = 0; mode < Modes; ++mode)
        std::printf(" %14.3f", catchUp[mode]);
    std::printf("\n  slowest step: document alone %.3f ms (goal %s), in the editor %.3f ms (goal %s)\n"
                "  (the editor lays out a small edit in place; its record of positions catches up in one pass\n"
                "  once the editor is idle for a moment, or after a run of edits: the \"catch-up\" row)\n\n",
                worstAlone, worstAlone < 2 ? "met" : "missed", worstEditor, worstEditor < 2 ? "met" : "missed");
    std::printf("100 codings added in a row (goal under 300 ms), ms, the catch-up included\n");
    std::printf("  %-46s", "");
    for (const char *name : modeNames)
        std::printf(" %14s", name);
    std::printf("\n  %-46s", "one edit each, the view following each coding:");
    for (double value : inRow)
        std::printf(" %14.1f", value);
    std::printf("\n  %-46s", "as one edit (InsertBookmarks):");
    for (double value : batch)
        std::printf(" %14.1f", value);
    std::printf("\n  goal as one edit: %s; floors: the 100 places selected and repainted, no coding, %.1f ms;\n"
                "  one character typed at each place, no repaint, %.1f ms\n",
                std::max({batch[Plain], batch[MarkColours], batch[RunColours]}) < 300 ? "met" : "missed", shown100,
                typed100);
    return 0;
}
