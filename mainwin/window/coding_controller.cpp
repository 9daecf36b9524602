// The coding controller: applying codes to the document's text (the coding bar, the codebook tree's double click, a code
// dropped on the text, the codes' shortcuts), the code-mark margin beside the editor with its hints, the
// hints of the codebook tree and of hyperlinks, and the editor's coalesced update that drives them.

#include "mainwin/window/coding_controller.h"

#include "mainwin/window/main_window.h"
#include "mainwin/window/codebook_controller.h"
#include "mainwin/window/document_controller.h"
#include "mainwin/window/pictures_controller.h"

#include "analysis/forms/retrieval_forms.h"
#include "mainwin/forms/code_margin.h"
#include "mainwin/forms/codebook_views.h"
#include "store/coding/mark_layout.h"
#include "platform/richtext/editor/rich_text_editor.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/tree_combo.h"
#include "store/coding/codebook_model.h"
#include "store/coding/coding_marks.h"
#include "store/message_boxes.h"
#include "store/program_state.h"
#include "store/project/data_module.h"
#include "store/project/project_session.h"
#include "store/project/project_state.h"
#include "store/project/rights.h"
#include "store/random_id.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

// The events of the editor and the codebook tree the coding commands and the hints answer.
class CodingController::CodingEvents : public QObject
{
public:
    explicit CodingEvents(CodingController *coding)
        : QObject(coding), m_coding(coding)
    {
    }

protected:
    // Watches the editor, its viewport and the code tree's viewport. Keys arrive at the editor
    // itself, mouse and drag events at the viewports, hence the three flags below.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        CodingController *c = m_coding;
        // While the window is being destroyed its editor and tree still send events: it is no TMain then.
        if (!qobject_cast<TMain *>(c->parent()))
            return QObject::eventFilter(watched, event);
        TnrDBWPRichText *memo = c->memo();
        QTreeWidget *codeTree = c->codeTree();
        if (!memo || !codeTree)
            return QObject::eventFilter(watched, event);
        const bool memoWidget = watched == memo;
        const bool memoViewport = watched == memo->viewport();
        const bool tree = watched == codeTree->viewport();
        switch (event->type()) {
        case QEvent::KeyPress:
            // A shortcut that applied a code is swallowed, so the editor does not act on the same
            // key.
            if (memoWidget && c->CodingShortcut(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (memoViewport) {
                auto *drag = static_cast<QDropEvent *>(event);
                // Only drags that carry a codebook entry are taken over; others, such as text
                // moved within the editor, are left to the editor.
                if (drag->mimeData() && drag->mimeData()->hasFormat(QString::fromLatin1(CodeDragMimeType))) {
                    if (c->TheMemoDragOver(drag))
                        drag->acceptProposedAction();
                    else
                        drag->ignore();
                    return true;
                }
            }
            break;
        case QEvent::Drop:
            if (memoViewport) {
                auto *drop = static_cast<QDropEvent *>(event);
                if (drop->mimeData() && drop->mimeData()->hasFormat(QString::fromLatin1(CodeDragMimeType))) {
                    // Swallowed whether or not anything was coded, so the editor does not try to
                    // insert the entry's data as text.
                    c->TheMemoDragDrop(drop);
                    drop->acceptProposedAction();
                    return true;
                }
            }
            break;
        case QEvent::MouseMove:
            // Not swallowed: the editor still needs the moves to select text and the tree to
            // follow the mouse.
            if (memoViewport)
                c->TheMemoMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            else if (tree)
                c->CodeListMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::ToolTip:
            // The tree's hints come after their own delay.
            if (tree)
                return true;
            break;
        case QEvent::Leave:
            if (tree)
                c->HideCodeHint();
            else if (memoViewport)
                c->TheMemoMouseMove(QPoint(-1, -1));   // beside every link: its hint goes
            break;
        case QEvent::Resize:
            // A new width wraps the lines anew, so the marks' places must be worked out afresh;
            // RefreshMarks picks the flag up.
            if (memoViewport) {
                c->LayoutChanged = true;
                memo->viewport()->update();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A plain pointer is enough because the controller is this object's parent and destroys it.
    CodingController *m_coding;
};

namespace {

// The model index of a tree item; -1 for none.
int modelIndexOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, CodebookIndexRole).toInt() : -1;
}

// The states 2, 3 and 4 count as a code; entries with another state are not applied by a double
// click or a drop on the text.
bool isCodeState(int state)
{
    return state >= 2 && state <= 4;
}

// The letter or digit of a Ctrl+Shift key; a null character for any other key. Shift turns the digits
// of a US keyboard into their symbols.
QChar shortcutCharacter(const QKeyEvent *event)
{
    // Other modifiers, such as the keypad flag, are masked out and do not spoil the match.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers != (Qt::ControlModifier | Qt::ShiftModifier))
        return QChar();
    const int key = event->key();
    // Qt's key codes for digits and letters equal their ASCII codes, letters in upper case, so
    // Ctrl+Shift+K gives "K" whatever Caps Lock says.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return QChar(key);
    // Function and arrow keys have codes far above this range; cut down to 16 bits below they
    // could pass for a character.
    if (key <= 0 || key >= 0x80)
        return QChar();
    static const QString shifted = u")!@#$%^&*("_s;
    // The position in the string is the digit: "%" stands at 5 and gives "5", ")" stands at 0 and
    // gives "0".
    const qsizetype digit = shifted.indexOf(QChar(char16_t(key)));
    return digit >= 0 ? QChar(char16_t(u'0' + digit)) : QChar();
}

// The selection holds something but blanks and objects: its text, trimmed, is not empty. Stops at the
// first such character, so that a large selection is not copied out at every move of the caret.
bool selectionHasText(const QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return false;
    // Start and end come in document order, also when the user selected backwards.
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    for (QTextBlock block = cursor.document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        const QString text = block.text();
        // Turns document positions into positions within the block. For a block at 100 with 20
        // characters and a selection from 95 to 108, first is max(-5, 0) = 0 and last is min(8,
        // 20) = 8, so characters 0 to 7 are looked at.
        const int first = std::max(from - block.position(), 0);
        const int last = std::min(to - block.position(), int(text.size()));
        for (int i = first; i < last; ++i) {
            const QChar ch = text.at(i);
            // The object replacement character stands for a picture or another embedded object, so
            // a selection holding just that does not count as text.
            if (ch > u' ' && ch != QChar::ObjectReplacementCharacter && ch != QChar::LineSeparator
                && ch != QChar::ParagraphSeparator)
                return true;
        }
    }
    return false;
}

} // namespace

// Records whether Ctrl is held at every key press and release that reaches the application.
class CodingController::CtrlWatcher : public QObject
{
public:
    // The controller is the parent, so the watcher cannot outlive the reference it holds.
    explicit CtrlWatcher(CodingController &coding)
        : QObject(&coding), m_coding(coding)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The release of Ctrl itself can still report the modifier, so it is ruled out by its
            // key. Releasing K while Ctrl stays down leaves the flag true.
            m_coding.m_ctrlHeld = key->modifiers().testFlag(Qt::ControlModifier)
                                  && !(event->type() == QEvent::KeyRelease && key->key() == Qt::Key_Control);
        }
        // Keys are only observed here, never swallowed.
        return QObject::eventFilter(watched, event);
    }

private:
    CodingController &m_coding;
};

