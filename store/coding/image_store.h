#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class DbfTable;
class SideDatabase;
class SideTable;

// The pictures of image variables. A case's image variable holds a short image reference,
//
//   "IMG=" key TAB width TAB height
//
// naming a row of the side database's MM table by its MMRandomKey. The row keeps the picture bytes
// (MMContent), their kind (MMType) and the info text (MMInfo): lines separated by CR LF, line 0 the size
// line key TAB width TAB height, and one area coding line per coded rectangle,
//
//   "[" left "," top "," right "," bottom "] " mark
//
// whose mark is named like the text codings' marks (store/coding/coding_marks.h), without the comment end
// marker. Lines that begin with anything but "[" are passed over by every area reader.

// A rectangle by its four edges in picture pixels (origin top left, y downwards). Area lines are written
// with left <= right and top <= bottom, but readers take what stands there.
struct AreaRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // The same rectangle with left <= right and top <= bottom.
    AreaRect normalized() const;
    bool operator==(const AreaRect &other) const = default;
};

// "IMG=" key TAB width TAB height.
QString ImageReference(qint64 key, int width, int height);
// The size line: key TAB width TAB height.
QString ImageSizeLine(qint64 key, int width, int height);
// The key text of a reference: its first TAB field with one leading "IMG=" removed. A value without the
// prefix, or a bare key, reads the same.
QString ImageKeyText(const QString &reference);
// The key of a reference as a number; false when it is not a decimal number of 0..2147483646.
bool ImageKeyOf(const QString &reference, qint64 *key);

// The lines of an info text (CR LF, a lone LF also ends a line) and back.
QStringList SplitInfoText(const QString &info);
QString JoinInfoText(const QStringList &lines);

bool IsAreaCodingLine(const QString &line);
// The rectangle of an area line: the text from its second character up to the first "]", split at ",",
// read as left, top, right, bottom; a missing or non-numeric value reads as -1.
AreaRect GetRectangle(const QString &line);
// The mark of an area line: everything after its first "] "; '' when it has none.
QString AreaMarkOf(const QString &line);
// The code of a mark: the text before its first ":".
QString AreaCodeOf(const QString &mark);
// "[" left "," top "," right "," bottom "] " mark.
QString AreaCodingLine(const AreaRect &rect, const QString &mark);
// In place, from the last line to the first: a line that is no area line goes, every other line is
// replaced by its mark.
void GBookmarkGetList(QStringList &lines);
// Index of the first line that contains mark (case-sensitive), -1 when none.
int GetLineNo(const QStringList &lines, const QString &mark);
// The rectangle of the first line from index 1 on that contains mark; (0,0,0,0) when none.
AreaRect GetCodeRect(const QString &mark, const QStringList &lines);

// The picture kinds of MMType.
enum class PictureKind : int { Bitmap = 0, Jpeg = 1, Gif = 2, Png = 3 };

// A picture as an MM row keeps it.
struct StoredPicture
{
    PictureKind kind = PictureKind::Bitmap;
    QByteArray content;   // kinds 0 and 3: a 24-bit BMP stream; 1: the JPEG file; 2: the GIF file
    QSize size;
};

// Reads a picture file and makes its row content. The kind follows the file's content, never its
// name: a JPEG or GIF file is kept as it is, a PNG file is decoded and kept as a bitmap (kind 3), any
// other picture Qt reads is kept as a bitmap (kind 0). False with the reason for a missing, unreadable
// or undecodable file.
[[nodiscard]] bool EncodePictureFile(const QString &fileName, StoredPicture *picture, QString *error = nullptr);
// A picture in memory as a bitmap row content (kind 0).
StoredPicture EncodePictureImage(const QImage &image);
// The 24-bit BMP stream of a picture.
QByteArray BitmapBytes(const QImage &image);
// Decodes a row's content (the format chosen by kind, the content's own signature taking over when they
// disagree) into an opaque 32-bit picture; null when it cannot be decoded.
QImage DecodeStoredPicture(int kind, const QByteArray &content);

// Draws a picture key uniformly from 0..2147483646 with the program's generator, again while taken says
// the key is in use.
qint64 NewPictureKey(const std::function<bool(qint64)> &taken);

// The picture rows of a project (the side database's MM table): append, locate, load, delete and pack.
// The current image row is the row the table cursor stands on; its info text is what the image view
// shows and the coding commands edit. Nothing here shows a window except AppendMMFile's message.
class ImageRows
{
public:
    ImageRows(SideDatabase &database, SideTable &table);

    // Stores a picture file as a new row and gives its reference. A missing or undecodable file shows
    // "%s cannot be imported!" (file name without folder), posts nothing, leaves reference as it was and
    // returns false.
    bool AppendMMFile(const QString &fileName, QString &reference);
    // Stores picture content as a new row (the row stays current); false with the reason, nothing posted.
    [[nodiscard]] bool AppendPicture(const StoredPicture &picture, QString *reference, QString *error = nullptr);
    // Deletes the row with that key ("IMG=" allowed in front); every error is swallowed.
    bool DeleteMMFile(const QString &key);
    // Makes the row of the reference's key the current image row; false when there is none.
    bool Locate(const QString &reference);
    // The current image row's info lines; empty when the table stands on no row.
    QStringList InfoLines() const;
    // Writes the current image row's info lines and posts; false with the reason, the edit dropped.
    [[nodiscard]] bool SetInfoLines(const QStringList &lines, QString *error = nullptr);
    // Replaces the current image row's picture (content and kind kept as given) and its info lines in one
    // post; false with the reason, the row unchanged.
    [[nodiscard]] bool ReplacePicture(const StoredPicture &picture, const QStringList &lines, QString *error = nullptr);
    // The current image row's stored bytes; empty when the table stands on no row.
    QByteArray Content() const;
    // Locates the row and gives its info text; '' when no row has the key or on any error.
    QString ReadAreas(const QString &reference);

    // The part of the picture named by line 0 of lines under the mark's rectangle: exactly its width ×
    // height, scaled down so that no side exceeds maxSize (0 or less: no limit). Null when the picture or
    // the mark is missing. The picture's row becomes current.
    QImage GetBitmap(const QString &mark, const QStringList &lines, int maxSize);

    enum class LoadResult { NoPicture, Loaded, NotFound, Undecodable };
    // Locates the reference's row and decodes its picture; the row stays current when found.
    LoadResult LoadPicture(const QString &reference, QImage *image, PictureKind *kind = nullptr);

    // Deletes every row that no image variable of any case references, cases hidden by the filter
    // included; a pending edit of the case table is posted first. The case table's filter state and
    // current record are put back. Returns the number of rows deleted, -1 with the reason when the case
    // table could not be walked (nothing is then deleted).
    int PackMMTable(DbfTable &cases, QString *error = nullptr);

private:
    bool keyTaken(qint64 key) const;

    SideDatabase &m_database;
    SideTable &m_table;
};
