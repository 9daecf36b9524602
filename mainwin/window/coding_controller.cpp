// TMain: applying codes to the document's text (the coding bar, the codebook tree's double click, a code
// dropped on the text, the codes' shortcuts), the code-mark margin beside the editor with its hints, the
// hints of the codebook tree and of hyperlinks, and the editor's coalesced update that drives them.

#include "mainwin/window/main_window.h"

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
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

// A part of the window's own code: a friend of TMain.
// The events of the editor and the codebook tree the coding commands and the hints answer.
class CodingEvents : public QObject
{
public:
    explicit CodingEvents(TMain *window)
        : QObject(window), m_window(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // While the window is being destroyed its editor and tree still send events: it is no TMain then.
        TMain *w = qobject_cast<TMain *>(m_window);
        if (!w || !w->TheMemo || !w->CodeList)
            return QObject::eventFilter(watched, event);
        const bool memo = watched == w->TheMemo;
        const bool memoViewport = watched == w->TheMemo->viewport();
        const bool tree = watched == w->CodeList->viewport();
        switch (event->type()) {
        case QEvent::KeyPress:
            if (memo && w->CodingShortcut(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove:
            if (memoViewport) {
                auto *drag = static_cast<QDropEvent *>(event);
                if (drag->mimeData() && drag->mimeData()->hasFormat(QString::fromLatin1(CodeDragMimeType))) {
                    if (w->TheMemoDragOver(drag))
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
                    w->TheMemoDragDrop(drop);
                    drop->acceptProposedAction();
                    return true;
                }
            }
            break;
        case QEvent::MouseMove:
            if (memoViewport)
                w->TheMemoMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            else if (tree)
                w->CodeListMouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::ToolTip:
            // The tree's hints come after their own delay.
            if (tree)
                return true;
            break;
        case QEvent::Leave:
            if (tree)
                w->HideCodeHint();
            else if (memoViewport)
                w->TheMemoMouseMove(QPoint(-1, -1));   // beside every link: its hint goes
            break;
        case QEvent::Resize:
            if (memoViewport) {
                w->LayoutChanged = true;
                w->TheMemo->viewport()->update();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QObject *m_window;
};

namespace {

// The model index of a tree item; -1 for none.
int modelIndexOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, CodebookIndexRole).toInt() : -1;
}

bool isCodeState(int state)
{
    return state >= 2 && state <= 4;
}

// The letter or digit of a Ctrl+Shift key; a null character for any other key. Shift turns the digits
// of a US keyboard into their symbols.
QChar shortcutCharacter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers != (Qt::ControlModifier | Qt::ShiftModifier))
        return QChar();
    const int key = event->key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return QChar(key);
    if (key <= 0 || key >= 0x80)
        return QChar();
    static const QString shifted = u")!@#$%^&*("_s;
    const qsizetype digit = shifted.indexOf(QChar(char16_t(key)));
    return digit >= 0 ? QChar(char16_t(u'0' + digit)) : QChar();
}

// The selection holds something but blanks and objects: its text, trimmed, is not empty. Stops at the
// first such character, so that a large selection is not copied out at every move of the caret.
bool selectionHasText(const QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return false;
    const int from = cursor.selectionStart();
    const int to = cursor.selectionEnd();
    for (QTextBlock block = cursor.document()->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        const QString text = block.text();
        const int first = std::max(from - block.position(), 0);
        const int last = std::min(to - block.position(), int(text.size()));
        for (int i = first; i < last; ++i) {
            const QChar ch = text.at(i);
            if (ch > u' ' && ch != QChar::ObjectReplacementCharacter && ch != QChar::LineSeparator
                && ch != QChar::ParagraphSeparator)
                return true;
        }
    }
    return false;
}

} // namespace

void TMain::createCodingCommands()
{
    Image1->setMarks(&MarkLayoutList);
    HTMLHint1 = new HintWindow(this);
    HTMLHint1->setObjectName(u"HTMLHint1"_s);
    CodeHintTimer = new QTimer(this);
    CodeHintTimer->setObjectName(u"CodeHintTimer"_s);
    CodeHintTimer->setInterval(200);
    connect(CodeHintTimer, &QTimer::timeout, this, &TMain::CodeHintTimerTimer);
    m_memoUpdateTimer = new QTimer(this);
    m_memoUpdateTimer->setSingleShot(true);
    m_memoUpdateTimer->setInterval(0);
    connect(m_memoUpdateTimer, &QTimer::timeout, this, &TMain::TheMemoAfterDelayedUpdate);

    // "Apply code": the button shows the command.
    ApplyCode1 = new QAction(CodeBtn->icon(), tr("Apply code"), this);
    ApplyCode1->setObjectName(u"ApplyCode1"_s);
    ApplyCode1->setToolTip(tr("Apply code"));
    BindCommand(ApplyCode1, &TMain::CodeBtnClick);
    CodeBtn->setDefaultAction(ApplyCode1);
    CodeBtn->show();
    ApplyCode1->setEnabled(false);
    CodePlusBtn->setEnabled(false);
    RemoveCodeBtn->setEnabled(false);
    CodeListDblClick1 = new QAction(tr("Apply code"), this);
    CodeListDblClick1->setObjectName(u"CodeListDblClick1"_s);
    BindCommand(CodeListDblClick1, &TMain::CodeListDblClick);
    connect(CodeList, &QTreeWidget::itemDoubleClicked, CodeListDblClick1, &QAction::trigger);

    DragCode1 = new QAction(tr("Drag && Drop"), this);
    DragCode1->setObjectName(u"DragCode1"_s);
    DragCode1->setCheckable(true);
    DragCode1->setChecked(true);
    CodePopup->addAction(DragCode1);
    BindCommand(DragCode1, &TMain::DragCodeClick);

    // The code box offers codes only.
    connect(CodeList2, &TTreeCombo::itemChosen, this, [this](QTreeWidgetItem *item) {
        CodeList2ItemSelectedChange(item);
        CodeList2NewTextSelection(item);
        CodeList2SelectionChange();
    });
    connect(CodeList2, &TTreeCombo::textChanged, this, &TMain::UpdateCodingButtons);

    // The coding menu of the margin, in the order of the image view's.
    PopupCoding = new QMenu(this);
    PopupCoding->setObjectName(u"PopupCoding"_s);
    Deletebookmark1 = addMenuAction(PopupCoding, u"Deletebookmark1"_s, tr("Remove Coding"));
    Comment1 = addMenuAction(PopupCoding, u"Comment1"_s, tr("Comment..."));
    Resize1 = addMenuAction(PopupCoding, u"Resize1"_s, tr("Resize..."));
    Recodeto1 = addMenuAction(PopupCoding, u"Recodeto1"_s, tr("Recode to..."));
    Color1 = PopupCoding->addMenu(tr("Color"));
    Color1->setObjectName(u"Color1"_s);
    Bycode1 = addMenuAction(Color1, u"Bycode1"_s, tr("By code"));
    Bycoder1 = addMenuAction(Color1, u"Bycoder1"_s, tr("By coder"));
    auto *colourChoice = new QActionGroup(this);
    for (QAction *choice : {Bycode1, Bycoder1}) {
        choice->setCheckable(true);
        colourChoice->addAction(choice);
    }
    Bycode1->setChecked(true);
    PopupCoding->addSeparator();
    Leavemenu1 = addMenuAction(PopupCoding, u"Leavemenu1"_s, tr("Leave menu"));
    BindCommand(Bycode1, &TMain::Bycode1Click);
    BindCommand(Bycoder1, &TMain::Bycoder1Click);
    BindCommand(Leavemenu1, [] {});
    // The commands of the other items come with their dialogs.
    for (QAction *action : {Deletebookmark1, Comment1, Resize1, Recodeto1})
        action->setVisible(IsCommandBound(action));
    connect(PopupCoding, &QMenu::aboutToShow, this, [this] {
        hideAllHints();
        for (QAction *action : {Deletebookmark1, Comment1, Resize1, Recodeto1})
            action->setVisible(IsCommandBound(action));
    });

    connect(Image1, &CodeMargin::mouseMoved, this, &TMain::Image1MouseMove);
    connect(Image1, &CodeMargin::mousePressed, this, &TMain::Image1MouseDown);
    connect(Image1, &CodeMargin::left, this, [this] {
        if (m_hintOwner == HintOwner::Margin) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
    });
    connect(Image1, &CodeMargin::resized, this, [this] {
        LayoutChanged = true;
        scheduleMemoUpdate();
    });
    connect(DocPortraitSplitter, &QSplitter::splitterMoved, this, &TMain::DocPortraitSplitterMoved);

    // The editor's update: what changed is gathered and answered once the events of the moment are done.
    connect(TheMemo, &QTextEdit::selectionChanged, this, [this] {
        m_memoSelectionChanged = true;
        scheduleMemoUpdate();
    });
    connect(TheMemo, &QTextEdit::cursorPositionChanged, this, [this] {
        m_memoRulerUpdate = true;
        scheduleMemoUpdate();
    });
    connect(TheMemo->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        m_memoRulerUpdate = true;
        scheduleMemoUpdate();
    });
    // Each load brings a new document: the margin follows whichever the editor shows.
    const auto followDocument = [this](RichTextDocument *document) {
        connect(document->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, [this] {
            LayoutChanged = true;
            m_memoRulerUpdate = true;
            scheduleMemoUpdate();
        });
        connect(document, &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
            // More than a character typed or deleted may carry marks in or out (paste, cut, load).
            if (removed > 1 || added > 1)
                RefreshBookmarks = true;
            m_marksMoved = true;
            m_hasHyperlinks = -1;
            m_memoRulerUpdate = true;
            scheduleMemoUpdate();
        });
        connect(document, &RichTextDocument::marksChanged, this, [this] { RefreshBookmarks = true; });
    };
    followDocument(TheMemo->richDocument());
    connect(TheMemo, &TnrDBWPRichText::documentReplaced, this, [this, followDocument](RichTextDocument *document) {
        followDocument(document);
        RefreshBookmarks = true;
        m_marksMoved = true;
        m_hasHyperlinks = -1;
        m_memoRulerUpdate = true;
        scheduleMemoUpdate();
    });
    if (DM) {
        connect(DM, &TDM::CaseLinksChanged, this, [this](const QStringList &links) {
            CaseLinks = links;
            RefreshBookmarks = true;
            scheduleMemoUpdate();
        });
    }

    auto *events = new CodingEvents(this);
    TheMemo->installEventFilter(events);
    TheMemo->viewport()->installEventFilter(events);
    TheMemo->viewport()->setMouseTracking(true);
    TheMemo->viewport()->setAcceptDrops(true);
    CodeList->viewport()->installEventFilter(events);
    CodeList->viewport()->setMouseTracking(true);
}