// Run this before createCodingCommands and the code tree's commands, which take icons from these
// buttons and connect them.
void CodingController::createCodingButtons(QWidget *bar)
{
    const auto codingButton = [bar](const QString &name, QStyle::StandardPixmap pixmap, const QString &hint) {
        auto *button = new QToolButton(bar);
        button->setObjectName(name);
        button->setIcon(bar->style()->standardIcon(pixmap));
        button->setToolTip(hint);
        button->setAutoRaise(true);
        // Shown once its command is built.
        button->hide();
        return button;
    };
    CodeBtn = codingButton(u"CodeBtn"_s, QStyle::SP_DialogApplyButton, tr("Apply code"));
    CodePlusBtn = codingButton(u"CodePlusBtn"_s, QStyle::SP_FileDialogNewFolder, QString());
    RemoveCodeBtn = codingButton(u"RemoveCodeBtn"_s, QStyle::SP_DialogDiscardButton, tr("Remove code"));
}

void CodingController::WatchCtrlKey()
{
    // Installed on the application so that Ctrl is noticed whichever widget has the focus, for
    // example during a drag from the tree. One call is enough; each further call would add another
    // watcher.
    qApp->installEventFilter(new CtrlWatcher(*this));
}

CodingController::CodingController(TMain &window)
    : QObject(&window), m_window(window)
{
    // Of the controller's widgets only the margin is made here. Timers, hint window and actions
    // come with createCodingCommands, which is why several methods test them for null.
    setObjectName(u"Coding"_s);
    // Placed by the window's layout, which makes it a child of its panel.
    Image1 = new CodeMargin;
    Image1->setObjectName(u"Image1"_s);
}

CodingController::~CodingController()
{
    // The window goes: the margin it placed is not deleted here, only one it never placed.
    if (Image1 && !Image1->parent())
        delete Image1;
}

TnrDBWPRichText *CodingController::memo() const
{
    return m_window.Document().TheMemo();
}

QTreeWidget *CodingController::codeTree() const
{
    return m_window.Codes().CodeTree();
}

TTreeCombo *CodingController::codeBox() const
{
    return m_window.Codes().CodeBox();
}

// Null while there is no codebook; callers test it before they use an index.
const CodebookModel *CodingController::codebook() const
{
    return m_window.Codes().Model();
}

