#pragma once

#include "store/coding/mark_layout.h"   // MemoTypeColour, shared with the text margin

#include "platform/rtl/rtl.h"
#include "store/coding/image_store.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class ColorList;

// The image view's decisions that need no widget: which area codings show, where their brackets and
// labels go in the right and bottom margins, what a point in a margin hits, the hint of a mark, and the
// zoom steps and frame arithmetic.

// One visible area mark of the shown picture.
struct MMLocationSet
{
    QString code;
    QString name;            // the mark name (text after "] ")
    bool hasComment = false; // the broken bar stands in the name and is not its last character
    int memoType = 0;
    QString linkText;
    // The rectangle in view pixels: the picture rectangle × zoom / 100 less the scroll position.
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int labelEnd = 0;        // right + 6 + width of the code in bold
    int labelY = 0;          // label row in the right margin
    int rowY = 5;            // bracket row in the bottom margin
    int columnX = 5;         // bracket column in the right margin
    int labelX = 15;         // label start in the right margin: right of its bracket and of every bracket crossing it
    WinColor colour = 255;
    AreaRect pictureRect;    // as stored in the area line
};

// A mark shows when the coder may see it (the right to see other users' codings, or "&" CODER "%" in
// the upper-cased mark) and its code is not hidden.
bool IsMarkVisible(const QString &mark, const QString &coder, bool viewOthers, const QStringList &hiddenCodes);

// The memo type of a mark: the digit after the "-" that follows the coding id, 0 when there is none.
int AreaMemoType(const QString &mark);

struct MarkListContext
{
    int zoom = 100;
    QPoint scroll;                     // the scroll position of the picture, view pixels
    QString coder;
    bool viewOthers = true;
    QStringList hiddenCodes;
    bool colorByCoder = false;
    const ColorList *colours = nullptr;
    QStringList caseLinks;             // "<coding id> TAB <text>" of the current case
    std::function<int(const QString &)> boldWidth;   // width of a code in the bold label font
};

// The marks of the visible area lines of an info text, in line order, before layout.
QList<MMLocationSet> BuildMarkList(const QStringList &infoLines, const MarkListContext &context);

// Lays the marks out in the right margin (sorting them by top): brackets in the first of 31 columns that no
// earlier overlapping mark holds; each label pushed down past every earlier label it would touch, also one
// that starts less than a line below it, until it touches none; a label stands right of its own bracket
// (labelX = columnX + 10) and of every bracket that crosses its line.
void LayoutRightMargin(QList<MMLocationSet> &marks, int textHeight);
// The width the right margin needs to show every label of laid-out marks whole.
int RightMarginWidthFor(const QList<MMLocationSet> &marks, const std::function<int(const QString &)> &textWidth);
// Lays the marks out in the bottom margin (sorting them by left): rows of pitch textHeight + 1.
void LayoutBottomMargin(QList<MMLocationSet> &marks, int textHeight);


struct MarginHit
{
    int index = -1;          // the mark hit, -1 for none
    bool onComment = false;  // on the comment box of a commented mark
};

// What a point of the right margin hits: the label, the bracket strip or the comment box as drawn; marks
// are tried in list order, the first hit wins.
MarginHit HitRightMargin(const QList<MMLocationSet> &marks, QPoint point, int textHeight,
                         const std::function<int(const QString &)> &textWidth);
// The same for the bottom margin.
MarginHit HitBottomMargin(const QList<MMLocationSet> &marks, QPoint point,
                          const std::function<int(const QString &)> &textWidth);

// The hint of a mark with "<B>" captions: category, code, date, coder, and the comment after a blank line.
QString ImageMarkHintText(const QString &mark, const QString &categoryPath);

// Zoom steps: in to 10 × round((zoom + 10) / 10); out, only above 20, to 10 × round((zoom - 10) / 10);
// halves to even.
int ZoomInStep(int zoom);
int ZoomOutStep(int zoom);
// The zoom at which the picture fits the panel, at least 1; 100 without a picture.
int FitImageZoom(QSize panel, QSize picture);
// A view coordinate to picture pixels: round(v / zoom × 100).
int ViewToPicture(int value, int zoom);
// A picture coordinate to view pixels: round(p × zoom / 100).
int PictureToView(int value, int zoom);
// The frame pen width that stays visible after scaling.
int FramePenWidth(int zoom);
// A point in picture pixels clamped to the picture (0..width, 0..height).
QPoint ClampToPicture(QPoint point, QSize picture);