// ---- Applying codes ------------------------------------------------------------------------------------

bool TMain::mayCodeDocument() const
{
    // A mark in a plain-text memo would be lost when the case is posted; a document that could not be read
    // whole is kept from being written over.
    return !DataFile.isEmpty() && HasRight(RightCodingFeatures) && HasRight(RightAssignRemoveCodings)
           && m_documentField >= 0 && !m_documentIsMemo && !m_documentDamaged
           && TheMemo->saveFormat() == DocumentFormat::Rtf && !DocPanel->isHidden();
}

void TMain::codeSelection(const QString &code, bool selectMark, bool drawNow, bool keepHovered)
{
    const QString name = NewCodingMarkName(code, TodayNumber(), CoderName, NewRandomId());
    {
        const WritableScope writable(TheMemo);
        AddBookmark(name);
        if (keepHovered)
            SelectedMarkName = QString(name).replace(u'{', u' ');
        QTextCursor cursor = TheMemo->textCursor();
        cursor.setPosition(cursor.selectionStart());
        TheMemo->setTextCursor(cursor);
        if (selectMark)
            TheMemo->SelectBookmark(QString(name).replace(u'{', u' '));
        TheMemo->document()->setModified(true);
    }
    // After the selection, which tells that no mark changed.
    RefreshBookmarks = true;
    if (drawNow)
        RefreshMarks(this, true);
}