// Connects the coding bar, the margin, the editor and the code tree. The buttons, the editor, the
// code box, the tree and its pop-up must exist by now, as they are used without a test. Call it
// once, or handlers and menu items double.
void CodingController::createCodingCommands()
{
    // The margin gets the address of the list, so the list must live as long as the margin draws
    // from it.
    Image1->setMarks(&MarkLayoutList);
    HTMLHint1 = new HintWindow(&m_window);
    HTMLHint1->setObjectName(u"HTMLHint1"_s);
    CodeHintTimer = new QTimer(this);
    CodeHintTimer->setObjectName(u"CodeHintTimer"_s);
    CodeHintTimer->setInterval(200);
    connect(CodeHintTimer, &QTimer::timeout, this, &CodingController::CodeHintTimerTimer);
    m_memoUpdateTimer = new QTimer(this);
    // Single shot with no delay: it fires when control returns to the event loop, so a burst of
    // signals from one edit ends in one pass of TheMemoAfterDelayedUpdate.
    m_memoUpdateTimer->setSingleShot(true);
    m_memoUpdateTimer->setInterval(0);
    connect(m_memoUpdateTimer, &QTimer::timeout, this, &CodingController::TheMemoAfterDelayedUpdate);

    // "Apply code": the button shows the command.
    ApplyCode1 = new QAction(CodeBtn->icon(), tr("Apply code"), this);
    ApplyCode1->setObjectName(u"ApplyCode1"_s);
    ApplyCode1->setToolTip(tr("Apply code"));
    m_window.BindCommand(ApplyCode1, [this] { CodeBtnClick(); });
    // The button mirrors its default action from here on, so enabling ApplyCode1 enables the
    // button as well.
    CodeBtn->setDefaultAction(ApplyCode1);
    CodeBtn->show();
    // All three start disabled; UpdateCodingButtons enables them once there is a selection or a
    // visible mark.
    ApplyCode1->setEnabled(false);
    CodePlusBtn->setEnabled(false);
    RemoveCodeBtn->setEnabled(false);
    CodeListDblClick1 = new QAction(tr("Apply code"), this);
    CodeListDblClick1->setObjectName(u"CodeListDblClick1"_s);
    m_window.BindCommand(CodeListDblClick1, [this] { CodeListDblClick(); });
    // The double-clicked item is not passed on; CodeListDblClick works on the tree's current item,
    // which the double click has just set.
    connect(codeTree(), &QTreeWidget::itemDoubleClicked, CodeListDblClick1, &QAction::trigger);

    DragCode1 = new QAction(tr("Drag && Drop"), this);
    DragCode1->setObjectName(u"DragCode1"_s);
    DragCode1->setCheckable(true);
    DragCode1->setChecked(true);
    m_window.Codes().PopupMenu()->addAction(DragCode1);
    m_window.BindCommand(DragCode1, [this] { DragCodeClick(); });

    // The code box offers codes only.
    connect(codeBox(), &TTreeCombo::itemChosen, this, [this](QTreeWidgetItem *item) {
        // The order matters: the first two calls put a code's name in the box, also when a
        // category was chosen, and the last trims the box to the bare code and updates the
        // buttons.
        CodeList2ItemSelectedChange(item);
        CodeList2NewTextSelection(item);
        CodeList2SelectionChange();
    });
    connect(codeBox(), &TTreeCombo::textChanged, this, &CodingController::UpdateCodingButtons);

    // The coding menu of the margin, in the order of the image view's.
    PopupCoding = new QMenu(&m_window);
    PopupCoding->setObjectName(u"PopupCoding"_s);
    Deletebookmark1 = m_window.addMenuAction(PopupCoding, u"Deletebookmark1"_s, tr("Remove Coding"));
    Comment1 = m_window.addMenuAction(PopupCoding, u"Comment1"_s, tr("Comment..."));
    Resize1 = m_window.addMenuAction(PopupCoding, u"Resize1"_s, tr("Resize..."));
    Recodeto1 = m_window.addMenuAction(PopupCoding, u"Recodeto1"_s, tr("Recode to..."));
    Color1 = PopupCoding->addMenu(tr("Color"));
    Color1->setObjectName(u"Color1"_s);
    Bycode1 = m_window.addMenuAction(Color1, u"Bycode1"_s, tr("By code"));
    Bycoder1 = m_window.addMenuAction(Color1, u"Bycoder1"_s, tr("By coder"));
    // An action group is exclusive by default, so checking one colour choice unchecks the other.
    auto *colourChoice = new QActionGroup(this);
    for (QAction *choice : {Bycode1, Bycoder1}) {
        choice->setCheckable(true);
        colourChoice->addAction(choice);
    }
    Bycode1->setChecked(true);
    PopupCoding->addSeparator();
    Leavemenu1 = m_window.addMenuAction(PopupCoding, u"Leavemenu1"_s, tr("Leave menu"));
    m_window.BindCommand(Bycode1, [this] { Bycode1Click(); });
    m_window.BindCommand(Bycoder1, [this] { Bycoder1Click(); });
    // Bound to an empty command on purpose: choosing it closes the menu and does nothing else.
    m_window.BindCommand(Leavemenu1, [] {});
    // The commands of the other items come with their dialogs.
    for (QAction *action : {Deletebookmark1, Comment1, Resize1, Recodeto1})
        action->setVisible(m_window.IsCommandBound(action));
    // Looked up again at each opening, because a command may have been bound since the menu was
    // built.
    connect(PopupCoding, &QMenu::aboutToShow, this, [this] {
        hideAllHints();
        for (QAction *action : {Deletebookmark1, Comment1, Resize1, Recodeto1})
            action->setVisible(m_window.IsCommandBound(action));
    });

    connect(Image1, &CodeMargin::mouseMoved, this, &CodingController::Image1MouseMove);
    connect(Image1, &CodeMargin::mousePressed, this, &CodingController::Image1MouseDown);
    connect(Image1, &CodeMargin::left, this, [this] {
        // One hint window serves the margin, the editor and the tree, and m_hintOwner tells whose
        // hint it shows. Each hides the window only while it owns it, so leaving the margin does
        // not take away a hint of the tree.
        if (m_hintOwner == HintOwner::Margin) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
    });
    connect(Image1, &CodeMargin::resized, this, [this] {
        LayoutChanged = true;
        scheduleMemoUpdate();
    });

    // The editor's update: what changed is gathered and answered once the events of the moment are done.
    connect(memo(), &QTextEdit::selectionChanged, this, [this] {
        // The flags tell the delayed update what happened; the signals themselves do no work, so
        // many of them in a row stay cheap.
        m_memoSelectionChanged = true;
        scheduleMemoUpdate();
    });
    connect(memo(), &QTextEdit::cursorPositionChanged, this, [this] {
        m_memoRulerUpdate = true;
        scheduleMemoUpdate();
    });
    connect(memo()->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_memoRulerUpdate = true;
        scheduleMemoUpdate();
    });
    // Each load brings a new document: the margin follows whichever the editor shows.
    const auto followDocument = [this](RichTextDocument *document) {
        // Tied to this document's layout, so the connection ends with it. Call the lambda once for
        // each document, or every change is answered twice.
        connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
            LayoutChanged = true;
            m_memoRulerUpdate = true;
            scheduleMemoUpdate();
        });
        connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
            // More than a character typed or deleted may carry marks in or out (paste, cut, load).
            if (removed > 1 || added > 1)
                m_window.Codes().SetRefreshBookmarks();
            // Text put in or taken out before a mark shifts its position, even for a single
            // character, so the places are recomputed though the set of marks may be the same.
            m_marksMoved = true;
            // Back to unknown: the next mouse move over the text looks for links again.
            m_hasHyperlinks = -1;
            m_memoRulerUpdate = true;
            scheduleMemoUpdate();
        });
        connect(document, &RichTextDocument::marksChanged, this, [this] { m_window.Codes().SetRefreshBookmarks(); });
    };
    followDocument(memo()->richDocument());
    // The signals of the new document are connected first; then everything is marked as changed,
    // since nothing known of the old document's marks or links holds.
    connect(memo(), &TnrDBWPRichText::documentReplaced, this, [this, followDocument](RichTextDocument *document) {
        followDocument(document);
        m_window.Codes().SetRefreshBookmarks();
        m_marksMoved = true;
        m_hasHyperlinks = -1;
        m_memoRulerUpdate = true;
        scheduleMemoUpdate();
    });
    if (DM) {
        connect(DM, &TDM::CaseLinksChanged, this, [this](const QStringList &links) {
            CaseLinks = links;
            m_window.Codes().SetRefreshBookmarks();
            scheduleMemoUpdate();
        });
    }

    // One filter serves all three widgets and tells them apart by the watched object.
    auto *events = new CodingEvents(this);
    memo()->installEventFilter(events);
    memo()->viewport()->installEventFilter(events);
    // Without tracking, move events come only while a button is down, and no hint would appear
    // under a resting hand.
    memo()->viewport()->setMouseTracking(true);
    memo()->viewport()->setAcceptDrops(true);
    codeTree()->viewport()->installEventFilter(events);
    codeTree()->viewport()->setMouseTracking(true);
}

