/*
 * Drives the import dialogs and the file checks behind them without a user at the screen. The
 * tests put file lists, typed text or clicks into a dialog, then read back its widgets and result
 * fields. Message boxes go to a scripted answerer, which supplies the replies and keeps the texts,
 * so a test can tell both what was asked and how often. Picture metadata comes from a fake reader
 * and scanned folders are written on disk by the test itself. Where one dialog is used several
 * times in a test, each step starts from the state the last one left.
 */
#include "conversion_fixture.h"

#include "exchange/forms/import_dialogs.h"
#include "exchange/forms/import_doc_dlg.h"
#include "exchange/forms/select_var_dialog.h"
#include "exchange/import/document_import.h"
#include "exchange/import_scan.h"
#include "store/app_messenger.h"
#include "store/progress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QPushButton>
#include <QTest>

namespace {

using namespace ConversionTest;

// A picture metadata reader with fixed answers per file.
PictureInfoSource fakePictures(const QHash<QString, QHash<QString, QString>> &items)
{
    // Both callables share this one string: the first stores the bare name of the file it is
    // given, and the second looks items up under that name. A file must therefore be opened before
    // its items are read. The shared pointer keeps the two in step even when the callables are
    // copied.
    auto current = std::make_shared<QString>();
    return PictureInfoSource{[items, current](const QString &file) {
                                 *current = QFileInfo(file).fileName();
                                 // The name is stored even when the file is unknown, so later item
                                 // lookups give empty strings instead of the previous file's
                                 // answers.
                                 return items.contains(*current);
                             },
                             [items, current](const QString &item) { return items.value(*current).value(item); }};
}

TEST(ImportFileInfoTest, CountsEveryConvertedKind)
{
    struct Case {
        const char *name;
        QStringList files;
        bool documents, formatted, pictures, jpeg;
    };
    // Upper-case extensions in the table (c.ODT, a.JPEG) must count like lower-case ones. A
    // transcript is a document without formatting, and a PNG is a picture that does not set the
    // JPEG flag.
    const Case cases[] = {
        {"text and transcripts", {u"a.txt"_s, u"b.trs"_s}, true, false, false, false},
        {"plus one odt", {u"a.txt"_s, u"b.trs"_s, u"c.ODT"_s}, true, true, false, false},
        {"each formatted kind", {u"a.doc"_s}, true, true, false, false},
        {"wri", {u"a.wri"_s}, true, true, false, false},
        {"ppt", {u"a.ppt"_s}, true, true, false, false},
        {"png", {u"a.png"_s}, false, false, true, false},
        {"jpeg", {u"a.JPEG"_s}, false, false, true, true},
        {"unknown", {u"a.xyz"_s, u"readme"_s}, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The reader knows no file here, so these flags can come from the extensions alone.
        const ImportFileInfo info = CheckFileInfo(c.files, fakePictures({}));
        EXPECT_EQ(info.HasDocuments, c.documents);
        EXPECT_EQ(info.HasFormattedDocuments, c.formatted);
        EXPECT_EQ(info.HasPictures, c.pictures);
        EXPECT_EQ(info.HasJpeg, c.jpeg);
    }
    const ImportFileInfo info = CheckFileInfo(
        {u"x/one.jpg"_s, u"x/two.jpg"_s, u"x/three.png"_s},
        fakePictures({{u"one.jpg"_s, {{u"Author"_s, u"Ann"_s}, {u"Rating"_s, u"3"_s}}},
                      {u"two.jpg"_s, {{u"Author"_s, u"Bernadette"_s}, {u"Longitude"_s, u"2.35"_s}}},
                      {u"three.png"_s, {{u"Title"_s, u"never read"_s}}}}));
    // Text items report the longest length found over all files: "Ann" has 3 letters and
    // "Bernadette" 10, so Author is 10. Title stays 0 although the PNG has one, because metadata
    // is read from JPEG files only.
    EXPECT_EQ(info.Author, 10);
    EXPECT_EQ(info.Title, 0);
    EXPECT_TRUE(info.HasRating);
    EXPECT_TRUE(info.HasGeodata);
}

// The answerer is declared before the dialog, so it is in place before the dialog is built and is
// destroyed after it.
class ImportOptionsDlgTest : public testing::Test
{
protected:
    ScriptedAnswerer answerer;
    TImportOptionsDlg dialog;
};

TEST_F(ImportOptionsDlgTest, OptionsFollowTheChosenFiles)
{
    // Only geo.jpg has metadata, and only a longitude, so the last step below can tell the geodata
    // box from the other picture boxes.
    dialog.PictureInfo = fakePictures({{u"geo.jpg"_s, {{u"Longitude"_s, u"2.35"_s}}}});
    dialog.ChosenFiles = {u"a.txt"_s, u"b.trs"_s};
    dialog.FormActivate();
    EXPECT_TRUE(dialog.gbDocument->isEnabled());
    EXPECT_FALSE(dialog.isRemoveImage->isEnabled());
    EXPECT_FALSE(dialog.IsRemoveFormat->isEnabled());
    EXPECT_FALSE(dialog.gbImage->isEnabled());

    // The same dialog is activated again with a longer list: the options must be worked out afresh
    // each time, and one formatted document among plain ones is enough to enable the removal
    // boxes.
    dialog.ChosenFiles.append(u"c.odt"_s);
    dialog.FormActivate();
    EXPECT_TRUE(dialog.isRemoveImage->isEnabled());
    EXPECT_TRUE(dialog.IsRemoveFormat->isEnabled());

    // With a picture alone the document group must go back to disabled. The picture group is
    // enabled, yet each box in it stays off because a PNG offers no metadata to import.
    dialog.ChosenFiles = {u"p.png"_s};
    dialog.FormActivate();
    EXPECT_TRUE(dialog.gbImage->isEnabled());
    EXPECT_FALSE(dialog.gbDocument->isEnabled());
    for (QCheckBox *box : dialog.gbImage->findChildren<QCheckBox *>())
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();

    dialog.ChosenFiles = {u"geo.jpg"_s};
    dialog.FormActivate();
    EXPECT_TRUE(dialog.cbImageGeodata->isEnabled());
    EXPECT_FALSE(dialog.cbImageAuthor->isEnabled());
    EXPECT_FALSE(dialog.cbImageRating->isEnabled());
    EXPECT_TRUE(dialog.isImportLocation->isEnabled());
    // Qt shows a doubled ampersand in a button text as one and takes a single one as a shortcut
    // mark, so text() returns both.
    EXPECT_EQ(dialog.isImportDate->text(), u"Import creation date && time"_s);
    // None of the four activations may put up a message.
    EXPECT_EQ(answerer.texts(), QStringList());
}

TEST_F(ImportOptionsDlgTest, UncheckingRemoveImagesWarns)
{
    dialog.ChosenFiles = {u"a.pdf"_s};
    dialog.FormActivate();
    // The box has to start checked, or the two clicks below would run the other way round: the
    // first click unchecks it and warns, the second checks it again and must stay silent, which
    // leaves one text.
    ASSERT_TRUE(dialog.isRemoveImage->isChecked());
    dialog.isRemoveImage->click();
    dialog.isRemoveImage->click();
    EXPECT_EQ(answerer.texts(),
              QStringList{u"WARNING! Importing PDF files with image can take a large amount of time and will slow down Tessera!"_s});
}

class FolderScanTest : public Fixture
{
};

TEST_F(FolderScanTest, MatchesExactExtensionsAndFollowsNoLinks)
{
    // Each file below tests one rule: upper case, no extension, an extension that is not the last,
    // a mere tail of "doc", another type, and two depths of subfolder.
    const QString root = path(u"root"_s);
    write(u"root/NOTES.TXT"_s, "a");
    write(u"root/readme"_s, "a");
    write(u"root/notes.txt.bak"_s, "a");
    write(u"root/x.oc"_s, "a");
    write(u"root/letter.docx"_s, "a");
    write(u"root/sub/deep.txt"_s, "a");
    write(u"root/sub/deeper/deepest.txt"_s, "a");
    // A link back up would loop for ever; a link to the side would count files twice.
    ASSERT_TRUE(QFile::link(root, path(u"root/sub/loop"_s)));
    ASSERT_TRUE(QFile::link(path(u"root/sub"_s), path(u"root/side"_s)));
    write(u"root/locked/hidden.txt"_s, "a");
    // The permissions are taken away only after the file inside has been written, since nothing
    // could be created there afterwards.
    QFile::setPermissions(path(u"root/locked"_s), QFileDevice::Permissions());

    ScanTypes text;
    const QString textOnly = ScanExtensionsFor(text);
    // The list puts a dot on both sides of each extension, so a whole extension can be told from a
    // part of one.
    EXPECT_EQ(textOnly, u"..txt."_s);
    ScanTypes word;
    word.text = false;
    word.word = true;
    EXPECT_EQ(ScanExtensionsFor(word), u"..doc.docx."_s);
    // "oc" is the end of "doc" but not an entry of its own, so it must not match.
    EXPECT_FALSE(MatchesScanExtensions(u"x.oc"_s, ScanExtensionsFor(word)));
    EXPECT_FALSE(MatchesScanExtensions(u"x.docx.tmp"_s, ScanExtensionsFor(word)));
    // A name that ends in a dot has an empty extension. Looking for that between two dots would
    // hit the ".." at the head of the list, so it has to be refused separately.
    EXPECT_FALSE(MatchesScanExtensions(u"x."_s, ScanExtensionsFor(word)));

    const QStringList flat = ScanFolder(root, textOnly, false);
    EXPECT_EQ(flat, QStringList{path(u"root/NOTES.TXT"_s)});
    // The super-user reads every folder; anyone else finds nothing in the locked one and goes on.
    const bool lockedReadable = QDir(path(u"root/locked"_s)).isReadable();
    const QStringList deep = ScanFolder(root, textOnly, true);
    // Access is given back before any expectation is checked, so that the folder can be entered
    // and deleted again.
    QFile::setPermissions(path(u"root/locked"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The order matters: a folder's own files come before those of its subfolders. The links
    // "loop" and "side" add nothing, so deep.txt appears once.
    QStringList expected{path(u"root/NOTES.TXT"_s)};
    if (lockedReadable)
        expected.append(path(u"root/locked/hidden.txt"_s));
    expected << path(u"root/sub/deep.txt"_s) << path(u"root/sub/deeper/deepest.txt"_s);
    EXPECT_EQ(deep, expected);
    EXPECT_EQ(ScanFolder(root, ScanExtensionsFor(word), true), QStringList{path(u"root/letter.docx"_s)});

    // A stop that is already set when the scan begins must give an empty list, not the files of
    // the first folder.
    ScanProgress stopped;
    stopped.stop = true;
    EXPECT_TRUE(ScanFolder(root, textOnly, true, &stopped).isEmpty());
}

// Its speed over ten thousand files is a figure of bench/document_conversion.cpp (BM_ScanFolders).
TEST_F(FolderScanTest, ScansTwoThousandFilesInTwoHundredFolders)
{
    // 200 folders with 10 empty files each make the 2000 expected below.
    for (int folder = 0; folder < 200; ++folder)
        for (int file = 0; file < 10; ++file)
            write(u"big/f%1/d%2.txt"_s.arg(folder).arg(file), QByteArray());
    EXPECT_EQ(ScanFolder(path(u"big"_s), u"..txt."_s, true).size(), 2000);
}

TEST_F(FolderScanTest, DialogCountsAsksAndKeepsTheFiles)
{
    ScriptedAnswerer answerer;
    write(u"docs/a.txt"_s, "a");
    write(u"docs/b/c.txt"_s, "a");
    write(u"docs/d.rtf"_s, "a");
    TImportFoldersDlg dialog;
    dialog.show();
    // The folder may be typed as well as chosen with "...".
    QTest::keyClicks(dialog.FolderName, QDir::toNativeSeparators(path(u"docs"_s)));
    EXPECT_EQ(dialog.FolderName->text(), QDir::toNativeSeparators(path(u"docs"_s)));
    EXPECT_EQ(dialog.CheckBox1->property("Tag").toInt(), 1);

    // Unchecking every type disables OK.
    dialog.isTextFile->click();
    // Text is the only type ticked at the start, so one click leaves none.
    EXPECT_FALSE(dialog.OkBtn->isEnabled());
    dialog.isTextFile->click();
    EXPECT_TRUE(dialog.OkBtn->isEnabled());

    answerer.answerMessages({mrNo});
    dialog.OkBtn->click();
    // The two are a.txt and b/c.txt: the dialog searches subfolders as it opens, and the RTF file
    // is left out because its type is not ticked. Answering No keeps the dialog open.
    EXPECT_EQ(answerer.texts(), QStringList{u"Do you want to import 2 document files?"_s});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.LblNumberFound->isVisible());
    EXPECT_EQ(dialog.LblNumberFound->text(), u"2 files found."_s);
    EXPECT_EQ(dialog.windowTitle(), u"Searching for files"_s);

    answerer.clear();
    answerer.answerMessages({mrYes});
    dialog.OkBtn->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.FoundFiles, (QStringList{path(u"docs/a.txt"_s), path(u"docs/b/c.txt"_s)}));

    answerer.clear();
    dialog.show();
    dialog.isTextFile->click();
    // This click also enables OK again after the text type was unticked; a click on a disabled
    // button would do nothing. The search then finds no PDF, and the two files kept from the
    // accepted run must be gone.
    dialog.isPDFfile->click();
    dialog.OkBtn->click();
    EXPECT_EQ(answerer.texts(), QStringList{u"No document found!"_s});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.FoundFiles.isEmpty());
    dialog.hide();
}

// The document import's file list shows its files in the four styles of its view button; the dialog's
// messenger takes an outside converter's replies, errors and progress, and never ends the program.
TEST(ImportDocDlgTest, ViewStylesAndTheMessengersHandlers)
{
    TImportDocDlg dialog;
    ASSERT_TRUE(dialog.SelectView && dialog.ViewPopup);
    // A star marks the checked entry, so one comparison covers the names, their order and the
    // style chosen at the start.
    QStringList styles;
    for (QAction *item : dialog.ViewPopup->actions())
        styles << item->text() + (item->isChecked() ? u"*"_s : QString());
    EXPECT_EQ(styles, (QStringList{u"Icons"_s, u"Small Icons"_s, u"List"_s, u"Details*"_s}));
    dialog.ViewPopup->actions().at(0)->trigger();
    EXPECT_EQ(dialog.ViewStyle(), 0);
    EXPECT_EQ(dialog.FileList->iconSize(), QSize(32, 32));
    EXPECT_TRUE(dialog.FileList->isHeaderHidden());
    EXPECT_TRUE(dialog.FileList->isColumnHidden(1));
    dialog.ViewPopup->actions().at(2)->trigger();
    EXPECT_EQ(dialog.FileList->iconSize(), QSize(16, 16));
    // Choosing a style has to uncheck the one before it.
    EXPECT_TRUE(dialog.ViewPopup->actions().at(2)->isChecked());
    EXPECT_FALSE(dialog.ViewPopup->actions().at(0)->isChecked());
    dialog.ViewPopup->actions().at(3)->trigger();
    EXPECT_FALSE(dialog.FileList->isHeaderHidden());
    EXPECT_FALSE(dialog.FileList->isColumnHidden(2));

    // Keeps the percentages alone, in the order they are shown.
    struct Recording : ProgressDisplay
    {
        QList<double> percents;
        void showProgress(const QString &, bool, double percent) override { percents << percent; }
        void setTask(const QString &) override {}
    } recording;
    // The recorder is a local object, so the previous display is put back before the test can end
    // and leave a dangling pointer.
    ProgressDisplay *previous = CurrentProgressDisplay();
    SetProgressDisplay(&recording);
    // Character 31 separates the three parts of an update: a text, the number done and the total.
    const QString unit(QChar(31));
    dialog.nrAppMessenger1UpdateA(u"page"_s + unit + u"3"_s + unit + u"8"_s, 7);
    dialog.nrAppMessenger1UpdateA(u"page"_s + unit + u"3"_s + unit + u"none"_s, 7);   // no total: nothing shown
    SetProgressDisplay(previous);
    // 3 of 8 is 37.5 and is shown as 38, while 1 of 3 is 33.3 and gives 33, so percentages are
    // rounded to the nearest whole number. The update without a numeric total adds no entry.
    EXPECT_EQ(recording.percents, QList<double>{38});
    EXPECT_EQ(MessengerUpdatePercent(u"x"_s + unit + u"1"_s + unit + u"3"_s), 33);

    dialog.nrAppMessenger1Subscribe(5, 41);
    // A subscription under another number leaves the peer at 0; only 198909 makes the sender, 42,
    // the peer.
    EXPECT_EQ(dialog.MessengerPeer, 0u);
    dialog.nrAppMessenger1Subscribe(198909, 42);
    EXPECT_EQ(dialog.MessengerPeer, 42u);
    dialog.nrAppMessenger1ReceiveStringA(u"converted"_s, 42);
    EXPECT_EQ(dialog.MessengerReply, u"converted"_s);
    EXPECT_TRUE(dialog.MessengerReplyArrived);
    // Cleared by hand so that the error handler has to set it itself: an error counts as an
    // arrived reply, which ends a wait just as a text does.
    dialog.MessengerReplyArrived = false;
    dialog.nrAppMessenger1ErrorA(u"failed"_s, 42);
    EXPECT_EQ(dialog.MessengerError, u"failed"_s);
    EXPECT_TRUE(dialog.MessengerReplyArrived);
    // Starts as true, so only the handler's write through the reference can make it false.
    bool allow = true;
    Q_EMIT dialog.nrAppMessenger1->OnTerminate(allow, dialog.nrAppMessenger1);
    EXPECT_FALSE(allow);
}

TEST(SelectVarDlgTest, PreselectsAndRefusesOneVariableForBoth)
{
    ScriptedAnswerer answerer;
    TSelectVarDlg dialog;
    // The first list fills both VarList1 and VarList4, the second VarList2 and the third VarList3;
    // an empty list disables its box. NOTES is selected although DOCUMENT comes first, as it is
    // also the last value passed.
    dialog.FillVarLists({{u"AGE"_s, u"FILE"_s, u"LOCATION"_s}, {u"DOCUMENT"_s, u"NOTES"_s}, {}, u"NOTES"_s});
    EXPECT_EQ(dialog.VarList1->currentText(), u"FILE"_s);
    EXPECT_EQ(dialog.VarList4->currentText(), u"LOCATION"_s);
    EXPECT_EQ(dialog.VarList1->itemText(0), u"<none>"_s);
    EXPECT_EQ(dialog.VarList2->currentText(), u"NOTES"_s);
    EXPECT_FALSE(dialog.VarList3->isEnabled());

    // Both boxes are filled from the same variables in the same order, so an equal index means the
    // same variable.
    dialog.VarList4->setCurrentIndex(dialog.VarList1->currentIndex());
    dialog.VarList4Change(dialog.VarList4);
    EXPECT_EQ(answerer.texts(), QStringList{u"Locations and file names cannot be stored in the same variable!"_s});
    EXPECT_EQ(dialog.VarList4->currentIndex(), 0);

    // Refilling replaces the earlier choices. FILENO is taken for the file name though it only
    // begins with FILE, and with no variable for locations VarList4 is left without a selection.
    dialog.FillVarLists({{u"FILENO"_s}, {}, {u"PHOTO"_s}, QString()});
    EXPECT_EQ(dialog.VarList1->currentText(), u"FILENO"_s);
    EXPECT_EQ(dialog.VarList4->currentIndex(), -1);
    EXPECT_FALSE(dialog.VarList2->isEnabled());
    EXPECT_EQ(dialog.VarList3->currentText(), u"PHOTO"_s);
}

} // namespace
