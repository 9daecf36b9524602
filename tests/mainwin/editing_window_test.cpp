// The editor commands of the main window on a coded document: cut, paste, Backspace, Delete, typing and
// moving text over codings, the Document menu, Fix Paragraph, the removal of pictures, the line numbers
// and the zoom.

#include "coding_window_fixture.h"

#include "mainwin/window/document_controller.h"
#include "mainwin/window/view_controller.h"
#include "mainwin/edit_menu_rules.h"
#include "mainwin/forms/layout_widgets.h"
#include "platform/richtext/editor/editor_zoom.h"
#include "platform/richtext/editor/line_number_gutter.h"

#include "window_parts.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QToolButton>
#include <QTableWidget>
#include <QTextImageFormat>

#include <optional>

using namespace CodingFixture;
using namespace Qt::StringLiterals;

namespace {

class EditingWindowTest : public CodingWindowFixture
{
protected:
    void SetUp() override
    {
        CodingWindowFixture::SetUp();
        IndexUpdateCount = 0;
        m_stress = mark(u"Stress"_s, u"^STRESS001"_s);
        m_hours = mark(u"Hours"_s, u"^HOURS0001"_s);
    }

    // The text with "beta gamma" coded Stress and "epsilon" coded Hours.
    TMain &openCoded()
    {
        buildPackage(Text, {{m_stress, 6, 16}, {m_hours, 24, 31}});
        return open();
    }

    TnrDBWPRichText *memo() const { return part<TnrDBWPRichText>(u"TheMemo"_s); }

    // The coded text of the mark of that name; nothing when the document holds no object of the name.
    std::optional<QString> codedText(const QString &name) const
    {
        const std::optional<TextMark> found = memo()->richDocument()->findMark(MarkKind::Bookmark, name);
        if (!found)
            return std::nullopt;
        return markedText(*found).remove(u'\x02').remove(u'\x03');
    }

    // The mark objects of the name anywhere in the document: none may be left without its partner.
    int objectsNamed(const QString &name) const
    {
        int count = 0;
        const QTextDocument *document = memo()->document();
        for (int pos = 0; pos < document->characterCount(); ++pos) {
            if (const std::optional<MarkObjectInfo> info = MarkObjectAt(document, pos); info && info->name == name)
                ++count;
        }
        return count;
    }

    QString plainText() const { return DocumentToPlainText(memo()->document()); }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        KeyChord(memo(), Qt::Key(key), modifiers);
        settle();
    }

    void setRight(int right, bool granted)
    {
        RightsString[right] = granted ? u'1' : u'0';
        m_window->ResetView();
    }

    QString m_stress;
    QString m_hours;
};

