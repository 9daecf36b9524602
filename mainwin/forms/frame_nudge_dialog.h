#pragma once

#include "store/coding/image_store.h"

#include <QDialog>
#include <QSize>

#include <array>
#include <functional>

class QTimer;
class QToolButton;

// "Resize": a small tool window with eight arrow buttons that move the edges of the selection frame one
// pixel at a time (ten with Ctrl), repeating while a button is held: once at the press, then after about
// 300 ms every 30 ms.
class TResizeGDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TResizeGDlg(QWidget *parent = nullptr);

    // The frame the buttons move and the picture it lies on; set by the view before showing.
    std::function<AreaRect()> Frame;
    std::function<void(const AreaRect &)> SetFrame;   // stores the frame and redraws it (DrawFrame)
    QSize PictureSize;

    // One press of the button with that tag (1..8); Ctrl makes it ten steps.
    void ArrowClick(int tag);
    void ArrowMouseDown(int tag);
    void ArrowMouseUp();
    void TimerTick();
    int RepeatTag() const { return m_repeatTag; }
    int TickCount() const { return m_ticks; }

    std::array<QToolButton *, 8> Arrows{};   // by tag - 1
    QTimer *RepeatTimer = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void step(int tag, bool ctrl);
    int m_repeatTag = 0;
    int m_ticks = 0;
};
