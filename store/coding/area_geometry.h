#pragma once

#include "store/coding/image_store.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// The geometry of area codings: the union area of a code, overlap, nearness, inclusion, overlap
// percentage and cut-outs. Rectangles are taken normalised (left <= right, top <= bottom); edges count as
// inside.

// The area, in thousands of pixels, of the union of the rectangles of every line (line 0 included) that
// contains text; overlapping rectangles count once.
double GetTotalArea(const QString &text, const QStringList &lines);
// With a code (no ":"), the union area of the area lines whose mark's code is that code; with a mark name,
// of the lines that contain it.
double GetCodePixels(const QString &codeOrMark, const QStringList &lines);
// The two rectangles share a point: their extents meet on both axes, edges included (a plus-shaped
// crossing overlaps).
bool IsRectOverlap(const AreaRect &a, const AreaRect &b);
// a grown by distance on all four sides overlaps b.
bool IsRectNear(const AreaRect &a, const AreaRect &b, int distance);
// a's top-left and bottom-right corners both lie in b.
bool IsRectIncluded(const AreaRect &a, const AreaRect &b);
// The overlap in percent of the larger rectangle (the smaller of the two percentages), rounded half to
// even; 0 when they do not overlap or either has no area.
int PctRectOverlap(const AreaRect &a, const AreaRect &b);

// The size of a cut-out of w × h scaled so that neither side exceeds maxSize (0 or less: no limit):
// first by height, then by width, rounding half to even.
QSize GetBitmapSize(int width, int height, int maxSize);
// The part of picture under rect (clipped to the picture), exactly its width × height, scaled down as
// GetBitmapSize says; null when nothing of it lies in the picture.
QImage CutOutArea(const QImage &picture, const AreaRect &rect, int maxSize);