TEST_F(EditingWindowTest, CutOfTwentyFiveCharactersCountsTheCutItsCodingAndTwoIndexUpdates)
{
    openCoded();
    // "Alpha ", Stress's objects around "beta gamma", ". Delta ": 25 characters up to Hours.
    select(0, 25);
    const int modifications = ModificationCounter;
    key(Qt::Key_X, Qt::ControlModifier);
    // One for the cut and one for the Stress coding it takes along.
    EXPECT_EQ(ModificationCounter, modifications + 2);
    EXPECT_EQ(IndexUpdateCount, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Alpha beta gamma. Delta"_s);
    EXPECT_TRUE(plainText().startsWith(u" epsilon zeta."_s)) << plainText().toStdString();
    EXPECT_EQ(objectsNamed(m_stress), 0);
    EXPECT_EQ(codedText(m_hours), u"epsilon"_s);
    EXPECT_TRUE(memo()->document()->isModified());
    EXPECT_TRUE(part<QAction>(u"Save1"_s)->isEnabled());
}

// How a removal over a coding ends: the coding's text afterwards, or nothing when it went whole. The document
// positions: Stress's start object at 6, "beta gamma" 7 to 16, its end object at 17, ". Delta " 18 to 25,
// Hours's objects at 26 and 34 around "epsilon".
struct OverCodingCase
{
    const char *name;
    int from;
    int to;
    std::optional<QString> removed;   // Stress after Cut, Backspace, Delete
    std::optional<QString> typed;     // Stress after typing "x" over the selection
    std::optional<QString> moved;     // Stress after the selection was dragged to the end
};

const OverCodingCase overCodingCases[] = {
    // "Alpha " ends where the coding begins.
    {"Touching", 0, 6, u"beta gamma"_s, u"beta gamma"_s, u"beta gamma"_s},
    // "ta ga" lies inside the coding: the coding loses that text.
    {"InsideTheCoding", 9, 14, u"bemma"_s, u"bexmma"_s, u"bemma"_s},
    // The coding lies inside the selection: it goes with the text, and comes along when the text moves.
    {"AroundTheCoding", 0, 19, std::nullopt, std::nullopt, u"beta gamma"_s},
    // "gamma. Delta" cuts the coding in two: the coding goes whole, never half.
    {"CutInTwo", 12, 25, std::nullopt, std::nullopt, std::nullopt},
};

class OverCodingTest : public EditingWindowTest, public testing::WithParamInterface<OverCodingCase>
{
protected:
    // The document as the package holds it, with the case's selection. Each command posts the edits waiting
    // before it, so the case gets the package's document back first.
    void reload()
    {
        DbfTable &table = DM->Table1;
        const int field = table.fieldIndex(u"DOC"_s);
        if (m_stored.isEmpty())
            m_stored = table.blob(field);
        memo()->document()->setModified(false);
        ASSERT_TRUE(table.edit() && table.setBlob(field, m_stored) && table.post()) << table.lastError().toStdString();
        m_window->Document().LoadBoundDocument();
        settle();
        ASSERT_EQ(codedText(m_stress), u"beta gamma"_s);
        ASSERT_TRUE(MarkObjectAt(memo()->document(), 6));
        ASSERT_TRUE(MarkObjectAt(memo()->document(), 17));
        select(GetParam().from, GetParam().to);
    }

    void expectStress(const std::optional<QString> &expected)
    {
        EXPECT_EQ(codedText(m_stress), expected);
        EXPECT_EQ(objectsNamed(m_stress), expected ? 2 : 0);
        EXPECT_EQ(codedText(m_hours), u"epsilon"_s);
        EXPECT_EQ(objectsNamed(m_hours), 2);
    }

    QByteArray m_stored;
};

TEST_P(OverCodingTest, CutBackspaceDeleteTypingAndMovingKeepCodingsWhole)
{
    const OverCodingCase &c = GetParam();
    openCoded();
    const std::pair<const char *, int> removals[] = {
        {"Cut", Qt::Key_X}, {"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}};
    for (const auto &[action, removal] : removals) {
        SCOPED_TRACE(action);
        reload();
        key(removal, removal == Qt::Key_X ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_FALSE(memo()->textCursor().hasSelection());
        expectStress(c.removed);
    }
    {
        SCOPED_TRACE("Typing");
        reload();
        key(Qt::Key_X);
        expectStress(c.typed);
        EXPECT_TRUE(plainText().contains(u'x'));
    }
    {
        // A cut pasted back elsewhere brings whole codings only, never half of one.
        SCOPED_TRACE("Cut and paste at the end");
        reload();
        key(Qt::Key_X, Qt::ControlModifier);
        key(Qt::Key_End, Qt::ControlModifier);
        key(Qt::Key_V, Qt::ControlModifier);
        expectStress(c.moved);
    }
    {
        SCOPED_TRACE("Input method");
        reload();
        QInputMethodEvent composed(QString(), {});
        composed.setCommitString(u"x"_s);
        QCoreApplication::sendEvent(memo(), &composed);
        settle();
        expectStress(c.typed);
        EXPECT_TRUE(plainText().contains(u'x'));
    }
    {
        SCOPED_TRACE("Moving");
        reload();
        m_window->Document().MoveSelectedText(memo()->document()->characterCount() - 1);
        settle();
        expectStress(c.moved);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OverCodingTest, testing::ValuesIn(overCodingCases),
                         [](const testing::TestParamInfo<OverCodingCase> &info) { return std::string(info.param.name); });

TEST_F(EditingWindowTest, BackspaceAndDeleteBesideMarkObjectsRemoveTheNearestTextCharacter)
{
    openCoded();
    // The caret just inside the coding's start: Backspace passes over the start object.
    select(7, 7);
    key(Qt::Key_Backspace);
    EXPECT_EQ(codedText(m_stress), u"beta gamma"_s);
    EXPECT_EQ(objectsNamed(m_stress), 2);
    EXPECT_TRUE(plainText().startsWith(u"Alphabeta gamma."_s)) << plainText().toStdString();
    // The caret just before the coding's end: Delete passes over the end object.
    const int end = memo()->richDocument()->findMark(MarkKind::Bookmark, m_stress)->endPos;
    select(end, end);
    key(Qt::Key_Delete);
    EXPECT_EQ(codedText(m_stress), u"beta gamma"_s);
    EXPECT_EQ(objectsNamed(m_stress), 2);
    EXPECT_TRUE(plainText().startsWith(u"Alphabeta gamma Delta"_s)) << plainText().toStdString();
    // Ctrl+Backspace takes the word's text and leaves the marks in it.
    const int hoursEnd = memo()->richDocument()->findMark(MarkKind::Bookmark, m_hours)->endPos;
    select(hoursEnd + 1, hoursEnd + 1);
    key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(objectsNamed(m_hours), 2);
    EXPECT_EQ(codedText(m_hours), QString());
    // At the start of the document nothing is left to remove.
    select(0, 0);
    key(Qt::Key_Backspace);
    EXPECT_TRUE(plainText().startsWith(u"Alphabeta"_s));
}

TEST_F(EditingWindowTest, PasteRecoversTheLinksOfPastedCodings)
{
    openCoded();
    ASSERT_TRUE(DM->LinkTable.isOpen());
    const QString pasted = mark(u"Family"_s, u"^PASTED001"_s);
    ASSERT_TRUE(DM->AppendLink(u"^OTHERCASE"_s, ExtractCodingId(pasted), u"the link"_s));
    RichTextDocument source;
    source.setPlainText(u"linked words"_s);
    QTextCursor cursor(&source);
    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    source.insertMark(cursor, MarkKind::Bookmark, pasted);
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(RichTextMimeType), WriteRtf(&source));
    QGuiApplication::clipboard()->setMimeData(data);
    select(0, 0);
    const int modifications = ModificationCounter;
    key(Qt::Key_V, Qt::ControlModifier);
    // The pasted coding is a coding of its own: a new id, code, day and coder kept.
    EXPECT_FALSE(codedText(pasted));
    const QList<TextMark> marks = memo()->Bookmarks();
    ASSERT_FALSE(marks.isEmpty());
    const TextMark copy = marks.constFirst();
    EXPECT_EQ(copy.name.left(copy.name.indexOf(u'%')), pasted.left(pasted.indexOf(u'%')));
    EXPECT_NE(ExtractCodingId(copy.name), ExtractCodingId(pasted));
    EXPECT_EQ(codedText(copy.name), u"linked"_s);
    // One for the paste, one for the link added.
    EXPECT_EQ(ModificationCounter, modifications + 2);
    EXPECT_EQ(IndexUpdateCount, 1);
    // The copied coding's link comes along under the new id.
    QStringList links;
    DM->RetrieveCaseLinks(links, true);
    ASSERT_EQ(links.size(), 1);
    EXPECT_TRUE(ExtractCodingId(copy.name).startsWith(links.first().section(u'\t', 0, 0)));
    EXPECT_EQ(links.first().section(u'\t', 1), u"the link"_s);
}

TEST_F(EditingWindowTest, PasteWhileTheVariablesGridHasTheFocusLeavesTheDocument)
{
    openCoded();
    QGuiApplication::clipboard()->setText(u"pasted"_s);
    m_window->activateWindow();
    part<QTableWidget>(u"DataGrid"_s)->setFocus();
    settle();
    ASSERT_TRUE(part<QTableWidget>(u"DataGrid"_s)->hasFocus());
    const QString before = plainText();
    Q_EMIT WindowParts::menu(m_window.get(), u"EditMenu"_s)->aboutToShow();
    EXPECT_FALSE(part<QAction>(u"Paste1"_s)->isEnabled());
    action(u"Paste1"_s)->trigger();
    EXPECT_EQ(plainText(), before);
    EXPECT_EQ(IndexUpdateCount, 0);
}

TEST_F(EditingWindowTest, TheToolBarsCutAndPasteKeepCodingsWholeAndCount)
{
    openCoded();
    // Cut across Stress's end: the coding goes whole.
    select(12, 25);
    QToolButton *cut = part<DocumentToolBar>(u"WPToolBar1"_s)->toolButtons().at(14);
    ASSERT_TRUE(cut->isVisible());
    cut->click();
    settle();
    EXPECT_EQ(objectsNamed(m_stress), 0);
    EXPECT_EQ(IndexUpdateCount, 1);
    // Pasted over a selection inside Hours: the coding keeps its objects.
    const int hours = memo()->richDocument()->findMark(MarkKind::Bookmark, m_hours)->textStart();
    select(hours + 1, hours + 3);
    part<DocumentToolBar>(u"WPToolBar1"_s)->toolButtons().at(16)->click();
    settle();
    EXPECT_EQ(objectsNamed(m_hours), 2);
    EXPECT_EQ(codedText(m_hours), u"egamma. Deltailon"_s);
    EXPECT_EQ(IndexUpdateCount, 2);
}

TEST_F(EditingWindowTest, MenusFollowTheSelectionTheRightsAndTheCodeBox)
{
    openCoded();
    QGuiApplication::clipboard()->setText(u"text"_s);
    select(7, 11);
    m_window->Document().MemoMenuPopup();
    EXPECT_TRUE(part<QAction>(u"Cut1"_s)->isEnabled());
    EXPECT_TRUE(part<QAction>(u"Paste1"_s)->isEnabled());
    // "Code as" names the code box's code and codes the selection with it.
    part<TTreeCombo>(u"CodeList2"_s)->setText(u"Hours"_s);
    m_window->Document().MemoMenuPopup();
    EXPECT_EQ(part<QAction>(u"CodeAs1"_s)->text(), u"Code as \"Hours\""_s);
    ASSERT_TRUE(part<QAction>(u"CodeAs1"_s)->isVisible());
    ASSERT_TRUE(part<QAction>(u"CodeAs1"_s)->isEnabled());
    const QList<TextMark> before = memo()->Bookmarks();
    part<QAction>(u"CodeAs1"_s)->trigger();
    const QList<TextMark> added = newMarks(before);
    ASSERT_EQ(added.size(), 1);
    EXPECT_TRUE(added.first().name.startsWith(u"Hours:"_s));
    // Without right 3 nothing may change the text; Copy stays.
    setRight(RightModifyDocuments, false);
    select(7, 11);
    Q_EMIT WindowParts::menu(m_window.get(), u"EditMenu"_s)->aboutToShow();
    EXPECT_FALSE(part<QAction>(u"Cut1"_s)->isEnabled());
    EXPECT_FALSE(part<QAction>(u"Paste1"_s)->isEnabled());
    EXPECT_FALSE(part<QAction>(u"FixParagraph1"_s)->isEnabled());
    EXPECT_TRUE(part<QAction>(u"Copy1"_s)->isEnabled());
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(codedText(m_stress), u"beta gamma"_s);
}

TEST_F(EditingWindowTest, FixParagraphJoinsBrokenLinesInOneStepKeepingEveryMark)
{
    const QString text = u"This is a\nbroken line.\nNext one\n\nlast"_s;
    // Coded across the first break, and a coding ending after the full stop.
    buildPackage(text, {{m_stress, 8, 16}, {m_hours, 17, 22}});
    open();
    const QString original = plainText();
    const QStringList names = ListMarkNames(memo()->document(), MarkKind::Bookmark);
    // Refused without right 3.
    setRight(RightModifyDocuments, false);
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(plainText(), original);
    setRight(RightModifyDocuments, true);

    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(plainText(), u"This is a broken line.\r\nNext one\r\n\r\nlast"_s);
    EXPECT_EQ(ListMarkNames(memo()->document(), MarkKind::Bookmark), names);
    EXPECT_EQ(codedText(m_stress), u"a broken"_s);
    EXPECT_EQ(codedText(m_hours), u"line."_s);
    EXPECT_FALSE(memo()->textCursor().hasSelection());
    // One step: one undo brings the lines back with their marks.
    memo()->document()->undo();
    EXPECT_EQ(plainText(), original);
    EXPECT_EQ(ListMarkNames(memo()->document(), MarkKind::Bookmark), names);
}

TEST_F(EditingWindowTest, FixParagraphWithCtrlFixesEveryCaseButNeverAReadOnlyVariable)
{
    buildPackage(u"one\ntwo"_s, {{m_stress, 0, 3}});
    open();
    FindVarInfo(u"DOC"_s)->ReadOnly = true;
    QTest::keyPress(m_window.get(), Qt::Key_Control);
    part<QAction>(u"FixParagraph1"_s)->trigger();
    EXPECT_EQ(DocumentToPlainText(memo()->document()), u"one\r\ntwo"_s);
    FindVarInfo(u"DOC"_s)->ReadOnly = false;
    QTest::keyPress(m_window.get(), Qt::Key_Control);
    part<QAction>(u"FixParagraph1"_s)->trigger();
    EXPECT_EQ(plainText(), u"one two"_s);
    EXPECT_EQ(codedText(m_stress), u"one"_s);
    // Written into the case, not only shown.
    RichTextDocument stored;
    ASSERT_TRUE(LoadDocument(&stored, DM->Table1.blob(DM->Table1.fieldIndex(u"DOC"_s)), DocumentFormat::Auto).ok);
    EXPECT_EQ(DocumentToPlainText(&stored), u"one two"_s);
}

TEST_F(EditingWindowTest, RemovingAllGraphicsAsksFirstAndNeedsTheRightToModify)
{
    openCoded();
    {
        const WritableScope writable(memo());
        QTextCursor cursor(memo()->document());
        cursor.setPosition(0);
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        memo()->document()->addResource(QTextDocument::ImageResource, QUrl(u"picture"_s), picture);
        cursor.insertImage(u"picture"_s);
    }
    m_window->Document().PostDocument();
    const auto pictures = [this] {
        int count = 0;
        for (QTextBlock block = memo()->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                count += it.fragment().charFormat().isImageFormat() ? 1 : 0;
        return count;
    };
    ASSERT_EQ(pictures(), 1);
    setRight(RightModifyDocuments, false);
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(m_answerer.texts().isEmpty());
    EXPECT_EQ(pictures(), 1);

    setRight(RightModifyDocuments, true);
    m_answerer.answerMessages({mrNo});
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(pictures(), 1);
    m_answerer.answerMessages({mrYes});
    key(Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(m_answerer.texts().contains(u"Are you sure you want to remove all graphics from all documents?"_s));
    EXPECT_EQ(pictures(), 0);
    EXPECT_EQ(codedText(m_stress), u"beta gamma"_s);
    EXPECT_EQ(codedText(m_hours), u"epsilon"_s);
}

TEST_F(EditingWindowTest, ZoomIsShownOnlyAndTheMarginAndLineNumbersFollowIt)
{
    openCoded();
    part<QAction>(u"Viewlinenumbers1"_s)->trigger();
    settle();
    auto *gutter = qobject_cast<LineNumberGutter *>(part<QWidget>(u"WPGutter1"_s));
    ASSERT_TRUE(gutter && gutter->isVisible());
    const QByteArray stored = memo()->SaveData();
    const int height = memo()->LineHeight(7);

    // Anything but a whole number in range leaves the zoom.
    m_answerer.answerInputs({u"0"_s, u"abc"_s, u""_s});
    for (int i = 0; i < 3; ++i)
        part<QAction>(u"ZOther1"_s)->trigger();
    EXPECT_EQ(m_answerer.texts(), QStringList(3, u"Invalid number"_s));
    EXPECT_EQ(m_window->View().Zoom(), 100);
    ASSERT_EQ(m_answerer.inputs().size(), 3);
    EXPECT_EQ(m_answerer.inputs().first().caption, u"Zoom level"_s);
    EXPECT_EQ(m_answerer.inputs().first().label, u"Zoom: "_s);

    m_answerer.answerInputs({u"150"_s});
    part<QAction>(u"ZOther1"_s)->trigger();
    settle();
    EXPECT_EQ(m_window->View().Zoom(), 150);
    EXPECT_NEAR(memo()->LineHeight(7), height * 1.5, 2);
    // The formats stay as stored.
    EXPECT_EQ(memo()->SaveData(), stored);
    // The margin's brackets stand on their lines.
    m_window->Coding().RefreshMarks(m_window.get(), true);
    const int offset = memo()->viewport()->mapTo(m_window.get(), QPoint()).y()
                       - part<CodeMargin>(u"Image1"_s)->mapTo(m_window.get(), QPoint()).y();
    ASSERT_EQ((*part<CodeMargin>(u"Image1"_s)->marks()).size(), 2);
    for (const TnrBookmarkData &record : (*part<CodeMargin>(u"Image1"_s)->marks())) {
        EXPECT_EQ(record.StartY, memo()->LineTop(record.StartPos - 1) + offset) << record.CodeName.toStdString();
        EXPECT_EQ(record.EndY, memo()->LineTop(record.EndPos) + memo()->LineHeight(record.EndPos) + offset);
    }
    // The line numbers stand on their paragraphs.
    const auto numbers = gutter->VisibleNumbers();
    ASSERT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numbers.first().first, 1);
    EXPECT_EQ(numbers.first().second, memo()->LineTop(0));
    // A click finds the character under it at the new size.
    const QPoint point = pointOf(positionOf(u"epsilon"_s) + 2);
    EXPECT_EQ(memo()->cursorForPosition(point).position(), positionOf(u"epsilon"_s) + 2);

    // The zoom items: 50 % checks its item.
    action(u"Zoom50"_s)->trigger();
    EXPECT_EQ(m_window->View().Zoom(), 50);
    EXPECT_TRUE(action(u"Zoom50"_s)->isChecked());
    EXPECT_FALSE(action(u"Zoom100"_s)->isChecked());
}

TEST_F(EditingWindowTest, ViewItemsShowAndHideTheirBars)
{
    openCoded();
    ASSERT_TRUE(part<DocumentToolBar>(u"WPToolBar1"_s)->isVisible());
    part<QAction>(u"ViewToolBar1"_s)->trigger();
    EXPECT_FALSE(part<DocumentToolBar>(u"WPToolBar1"_s)->isVisible());
    EXPECT_FALSE(part<DocumentToolBar>(u"WPToolBar2"_s)->isVisible());
    part<QAction>(u"ViewToolBar1"_s)->trigger();
    EXPECT_TRUE(part<DocumentToolBar>(u"WPToolBar1"_s)->isVisible());
    ASSERT_TRUE(part<DocumentRuler>(u"WPRuler1"_s)->isVisible());
    part<QAction>(u"ViewRuler1"_s)->trigger();
    EXPECT_FALSE(part<DocumentRuler>(u"WPRuler1"_s)->isVisible());
    EXPECT_FALSE(part<QWidget>(u"WPGutter1"_s)->isVisible());
    part<QAction>(u"Viewlinenumbers1"_s)->trigger();
    EXPECT_TRUE(part<QWidget>(u"WPGutter1"_s)->isVisible());
    // The memo variable shows the plain-text tool bar.
    part<QComboBox>(u"TextList"_s)->setCurrentIndex(part<QComboBox>(u"TextList"_s)->findText(u"NOTE"_s));
    m_window->Document().TextListChange(part<QComboBox>(u"TextList"_s));
    EXPECT_FALSE(part<DocumentToolBar>(u"WPToolBar1"_s)->isVisible());
    EXPECT_TRUE(part<DocumentToolBar>(u"WPToolBar2"_s)->isVisible());
}

} // namespace
