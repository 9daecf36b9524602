/*
 * Checks the rules for files dropped on the main window: which extensions count, which control the
 * point hits, and whether a drop is refused, asked about or carried out. The decision functions
 * get plain values such as rectangles, flags and name lists, so no window or real file is needed.
 * Replacing a picture has side effects, so those tests hand in callbacks that log their calls and
 * then compare the log, where the order of the steps matters as much as the result.
 */
#include "mainwin/drop_decisions.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

struct NameCase
{
    // Ends the generated test's name, so it must be unique in the table and hold just letters,
    // digits and underscores.
    const char *name;
    QString file;
    bool document;
    bool image;
};

class FileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(FileNameTest, TellsDocumentsAndPicturesByTheirExtensionInAnyCase)
{
    EXPECT_EQ(IsDocumentFileName(GetParam().file), GetParam().document);
    EXPECT_EQ(IsImageFileName(GetParam().file), GetParam().image);
}

// The text after the last dot of the file name decides: "scan.doc.png" is a picture, and the dot
// in "/data/my.docs/README" belongs to a folder, so that file has no extension. "notes.TM" guards
// against accepting a mere piece of a known extension.
INSTANTIATE_TEST_SUITE_P(Drops, FileNameTest, testing::Values(
    NameCase{"mixed_case_docx", u"/home/ann/Interview.Docx"_s, true, false},
    NameCase{"text", u"/tmp/a.txt"_s, true, false},
    NameCase{"htm", u"page.HTM"_s, true, false},
    NameCase{"html", u"page.html"_s, true, false},
    NameCase{"pdf", u"paper.pdf"_s, true, false},
    NameCase{"jpg", u"photo.JPG"_s, false, true},
    NameCase{"png", u"photo.png"_s, false, true},
    NameCase{"part_of_an_entry", u"notes.TM"_s, false, false},
    NameCase{"zip", u"archive.zip"_s, false, false},
    NameCase{"no_extension", u"README"_s, false, false},
    NameCase{"trailing_dot", u"README."_s, false, false},
    NameCase{"dot_in_folder_only", u"/data/my.docs/README"_s, false, false},
    NameCase{"two_extensions", u"scan.doc.png"_s, false, true},
    NameCase{"empty", QString(), false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Drops, APointInAControlCountsItsEdges)
{
    // For this rectangle QRect::right() is 299 and bottom() 149, so QRect::contains would refuse
    // (300, 150). The rule here counts left plus width and top plus height as inside, one pixel
    // further.
    const QRect area(100, 50, 200, 100);
    EXPECT_TRUE(DropPointInControl(QPoint(100, 50), area));
    EXPECT_TRUE(DropPointInControl(QPoint(300, 150), area));
    EXPECT_FALSE(DropPointInControl(QPoint(301, 150), area));
    EXPECT_FALSE(DropPointInControl(QPoint(99, 60), area));
    // A null QRect lies at (0, 0) with no size, so inclusive edges alone would accept this point;
    // an empty area must be turned down on its own.
    EXPECT_FALSE(DropPointInControl(QPoint(0, 0), QRect()));
}

TEST(Drops, TheTargetFollowsThePointAndWhatIsShown)
{
    DropScene scene;
    scene.projectOpen = true;
    scene.casesPaneShown = true;
    scene.caseListArea = QRect(0, 0, 200, 300);
    scene.documentPanelShown = true;
    scene.documentArea = QRect(250, 0, 500, 600);
    // Same rectangle as the document's: the point cannot tell the two panels apart, so the shown
    // flags must.
    scene.imageArea = QRect(250, 0, 500, 600);

    EXPECT_EQ(DecideDropTarget(scene, QPoint(10, 10)), DropTarget::CaseList);
    EXPECT_EQ(DecideDropTarget(scene, QPoint(400, 10)), DropTarget::Document);
    // 220 falls in the gap between the list's edge at 200 and the panels' start at 250.
    EXPECT_EQ(DecideDropTarget(scene, QPoint(220, 10)), DropTarget::Ignored);

    scene.documentPanelShown = false;
    scene.imagePanelShown = true;
    EXPECT_EQ(DecideDropTarget(scene, QPoint(400, 10)), DropTarget::Image);

    DropScene closed = scene;
    closed.projectOpen = false;
    EXPECT_EQ(DecideDropTarget(closed, QPoint(10, 10)), DropTarget::Ignored);
    // The picture panel under the point is still shown in this copy, so hiding the cases pane
    // switches off that target as well as the list.
    DropScene hiddenCases = scene;
    hiddenCases.casesPaneShown = false;
    EXPECT_EQ(DecideDropTarget(hiddenCases, QPoint(400, 10)), DropTarget::Ignored);
}

TEST(Drops, OneUnknownFileRefusesTheWholeDropOnTheCaseListAndIsNamed)
{
    const CaseListDrop ok = SortCaseListDrop({u"/t/a.txt"_s, u"/t/b.JPG"_s});
    EXPECT_TRUE(ok.appends());
    EXPECT_EQ(ok.accepted.size(), 2);
    EXPECT_TRUE(ok.refusalText().isEmpty());

    const CaseListDrop zip = SortCaseListDrop({u"/t/a.txt"_s, u"/t/b.JPG"_s, u"/t/all.zip"_s});
    EXPECT_FALSE(zip.appends());
    EXPECT_EQ(zip.refusalText(), u"Unknown file extension\r\n/t/all.zip"_s);

    // Refused files are named with their full path in the order dropped; the acceptable c.rtf is
    // left out of the text.
    const CaseListDrop two = SortCaseListDrop({u"/t/a.zip"_s, u"/t/b"_s, u"/t/c.rtf"_s});
    EXPECT_EQ(two.refusalText(), u"Unknown file extension\r\n/t/a.zip\r\n/t/b"_s);
    EXPECT_FALSE(two.appends());
}

struct SingleCase
{
    const char *name;
    QStringList files;
    // Two flags, as the rows use them: whether the view may be changed, then whether it already
    // has content.
    SingleDropView view;
    SingleDropStep document;
    SingleDropStep image;
};

class SingleDropTest : public testing::TestWithParam<SingleCase> {};

TEST_P(SingleDropTest, DecidesBeforeAnythingIsReplaced)
{
    EXPECT_EQ(DecideDocumentDrop(GetParam().files, GetParam().view), GetParam().document);
    EXPECT_EQ(DecideImageDrop(GetParam().files, GetParam().view), GetParam().image);
}

// The rows fix the order of the checks: permission, number of files, kind, existing content. Two
// text files on the picture side give TooMany, not UnknownKind, and with a read-only view even two
// files give Refused.
INSTANTIATE_TEST_SUITE_P(Drops, SingleDropTest, testing::Values(
    SingleCase{"empty_view_replaced_unasked", {u"a.docx"_s}, {true, false}, SingleDropStep::Replace,
               SingleDropStep::UnknownKind},
    SingleCase{"view_with_content_asks", {u"a.docx"_s}, {true, true}, SingleDropStep::Ask, SingleDropStep::UnknownKind},
    SingleCase{"picture", {u"a.png"_s}, {true, true}, SingleDropStep::UnknownKind, SingleDropStep::Ask},
    SingleCase{"two_files", {u"a.txt"_s, u"b.txt"_s}, {true, false}, SingleDropStep::TooMany, SingleDropStep::TooMany},
    SingleCase{"read_only_document_untouched", {u"a.txt"_s}, {false, true}, SingleDropStep::Refused,
               SingleDropStep::Refused},
    SingleCase{"read_only_two_files_still_untouched", {u"a.txt"_s, u"b.txt"_s}, {false, false},
               SingleDropStep::Refused, SingleDropStep::Refused}),
    [](const auto &info) { return std::string(info.param.name); });

// Records the steps of a picture replacement.
struct PictureStore
{
    QStringList log;
    bool storeFails = false;
    bool writeFails = false;

    // The callbacks capture this, so the store must outlive the returned steps. They are matched
    // by position: store, write, delete, unreadable.
    PictureReplaceSteps steps()
    {
        return PictureReplaceSteps{
            [this](const QString &file) {
                // Logged before the outcome is chosen, so a failing step still shows in the log.
                log.append(u"store "_s + file);
                // An empty reference is how this step reports failure.
                return storeFails ? QString() : u"IMG=^NEW\t40\t30"_s;
            },
            [this](const QString &reference) {
                log.append(u"write "_s + reference.section(u'\t', 0, 0));
                return !writeFails;
            },
            [this](const QString &reference) { log.append(u"delete "_s + PictureKeyOfReference(reference)); },
            [this](const QString &file) { log.append(u"unreadable "_s + file); },
        };
    }
};

TEST(Drops, ADroppedPictureIsStoredAndReferencedBeforeTheOldOneGoes)
{
    PictureStore store;
    EXPECT_TRUE(ReplacePicture(u"new.png"_s, u"IMG=^OLD\t10\t10"_s, store.steps()));
    EXPECT_EQ(store.log, (QStringList{u"store new.png"_s, u"write IMG=^NEW"_s, u"delete ^OLD"_s}));

    // Without an old reference there is nothing to delete, so the log ends with the write.
    PictureStore first;
    EXPECT_TRUE(ReplacePicture(u"new.png"_s, QString(), first.steps()));
    EXPECT_EQ(first.log, (QStringList{u"store new.png"_s, u"write IMG=^NEW"_s}));
}

TEST(Drops, AnUnreadablePictureKeepsTheOldOne)
{
    PictureStore unreadable;
    unreadable.storeFails = true;
    EXPECT_FALSE(ReplacePicture(u"bad.png"_s, u"IMG=^OLD\t10\t10"_s, unreadable.steps()));
    EXPECT_EQ(unreadable.log, (QStringList{u"store bad.png"_s, u"unreadable bad.png"_s}));

    // The case could not take the new reference: the new row goes, the old stays.
    PictureStore unposted;
    unposted.writeFails = true;
    EXPECT_FALSE(ReplacePicture(u"new.png"_s, u"IMG=^OLD\t10\t10"_s, unposted.steps()));
    EXPECT_EQ(unposted.log, (QStringList{u"store new.png"_s, u"write IMG=^NEW"_s, u"delete ^NEW"_s}));
}

} // namespace
