// The image view's coding and picture commands through the main window, on the sample garden plan
// (640 × 420 with six area codings): coding the frame, the drop test, removing a mark, turning the picture
// with its areas, and bringing a new picture in without losing the old one on a refusal or a bad file.

#include "mainwin/window/main_window.h"

#include "mainwin/code_selection_rules.h"
#include "mainwin/forms/codebook_views.h"
#include "mainwin/forms/frame_nudge_dialog.h"
#include "mainwin/forms/image_view.h"
#include "mainwin/forms/resize_image_dialog.h"
#include "store/coding/image_coding.h"
#include "store/coding/mark_layout.h"
#include "platform/rtl/markers.h"
#include "platform/table/dbf_table.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/image_store.h"
#include "store/folders.h"
#include "store/program_state.h"
#include "store/random_id.h"
#include "store/project/data_module.h"
#include "store/project/project_package.h"
#include "store/project/project_state.h"
#include "store/project/variables.h"
#include "store/settings_access.h"
#include "store/text/counting_list.h"

#include "support/qt_printers.h"
#include "support/modal_windows.h"
#include "support/scripted_answerer.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ImageCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetTestHome();
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(UnzipToFolder(QStringLiteral(TESSERA_SAMPLE_ARCHIVES "/Tessera Data.ZIP"), m_dir.path()));
        m_sample = m_dir.filePath(u"Community Garden Voices.tsp"_s);
        ASSERT_TRUE(WriteAppSetting(u"OPTIONS"_s, u"Window State"_s, u"Normal"_s));
        QDir().mkpath(ProjectsFolder);
        ASSERT_TRUE(LockWorkingFolder());
        m_dm = std::make_unique<TDM>();
        m_window = std::make_unique<TMain>();
        m_window->resize(1400, 860);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_window->FirstActivation; }, 5000));
        answerer.answerFiles({QStringList{m_sample}});
        m_window->Open1->trigger();
        settle();
        ASSERT_FALSE(DataFile.isEmpty());
        m_window->MoveToRecord(3);
        const int index = m_window->TextList->findText(u"GARDENPLAN"_s);
        ASSERT_GE(index, 0);
        m_window->TextList2Change(index);
        settle();
        view = m_window->MMEditDlg;
        ASSERT_EQ(view->Buffer().size(), QSize(640, 420));
        ASSERT_EQ(view->Marks.size(), 6);
        answerer.clear();
    }

    void TearDown() override
    {
        if (m_window) {
            ScriptedAnswerer closing;
            closing.answerMessages({mrNo, mrNo});
            m_window->close();
            m_window.reset();
        }
        m_dm.reset();
        UnlockWorkingFolder();
    }

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // The info lines stored in the picture's row.
    QStringList storedLines()
    {
        ImageRows rows(DM->DB1, DM->MMTable);
        return SplitInfoText(rows.ReadAreas(m_window->CurrentImageReference()));
    }

    int codeIndex(bool wantCode)
    {
        for (int i = 0; i < m_window->Codebook->count(); ++i) {
            if (m_window->Codebook->item(i).isCode() == wantCode)
                return i;
        }
        return -1;
    }

    ScriptedAnswerer answerer;
    TMMEditDlg *view = nullptr;
    QTemporaryDir m_dir;
    QString m_sample;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TMain> m_window;
};

TEST_F(ImageCommands, ApplyCodeStoresTheNormalisedFrameAndCtrlKeepsIt)
{
    EXPECT_TRUE(view->CodeBtn->isVisible());
    EXPECT_FALSE(view->CodePlusBtn->isVisible());    // comes with the code definition dialog
    EXPECT_FALSE(view->RemoveCodeBtn->isVisible());  // comes with the code removal dialog
    const int before = ModificationCounter;
    ProjectModified = false;
    view->CodeList3->setText(u"Tools"_s);
    view->SelectionFrame = {300, 200, 100, 50};      // dragged up and to the left
    view->RefreshButtons();
    ASSERT_TRUE(view->CodeBtn->isEnabled());
    view->SetCtrlHeld(true);
    view->CodeBtn->click();
    EXPECT_EQ(view->SelectionFrame, AreaRect({100, 50, 300, 200}));   // kept for another code
    view->SetCtrlHeld(false);
    view->CodeList3->setText(u"Soil"_s);
    view->CodeBtn->click();
    EXPECT_EQ(view->SelectionFrame, AreaRect());

    const QStringList lines = storedLines();
    ASSERT_GE(lines.size(), 3);
    const QString tools = lines.at(lines.size() - 2);
    EXPECT_TRUE(tools.startsWith(u"[100,50,300,200] Tools:"_s + TodayNumber() + u'&' + CoderName + u'%'));
    EXPECT_TRUE(tools.endsWith(Marker::BrokenBar));
    EXPECT_TRUE(lines.last().startsWith(u"[100,50,300,200] Soil:"_s));
    EXPECT_EQ(view->Memo1, lines);
    EXPECT_EQ(view->Marks.size(), 8);
    EXPECT_EQ(ModificationCounter, before + 2);
    EXPECT_TRUE(ProjectModified);
    EXPECT_TRUE(m_window->Save1->isEnabled());

    // A frame without width codes nothing, whoever asks.
    view->SelectionFrame = {10, 10, 10, 90};
    m_window->AddCodeImage(u"Tools"_s);
    EXPECT_EQ(storedLines(), lines);
}