void TMain::CodeBtnClick()
{
    QString code = CodeList2->text();
    code = CodeOfBoxText(code);
    if (code.isEmpty() || !selectionHasText(TheMemo->textCursor()) || !mayCodeDocument())
        return;
    // However the change ends, the editor gets its read-only state back.
    const WritableScope writable(TheMemo);
    const QString id = NewRandomId();
    const QString name = NewCodingMarkName(code, TodayNumber(), CoderName, id);
    AddBookmark(name);
    RefreshBookmarks = true;
    QTextCursor cursor = TheMemo->textCursor();
    cursor.setPosition(cursor.selectionStart());
    TheMemo->setTextCursor(cursor);
    if (CtrlHeld)
        TheMemo->SelectBookmark(QString(name).replace(u'{', u' '));
    // Selecting tells that no mark changed: the new one must still be drawn.
    RefreshBookmarks = true;
    TheMemo->document()->setModified(true);
}

void TMain::AddCodeInmemo(const QString &code, bool select)
{
    if (code.isEmpty() || !TheMemo->textCursor().hasSelection() || !mayCodeDocument())
        return;
    codeSelection(code, select, true, false);
}

void TMain::CodeListDblClick()
{
    const int index = modelIndexOf(CodeList->currentItem());
    if (!Codebook || index < 0 || index >= Codebook->count() || !isCodeState(Codebook->item(index).state))
        return;
    // On a picture the code goes to the image view's frame.
    if (!ImagePanel->isHidden()) {
        AddCodeImage(Codebook->item(index).text);
        return;
    }
    if (!mayCodeDocument())
        return;
    if (!selectionHasText(TheMemo->textCursor()))
        return;
    codeSelection(Codebook->item(index).text, CtrlHeld, false, false);
}

