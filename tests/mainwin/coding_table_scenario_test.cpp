// The Coding Table driven as a user drives it, on the sample project of the first run: Retrieve > Text
// Retrieval, paragraphs searched, the hits handed to the Coding Table by its button, a code added to
// three rows by dragging it from the table's codebook, a code that lay on a hit removed through the
// remove menu, Apply answered Yes, Ctrl+S, the project closed and opened again: exactly those codings
// changed, and every other coding of every document is where it was. Set TESSERA_SCREENSHOT_DIR to keep
// a picture of the table.

#include "retrieval_windows_fixture.h"
#include "window_parts.h"

#include "support/drop_events.h"
#include "support/key_chords.h"

#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/row_filter_dialog.h"
#include "analysis/forms/text_retrieval_window.h"
#include "analysis/retrieval_hit.h"
#include "analysis/text_units.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"

#include <QAbstractItemModel>
#include <QMimeData>
#include <QScopeGuard>
#include <QHeaderView>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

// One coding as the reader sees it: its name and where its text lies in the document's text without the
// mark objects, so that codings put in or taken out elsewhere move nothing.
struct PlacedMark
{
    QString name;
    int from = 0;
    int to = 0;
    bool operator<(const PlacedMark &other) const
    {
        return std::tie(from, to, name) < std::tie(other.from, other.to, other.name);
    }
    bool operator==(const PlacedMark &other) const = default;
};

struct DocumentMarks
{
    QString text;   // without mark objects
    QList<PlacedMark> marks;
};

// Every text document of every case: record and variable -> its text and codings.
QMap<std::pair<int, QString>, DocumentMarks> StoredDocuments()
{
    QMap<std::pair<int, QString>, DocumentMarks> documents;
    DbfTable &table = DM->Table1;
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        for (int field = 0; field < table.fieldCount(); ++field) {
            const QByteArray data = table.blob(field);
            if (!table.field(field).isBlob() || !data.startsWith("{\\rtf"))
                continue;
            RichTextDocument document;
            EXPECT_TRUE(LoadDocument(&document, data, DocumentFormat::Auto).complete);
            QList<int> objects;
            for (const MarkKind kind : {MarkKind::Bookmark, MarkKind::Hyperlink}) {
                for (const TextMark &mark : ListMarks(&document, kind))
                    objects << mark.startPos << mark.endPos;
            }
            std::sort(objects.begin(), objects.end());
            const auto plain = [&objects](int position) {
                return position - int(std::lower_bound(objects.cbegin(), objects.cend(), position) - objects.cbegin());
            };
            DocumentMarks entry;
            QString text = document.toPlainText();
            for (int i = int(objects.size()) - 1; i >= 0; --i)
                text.remove(objects.at(i), 1);
            entry.text = text;
            for (const TextMark &mark : ListMarks(&document, MarkKind::Bookmark))
                entry.marks.append({mark.name, plain(mark.startPos), plain(mark.endPos)});
            std::sort(entry.marks.begin(), entry.marks.end());
            documents.insert({table.recordNumber(), table.field(field).name}, entry);
        }
    }
    return documents;
}

using CodingTableScenario = RetrievalWindowsFixture;

// The row of the table's view whose codes cell (its text without markup) passes test.
template <typename Test>
int ViewRowWhere(const QAbstractItemModel *model, Test test, const QList<int> &skip = {})
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!skip.contains(row) && test(model->index(row, 1).data(TDragDropDlg::PlainTextRole).toString()))
            return row;
    }
    return -1;
}

// A code let go over a row of the table, as a drag from the table's codebook ends: whether the row took it.
bool DropCode(QTableView *grid, int row, const QString &code)
{
    QMimeData mime;
    mime.setData(TDragDropDlg::CodeDragFormat(), code.toUtf8());
    return DropOnto(grid->viewport(), grid->visualRect(grid->model()->index(row, 1)).center(), mime);
}

} // namespace

