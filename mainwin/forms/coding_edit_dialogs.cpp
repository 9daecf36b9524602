/*
 * Two dialogs for changing existing codings. The first lists codes with check boxes and only
 * reports the choice: Fill builds the entries, a changed check re-evaluates the Delete button, and
 * CheckedCodes gives the chosen codes back. The second works directly on the editor's selection:
 * the event filter records a mouse press, the click or the repeat timer turns it into Step, and
 * Step writes the moved selection back to the editor.
 */
#include "mainwin/forms/coding_edit_dialogs.h"

#include "platform/richtext/editor/rich_text_editor.h"
#include "store/forms/control_sizing.h"
#include "store/forms/form_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDelCodeDlg::TDelCodeDlg(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"DelCodeDlg"_s);
    setWindowTitle(tr("Delete segment codes"));
    auto *layout = new QVBoxLayout(this);
    SegmentList = new QListWidget(this);
    SegmentList->setObjectName(u"SegmentList"_s);
    SegmentList->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(SegmentList);
    SegmentMenu = new QMenu(this);
    SegmentMenu->addAction(tr("&Select all"), this, [this] { SetAllChecked(true); });
    SegmentMenu->addAction(tr("&Deselect all"), this, [this] { SetAllChecked(false); });
    connect(SegmentList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &point) { SegmentMenu->popup(SegmentList->viewport()->mapToGlobal(point)); });
    connect(SegmentList, &QListWidget::itemChanged, this, &TDelCodeDlg::UpdateDeleteEnabled);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    DeleteBtn = new QPushButton(tr("&Delete"), this);
    DeleteBtn->setObjectName(u"DeleteBtn"_s);
    CloseBtn = new QPushButton(tr("Close"), this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    buttons->addWidget(DeleteBtn);
    buttons->addWidget(CloseBtn);
    layout->addLayout(buttons);
    connect(DeleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    DeleteBtn->setEnabled(false);
    resize(320, 300);
}

void TDelCodeDlg::Fill(const QList<CodeCodingCount> &counts, bool allChecked)
{
    // Building the entries would otherwise emit itemChanged and rescan the half-filled list; the
    // button is updated once at the end instead.
    const QSignalBlocker block(SegmentList);
    SegmentList->clear();
    for (const CodeCodingCount &count : counts) {
        auto *item = new QListWidgetItem(RemoveCodeEntry(count), SegmentList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(allChecked ? Qt::Checked : Qt::Unchecked);
    }
    UpdateDeleteEnabled();
}

// The code is not stored beside the entry but parsed back from its text, so RemoveCodeEntry and
// CodeOfRemoveCodeEntry must stay each other's inverse. With no ticks the result is empty.
QStringList TDelCodeDlg::CheckedCodes() const
{
    QStringList codes;
    for (int row = 0; row < SegmentList->count(); ++row) {
        const QListWidgetItem *item = SegmentList->item(row);
        if (item->checkState() == Qt::Checked)
            codes.append(CodeOfRemoveCodeEntry(item->text()));
    }
    return codes;
}

void TDelCodeDlg::SetAllChecked(bool checked)
{
    {
        // With signals on, ticking 200 rows could run 200 scans of 200 rows; blocked, the single
        // scan after this scope is enough.
        const QSignalBlocker block(SegmentList);
        for (int row = 0; row < SegmentList->count(); ++row)
            SegmentList->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    UpdateDeleteEnabled();
}

void TDelCodeDlg::UpdateDeleteEnabled()
{
    DeleteBtn->setEnabled(!CheckedCodes().isEmpty());
}

void TDelCodeDlg::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    // The size comes back; the checks are this document's.
    RestoreFormState(this);
    UpdateDeleteEnabled();
    QDialog::showEvent(event);
}

void TDelCodeDlg::hideEvent(QHideEvent *event)
{
    // Delete, Close and the title bar all hide the dialog, so saving here covers each way out.
    SaveFormState(this);
    QDialog::hideEvent(event);
}

// ---- Resize ----

TResizeDlg::TResizeDlg(TnrDBWPRichText *editor, QWidget *parent)
    : QDialog(parent, Qt::Tool)
    , m_editor(editor)
{
    setObjectName(u"ResizeDlg"_s);
    setWindowTitle(tr("Resize"));
    auto *grid = new QGridLayout(this);
    const auto arrow = [this](const QString &name, Qt::ArrowType type) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setArrowType(type);
        button->setAutoRaise(false);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, button] {
            // The click comes on release, when Ctrl may already be up, so the state noted at the
            // press decides. It is cleared so that a following click from the keyboard, which has
            // no mouse press, is a single step.
            Step(buttonOf(button), m_pressCtrl);
            m_pressCtrl = false;
        });
        return button;
    };
    grid->addWidget(new QLabel(tr("Start of segment:"), this), 0, 0);
    StartLeftBtn = arrow(u"StartLeftBtn"_s, Qt::LeftArrow);
    StartRightBtn = arrow(u"StartRightBtn"_s, Qt::RightArrow);
    grid->addWidget(StartLeftBtn, 0, 1);
    grid->addWidget(StartRightBtn, 0, 2);
    grid->addWidget(new QLabel(tr("End of segment:"), this), 1, 0);
    EndLeftBtn = arrow(u"EndLeftBtn"_s, Qt::LeftArrow);
    EndRightBtn = arrow(u"EndRightBtn"_s, Qt::RightArrow);
    grid->addWidget(EndLeftBtn, 1, 1);
    grid->addWidget(EndRightBtn, 1, 2);

    Timer1 = new QTimer(this);
    Timer1->setInterval(70);
    connect(Timer1, &QTimer::timeout, this, &TResizeDlg::Timer1Timer);
}

