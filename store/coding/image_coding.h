#pragma once

#include "store/coding/image_store.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

// The edits of the image view's coding and picture commands that need no widget: the line a new area
// coding gets, the comment and recode rewrites of a mark, the code counts and the deletion of "Remove
// codes", the drop test, and the area rectangles that follow a turned or resized picture.

// The line of a new area coding of frame (normalised first) with code:
// "[" l "," t "," r "," b "] " code ":" today "&" coder "%" id, then the comment end marker.
QString NewAreaCodingLine(const AreaRect &frame, const QString &code, const QString &today,
                          const QString &coder, const QString &codingId);

// A frame that can be coded: at least 1 × 1 once normalised.
bool IsCodableFrame(const AreaRect &frame);

// A code dragged from the codebook may be dropped on the picture: the item is a code (not a category) and
// the point, in picture pixels, lies in the normalised frame, edges included.
bool AcceptsCodeDrop(const AreaRect &frame, QPoint picturePoint, bool isCode);

// The comment of a mark: the text after the comment end marker, breaks and tabs decoded.
QString AreaMarkComment(const QString &mark);
// The mark with a new comment and memo type: the part before the comment end marker keeps its coding
// id; when a "-" stands among its last six characters the character after it becomes the memo type's
// digit, otherwise "-" type "00" is appended; then the marker and the comment, breaks and tabs encoded.
QString CommentedAreaMark(const QString &mark, int memoType, const QString &comment);

// The line with its mark's code changed from oldCode to newCode; the rectangle, the rest of the mark
// and its comment are kept. The line unchanged when its mark's code is not oldCode.
QString RecodeAreaLine(const QString &line, const QString &oldCode, const QString &newCode);

// One item of the "Remove codes" list.
struct CodeRemovalItem
{
    QString code;
    int count = 0;
    bool checked = false;
    // code " (" count ")"
    QString text() const;
};
// The codes of the visible marks with their counts, sorted by code; all checked with checkAll.
QList<CodeRemovalItem> CodeRemovalItems(const QStringList &visibleCodes, bool checkAll);
// The code of a removal list text: the text before " (".
QString CodeOfRemovalText(const QString &text);
// Deletes, from the last line to line 1, every area line whose mark's code is one of codes and which
// visible says the coder sees. Returns the number of lines deleted.
int RemoveAreaCodes(QStringList &lines, const QSet<QString> &codes,
                    const std::function<bool(const QString &mark)> &visible);

// Deletes the first line (from line 1 on) that contains mark; false when none does.
bool RemoveAreaMark(QStringList &lines, const QString &mark);

// The first line from line 1 on that holds mark, -1 when none.
int AreaLineOfMark(const QStringList &lines, const QString &mark);

// An area line that the transforms rewrite: it begins with "[", its "]" stands after position 2 and the
// four values between read as whole numbers.
bool ReadsAsAreaLine(const QString &line, AreaRect *rect = nullptr);

enum class PictureTransform { Resize, TurnLeft, TurnRight, Turn180 };
// The rectangle of an area on a picture of oldSize after the transform ("90° Right" turns clockwise,
// "90° Left" counter-clockwise; newSize is used by Resize), normalised.
AreaRect TransformArea(const AreaRect &rect, PictureTransform transform, QSize oldSize, QSize newSize);
// Rewrites every area line from line 1 on with its transformed rectangle, the rest of the line after its
// first "]" kept. Lines that do not read as area lines are left as they are. Returns the lines changed.
int TransformAreaLines(QStringList &lines, PictureTransform transform, QSize oldSize, QSize newSize);
// The degrees the picture turn takes for a transform (clockwise): Right 90, Left 270, 180; 0 for Resize.
int TurnDegrees(PictureTransform transform);

// The part of the picture "Copy Selected Area" copies: the pixels inside the normalised frame, clipped
// to the picture; empty when the frame is narrower or lower than 2 pixels.
QRect SelectedAreaRect(const AreaRect &frame, QSize picture);