TEST_F(ImageCommands, ADoubleClickInTheCodebookCodesTheFrame)
{
    const int code = codeIndex(true);
    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(m_window->CodeList); *it && !item; ++it) {
        if ((*it)->data(0, CodebookIndexRole).toInt() == code)
            item = *it;
    }
    ASSERT_NE(item, nullptr);
    m_window->CodeList->setCurrentItem(item);
    view->SelectionFrame = {30, 40, 90, 80};
    m_window->CodeListDblClick1->trigger();
    const QStringList lines = storedLines();
    EXPECT_TRUE(lines.last().startsWith(u"[30,40,90,80] "_s + m_window->Codebook->item(code).text + u':'));
    EXPECT_EQ(view->SelectionFrame, AreaRect());
}

TEST_F(ImageCommands, TheCodeBoxHoldsACodeNeverACategoryOrAPath)
{
    const int category = codeIndex(false);
    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(view->CodeList3->Tree()); *it && !item; ++it) {
        if ((*it)->data(0, CodebookIndexRole).toInt() == category)
            item = *it;
    }
    ASSERT_NE(item, nullptr);
    // As a click in the drop-down does: the path goes into the box, then the choice is reported.
    view->CodeList3->chooseItem(item);
    Q_EMIT view->CodeList3->itemChosen(item);
    const QString first = FirstCodeFrom(*m_window->Codebook, category);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(view->CodeList3->text(), first);
    EXPECT_FALSE(view->CodeList3->text().contains(u'\\'));
}

TEST_F(ImageCommands, ColourByCoderMovesTheMainWindowsChoiceToo)
{
    ASSERT_TRUE(m_window->Bycoder2->isVisible());
    m_window->Bycoder2->trigger();
    EXPECT_TRUE(m_window->ColorByCoder);
    EXPECT_TRUE(view->ColorByCoder);
    EXPECT_TRUE(m_window->Bycoder1->isChecked());
    m_window->Bycode3->trigger();
    EXPECT_FALSE(m_window->ColorByCoder);
    EXPECT_TRUE(m_window->Bycode1->isChecked());
    EXPECT_TRUE(m_window->Bycode3->isChecked());
}

TEST_F(ImageCommands, DropsNeedACodeInsideTheFrame)
{
    const int code = codeIndex(true);
    const int category = codeIndex(false);
    ASSERT_GE(code, 0);
    ASSERT_GE(category, 0);
    view->SelectionFrame = {200, 100, 100, 50};
    const auto drop = [&](int index, QPoint viewPoint) {
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(CodeDragMimeType), QByteArray::number(index));
        QDropEvent event(QPointF(viewPoint), Qt::CopyAction, data, Qt::LeftButton, {});
        CodeDragActive = true;
        const bool accepted = m_window->ThePictureDragOver(&event);
        if (accepted)
            m_window->ThePictureDragDrop(&event);
        CodeDragActive = false;
        delete data;
        return accepted;
    };
    const int zoom = view->Zoom();
    const auto at = [zoom](int x, int y) { return QPoint(PictureToView(x, zoom), PictureToView(y, zoom)); };
    EXPECT_FALSE(drop(category, at(150, 70)));
    EXPECT_FALSE(drop(code, at(250, 70)));
    const int lines = storedLines().size();
    EXPECT_TRUE(drop(code, at(150, 70)));
    const QStringList after = storedLines();
    ASSERT_EQ(after.size(), lines + 1);
    EXPECT_TRUE(after.last().startsWith(u"[100,50,200,100] "_s + m_window->Codebook->item(code).text + u':'));
}