bool TMain::TheMemoDragOver(const QDropEvent *event) const
{
    // Refused where the drop would code nothing, so that the pointer says so.
    if (!CodeDragActive || !Codebook || TheMemo->saveFormat() != DocumentFormat::Rtf || !mayCodeDocument())
        return false;
    bool ok = false;
    const int index = event->mimeData() ? event->mimeData()->data(QString::fromLatin1(CodeDragMimeType)).toInt(&ok)
                                        : -1;
    const int dragged = ok ? index : CodeDragIndex;
    return dragged >= 0 && dragged < Codebook->count() && isCodeState(Codebook->item(dragged).state);
}

void TMain::TheMemoDragDrop(const QDropEvent *event)
{
    if (!CodeDragActive)
        return;
    const bool allowed = TheMemoDragOver(event);
    CodeDragActive = false;
    if (!allowed)
        return;
    RunCommand(ApplyCode1, [this, event] {
        bool ok = false;
        const int index = event->mimeData()->data(QString::fromLatin1(CodeDragMimeType)).toInt(&ok);
        const QString code = Codebook->item(ok ? index : CodeDragIndex).text;
        if (!mayCodeDocument())
            return;
        QTextCursor cursor = TheMemo->textCursor();
        if (cursor.selectionEnd() - cursor.selectionStart() <= 1) {
            const int pos = TheMemo->PositionAtPoint(event->position().toPoint());
            QTextCursor at(TheMemo->document());
            if (pos >= 0) {
                at.setPosition(pos);
                if (event->modifiers() & Qt::AltModifier)
                    SelectSentence(at);
                else
                    at.select(QTextCursor::WordUnderCursor);
            }
            TheMemo->setTextCursor(at);
            cursor = at;
        }
        if (cursor.selectionEnd() - cursor.selectionStart() > 1 && selectionHasText(cursor))
            codeSelection(code, bool(event->modifiers() & Qt::ControlModifier) || CtrlHeld, false, true);
        else
            ShowInfo(tr("No text under the mouse cursor!"));
    });
}

void TMain::CodeListEndDrag()
{
    CodeDragActive = false;
}

void TMain::DragCodeClick()
{
    CodeList->setDragEnabled(DragCode1->isChecked());
}

void TMain::CodeList2ItemSelectedChange(QTreeWidgetItem *item)
{
    if (!Codebook || !item)
        return;
    CodeList2->setText(FirstCodeFrom(*Codebook, modelIndexOf(item)));
}

void TMain::CodeList2NewTextSelection(QTreeWidgetItem *item)
{
    if (!Codebook || !item)
        return;
    const int index = modelIndexOf(item);
    if (index >= 0 && index < Codebook->count() && !Codebook->item(index).isCode())
        CodeList2->setText(FirstCodeFrom(*Codebook, index));
}

void TMain::CodeList2SelectionChange()
{
    const QString code = CodeOfBoxText(CodeList2->text());
    if (code != CodeList2->text())
        CodeList2->setText(code);
    UpdateCodingButtons();
}