// ---- Applying codes ------------------------------------------------------------------------------------

bool CodingController::mayCodeDocument() const
{
    // A mark in a plain-text memo would be lost when the case is posted; a document that could not be read
    // whole is kept from being written over.
    return !DataFile.isEmpty() && HasRight(RightCodingFeatures) && HasRight(RightAssignRemoveCodings)
           && m_window.Document().DocumentField() >= 0 && !m_window.Document().DocumentIsMemo()
           && !m_window.Document().DocumentDamaged() && memo()->saveFormat() == DocumentFormat::Rtf
           && !m_window.DocumentPanel()->isHidden();
}

// Lays a mark for the code over the present selection and asks for a rebuild of the marks. The
// caller must have checked the selection and mayCodeDocument(). selectMark leaves the new mark
// selected, drawNow redraws at once instead of leaving it to the delayed update, and keepHovered
// makes it the emphasised mark.
void CodingController::codeSelection(const QString &code, bool selectMark, bool drawNow, bool keepHovered)
{
    const QString name = NewCodingMarkName(code, TodayNumber(), CoderName, NewRandomId());
    {
        // The inner block ends the writable state before the margin is redrawn.
        const WritableScope writable(memo());
        m_window.Codes().AddBookmark(name);
        if (keepHovered)
            SelectedMarkName = QString(name).replace(u'{', u' ');
        QTextCursor cursor = memo()->textCursor();
        // Drops the selection and puts the caret where it began; this has to follow AddBookmark,
        // which is called while the selection still stands.
        cursor.setPosition(cursor.selectionStart());
        memo()->setTextCursor(cursor);
        if (selectMark)
            memo()->SelectBookmark(QString(name).replace(u'{', u' '));
        // Marks the document as changed, because a new coding has to be saved like an edit of the
        // text.
        memo()->document()->setModified(true);
    }
    // After the selection, which tells that no mark changed.
    m_window.Codes().SetRefreshBookmarks();
    if (drawNow)
        RefreshMarks(&m_window, true);
}

void CodingController::CodeBtnClick()
{
    QString code = codeBox()->text();
    // The box can hold more than a code's name; from here on just the code counts, and an empty
    // result ends the command.
    code = CodeOfBoxText(code);
    if (code.isEmpty() || !selectionHasText(memo()->textCursor()) || !mayCodeDocument())
        return;
    // However the change ends, the editor gets its read-only state back.
    const WritableScope writable(memo());
    const QString id = NewRandomId();
    const QString name = NewCodingMarkName(code, TodayNumber(), CoderName, id);
    m_window.Codes().AddBookmark(name);
    m_window.Codes().SetRefreshBookmarks();
    QTextCursor cursor = memo()->textCursor();
    // Moving the caret also signals a change of selection, which schedules the update that draws
    // the new mark.
    cursor.setPosition(cursor.selectionStart());
    memo()->setTextCursor(cursor);
    // Ctrl held while the button is clicked leaves the new coding selected instead of a bare caret
    // at its start.
    if (CtrlKeyHeld())
        memo()->SelectBookmark(QString(name).replace(u'{', u' '));
    // Selecting tells that no mark changed: the new one must still be drawn.
    m_window.Codes().SetRefreshBookmarks();
    memo()->document()->setModified(true);
}

// The way in for codes chosen elsewhere: a code just defined, text dropped on the tree, or a
// shortcut. Where the document cannot be coded it returns without a message. Otherwise the mark is
// drawn at once.
void CodingController::AddCodeInmemo(const QString &code, bool select)
{
    if (code.isEmpty() || !memo()->textCursor().hasSelection() || !mayCodeDocument())
        return;
    codeSelection(code, select, true, false);
}

void CodingController::CodeListDblClick()
{
    const int index = modelIndexOf(codeTree()->currentItem());
    // A double click on a category, or with no current item, codes nothing.
    if (!codebook() || index < 0 || index >= codebook()->count() || !isCodeState(codebook()->item(index).state))
        return;
    // On a picture the code goes to the image view's frame.
    if (m_window.Pictures().PictureShown()) {
        m_window.Pictures().AddCodeImage(codebook()->item(index).text);
        return;
    }
    if (!mayCodeDocument())
        return;
    if (!selectionHasText(memo()->textCursor()))
        return;
    // Not drawn at once: the caret change inside schedules the delayed update, which finds the
    // rebuild request and draws.
    codeSelection(codebook()->item(index).text, CtrlKeyHeld(), false, false);
}

bool CodingController::TheMemoDragOver(const QDropEvent *event) const
{
    // Refused where the drop would code nothing, so that the pointer says so.
    if (!CodeDragActive || !codebook() || memo()->saveFormat() != DocumentFormat::Rtf || !mayCodeDocument())
        return false;
    // toInt() gives 0 for data that is no number, which would be the first entry; ok tells the two
    // apart, and CodeDragIndex steps in. "12" gives 12 with ok set.
    bool ok = false;
    const int index = event->mimeData() ? event->mimeData()->data(QString::fromLatin1(CodeDragMimeType)).toInt(&ok)
                                        : -1;
    const int dragged = ok ? index : CodeDragIndex;
    return dragged >= 0 && dragged < codebook()->count() && isCodeState(codebook()->item(dragged).state);
}