TEST_F(CodingTableScenario, ACodeAddedToThreeRowsAndOneRemovedReachTheSavedDocumentsAndNothingElseMoves)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    const auto before = StoredDocuments();
    ASSERT_FALSE(before.isEmpty());
    const QString added = u"Stress"_s;

    QStringList codedTexts;          // the texts of the three rows given the code
    QString removedMark;             // the coding taken off a row
    QStringList questions;
    bool tableShown = false;
    WhenModal(u"SearchDlg"_s, [&](QWidget *search) {
        auto *unit = search->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *expression = search->findChild<QComboBox *>(u"ExpressionStr"_s);
        auto *drag = search->findChild<QPushButton *>(u"DragBtn"_s);
        ASSERT_TRUE(unit && expression && drag);
        unit->setCurrentIndex(int(RetrievalUnit::Paragraphs));
        expression->lineEdit()->clear();
        QTest::keyClicks(expression->lineEdit(), u"families OR learned OR volunteers OR colleagues OR manager"_s);
        QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
        settle();
        ASSERT_TRUE(drag->isVisible());
        ASSERT_TRUE(drag->isEnabled());

        WhenModal(u"DragDropDlg"_s, [&](QWidget *table) {
            tableShown = true;
            auto *grid = table->findChild<QTableView *>(u"HitGrid"_s);
            auto *tree = table->findChild<QTreeWidget *>(u"CodeList"_s);
            auto *remove = table->findChild<QToolButton *>(u"RemoveCodeBtn"_s);
            auto *apply = table->findChild<QPushButton *>(u"ApplyBtn"_s);
            auto *cancel = table->findChild<QPushButton *>(u"BitBtn1"_s);
            ASSERT_TRUE(grid && tree && remove && apply && cancel);
            const QAbstractItemModel *model = grid->model();
            ASSERT_GE(model->rowCount(), 4) << table->windowTitle().toStdString();
            EXPECT_EQ(table->windowTitle(), u"Coding Table - %1 rows"_s.arg(model->rowCount()));
            const QList<QTreeWidgetItem *> items = tree->findItems(added, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(items.size(), 1);

            const auto clickRow = [&](int row) {
                const QRect cell = grid->visualRect(model->index(row, 0));
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(4, 4));
                settle();
            };
            // A code that lay on its hit comes off: the remove menu lists the row's codes.
            const int coded = ViewRowWhere(model, [](const QString &codes) {
                return !codes.isEmpty() && !codes.startsWith(u'(');
            });
            ASSERT_GE(coded, 0) << "some paragraph of the sample is coded whole";
            clickRow(coded);
            const QString codeOff = model->index(coded, 1).data(TDragDropDlg::PlainTextRole).toString().section(u"\r\n"_s, 0, 0)
                                        .remove(u" [!]"_s);
            ASSERT_TRUE(remove->isEnabled());
            remove->click();
            settle();
            auto *menu = table->findChild<QMenu *>(u"PopupMenu2"_s);
            ASSERT_NE(menu, nullptr);
            QAction *removeItem = nullptr;
            for (QAction *action : menu->actions())
                removeItem = action->text() == u"Remove "_s + codeOff ? action : removeItem;
            ASSERT_NE(removeItem, nullptr) << codeOff.toStdString();
            menu->hide();
            removeItem->trigger();
            settle();
            EXPECT_FALSE(model->index(coded, 1).data(TDragDropDlg::PlainTextRole).toString().contains(codeOff));

            // The code is dragged from the table's codebook onto three other rows.
            QList<int> chosen;
            while (chosen.size() < 3) {
                const int row = ViewRowWhere(
                    model, [&](const QString &codes) { return !codes.contains(added); }, chosen + QList<int>{coded});
                ASSERT_GE(row, 0);
                tree->setCurrentItem(items.first());
                EXPECT_TRUE(DropCode(grid, row, added));
                EXPECT_TRUE(model->index(row, 1).data(TDragDropDlg::PlainTextRole).toString().contains(added));
                chosen.append(row);
            }
            keep(table, u"coding_table.png"_s);

            // Apply asks once, counting what it will change.
            answerer.answerMessages({mrYes});
            apply->click();
            settle();
            questions = answerer.texts();
            answerer.clear();
            // Nothing is pending afterwards.
            apply->click();
            settle();
            questions += answerer.texts();
            answerer.clear();
            for (const int row : std::as_const(chosen))
                codedTexts.append(model->index(row, 0).data(TDragDropDlg::PlainTextRole).toString());
            cancel->click();
            settle();
            EXPECT_FALSE(table->isVisible());
        });
        drag->click();
        settle();
        static_cast<QDialog *>(search)->reject();
    });
    ASSERT_TRUE(WindowParts::trigger(&window, u"Textretrieval1"_s));
    settle();
    ASSERT_TRUE(tableShown);
    EXPECT_EQ(questions, (QStringList{u"Apply 3 new codes; remove 1 code?"_s, u"No changes!"_s}));
    ASSERT_EQ(codedTexts.size(), 3);

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    KeyChord(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(WindowParts::trigger(&window, u"Close1"_s));
    settle();
    ASSERT_TRUE(DataFile.isEmpty());
    answerer.answerFiles({QStringList{m_sample}});
    ASSERT_TRUE(WindowParts::trigger(&window, u"Open1"_s));
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    EXPECT_EQ(answerer.unanswered(), 0) << answerer.texts().join(u'|').toStdString();

    const auto after = StoredDocuments();
    ASSERT_EQ(after.keys(), before.keys());
    int addedMarks = 0;
    int removedMarks = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const DocumentMarks &old = it.value();
        const DocumentMarks &now = after.value(it.key());
        EXPECT_EQ(now.text, old.text) << "the text of every document stays as it was";
        QList<PlacedMark> gone;
        QList<PlacedMark> made;
        std::set_difference(old.marks.cbegin(), old.marks.cend(), now.marks.cbegin(), now.marks.cend(),
                            std::back_inserter(gone));
        std::set_difference(now.marks.cbegin(), now.marks.cend(), old.marks.cbegin(), old.marks.cend(),
                            std::back_inserter(made));
        removedMarks += int(gone.size());
        for (const PlacedMark &mark : std::as_const(gone))
            removedMark = mark.name;
        for (const PlacedMark &mark : std::as_const(made)) {
            ++addedMarks;
            EXPECT_TRUE(mark.name.startsWith(added + u':')) << mark.name.toStdString();
            EXPECT_TRUE(mark.name.contains(u'&' + CoderName + u'%')) << mark.name.toStdString();
            // Each new coding covers exactly the text of one of the three hits.
            const QString covered = now.text.mid(mark.from, mark.to - mark.from);
            EXPECT_TRUE(codedTexts.contains(CleanUnitText(covered))) << covered.toStdString();
        }
    }
    EXPECT_EQ(addedMarks, 3);
    EXPECT_EQ(removedMarks, 1);
    EXPECT_FALSE(removedMark.isEmpty());
}