bool TMain::CodingShortcut(const QKeyEvent *event)
{
    const QChar key = shortcutCharacter(event);
    if (key.isNull() || !Codebook || QApplication::focusWidget() != TheMemo)
        return false;
    const QString code = Codebook->ShortCutToCodeName(key);
    if (code.isEmpty() || !mayCodeDocument())
        return false;
    RunCommand(ApplyCode1, [this, &code] {
        if (!TheMemo->textCursor().hasSelection()) {
            QTextCursor cursor = TheMemo->textCursor();
            cursor.select(QTextCursor::WordUnderCursor);
            TheMemo->setTextCursor(cursor);
        }
        if (TheMemo->textCursor().hasSelection())
            AddCodeInmemo(code, false);
    });
    return true;
}

void TMain::UpdateCodingButtons()
{
    if (!ApplyCode1)
        return;
    const bool selected = selectionHasText(TheMemo->textCursor());
    ApplyCode1->setEnabled(selected && !CodeList2->text().isEmpty());
    CodePlusBtn->setEnabled(selected);
    RemoveCodeBtn->setEnabled(!VisibleMarkNames.isEmpty());
}

QString TMain::CodedText(const QString &code) const
{
    return ::CodedText(TheMemo->document(), MarkLayoutList, code);
}

// ---- The margin ----------------------------------------------------------------------------------------

void TMain::RefreshMarks(QObject *, bool rebuild)
{
    LastMarksRefresh = QDateTime::currentDateTime();
    if (LayoutChanged || m_marksMoved)
        m_placesStale = true;
    LayoutChanged = false;
    m_memoScroll = TheMemo->ScrollPosition();
    m_marksMoved = false;
    const bool rebuildAsked = rebuild || RefreshBookmarks;
    RefreshBookmarks = false;
    if (ProjectOpening)
        return;
    // A document loaded before this rebuild needs no other.
    if (rebuildAsked)
        m_memoLoaded = false;
    // The image view draws the marks of a picture itself.
    if (!ImagePanel->isHidden()) {
        RefreshImageMarks();
        return;
    }
    LayoutMarks(rebuildAsked);
    RemoveCodeBtn->setEnabled(!VisibleMarkNames.isEmpty());
    SelectedMarkIndex = SelectedMarkName.isEmpty() ? -1 : LocationListIndexof(SelectedMarkName);
    FillMargin();
    if (rebuildAsked && DocPortraitDlg)
        DocPortraitDlg->DrawPortrait(this);
}

void TMain::BuildMarkList(TnrDBWPRichText *editor, QStringList &visibleNames, QList<TnrBookmarkData> &list,
                          bool byCoder)
{
    list.clear();
    visibleNames.clear();
    if (!editor)
        return;
    if (Codebook && !Codebook->isEmpty() && CodeColorList.count() == 0)
        GetColorList();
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
    list = BuildMarkRecords(editor->document(), marks, sources, MarginGeometry(editor, Image1));
}

void TMain::LayoutMarks(bool rebuild)
{
    bool rebuilt = rebuild;
    const MarkGeometry geometry = MarginGeometry(TheMemo, Image1);
    const int scroll = TheMemo->ScrollPosition();
    const int offset = TheMemo->viewport()->mapTo(this, QPoint()).y() - Image1->mapTo(this, QPoint()).y();
    if (!rebuild && !m_placesStale && offset == m_placedOffset) {
        // Only scrolled: every mark moves by the same step.
        ShiftMarks(MarkLayoutList, m_placedScroll - scroll, geometry.textHeight);
    } else if (!rebuild) {
        for (TnrBookmarkData &mark : MarkLayoutList) {
            if (!RecomputeMarkPlaces(mark, mark.EndObject, geometry)) {
                // A mark lost an object to an edit: the marks are read again.
                rebuilt = true;
                break;
            }
        }
    }
    if (rebuilt)
        BuildMarkList(TheMemo, VisibleMarkNames, MarkLayoutList, ColorByCoder);
    m_placesStale = false;
    m_placedScroll = scroll;
    m_placedOffset = offset;
    SortMarksByTop(MarkLayoutList);
    ::LayoutMarks(MarkLayoutList, Image1->height(), Image1->LineHeight());
}