void CodingController::TheMemoDragDrop(const QDropEvent *event)
{
    if (!CodeDragActive)
        return;
    // Judged before CodeDragActive is cleared, since TheMemoDragOver refuses everything once it is
    // off.
    const bool allowed = TheMemoDragOver(event);
    CodeDragActive = false;
    if (!allowed)
        return;
    // The lambda holds the event's pointer, so it must run before this handler returns and must
    // not be put off.
    m_window.RunCommand(ApplyCode1, [this, event] {
        bool ok = false;
        const int index = event->mimeData()->data(QString::fromLatin1(CodeDragMimeType)).toInt(&ok);
        const QString code = codebook()->item(ok ? index : CodeDragIndex).text;
        if (!mayCodeDocument())
            return;
        QTextCursor cursor = memo()->textCursor();
        // A selection of at most one character counts as none and gives way to the word under the
        // pointer, or the sentence with Alt. With 40 to 41 selected the word at the drop point is
        // taken; with 40 to 52 that passage is coded, wherever the drop lands.
        if (cursor.selectionEnd() - cursor.selectionStart() <= 1) {
            const int pos = memo()->PositionAtPoint(event->position().toPoint());
            // Starts without a selection; if no position lies under the pointer it stays so, and
            // the message below is shown.
            QTextCursor at(memo()->document());
            if (pos >= 0) {
                at.setPosition(pos);
                if (event->modifiers() & Qt::AltModifier)
                    SelectSentence(at);
                else
                    at.select(QTextCursor::WordUnderCursor);
            }
            memo()->setTextCursor(at);
            cursor = at;
        }
        // The same limit once more: a word of a single character is not coded either. Ctrl counts
        // if the drop event or the key watcher reports it.
        if (cursor.selectionEnd() - cursor.selectionStart() > 1 && selectionHasText(cursor))
            codeSelection(code, bool(event->modifiers() & Qt::ControlModifier) || CtrlKeyHeld(), false, true);
        else
            ShowInfo(tr("No text under the mouse cursor!"));
    });
}

void CodingController::CodeListEndDrag()
{
    CodeDragActive = false;
}

void CodingController::DragCodeClick()
{
    codeTree()->setDragEnabled(DragCode1->isChecked());
}

void CodingController::CodeList2ItemSelectedChange(QTreeWidgetItem *item)
{
    if (!codebook() || !item)
        return;
    // A category is answered with a code found from its place on, so the box does not keep a
    // category's name.
    codeBox()->setText(FirstCodeFrom(*codebook(), modelIndexOf(item)));
}

void CodingController::CodeList2NewTextSelection(QTreeWidgetItem *item)
{
    if (!codebook() || !item)
        return;
    const int index = modelIndexOf(item);
    if (index >= 0 && index < codebook()->count() && !codebook()->item(index).isCode())
        codeBox()->setText(FirstCodeFrom(*codebook(), index));
}

void CodingController::CodeList2SelectionChange()
{
    const QString code = CodeOfBoxText(codeBox()->text());
    // Written back only when different, because setting the text emits textChanged again.
    if (code != codeBox()->text())
        codeBox()->setText(code);
    UpdateCodingButtons();
}

// Returns true when the key was used up and false when the editor should have it. Ctrl+Shift+5 on
// a US keyboard arrives as "%", becomes "5" and is looked up among the codebook's shortcuts; a
// character without a code, or a document that may not be coded, leaves the key to the editor.
bool CodingController::CodingShortcut(const QKeyEvent *event)
{
    const QChar key = shortcutCharacter(event);
    if (key.isNull() || !codebook() || QApplication::focusWidget() != memo())
        return false;
    const QString code = codebook()->ShortCutToCodeName(key);
    if (code.isEmpty() || !mayCodeDocument())
        return false;
    m_window.RunCommand(ApplyCode1, [this, &code] {
        // Without a selection the word at the caret is taken. If there is none, nothing is coded,
        // yet the key still counts as used.
        if (!memo()->textCursor().hasSelection()) {
            QTextCursor cursor = memo()->textCursor();
            cursor.select(QTextCursor::WordUnderCursor);
            memo()->setTextCursor(cursor);
        }
        if (memo()->textCursor().hasSelection())
            AddCodeInmemo(code, false);
    });
    return true;
}

void CodingController::UpdateCodingButtons()
{
    // The buttons' commands may not be built yet when the first caller comes.
    if (!ApplyCode1)
        return;
    const bool selected = selectionHasText(memo()->textCursor());
    // Applying needs a selection with real text and a name in the box. Defining a new code needs
    // just the selection, and removing needs a visible mark in the document, selected or not.
    ApplyCode1->setEnabled(selected && !codeBox()->text().isEmpty());
    CodePlusBtn->setEnabled(selected);
    RemoveCodeBtn->setEnabled(!VisibleMarkNames.isEmpty());
}

// Lays many marks at once and saves the document. It returns false only if the document cannot be
// coded; true together with a filled error means that the marks are in the text but posting it
// failed. An empty list succeeds without touching the document.
bool CodingController::CodeDocumentSpans(const QList<MarkPlacement> &placements, QString *error)
{
    if (!m_window.ShownDocument() || !mayCodeDocument()) {
        if (error)
            *error = tr("The document shown cannot be coded.");
        return false;
    }
    if (placements.isEmpty())
        return true;
    // A copy, because the names are changed: each "{" becomes a space, the same form that
    // codeSelection uses to find a mark again.
    QList<MarkPlacement> marks = placements;
    for (MarkPlacement &mark : marks)
        mark.name.replace(u'{', u' ');
    {
        // Codings go into a read-only document too; it is read-only again afterwards.
        const WritableScope writable(memo());
        // One insertion, one redraw and one posting serve all marks, however many there are.
        memo()->richDocument()->insertMarks(MarkKind::Bookmark, marks);
        memo()->document()->setModified(true);
    }
    // Every mark counts as one modification: 25 placements raise the counter by 25.
    ModificationCounter += int(marks.size());
    m_window.Codes().SetRefreshBookmarks();
    RefreshMarks(&m_window, true);
    m_window.Document().PostDocument();
    if (!m_window.Document().DocumentPostError().isEmpty() && error)
        *error = m_window.Document().DocumentPostError();
    return true;
}

QString CodingController::CodedText(const QString &code) const
{
    // The leading :: is needed, since the member of the same name hides the free function. The
    // text is gathered from the marks as last laid out.
    return ::CodedText(memo()->document(), MarkLayoutList, code);
}

// ---- The margin ----------------------------------------------------------------------------------------