// The Coding Table opened from Text Retrieval takes its place: Text Retrieval is hidden while the table is
// open, and when the table closes it is back, still the modal window, with its hits.
TEST_F(CodingTableScenario, TextRetrievalStepsAsideWhileItsCodingTableIsOpen)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    bool tableShown = false;
    bool searchShownUnderTable = true;
    bool searchBack = false;
    bool searchModal = false;
    int hitsBefore = -1;
    int hitsAfter = -2;
    WhenModal(u"SearchDlg"_s, [&](QWidget *search) {
        const auto close = qScopeGuard([search] { static_cast<QDialog *>(search)->reject(); });
        auto *unit = search->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *expression = search->findChild<QComboBox *>(u"ExpressionStr"_s);
        auto *drag = search->findChild<QPushButton *>(u"DragBtn"_s);
        ASSERT_TRUE(unit && expression && drag);
        unit->setCurrentIndex(int(RetrievalUnit::Paragraphs));
        expression->lineEdit()->clear();
        QTest::keyClicks(expression->lineEdit(), u"families OR colleagues"_s);
        QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
        settle();
        ASSERT_TRUE(drag->isVisible() && drag->isEnabled());
        hitsBefore = static_cast<TSearchDlg *>(search)->HitCount();

        WhenModal(u"DragDropDlg"_s, [&](QWidget *table) {
            tableShown = true;
            searchShownUnderTable = search->isVisible();
            QTest::mouseClick(table->findChild<QPushButton *>(u"BitBtn1"_s), Qt::LeftButton);
        });
        QTest::mouseClick(drag, Qt::LeftButton);
        settle();
        searchBack = search->isVisible();
        searchModal = QApplication::activeModalWidget() == search;
        hitsAfter = static_cast<TSearchDlg *>(search)->HitCount();
    });
    ASSERT_TRUE(WindowParts::trigger(&window, u"Textretrieval1"_s));
    settle();
    ASSERT_TRUE(tableShown);
    EXPECT_FALSE(searchShownUnderTable) << "Text Retrieval is hidden while the table is open";
    EXPECT_TRUE(searchBack) << "and shown again when it closes";
    EXPECT_TRUE(searchModal) << "still the window that waits for the user";
    EXPECT_GT(hitsBefore, 0);
    EXPECT_EQ(hitsAfter, hitsBefore);
    EXPECT_FALSE(SearchDlg->isVisible());
    EXPECT_TRUE(answerer.texts().isEmpty()) << answerer.texts().join(u'|').toStdString();
}