void TMain::FillMargin()
{
    Image1->setHiddenCodes(HiddenCodeList);
    Image1->setHoveredName(SelectedMarkName);
    Image1->setMarks(&MarkLayoutList);
}

void TMain::ClearMargin()
{
    MarkLayoutList.clear();
    VisibleMarkNames.clear();
    SelectedMarkIndex = -1;
    m_placesStale = true;
    if (Image1)
        Image1->setMarks(&MarkLayoutList);
}

int TMain::LocationListIndexof(const QString &name) const
{
    return ::LocationListIndexof(MarkLayoutList, name);
}

void TMain::ClearHoverState()
{
    SelectedMarkIndex = -1;
    SelectedMarkName.clear();
    if (Image1)
        Image1->setHoveredName(QString());
}

void TMain::HideCodeHint()
{
    if (CodeHintTimer)
        CodeHintTimer->stop();
    if (m_hintOwner == HintOwner::Tree && HTMLHint1) {
        HTMLHint1->hideHint();
        m_hintOwner = HintOwner::None;
    }
    LastCodeIndex = -1;
    m_codeHintTicks = 0;
}

void TMain::hideAllHints()
{
    HideCodeHint();
    if (HTMLHint1)
        HTMLHint1->hideHint();
    m_hintOwner = HintOwner::None;
}

QString TMain::MarginHintText(const QString &name) const
{
    const QString code = name.left(name.indexOf(u':'));
    return ::MarginHintText(name, Codebook ? Codebook->FindCategory(code) : QString());
}

QString TMain::GetCodeHint(const QString &name) const
{
    const QString code = name.left(name.indexOf(u':'));
    return ::GetCodeHint(name, Codebook ? Codebook->FindCategory(code) : QString());
}

void TMain::Image1MouseMove(const QPoint &point)
{
    bool onMiddle = false;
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
    HideCodeHint();
    const TnrBookmarkData &mark = MarkLayoutList.at(index);
    Image1->setCursor(onMiddle && mark.HasComment ? Qt::CrossCursor : Qt::PointingHandCursor);
    HTMLHint1->showHint(MarginHintText(mark.Name), Image1->mapToGlobal(point) + QPoint(15, 15));
    m_hintOwner = HintOwner::Margin;
}

void TMain::Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &point)
{
    const QTextCursor before = TheMemo->textCursor();
    bool onMiddle = false;
    const int index = MarkAtMarginPoint(
        MarkLayoutList, point.x(), point.y(), [this](const QString &text) { return Image1->labelSize(text); },
        &onMiddle);
    if (index < 0) {
        ClearHoverState();
    } else {
        const TnrBookmarkData mark = MarkLayoutList.at(index);
        // The clicked mark itself, also where another mark has its name.
        QTextCursor cursor = TheMemo->textCursor();
        cursor.setPosition(mark.StartPos);
        cursor.setPosition(mark.EndPos, QTextCursor::KeepAnchor);
        TheMemo->setTextCursor(cursor);
        SelectedMarkName = mark.Name;
        SelectedMarkIndex = index;
        Image1->setHoveredName(mark.Name);
        const bool unchanged = before.selectionStart() == cursor.selectionStart()
                               && before.selectionEnd() == cursor.selectionEnd();
        if (button == Qt::LeftButton && onMiddle && mark.HasComment) {
            if (IsCommandBound(Comment1))
                Comment1->trigger();
        } else if (unchanged || button == Qt::RightButton) {
            popupIfFilled(PopupCoding, Image1->mapToGlobal(point),
                          HasRight(RightAssignRemoveCodings) && HasRight(RightCodingFeatures));
        }
    }
    ShowCaretPosition();
    UpdateCodingButtons();
}

void TMain::DocPortraitSplitterMoved()
{
    LayoutChanged = true;
    scheduleMemoUpdate();
}

void TMain::scheduleMemoUpdate()
{
    if (m_memoUpdateTimer && !m_memoUpdateTimer->isActive())
        m_memoUpdateTimer->start();
}

void TMain::MemoLoaded()
{
    m_memoLoaded = true;
    m_memoRulerUpdate = true;
    scheduleMemoUpdate();
}