void CodingController::RefreshMarks(QObject *, bool rebuild)
{
    LastMarksRefresh = QDateTime::currentDateTime();
    // Kept in a flag of its own that only LayoutMarks clears, so a pass that returns early, while
    // a project opens or a picture is shown, does not lose the need to recompute.
    if (LayoutChanged || m_marksMoved)
        m_placesStale = true;
    LayoutChanged = false;
    // Remembered so that the delayed update can tell whether the text was scrolled since.
    m_memoScroll = memo()->ScrollPosition();
    m_marksMoved = false;
    // A request left by SetRefreshBookmarks weighs as much as the caller's own wish for a rebuild.
    const bool pending = m_window.Codes().TakeRefreshBookmarks();
    const bool rebuildAsked = rebuild || pending;
    if (ProjectOpening)
        return;
    // A document loaded before this rebuild needs no other.
    if (rebuildAsked)
        m_memoLoaded = false;
    // The image view draws the marks of a picture itself.
    if (m_window.Pictures().PictureShown()) {
        m_window.Pictures().RefreshImageMarks();
        return;
    }
    LayoutMarks(rebuildAsked);
    RemoveCodeBtn->setEnabled(!VisibleMarkNames.isEmpty());
    // Laying out sorts the list, so an old index may point at another mark; the emphasised one is
    // found again by its name.
    SelectedMarkIndex = SelectedMarkName.isEmpty() ? -1 : LocationListIndexof(SelectedMarkName);
    FillMargin();
    // The portrait is redrawn when the marks were read again, not at mere scrolling, which changes
    // nothing in it.
    if (rebuildAsked && DocPortraitDlg)
        DocPortraitDlg->DrawPortrait(&m_window);
}

// Reads the marks of the given editor into the two output lists, with the colours chosen by code
// or by coder. Working on parameters instead of the members lets another editor be read the same
// way; a null editor empties both lists.
void CodingController::BuildMarkList(TnrDBWPRichText *editor, QStringList &visibleNames, QList<TnrBookmarkData> &list,
                          bool byCoder)
{
    visibleNames.clear();
    if (!editor) {
        list.clear();
        return;
    }
    // The colours are fetched at the first need, when there is a codebook but no colour list yet.
    if (codebook() && !codebook()->isEmpty() && CodeColorList.count() == 0)
        m_window.Codes().GetColorList();
    const QList<TextMark> marks = ListMarks(editor->document(), MarkKind::Bookmark);
    visibleNames.reserve(marks.size());
    for (const TextMark &mark : marks)
        visibleNames.append(mark.name);
    CheckCodeListAccess(visibleNames);
    visibleNames.sort();
    MarkListSources sources;
    sources.visibleNames = visibleNames;
    sources.hiddenCodes = HiddenCodeList;
    sources.virtualGroups = VirtualGroupList;
    sources.caseLinks = CaseLinks;
    sources.colours = CodeColorList;
    sources.byCoder = byCoder;
    // std::exchange hands the old records over as an argument and leaves list empty until the new
    // ones are assigned.
    list = BuildMarkRecords(editor->document(), marks, sources, MarginGeometry(editor, Image1), std::exchange(list, {}));
}

// Takes the cheapest way that is still right: shift all marks after a scroll, recompute each place
// after an edit or a resize, or read the marks again. RefreshMarks must have set m_placesStale
// beforehand, or an edit would be taken for a scroll.
void CodingController::LayoutMarks(bool rebuild)
{
    bool rebuilt = rebuild;
    const MarkGeometry geometry = MarginGeometry(memo(), Image1);
    const int scroll = memo()->ScrollPosition();
    // How much lower the editor's viewport begins than the margin, both measured in the window:
    // tops at 120 and 110 give 10. If this changes, shifting by the scroll step is no longer
    // enough.
    const int offset = memo()->viewport()->mapTo(&m_window, QPoint()).y() - Image1->mapTo(&m_window, QPoint()).y();
    // The step is the old scroll position less the new one: from 300 down to 340 it is -40, and
    // each mark goes up by 40.
    if (!rebuild && !m_placesStale && offset == m_placedOffset) {
        // Only scrolled: every mark moves by the same step.
        ShiftMarks(MarkLayoutList, m_placedScroll - scroll, geometry.textHeight);
    } else if (!rebuild) {
        for (TnrBookmarkData &mark : MarkLayoutList) {
            // One failure is enough to stop, as the rebuild below replaces the whole list.
            if (!RecomputeMarkPlaces(mark, mark.EndObject, geometry)) {
                // A mark lost an object to an edit: the marks are read again.
                rebuilt = true;
                break;
            }
        }
    }
    if (rebuilt)
        BuildMarkList(memo(), VisibleMarkNames, MarkLayoutList, m_window.Codes().ColoursByCoder());
    // These three values describe the layout just made; the next call measures its shift against
    // them.
    m_placesStale = false;
    m_placedScroll = scroll;
    m_placedOffset = offset;
    // The free LayoutMarks is given the marks in order from the top, so the sort has to come
    // first.
    SortMarksByTop(MarkLayoutList);
    ::LayoutMarks(MarkLayoutList, Image1->height(), Image1->LineHeight());
}

void CodingController::FillMargin()
{
    Image1->setHiddenCodes(HiddenCodeList);
    Image1->setHoveredName(SelectedMarkName);
    // The address is the same as ever; it is passed again after each change of the list's
    // contents.
    Image1->setMarks(&MarkLayoutList);
}

void CodingController::ClearMargin()
{
    MarkLayoutList.clear();
    VisibleMarkNames.clear();
    SelectedMarkIndex = -1;
    // No layout is left to shift from, so the next pass has to work the places out anew.
    m_placesStale = true;
    if (Image1)
        Image1->setMarks(&MarkLayoutList);
}

int CodingController::LocationListIndexof(const QString &name) const
{
    return ::LocationListIndexof(MarkLayoutList, name);
}

// Records name and index together but does not tell the margin, which learns of the name at the
// next FillMargin. HoverMark below tells it at once and leaves the index alone.
void CodingController::SetHoveredMark(const QString &name, int index)
{
    SelectedMarkName = name;
    SelectedMarkIndex = index;
}

void CodingController::HoverMark(const QString &name)
{
    SelectedMarkName = name;
    if (Image1)
        Image1->setHoveredName(name);
}