TEST_F(ImageCommands, RemoveCodingDeletesTheSelectedMark)
{
    const QString name = view->Marks.at(2).name;
    view->GBookmarkSelect(name);
    ASSERT_EQ(view->SelectedName, name);
    EXPECT_FALSE(m_window->ImageComment->isVisible());   // comes with the comment dialog
    EXPECT_FALSE(m_window->ImageRecodeto->isVisible());  // comes with the code selection tree
    const int before = ModificationCounter;
    m_window->ImageDeletebookmark->trigger();
    EXPECT_EQ(AreaLineOfMark(storedLines(), name), -1);
    EXPECT_EQ(view->Marks.size(), 5);
    EXPECT_EQ(ModificationCounter, before + 1);
    EXPECT_TRUE(view->SelectedName.isEmpty());
}

TEST_F(ImageCommands, TurnsMoveTheAreasWithThePicture)
{
    const QString reference = m_window->CurrentImageReference();
    const QStringList original = storedLines();
    const PictureKind kind = view->LoadedKind;
    view->ShowAreas->setChecked(true);
    view->GBookmarkSelect(view->Marks.at(0).name);
    struct Step { QAction *action; PictureTransform transform; QSize size; };
    const Step steps[] = {
        {view->RotateRight, PictureTransform::TurnRight, {420, 640}},
        {view->RotateLeft, PictureTransform::TurnLeft, {640, 420}},
        {view->Rotate180, PictureTransform::Turn180, {640, 420}},
    };
    QStringList expected = original;
    QSize size(640, 420);
    for (const Step &step : steps) {
        ASSERT_TRUE(step.action->isVisible());
        step.action->trigger();
        TransformAreaLines(expected, step.transform, size, step.size);
        size = step.size;
        const QStringList lines = storedLines();
        ASSERT_EQ(lines.size(), expected.size());
        EXPECT_EQ(lines.mid(1), expected.mid(1));
        EXPECT_TRUE(lines.at(0).endsWith(u"\t%1\t%2"_s.arg(size.width()).arg(size.height()))) << lines.at(0).toStdString();
        EXPECT_EQ(view->Buffer().size(), size);
        EXPECT_FALSE(view->ShowAreas->isChecked());
        EXPECT_TRUE(view->SelectedName.isEmpty());
        EXPECT_EQ(view->SelectionFrame, AreaRect());
    }
    EXPECT_EQ(view->LoadedKind, kind);                               // stored back in its kind
    EXPECT_EQ(m_window->CurrentImageReference(), reference);        // the case's reference keeps its size
    if (const QByteArray shot = qgetenv("TESSERA_SCREENSHOT"); !shot.isEmpty()) {
        view->ShowAreas->setChecked(true);
        view->ShowAreasClick();
        view->GBookmarkSelect(view->Marks.at(0).name);
        const QPoint at = view->ImagePanel->mapToGlobal(QPoint(view->ImagePanel->width() - 220, 60));
        view->PopupCoding(at);
        settle();
        QImage picture = m_window->grab().toImage();
        {
            QPainter painter(&picture);
            painter.drawPixmap(m_window->mapFromGlobal(at), m_window->ImagePopupCoding->grab());
        }
        picture.save(QString::fromLocal8Bit(shot));
        m_window->ImagePopupCoding->hide();
        view->ShowAreas->setChecked(false);
    }
    // A turn right then left gives the original areas back.
    QStringList back = original;
    TransformAreaLines(back, PictureTransform::Turn180, {640, 420}, {640, 420});
    EXPECT_EQ(storedLines().mid(1), back.mid(1));
}

TEST_F(ImageCommands, ResizeAsksFirstAndNoStops)
{
    const QStringList before = storedLines();
    answerer.answerMessages({mrNo});
    view->BtnResize->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Are you sure you want to resize this image?"_s});
    EXPECT_EQ(storedLines(), before);
}