void TMain::TheMemoAfterDelayedUpdate()
{
    const bool selection = std::exchange(m_memoSelectionChanged, false);
    const bool ruler = std::exchange(m_memoRulerUpdate, false);
    const bool loaded = std::exchange(m_memoLoaded, false);
    if (DataFile.isEmpty()) {
        // The project closed: nothing of its document stays in the margin.
        if (!MarkLayoutList.isEmpty())
            ClearMargin();
        return;
    }
    if (BulkScanActive)
        return;
    if (loaded) {
        m_memoScroll = 0;
        RefreshBookmarks = true;
    }
    bool refreshed = false;
    if (selection) {
        if (!TheMemo->MouseInside()) {
            RefreshMarks(this, RefreshBookmarks);
            refreshed = true;
        } else if (RefreshBookmarks || SelectedMarkIndex >= 0) {
            ClearHoverState();
            RefreshMarks(this, RefreshBookmarks);
            refreshed = true;
        }
        UpdateCodingButtons();
    }
    if (ruler || loaded) {
        ShowCaretPosition();
        if (!refreshed
            && (LayoutChanged || RefreshBookmarks || m_marksMoved || TheMemo->ScrollPosition() != m_memoScroll))
            RefreshMarks(this, RefreshBookmarks);
        UpdateCodingButtons();
    }
}

void TMain::Bycode1Click()
{
    Bycode1->setChecked(true);
    ColorByCoder = false;
    GetColorList();
    RefreshMarks(this, true);
}

void TMain::Bycoder1Click()
{
    Bycoder1->setChecked(true);
    ColorByCoder = true;
    GetColorList();
    RefreshMarks(this, true);
}

// ---- Hints of hyperlinks and of the codebook tree -----------------------------------------------------

void TMain::TheMemoMouseMove(const QPoint &viewportPoint)
{
    HideCodeHint();
    // Most documents hold no link: they are not searched at every move of the mouse.
    if (m_hasHyperlinks < 0)
        m_hasHyperlinks = ListMarks(TheMemo->document(), MarkKind::Hyperlink).isEmpty() ? 0 : 1;
    const std::optional<TextMark> link =
        m_hasHyperlinks ? TheMemo->HyperlinkAtPoint(viewportPoint) : std::optional<TextMark>();
    QString context;
    if (link && DM) {
        QString key = link->name;
        key.remove(u"<LK>"_s).remove(u"</LK>"_s);
        context = DM->GetLink(key);
    }
    if (context.isEmpty()) {
        if (m_hintOwner == HintOwner::Editor) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
        return;
    }
    const QString hint = LinkHintText(LinkDescription(context), LinkNote(context));
    HTMLHint1->showHint(hint, TheMemo->viewport()->mapToGlobal(viewportPoint) + QPoint(15, 15));
    m_hintOwner = HintOwner::Editor;
}

void TMain::CodeListMouseMove(const QPoint &viewportPoint)
{
    m_codeHintTicks = 0;
    QTreeWidgetItem *item = CodeList->itemAt(viewportPoint);
    const int width = CodeList->viewport()->width();
    if (!item || viewportPoint.x() > width - 30 || viewportPoint.x() < 2 || viewportPoint.y() < 2 || !Codebook) {
        HideCodeHint();
        return;
    }
    const int index = modelIndexOf(item);
    const QString hint = index >= 0 && index < Codebook->count() ? Codebook->hint(index) : QString();
    if (hint.isEmpty()) {
        if (m_hintOwner == HintOwner::Tree) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
        CodeHintTimer->stop();
        return;
    }
    if (index != LastCodeIndex) {
        if (m_hintOwner == HintOwner::Tree) {
            HTMLHint1->hideHint();
            m_hintOwner = HintOwner::None;
        }
        LastCodeIndex = index;
        m_codeHint = HintEscaped(hint);
    }
    if (!CodeHintTimer->isActive())
        CodeHintTimer->start();
}

void TMain::CodeHintTimerTimer()
{
    ++m_codeHintTicks;
    if (m_codeHintTicks < 3 || m_hintOwner == HintOwner::Tree || m_codeHint.isEmpty() || LastCodeIndex < 0)
        return;
    HTMLHint1->showHint(m_codeHint, QCursor::pos() + QPoint(15, 15));
    m_hintOwner = HintOwner::Tree;
}