void CodingController::ReadCaseLinks(bool hasCase)
{
    // Cleared also when there is no case, so the links of the case shown before do not linger.
    CaseLinks.clear();
    if (DM && hasCase)
        DM->RetrieveCaseLinks(CaseLinks, false);
}

void CodingController::ShowColourChoice(bool byCoder)
{
    // setChecked() emits no triggered(), so this shows the choice without redrawing anything.
    if (Bycode1 && Bycoder1)
        (byCoder ? Bycoder1 : Bycode1)->setChecked(true);
}

void CodingController::ClearHoverState()
{
    SelectedMarkIndex = -1;
    // The name must go along with the index: RefreshMarks looks the index up by name and would
    // bring the emphasis back.
    SelectedMarkName.clear();
    if (Image1)
        Image1->setHoveredName(QString());
}

// Stops a hint of the tree that is shown or still waiting; a hint owned by the margin or the
// editor stays.
void CodingController::HideCodeHint()
{
    if (CodeHintTimer)
        CodeHintTimer->stop();
    if (m_hintOwner == HintOwner::Tree && HTMLHint1) {
        HTMLHint1->hideHint();
        m_hintOwner = HintOwner::None;
    }
    // Forgetting the item makes the next move count as a new one, even over the same code.
    LastCodeIndex = -1;
    m_codeHintTicks = 0;
}

void CodingController::hideAllHints()
{
    HideCodeHint();
    if (HTMLHint1)
        HTMLHint1->hideHint();
    m_hintOwner = HintOwner::None;
}

QString CodingController::MarginHintText(const QString &name) const
{
    // The code is the part of the mark's name before the first colon: "Trust:x" gives "Trust".
    // Without a colon indexOf gives -1, and left(-1) returns the whole name.
    const QString code = name.left(name.indexOf(u':'));
    return ::MarginHintText(name, codebook() ? codebook()->FindCategory(code) : QString());
}

QString CodingController::GetCodeHint(const QString &name) const
{
    const QString code = name.left(name.indexOf(u':'));
    return ::GetCodeHint(name, codebook() ? codebook()->FindCategory(code) : QString());
}

void CodingController::Image1MouseMove(const QPoint &point)
{
    bool onMiddle = false;
    // The margin measures the labels, so the clickable area matches what it draws.
    const int index = MarkAtMarginPoint(
        MarkLayoutList, point.x(), point.y(), [this](const QString &text) { return Image1->labelSize(text); },
        &onMiddle);
    if (index < 0) {
        Image1->unsetCursor();
        if (m_hintOwner == HintOwner::Margin) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
        return;
    }
    // A tree hint still waiting for its delay would otherwise take the window from the margin.
    HideCodeHint();
    const TnrBookmarkData &mark = MarkLayoutList.at(index);
    // The cross appears exactly where a left click triggers the comment command in
    // Image1MouseDown.
    Image1->setCursor(onMiddle && mark.HasComment ? Qt::CrossCursor : Qt::PointingHandCursor);
    // Set 15 pixels right and down, so that the hint does not lie under the pointer: (500, 300)
    // gives (515, 315).
    HTMLHint1->showHint(MarginHintText(mark.Name), Image1->mapToGlobal(point) + QPoint(15, 15));
    m_hintOwner = HintOwner::Margin;
}

