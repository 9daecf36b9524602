// Codings in a long document, in the editor, side by side with their floors:
//   - loading 3,000,000 characters with 2,000 codings into the editor (LoadData and the first paint)
//     against reading the same RTF into a detached document (the reader alone);
//   - one coding selected, added, removed and renamed at the start, middle and end of the document:
//     in the document alone (what the mark index costs), and in the editor with the display colouring of
//     codings off and on; beside them one walk of the whole document (what each step cost before the
//     document kept an index of its marks), one typed character at the same place (the editor's own
//     floor: its layout moves every later paragraph after any edit) and the goal of 2 ms;
//   - 100 codings added in a row, one edit each and as one edit, against the goal of 0.3 s.
// Each figure is the median of several runs; the editor's include the repaint the step causes. The
// editor's text direction is set as the main window sets it for a project.

#include "platform/richtext/rich_text_document.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/richtext/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextBlock>

#include "coded_rtf.h"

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
    QTextOption direction = editor.document()->defaultTextOption();
    direction.setTextDirection(Qt::LeftToRight);
    editor.document()->setDefaultTextOption(direction);
    editor.resize(900, 700);
    editor.show();
    QCoreApplication::processEvents();
    // The document a load replaces is deleted when control returns to the event loop: counted here.
    const double load = TimeStep({}, [&] {
        (void)editor.LoadData(rtf);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }, {}, 5);
    const double reader = Median(readerTimes);
    std::printf("%d characters, %lld codings, %lld bytes of RTF; medians of several runs\n\n", characters,
                static_cast<long long>(codings), static_cast<long long>(rtf.size()));
    std::printf("Load\n");
    std::printf("  reader alone: ReadRtf into a detached document           %8.1f ms\n", reader);
    std::printf("  editor: LoadData, the first paint and deleting the document\n"
                "  it replaced (the layout of the rest goes on while the\n"
                "  program is idle)                                         %8.1f ms   ratio %.2f (goal 1.5: %s)\n\n",
                load, load / reader, load <= 1.5 * reader ? "met" : "missed");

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

    struct Row {
        QString step;
        int where;
        double alone = 0;
        double off = 0;
        double on = 0;
    };
    std::vector<Row> rows;
    for (const QString &step : {u"select"_s, u"add"_s, u"remove"_s, u"rename"_s, u"type"_s, u"repaint"_s}) {
        for (int w = 0; w < 3; ++w)
            rows.push_back(Row{step, w});
    }
    for (Row &row : rows)
        row.alone = measure(row.step, detached.findMark(MarkKind::Bookmark, targets[row.where].name).value(),
                            &detached, false);
    double rowOff = 0;
    double rowOn = 0;
    double batchOff = 0;
    double batchOn = 0;
    for (const bool colours : {false, true}) {
        editor.SetMarkColouring(colours ? TnrDBWPRichText::MarkColouring(colourAll) : TnrDBWPRichText::MarkColouring());
        for (Row &row : rows)
            (colours ? row.on : row.off) = measure(row.step, targets[row.where], document, true);
        // 100 codings added in a row, spread over the document: one edit each, then as one edit.
        QList<MarkPlacement> placements;
        for (int i = 0; i < 100; ++i) {
            const int from = 1 + int(qint64(characters - 20) * i / 100);
            placements.append(MarkPlacement{from, from + 5, u"Bench:row%1"_s.arg(i)});
        }
        const auto removeRow = [&] {
            for (const MarkPlacement &place : std::as_const(placements))
                document->removeMarks(MarkKind::Bookmark, place.name);
        };
        (colours ? rowOn : rowOff) = TimeStep({}, [&] {
            for (const MarkPlacement &place : std::as_const(placements)) {
                Select(editor, place.from, place.to);
                editor.InsertBookmark(place.name);
                QCoreApplication::processEvents();
            }
        }, removeRow, 3);
        (colours ? batchOn : batchOff) = TimeStep({}, [&] { editor.InsertBookmarks(placements); }, removeRow, 3);
    }
    // The floor: one character typed at each of the 100 places, one edit each.
    const double typed100 = TimeStep({}, [&] {
        for (int i = 0; i < 100; ++i) {
            QTextCursor cursor(document);
            cursor.setPosition(1 + int(qint64(characters - 20) * i / 100));
            cursor.insertText(u"x"_s);
        }
    }, [&] {
        for (int i = 0; i < 100; ++i)
            document->undo();
    }, 3);

    std::printf("One coding, ms. Goal under 2 ms. A walk of the whole document, what each step cost before: %.1f ms.\n"
                "Floors of the editor: \"type\" is one character typed inside the coding (its layout moves every\n"
                "later paragraph after any edit), \"repaint\" a repaint of the view there (the editor's figures\n"
                "include the repaint their step causes).\n",
                walk);
    std::printf("  %-8s %-7s %15s %15s %15s\n", "step", "where", "document alone", "editor, plain", "editor, colours");
    double worstAlone = 0;
    double worstEditor = 0;
    for (const Row &row : rows) {
        std::printf("  %-8s %-7s %15.3f %15.3f %15.3f\n", qPrintable(row.step), where[row.where], row.alone, row.off,
                    row.on);
        if (row.step != u"type"_s && row.step != u"repaint"_s) {
            worstAlone = std::max(worstAlone, row.alone);
            worstEditor = std::max({worstEditor, row.off, row.on});
        }
    }
    std::printf("  slowest step: document alone %.3f ms (goal %s), in the editor %.3f ms (goal %s)\n\n", worstAlone,
                worstAlone < 2 ? "met" : "missed", worstEditor, worstEditor < 2 ? "met" : "missed");
    std::printf("100 codings added in a row (goal under 300 ms)\n");
    std::printf("  one edit each, selected and repainted one by one: plain %8.1f ms, colours %8.1f ms\n", rowOff, rowOn);
    std::printf("  as one edit (InsertBookmarks):                   plain %8.1f ms, colours %8.1f ms (goal %s)\n",
                batchOff, batchOn, std::max(batchOff, batchOn) < 300 ? "met" : "missed");
    std::printf("  floor: one character typed at each place, no repaint:     %8.1f ms\n", typed100);
    return 0;
}
