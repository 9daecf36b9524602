// The export of retrieved segments driven as a user drives it, on the Community Garden Voices sample:
// Retrieve > Coding Retrieval..., the code "Company" in every document variable, the garden plan included,
// Search; one hit deleted from the list; "Export...": the sample stays open; the new package, opened
// afterwards, holds one case per coding of the code (the deleted hit's too), the labels of its nominal
// variables, the coded text as a document and the coded area as a picture of its own.

#include "sample_window_fixture.h"

#include "analysis/forms/code_retrieval_window.h"
#include "analysis/hit_export.h"
#include "analysis/retrieval_hit_model.h"
#include "platform/table/dbf_table.h"
#include "store/coding/image_store.h"

#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {
using namespace SampleWindow;

class HitExportScenario : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        SampleWindowFixture::SetUp();
        m_codes = std::make_unique<TCodeRetrieveDlg>();
        CodeRetrieveDlg = m_codes.get();
    }

    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        CodeRetrieveDlg = nullptr;
        m_codes.reset();
    }

    // Ticks every item of a check list not ticked yet, and the named one.
    static void tickAll(QListWidget *list)
    {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            if (item->checkState() == Qt::Checked)
                continue;
            list->scrollToItem(item);
            const QRect box = list->visualItemRect(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(box.left() + box.height() / 2, box.center().y()));
        }
    }

    std::unique_ptr<TCodeRetrieveDlg> m_codes;
};

} // namespace

TEST_F(HitExportScenario, EveryCodingOfTheCodeBecomesACaseOfANewPackageAndTheProjectStaysOpen)
{
    ScriptedAnswerer answerer;
    const QString sample = m_dir.filePath(u"Community Garden Voices.tsp"_s);
    openSample(answerer, u"Community Garden Voices.tsp"_s);
    TMain &window = *m_window;
    const QString target = m_dir.filePath(u"company codings"_s);
    const QString openBefore = DataFile;

    int hits = 0;
    int pictureHits = 0;
    int listed = 0;
    QStringList codes;
    QStringList messages;
    WhenModal(u"CodeRetrieveDlg"_s, [&](QWidget *dialog) {
        auto *codeList = dialog->findChild<QListWidget *>(u"CodeList1"_s);
        const QList<QListWidgetItem *> company = codeList->findItems(u"Company"_s, Qt::MatchExactly);
        ASSERT_EQ(company.size(), 1);
        const QRect box = codeList->visualItemRect(company.first());
        QTest::mouseClick(codeList->viewport(), Qt::LeftButton, {}, QPoint(box.left() + box.height() / 2, box.center().y()));
        for (int i = 0; i < codeList->count(); ++i)
            codes.append(codeList->item(i)->text());
        tickAll(dialog->findChild<QListWidget *>(u"MemoList"_s));
        QTest::mouseClick(dialog->findChild<QPushButton *>(u"RunBtn"_s), Qt::LeftButton);
        settle();
        const RetrievalHitModel &model = static_cast<TCodeRetrieveDlg *>(dialog)->Hits();
        hits = model.hitCount();
        ASSERT_GE(hits, 3);
        for (const RetrievalHit &hit : model.hits())
            pictureHits += hit.locator.variable == u"GARDENPLAN"_s;

        // One hit deleted from the list: the export still takes every coding of the code.
        auto *grid = dialog->findChild<QTableView *>(u"HitGrid"_s);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
        answerer.answerMessages({mrYes});
        QTest::mouseClick(dialog->findChild<QToolButton *>(u"DelBtn"_s), Qt::LeftButton);
        settle();
        listed = model.hitCount();

        answerer.clear();
        answerer.answerFiles({QStringList{target}});
        auto *exportButton = dialog->findChild<QToolButton *>(u"ExportBtn"_s);
        ASSERT_NE(exportButton, nullptr);
        ASSERT_TRUE(exportButton->isEnabled());
        QTest::mouseClick(exportButton, Qt::LeftButton);
        settle();
        messages = answerer.texts();
        static_cast<QDialog *>(dialog)->reject();
    });
    window.findChild<QAction *>(u"CodeRetrieval1"_s)->trigger();
    settle();

    ASSERT_GE(pictureHits, 1) << "the garden plan has an area coded Company";
    EXPECT_EQ(listed, hits - 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(u"%1 codings were exported"_s.arg(hits))) << messages.first().toStdString();
    EXPECT_EQ(DataFile, openBefore) << "the sample stays open";
    const QString package = target + u".tsp"_s;
    ASSERT_TRUE(QFile::exists(package));

    // The new package opened: one case per coding, labelled variables, documents and pictures.
    window.findChild<QAction *>(u"Close1"_s)->trigger();
    settle();
    answerer.clear();
    answerer.answerFiles({QStringList{package}});
    window.findChild<QAction *>(u"Open1"_s)->trigger();
    settle();
    ASSERT_FALSE(DataFile.isEmpty());
    DbfTable &table = DM->Table1;
    EXPECT_EQ(table.recordCount(), hits);
    const HitExport::Names names = HitExport::FieldNames();
    const VariableInfo *code = FindVarInfo(names.code);
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->ValueLabels.size(), codes.size()) << "every code of the list is labelled";
    EXPECT_EQ(code->ValueLabels.first(), u"1 = '%1'"_s.arg(codes.first()));
    for (const QString &nominal : {names.category, names.caseName, names.coder, names.contentVar}) {
        const VariableInfo *info = FindVarInfo(nominal);
        ASSERT_NE(info, nullptr) << nominal.toStdString();
        EXPECT_FALSE(info->ValueLabels.isEmpty()) << nominal.toStdString();
    }
    const int company = codes.indexOf(u"Company"_s) + 1;
    QSet<QString> pictures;
    int documents = 0;
    ImageRows rows(DM->DB1, DM->MMTable);
    for (int record = 1; record <= table.recordCount(); ++record) {
        ASSERT_TRUE(table.gotoRecord(record));
        EXPECT_EQ(table.value(names.code).toInt(), company);
        EXPECT_GT(table.value(names.record).toInt(), 0) << "the source case's record number";
        const QString reference = table.asString(names.imageArea);
        if (reference.startsWith(u"IMG="_s)) {
            pictures.insert(reference);
            QImage area;
            EXPECT_EQ(rows.LoadPicture(reference, &area), ImageRows::LoadResult::Loaded);
            EXPECT_FALSE(area.isNull());
            EXPECT_GT(table.value(names.pixels).toDouble(), 0);
        } else {
            documents += !table.blob(table.fieldIndex(names.segment)).isEmpty();
            EXPECT_GT(table.value(names.words).toInt(), 0);
        }
    }
    EXPECT_EQ(pictures.size(), pictureHits) << "each coded area is a picture of its own in the new package";
    EXPECT_EQ(documents, hits - pictureHits);
    // The case ids are new: none repeats.
    QSet<QString> ids;
    for (int record = 1; record <= table.recordCount(); ++record) {
        ASSERT_TRUE(table.gotoRecord(record));
        ids.insert(table.asString(u"R3C_N0"_s));
    }
    EXPECT_EQ(ids.size(), hits);
    (void)sample;
}