void CodingController::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &point)
{
    // Kept to tell a click on a mark already selected from a first click.
    const QTextCursor before = memo()->textCursor();
    bool onMiddle = false;
    const int index = MarkAtMarginPoint(
        MarkLayoutList, point.x(), point.y(), [this](const QString &text) { return Image1->labelSize(text); },
        &onMiddle);
    if (index < 0) {
        ClearHoverState();
    } else {
        // A copy instead of a reference, so nothing that the change of cursor sets off can pull
        // the record away.
        const TnrBookmarkData mark = MarkLayoutList.at(index);
        // The clicked mark itself, also where another mark has its name.
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(mark.StartPos);
        cursor.setPosition(mark.EndPos, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
        SelectedMarkName = mark.Name;
        SelectedMarkIndex = index;
        Image1->setHoveredName(mark.Name);
        // With the caret at 10 and a mark from 40 to 52, the first left click selects the mark and
        // opens no menu; the second finds 40 to 52 already selected and opens it. A right click
        // does both at once.
        const bool unchanged = before.selectionStart() == cursor.selectionStart()
                               && before.selectionEnd() == cursor.selectionEnd();
        // The middle of a commented mark belongs to the comment: a left click there does not open
        // the menu, even on a mark already selected.
        if (button == Qt::LeftButton && onMiddle && mark.HasComment) {
            if (m_window.IsCommandBound(Comment1))
                Comment1->trigger();
        } else if (unchanged || button == Qt::RightButton) {
            m_window.popupIfFilled(PopupCoding, Image1->mapToGlobal(point),
                          HasRight(RightAssignRemoveCodings) && HasRight(RightCodingFeatures));
        }
    }
    m_window.Document().ShowCaretPosition();
    UpdateCodingButtons();
}

void CodingController::DocPortraitSplitterMoved()
{
    LayoutChanged = true;
    scheduleMemoUpdate();
}

void CodingController::Splitter1Moved()
{
    LayoutChanged = true;
    m_window.Document().TheMemo()->viewport()->update();
}

void CodingController::Splitter2moved()
{
    Splitter1Moved();
}

void CodingController::scheduleMemoUpdate()
{
    // A timer already running is left alone: the pending pass will see the new flags too.
    if (m_memoUpdateTimer && !m_memoUpdateTimer->isActive())
        m_memoUpdateTimer->start();
}

void CodingController::MemoLoaded()
{
    m_memoLoaded = true;
    // Caret display and scroll check follow a load even if the caret did not move.
    m_memoRulerUpdate = true;
    scheduleMemoUpdate();
}

// Answers all changes gathered since the last pass and tries to lay the marks out just once. A
// change of selection is handled first, then caret, scrolling and layout; refreshed keeps the
// second part from repeating the work of the first.
void CodingController::TheMemoAfterDelayedUpdate()
{
    // Flags are read and cleared before any work, so a change signalled during this pass sets them
    // again and gets a pass of its own.
    const bool selection = std::exchange(m_memoSelectionChanged, false);
    const bool ruler = std::exchange(m_memoRulerUpdate, false);
    const bool loaded = std::exchange(m_memoLoaded, false);
    if (DataFile.isEmpty()) {
        // The project closed: nothing of its document stays in the margin.
        if (!MarkLayoutList.isEmpty())
            ClearMargin();
        return;
    }
    if (m_window.IsBulkScanActive())
        return;
    if (loaded) {
        // A freshly loaded text is compared with the top, so a position other than 0 counts as
        // scrolled.
        m_memoScroll = 0;
        m_window.Codes().SetRefreshBookmarks();
    }
    bool refreshed = false;
    if (selection) {
        // While the mouse is in the editor, each step of a drag changes the selection; the marks
        // are then drawn again only if a rebuild waits or an emphasised mark has to lose its
        // emphasis.
        if (!memo()->MouseInside()) {
            RefreshMarks(&m_window, m_window.Codes().MarksRebuildPending());
            refreshed = true;
        } else if (m_window.Codes().MarksRebuildPending() || SelectedMarkIndex >= 0) {
            // Must come before RefreshMarks, which passes the emphasised name on to the margin.
            ClearHoverState();
            RefreshMarks(&m_window, m_window.Codes().MarksRebuildPending());
            refreshed = true;
        }
        UpdateCodingButtons();
    }
    if (ruler || loaded) {
        m_window.Document().ShowCaretPosition();
        // Moving the caret within the visible text meets none of these conditions and costs no
        // layout.
        if (!refreshed
            && (LayoutChanged || m_window.Codes().MarksRebuildPending() || m_marksMoved || memo()->ScrollPosition() != m_memoScroll))
            RefreshMarks(&m_window, m_window.Codes().MarksRebuildPending());
        UpdateCodingButtons();
    }
}

void CodingController::Bycode1Click()
{
    Bycode1->setChecked(true);
    // The choice is stored before the colours are fetched, and the marks are rebuilt last because
    // their records take their colours from that list.
    m_window.Codes().SetColoursByCoder(false);
    m_window.Codes().GetColorList();
    RefreshMarks(&m_window, true);
}

void CodingController::Bycoder1Click()
{
    Bycoder1->setChecked(true);
    m_window.Codes().SetColoursByCoder(true);
    m_window.Codes().GetColorList();
    RefreshMarks(&m_window, true);
}

// ---- Hints of hyperlinks and of the codebook tree -----------------------------------------------------

void CodingController::TheMemoMouseMove(const QPoint &viewportPoint)
{
    HideCodeHint();
    // Most documents hold no link: they are not searched at every move of the mouse.
    if (m_hasHyperlinks < 0)
        m_hasHyperlinks = ListMarks(memo()->document(), MarkKind::Hyperlink).isEmpty() ? 0 : 1;
    // m_hasHyperlinks is -1 for unknown, 0 for none and 1 for some; with 0 the search at the point
    // is skipped.
    const std::optional<TextMark> link =
        m_hasHyperlinks ? memo()->HyperlinkAtPoint(viewportPoint) : std::optional<TextMark>();
    QString context;
    if (link && DM) {
        QString key = link->name;
        // Strips the tags around the key: "<LK>12</LK>" leaves "12" for the lookup.
        key.remove(u"<LK>"_s).remove(u"</LK>"_s);
        context = DM->GetLink(key);
    }
    // Covers a point beside every link as well as a link without data; a hint owned by the margin
    // or the tree is not touched.
    if (context.isEmpty()) {
        if (m_hintOwner == HintOwner::Editor) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
        return;
    }
    const QString hint = LinkHintText(LinkDescription(context), LinkNote(context));
    HTMLHint1->showHint(hint, memo()->viewport()->mapToGlobal(viewportPoint) + QPoint(15, 15));
    m_hintOwner = HintOwner::Editor;
}

void CodingController::CodeListMouseMove(const QPoint &viewportPoint)
{
    // Each move starts the wait over, so the hint appears once the mouse has come to rest.
    m_codeHintTicks = 0;
    QTreeWidgetItem *item = codeTree()->itemAt(viewportPoint);
    const int width = codeTree()->viewport()->width();
    // A strip of 30 pixels at the right edge and 2 at the left and top shows no hint: in a pane
    // 200 wide, x from 2 to 170 counts.
    if (!item || viewportPoint.x() > width - 30 || viewportPoint.x() < 2 || viewportPoint.y() < 2 || !codebook()) {
        HideCodeHint();
        return;
    }
    const int index = modelIndexOf(item);
    const QString description = index >= 0 && index < codebook()->count() ? codebook()->hint(index) : QString();
    // A name the pane cuts is given whole, before the description.
    const QString hint = CodebookItemHint(item->text(0), description,
                                          CodebookNameCut(codeTree(), codeTree()->indexFromItem(item)));
    // Nothing to tell about this entry: neither a description nor a name that is cut off.
    if (hint.isEmpty()) {
        if (m_hintOwner == HintOwner::Tree) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
        CodeHintTimer->stop();
        return;
    }
    // The text is prepared once for each item; further moves over the same one reuse it and keep a
    // hint already shown.
    if (index != LastCodeIndex) {
        if (m_hintOwner == HintOwner::Tree) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
        LastCodeIndex = index;
        m_codeHint = HintEscaped(hint);
    }
    // The running timer is not restarted; setting the ticks back does the waiting.
    if (!CodeHintTimer->isActive())
        CodeHintTimer->start();
}

void CodingController::CodeHintTimerTimer()
{
    ++m_codeHintTicks;
    // At 200 ms a tick, the third comes between 400 and 600 ms after the last move. Later ticks
    // find the hint already owned by the tree and do nothing.
    if (m_codeHintTicks < 3 || m_hintOwner == HintOwner::Tree || m_codeHint.isEmpty() || LastCodeIndex < 0)
        return;
    // A timer brings no mouse position, so the pointer is asked for it now.
    HTMLHint1->showHint(m_codeHint, QCursor::pos() + QPoint(15, 15));
    m_hintOwner = HintOwner::Tree;
}
