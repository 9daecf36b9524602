#pragma once

#include "platform/rtl/rtl.h"
#include "store/coding/image_store.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Picture work of the image view that needs no widget: the highlighting of coded areas (pixel effects
// inside or outside the areas, frames and contours), the frame nudge steps, Lanczos resizing and turns.

enum class HighlightEffect : int { None = 0, Brightness = 1, Grayscale = 2 };
enum class HighlightFraming : int { None = 0, Frame = 1, Contour = 2, CodeContour = 3 };

// The settings of the highlight dialog ("Highlight & Framing options"), with its design defaults.
struct HighlightSettings
{
    bool on = true;
    HighlightEffect effect = HighlightEffect::Grayscale;
    bool darker = false;             // "Darker", else "Lighter"
    int strength = 50;               // 0..100
    bool outside = true;             // "Outside", else "Inside"
    HighlightFraming framing = HighlightFraming::CodeContour;
    int size = 2;                    // 1..5
    bool codeColour = true;          // "Code color", else "Single color:"
    WinColor singleColour = 0x00FFFF;   // yellow
};

// One coded area to highlight, in picture pixels, left <= right and top <= bottom.
struct HighlightArea
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    WinColor colour = 255;
    QString code;
};

// An area from two corners in any order.
HighlightArea MakeHighlightArea(int x1, int y1, int x2, int y2, const QString &code, WinColor colour);

// The new value of a colour channel under the brightness change: "Lighter" moves it towards white by
// strength percent (100 gives white), "Darker" towards black (100 gives black); halves to even.
int ShiftChannel(int value, int strength, bool darker);
// The grey of a pixel: round(0.3 red + 0.6 green + 0.1 blue), halves to even.
int WeightedGrey(QRgb pixel);

// Renders the areas onto image: the pixel effect inside or outside every area (edges included; the
// membership is painted once into a mask), then the frames or contours. image is 32-bit.
void RenderHighlight(QImage &image, const QList<HighlightArea> &areas, const HighlightSettings &settings);

// The frame nudge of the "Resize" tool window: one step of the arrow button with that tag (1..8) on the
// frame (x1, y1, x2, y2) of a picture of that size; the edges never cross.
AreaRect NudgeFrame(const AreaRect &frame, int tag, QSize picture);

// The largest picture the resize takes: 32,767 pixels a side and 100 megapixels.
inline constexpr int kLargestPictureSide = 32767;
inline constexpr qint64 kLargestPicturePixels = 100'000'000;
// The size a percentage gives: round(percent × W / 100) × round(percent × H / 100), halves to even.
QSize PercentSize(QSize size, double percent);
// '' when the target size can be made; else the message saying why not.
QString CheckResizeTarget(QSize target);
// Resamples the whole picture onto the whole target with a Lanczos-3 kernel; null on a bad size.
QImage LanczosResize(const QImage &picture, QSize target);
// Turns the picture: 90 a quarter turn clockwise ((x, y) to (H - 1 - y, x)), 270 counter-clockwise
// ((x, y) to (y, W - 1 - x)), 180 a half turn. Other degrees give the picture unchanged.
QImage TurnPicture(const QImage &picture, int degrees);
