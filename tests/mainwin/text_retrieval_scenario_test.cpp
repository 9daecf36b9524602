// Text Retrieval driven as a user drives it, on the sample project of the first run: Retrieve > Text
// Retrieval, an expression run over every interview by sentences, a hit clicked (the main window shows
// it selected), all hits coded, Ctrl+S, the project closed and opened again: the new codings lie on
// exactly the spans of the hits. Set TESSERA_SCREENSHOT_DIR to keep a picture of the hit list.

#include "sample_window_fixture.h"

#include "analysis/forms/text_retrieval_window.h"
#include "analysis/retrieval_hit_model.h"
#include "analysis/text_units.h"
#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/tree_combo.h"

#include <QTableView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

class TextRetrievalScenario : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        SampleWindowFixture::SetUp();
        m_search = std::make_unique<TSearchDlg>();
        SearchDlg = m_search.get();
    }

    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        SearchDlg = nullptr;
        m_search.reset();
    }

    // The marks of a code in every case's document, by record number, as stored.
    QMultiMap<int, TextMark> storedMarks(const QString &variable, const QString &code)
    {
        QMultiMap<int, TextMark> marks;
        DbfTable &table = DM->Table1;
        const int field = table.fieldIndex(variable);
        EXPECT_GE(field, 0);
        for (bool more = table.first(); more && !table.eof(); more = table.next()) {
            const int record = table.recordNumber();
            RichTextDocument document;
            EXPECT_TRUE(LoadDocument(&document, table.blob(field), DocumentFormat::Auto).complete);
            for (const TextMark &mark : ListMarks(&document, MarkKind::Bookmark)) {
                if (mark.name.startsWith(code + u':'))
                    marks.insert(record, mark);
            }
        }
        return marks;
    }

    std::unique_ptr<TSearchDlg> m_search;
};

} // namespace

TEST_F(TextRetrievalScenario, SentencesFoundAreShownCodedSavedAndReadBackOnTheirSpans)
{
    ScriptedAnswerer answerer;
    TMain &window = openSample(answerer);
    ASSERT_FALSE(DataFile.isEmpty());
    auto *command = window.findChild<QAction *>(u"Textretrieval1"_s);
    ASSERT_NE(command, nullptr);
    auto *editor = window.findChild<QTextEdit *>(u"TheMemo"_s);
    ASSERT_NE(editor, nullptr);
    const QString code = u"Learning"_s;

    QList<RetrievalHit> hits;
    QString variable;
    QString shownSelection;
    QString clickedText;
    int captionCount = -1;
    WhenModal(u"SearchDlg"_s, [&](QWidget *dialog) {
        auto *unit = dialog->findChild<QComboBox *>(u"SearchUnit"_s);
        auto *expression = dialog->findChild<QComboBox *>(u"ExpressionStr"_s);
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        auto *codes = dialog->findChild<TTreeCombo *>(u"CodeList2"_s);
        auto *codeAll = dialog->findChild<QPushButton *>(u"codeallbtn"_s);
        ASSERT_TRUE(unit && expression && grid && codes && codeAll);
        unit->setCurrentIndex(int(RetrievalUnit::Sentence));
        expression->lineEdit()->clear();
        QTest::keyClicks(expression->lineEdit(), u"volunteer* OR colleagues"_s);
        QTest::keyClick(expression->lineEdit(), Qt::Key_Return);
        settle();
        const auto *model = qobject_cast<const RetrievalHitModel *>(grid->model());
        ASSERT_NE(model, nullptr);
        ASSERT_GE(model->hitCount(), 3) << "the interviews talk of volunteers and colleagues";
        captionCount = dialog->windowTitle().section(u" - "_s, 1).section(u' ', 0, 0).toInt();

        // Clicking the second hit shows its sentence selected in the main window.
        const QModelIndex second = model->index(1, model->columnOf(u"Text"_s));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(second).center());
        settle();
        clickedText = model->hit(1).text;
        shownSelection = CleanUnitText(SelectionPlainText(editor->textCursor()));
        keep(dialog, u"text_retrieval_hits.png"_s);

        // Code all hits with the code chosen in the coding bar.
        QTreeWidgetItem *item = nullptr;
        for (QTreeWidgetItemIterator it(codes->Tree()); *it && !item; ++it) {
            if ((*it)->text(0) == code)
                item = *it;
        }
        ASSERT_NE(item, nullptr);
        codes->chooseItem(item);
        Q_EMIT codes->itemChosen(item);
        ASSERT_TRUE(codeAll->isEnabled());
        answerer.answerMessages({mrYes});
        QTest::mouseClick(codeAll, Qt::LeftButton);
        settle();
        hits = model->hits();
        variable = hits.value(0).locator.variable;
        static_cast<QDialog *>(dialog)->reject();
    });
    auto *documentList = window.findChild<QComboBox *>(u"TextList"_s);
    ASSERT_NE(documentList, nullptr);
    const QMultiMap<int, TextMark> before = storedMarks(documentList->currentText(), code);
    command->trigger();
    settle();
    ASSERT_FALSE(hits.isEmpty());
    EXPECT_EQ(captionCount, hits.size());
    EXPECT_EQ(shownSelection, clickedText);
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to code all %1 hits?"_s.arg(hits.size())});
    for (const RetrievalHit &hit : std::as_const(hits))
        EXPECT_FALSE(hit.notFound) << hit.text.toStdString();

    answerer.clear();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    settle();
    window.findChild<QAction *>(u"Close1"_s)->trigger();
    settle();
    ASSERT_TRUE(DataFile.isEmpty());
    answerer.answerFiles({QStringList{m_sample}});
    window.findChild<QAction *>(u"Open1"_s)->trigger();
    settle();

    // Every hit is coded once, on exactly its span; the codings that were there stay.
    const QMultiMap<int, TextMark> after = storedMarks(variable, code);
    EXPECT_EQ(after.size(), before.size() + hits.size());
    DbfTable &table = DM->Table1;
    for (const RetrievalHit &hit : std::as_const(hits)) {
        ASSERT_TRUE(table.gotoRecord(hit.locator.recordNumber));
        RichTextDocument document;
        ASSERT_TRUE(LoadDocument(&document, table.blob(table.fieldIndex(variable)), DocumentFormat::Auto).ok);
        const std::optional<HitSpan> span = ResolveHitSpan(&document, hit);
        ASSERT_TRUE(span.has_value()) << hit.text.toStdString();
        int onSpan = 0;
        for (const TextMark &mark : after.values(hit.locator.recordNumber))
            onSpan += mark.textStart() == span->from && mark.endPos == span->to ? 1 : 0;
        EXPECT_EQ(onSpan, 1) << hit.text.toStdString();
    }
}