TEST_F(ImageCommands, PasteAnsweredNoChangesNothingAndYesReplacesThePicture)
{
    const QString reference = m_window->CurrentImageReference();
    const qint64 rows = DM->MMTable.recordCount();
    QImage pasted(50, 40, QImage::Format_RGB32);
    pasted.fill(Qt::blue);
    QGuiApplication::clipboard()->setImage(pasted);
    answerer.answerMessages({mrNo});
    view->PasteBtn->trigger();
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to replace the existing image?"_s});
    EXPECT_EQ(m_window->CurrentImageReference(), reference);
    EXPECT_EQ(view->Marks.size(), 6);

    answerer.clear();
    answerer.answerMessages({mrYes});
    m_window->Pastebitmap1->trigger();
    const QString now = m_window->CurrentImageReference();
    EXPECT_NE(now, reference);
    EXPECT_TRUE(now.endsWith(u"\t50\t40"_s));
    EXPECT_EQ(view->Buffer().size(), QSize(50, 40));
    EXPECT_TRUE(view->Marks.isEmpty());
    EXPECT_EQ(DM->MMTable.recordCount(), rows);   // the old row went
    ImageRows store(DM->DB1, DM->MMTable);
    EXPECT_FALSE(store.Locate(reference));
}

TEST_F(ImageCommands, AnUnreadableFileKeepsThePictureAndItsCodings)
{
    const QString reference = m_window->CurrentImageReference();
    const QString bad = m_dir.filePath(u"broken.png"_s);
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    answerer.answerMessages({mrYes, mrOk});
    answerer.answerFiles({QStringList{bad}});
    view->LoadButton->trigger();
    EXPECT_EQ(answerer.texts(),
              (QStringList{u"Do you want to replace the existing image?"_s, u"broken.png cannot be imported!"_s}));
    EXPECT_EQ(m_window->CurrentImageReference(), reference);
    EXPECT_EQ(view->Buffer().size(), QSize(640, 420));
    EXPECT_EQ(storedLines().size(), 7);

    // A readable file replaces the picture; its codings went with the old row.
    const QString good = m_dir.filePath(u"small.png"_s);
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(Qt::yellow);
    ASSERT_TRUE(small.save(good));
    answerer.clear();
    answerer.answerMessages({mrYes});
    answerer.answerFiles({QStringList{good}});
    m_window->Load1->trigger();
    EXPECT_TRUE(m_window->CurrentImageReference().endsWith(u"\t30\t20"_s));
    EXPECT_EQ(view->Buffer().size(), QSize(30, 20));
    EXPECT_EQ(storedLines().size(), 1);
    ImageRows store(DM->DB1, DM->MMTable);
    EXPECT_FALSE(store.Locate(reference));
}

TEST_F(ImageCommands, CopySelectedAreaTakesTheCleanPixelsOfTheFrame)
{
    view->ShowAreas->setChecked(true);
    view->ShowAreasClick();
    view->SelectionFrame = {120, 90, 20, 30};
    view->DrawFrame();
    view->PopupMenu2Popup(true);
    ASSERT_TRUE(view->Copyselectedarea1->isEnabled());
    view->Copyselectedarea1->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              view->Buffer().copy(20, 30, 100, 60).convertToFormat(QImage::Format_RGB32));

    view->SelectionFrame = {20, 30, 21, 90};
    view->PopupMenu2Popup(true);
    EXPECT_FALSE(view->Copyselectedarea1->isEnabled());
}

TEST_F(ImageCommands, ResizeScalesThePictureAndItsAreas)
{
    QStringList expected = storedLines();
    TransformAreaLines(expected, PictureTransform::Resize, {640, 420}, {320, 210});
    answerer.answerMessages({mrYes});
    WhenModal(u"FrmResizeImage"_s, [](QWidget *dialog) {
        auto *resize = static_cast<TFrmResizeImage *>(dialog);
        resize->sePercent->setValue(50);
        resize->accept();
    });
    view->BtnResize->trigger();
    EXPECT_EQ(view->Buffer().size(), QSize(320, 210));
    const QStringList lines = storedLines();
    EXPECT_EQ(lines.mid(1), expected.mid(1));
    EXPECT_TRUE(lines.at(0).endsWith(u"\t320\t210"_s));
    EXPECT_EQ(view->Marks.size(), 6);
}

