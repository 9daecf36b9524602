/*
 * Moves the edges of a frame in small steps for as long as an arrow button is held. A press goes
 * through ArrowMouseDown to step and starts RepeatTimer, whose ticks repeat the step until the
 * release stops it. The frame itself lives with the owner and is reached through the Frame and
 * SetFrame callbacks; until both are set the buttons do nothing.
 */
#include "mainwin/forms/frame_nudge_dialog.h"

#include "mainwin/picture_transform.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

TResizeGDlg::TResizeGDlg(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(u"ResizeGDlg"_s);
    setWindowTitle(tr("Resize"));
    auto *layout = new QGridLayout(this);
    // Tag, arrow, row, column: the left edge's pair on the left, the right edge's on the right, the top
    // edge's above, the bottom edge's below.
    struct Place { int tag; Qt::ArrowType arrow; int row; int column; const char *tip; };
    const Place places[] = {
        {1, Qt::LeftArrow, 2, 0, QT_TR_NOOP("Move the left edge left")},
        {2, Qt::RightArrow, 2, 1, QT_TR_NOOP("Move the left edge right")},
        {3, Qt::LeftArrow, 2, 3, QT_TR_NOOP("Move the right edge left")},
        {4, Qt::RightArrow, 2, 4, QT_TR_NOOP("Move the right edge right")},
        {5, Qt::UpArrow, 0, 2, QT_TR_NOOP("Move the top edge up")},
        {6, Qt::DownArrow, 1, 2, QT_TR_NOOP("Move the top edge down")},
        {8, Qt::UpArrow, 3, 2, QT_TR_NOOP("Move the bottom edge up")},
        {7, Qt::DownArrow, 4, 2, QT_TR_NOOP("Move the bottom edge down")},
    };
    for (const Place &place : places) {
        auto *button = new QToolButton(this);
        button->setObjectName(u"Arrow%1"_s.arg(place.tag));
        button->setArrowType(place.arrow);
        button->setToolTip(tr(place.tip));
        layout->addWidget(button, place.row, place.column);
        // Indexed by tag and not by table position, since the table lists tag 8 before tag 7.
        Arrows[size_t(place.tag - 1)] = button;
        const int tag = place.tag;
        connect(button, &QToolButton::pressed, this, [this, tag] { ArrowMouseDown(tag); });
        connect(button, &QToolButton::released, this, &TResizeGDlg::ArrowMouseUp);
    }
    RepeatTimer = new QTimer(this);
    RepeatTimer->setInterval(30);
    connect(RepeatTimer, &QTimer::timeout, this, &TResizeGDlg::TimerTick);
}

void TResizeGDlg::step(int tag, bool ctrl)
{
    if (!Frame || !SetFrame)
        return;
    AreaRect frame = Frame();
    // With Ctrl the ten nudges are worked out on a local copy, so SetFrame stores the result once
    // and not ten times.
    for (int i = 0; i < (ctrl ? 10 : 1); ++i)
        frame = NudgeFrame(frame, tag, PictureSize);
    SetFrame(frame);
}

void TResizeGDlg::ArrowClick(int tag)
{
    // The keyboard is asked anew at each step, so pressing or releasing Ctrl during a hold takes
    // effect at the next one.
    step(tag, QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
}

void TResizeGDlg::ArrowMouseDown(int tag)
{
    ArrowClick(tag);
    m_repeatTag = tag;
    m_ticks = 0;
    RepeatTimer->start();
}

void TResizeGDlg::ArrowMouseUp()
{
    RepeatTimer->stop();
    m_repeatTag = 0;
}

void TResizeGDlg::TimerTick()
{
    ++m_ticks;
    // Ticks 1 to 10 are let pass as the delay; the first repeat comes with tick 11, about 330 ms
    // after the press.
    if (m_ticks > 10 && m_repeatTag > 0)
        ArrowClick(m_repeatTag);
}

void TResizeGDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A hold cut short by hiding the window must not go on when it is shown again.
    RepeatTimer->stop();
    m_repeatTag = 0;
}