ResizeButton TResizeDlg::buttonOf(const QToolButton *button) const
{
    if (button == StartLeftBtn)
        return ResizeButton::StartLeft;
    if (button == StartRightBtn)
        return ResizeButton::StartRight;
    if (button == EndLeftBtn)
        return ResizeButton::EndLeft;
    return ResizeButton::EndRight;
}

void TResizeDlg::Step(ResizeButton button, bool ctrl)
{
    if (!m_editor)
        return;
    RichTextDocument *document = m_editor->richDocument();
    QTextCursor cursor = m_editor->textCursor();
    SelectionSpan span{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    const int documentEnd = document->characterCount() - 1;
    // True only for a bookmark object at the position; plain text and objects of other kinds give
    // false.
    const auto isMarkObject = [document](int pos) {
        const std::optional<MarkObjectInfo> object = document->markObjectAt(pos);
        return object.has_value() && object->kind == MarkKind::Bookmark;
    };
    // Each step starts from the previous result, and the editor is not touched until all are done,
    // so Ctrl moves the edge in one visible jump.
    for (int step = 0; step < (ctrl ? 10 : 1); ++step)
        span = ResizeStep(span, button, documentEnd, isMarkObject);
    // The first call drops the old selection and sets the anchor, the second extends it: start 12
    // with length 5 gives anchor 12 and caret 17, whichever way the user had selected.
    cursor.setPosition(span.start);
    cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->viewport()->repaint();
}

void TResizeDlg::Timer1Timer()
{
    if (!m_held) {
        Timer1->stop();
        return;
    }
    // At 70 ms a tick the first repeat comes with the eleventh, about 770 ms after the press. A
    // hold of one second has 14 ticks, thus 4 repeats, and the click on release adds its own step.
    // Repeats are single steps even with Ctrl.
    if (++m_ticks > 10)
        Step(buttonOf(m_held), false);
}

bool TResizeDlg::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    if (button && event->type() == QEvent::MouseButtonPress) {
        m_pressCtrl = static_cast<QMouseEvent *>(event)->modifiers().testFlag(Qt::ControlModifier);
        m_held = button;
        m_ticks = 0;
        Timer1->start();
    } else if (button && event->type() == QEvent::MouseButtonRelease) {
        // The filter sees the release before the button does, so the timer is already stopped when
        // the click makes its step.
        m_held = nullptr;
        Timer1->stop();
    }
    return QDialog::eventFilter(watched, event);
}

void TResizeDlg::showEvent(QShowEvent *event)
{
    ApplyPageColor(this);
    if (DialogTop >= 0)
        move(x(), DialogTop);
    // A dialog hidden while a button was down may not have seen the release; starting idle keeps
    // the selection from moving by itself.
    Timer1->stop();
    m_held = nullptr;
    QDialog::showEvent(event);
}