TEST_F(ImageCommands, ResizeOfAMarkStoresTheNudgedFrame)
{
    const QString name = view->Marks.at(1).name;
    view->GBookmarkSelect(name);
    const AreaRect start = view->SelectionFrame;
    m_window->ImageResize->trigger();
    ASSERT_TRUE(view->ResizeGDlg->isVisible());
    view->ResizeGDlg->ArrowClick(1);
    view->ResizeGDlg->ArrowClick(5);
    const AreaRect nudged = view->SelectionFrame;
    EXPECT_NE(nudged, start);
    view->ResizeGDlg->close();
    settle();
    const QStringList lines = storedLines();
    const int index = AreaLineOfMark(lines, name);
    ASSERT_GE(index, 1);
    EXPECT_EQ(GetRectangle(lines.at(index)), nudged.normalized());
}

TEST_F(ImageCommands, AReadOnlyPictureIsNotReplacedOrTurned)
{
    VariableInfo *info = FindVarInfo(u"GARDENPLAN"_s);
    ASSERT_NE(info, nullptr);
    info->ReadOnly = 1;
    const QStringList before = storedLines();
    QImage pasted(5, 5, QImage::Format_RGB32);
    pasted.fill(Qt::green);
    QGuiApplication::clipboard()->setImage(pasted);
    view->PasteBtn->trigger();
    view->RotateRight->trigger();
    view->LoadButton->trigger();
    EXPECT_TRUE(answerer.texts().isEmpty());
    EXPECT_EQ(storedLines(), before);
    EXPECT_EQ(view->Buffer().size(), QSize(640, 420));
    info->ReadOnly = 0;
}

} // namespace

namespace {

TEST_F(ImageCommands, TheImageMenusZoomAndViewItemsReachTheImageView)
{
    ASSERT_TRUE(view->isVisible());
    m_window->ImageZoomItems.at(5)->trigger();   // 200 %
    EXPECT_EQ(view->Zoom(), 200);
    EXPECT_FALSE(view->FitImage->isChecked());
    m_window->Fittowindow1->trigger();
    EXPECT_TRUE(view->FitImage->isChecked());
    m_window->ImageZoomItems.at(3)->trigger();   // 100 %
    EXPECT_FALSE(view->FitImage->isChecked());
    m_window->Zoomin1->trigger();
    EXPECT_GT(view->Zoom(), 100);
    m_window->Zoomout1->trigger();
    m_window->Zoomout1->trigger();
    EXPECT_LT(view->Zoom(), 100);

    ASSERT_TRUE(view->MMToolBar->isVisible());
    m_window->Viewtoolbar2->trigger();
    EXPECT_FALSE(view->MMToolBar->isVisible());
    m_window->Viewtoolbar2->trigger();
    EXPECT_TRUE(view->MMToolBar->isVisible());
    ASSERT_TRUE(view->CodingBar->isVisible());
    m_window->Viewcodingpanel1->trigger();
    EXPECT_FALSE(view->CodingBar->isVisible());
}

// "Code Selection" counts a picture's area codings, and only in the cases the filter shows.
TEST_F(ImageCommands, CodeSelectionCountsAreaCodingsOfTheFilteredCases)
{
    QHash<QString, int> expected;   // the plan's area codings per code
    const QStringList lines = storedLines();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString name = lines.at(i).mid(lines.at(i).indexOf(u']') + 2);
        ++expected[name.left(name.indexOf(u':'))];
    }
    ASSERT_EQ(lines.size(), 7);
    const auto count = [&](const QString &filter) {
        DbfTable &table = DM->Table1;
        EXPECT_TRUE(table.setFilter(filter));
        EXPECT_TRUE(table.setFiltered(!filter.isEmpty()));
        FastStringList freq;
        ResetFrequencyList(freq);
        EXPECT_TRUE(m_window->CountCodesOverCases({u"GARDENPLAN"_s}, freq));
        QHash<QString, int> counted;
        double codings = 0;
        for (int i = 0; i < freq.Count(); ++i) {
            counted.insert(freq.Get(i), int(freq.GetValue(i, 1)));
            codings += freq.GetValue(i, 1);
        }
        return std::pair{counted, int(codings)};
    };
    const auto [onlyPlan, planCodings] = count(u"RECNO() = 3"_s);
    EXPECT_EQ(onlyPlan, expected);
    EXPECT_EQ(planCodings, 6);
    const int allCodings = count(QString()).second;
    const int otherCodings = count(u"RECNO() <> 3"_s).second;
    EXPECT_EQ(allCodings - otherCodings, 6) << "the filtered-out case is not counted";
    EXPECT_FALSE(m_window->CaseListBuilding);
}

} // namespace
