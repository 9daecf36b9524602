/*
 * Turns pictures into rows of a side database table and back, and reads and writes the text that
 * ties a case to such a row. A file is recognised by its content, reduced to kind, bytes and size,
 * and appended under a random key; the reference built from that key goes to the caller. Loading
 * runs the other way, from reference to key to row to an opaque image. ImageRows works through one
 * table cursor, so Locate, LoadPicture and AppendPicture decide which row InfoLines, SetInfoLines,
 * Content and ReplacePicture touch. Packing strikes the keys that cases still name and deletes the
 * rows left over.
 */
#include "store/coding/image_store.h"

#include "platform/sidedb/side_database.h"
#include "store/coding/area_geometry.h"
#include "platform/sidedb/side_schema.h"
#include "platform/table/dbf_table.h"
#include "store/message_boxes.h"
#include "store/project/case_table_schema.h"
#include "store/project/data_module.h"
#include "store/random_id.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Adding one still fits a signed 32-bit number, and NewPictureKey passes that sum as its exclusive
// upper bound.
constexpr qint64 kLargestPictureKey = 2147483646;
const QString kPrefix = u"IMG="_s;

struct ImageStoreText
{
    Q_DECLARE_TR_FUNCTIONS(ImageStore)
};

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Spaces around the number are accepted. A number too large for int fails like plain text, so -1
// stands for missing, unreadable and a written -1 alike.
int readEdge(const QStringList &parts, int index)
{
    if (index >= parts.size())
        return -1;
    bool ok = false;
    const int value = parts.at(index).trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Looks at the bytes alone, so a wrong file extension has no effect. An empty result means that no
// installed Qt image plugin recognises the data; lower case lets callers compare with plain
// literals.
QByteArray formatOf(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer).toLower();
}

QImage decode(const QByteArray &bytes, const QByteArray &format, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // An orientation tag in the file is not applied. The recorded width and height, and with them
    // the area rectangles, therefore refer to the pixels in stored order.
    reader.setAutoTransform(false);
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.read(&image)) {
        setError(error, reader.errorString());
        return {};
    }
    return image;
}

// A null picture passes through unchanged so that callers can still test for it. Painting onto
// white is needed just for pictures with alpha; the others take the cheaper format conversion.
QImage opaque(const QImage &image)
{
    if (image.isNull())
        return image;
    if (image.format() == QImage::Format_RGB32)
        return image;
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    // Transparent parts show white, as on the program's white picture background.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

} // namespace

// The two axes are ordered independently: (30,5,10,20) becomes (10,5,30,20).
AreaRect AreaRect::normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

QString ImageReference(qint64 key, int width, int height)
{
    return kPrefix + ImageSizeLine(key, width, height);
}

QString ImageSizeLine(qint64 key, int width, int height)
{
    return QString::number(key) + u'\t' + QString::number(width) + u'\t' + QString::number(height);
}

// "IMG=7", TAB, "640", TAB, "480" gives "7". The prefix must stand at the very start in capitals;
// otherwise it stays in the text and ImageKeyOf rejects the value.
QString ImageKeyText(const QString &reference)
{
    QString key = reference.section(u'\t', 0, 0);
    if (key.startsWith(kPrefix))
        key.remove(0, kPrefix.size());
    return key;
}

// The number is written to key on success alone, and key may be null for a mere check. Parsing as
// a number drops leading zeros, so "007" yields 7, while an empty text fails.
bool ImageKeyOf(const QString &reference, qint64 *key)
{
    const QString text = ImageKeyText(reference).trimmed();
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok || number < 0 || number > kLargestPictureKey)
        return false;
    if (key)
        *key = number;
    return true;
}

QStringList SplitInfoText(const QString &info)
{
    // Splitting an empty text would give one empty line; callers get no lines instead.
    if (info.isEmpty())
        return {};
    QString text = info;
    text.replace(u"\r\n"_s, u"\n"_s);
    // One final line end closes the last line rather than opening another: "a", CR LF, "b", CR LF
    // gives two lines. Further empty lines at the end are kept.
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

QString JoinInfoText(const QStringList &lines)
{
    return lines.join(u"\r\n"_s);
}

bool IsAreaCodingLine(const QString &line)
{
    return line.startsWith(u'[');
}

AreaRect GetRectangle(const QString &line)
{
    const qsizetype close = line.indexOf(u']');
    // For "[10,20,110,70] x" the bracket is found at 13 and the 12 characters from position 1 are
    // taken. Without a closing bracket the whole rest of the line is split.
    const QString inner = close < 0 ? line.mid(1) : line.mid(1, close - 1);
    const QStringList parts = inner.split(u',');
    return {readEdge(parts, 0), readEdge(parts, 1), readEdge(parts, 2), readEdge(parts, 3)};
}

QString AreaMarkOf(const QString &line)
{
    // The first match ends the rectangle, since the numbers before it hold no bracket. A mark that
    // itself contains "] " is therefore kept whole.
    const qsizetype at = line.indexOf(u"] "_s);
    return at < 0 ? QString() : line.mid(at + 2);
}

QString AreaCodeOf(const QString &mark)
{
    const qsizetype colon = mark.indexOf(u':');
    return colon < 0 ? mark : mark.left(colon);
}

QString AreaCodingLine(const AreaRect &rect, const QString &mark)
{
    // The mark is appended and not passed through arg, so a percent sign in it is left as it
    // stands.
    return u"[%1,%2,%3,%4] "_s.arg(rect.left).arg(rect.top).arg(rect.right).arg(rect.bottom) + mark;
}

void GBookmarkGetList(QStringList &lines)
{
    // Going backwards keeps the indexes still to be visited valid when removeAt closes a gap. An
    // area line that has no mark stays in the list as an empty string.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (IsAreaCodingLine(lines.at(i)))
            lines[i] = AreaMarkOf(lines.at(i));
        else
            lines.removeAt(i);
    }
}

int GetLineNo(const QStringList &lines, const QString &mark)
{
    // contains() is true for an empty text, so without this test an empty mark would match the
    // first line.
    if (mark.isEmpty())
        return -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).contains(mark))
            return int(i);
    }
    return -1;
}

AreaRect GetCodeRect(const QString &mark, const QStringList &lines)
{
    if (mark.isEmpty())
        return {};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).contains(mark))
            return GetRectangle(lines.at(i));
    }
    return {};
}

// The picture is flattened onto white before it becomes 24-bit, because converting directly would
// discard the alpha without blending. An empty result signals failure, which EncodePictureFile
// tests for.
QByteArray BitmapBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    // Qt writes a 24-bit BMP for a picture without alpha.
    if (!writer.write(opaque(image).convertToFormat(QImage::Format_RGB888)))
        return {};
    return bytes;
}

StoredPicture EncodePictureImage(const QImage &image)
{
    StoredPicture picture;
    picture.kind = PictureKind::Bitmap;
    picture.content = BitmapBytes(image);
    picture.size = image.size();
    return picture;
}

// The caller's picture is assigned as the last step, so a failure leaves it as it was. It must
// point to an object, whereas error may be null.
bool EncodePictureFile(const QString &fileName, StoredPicture *picture, QString *error)
{
    QFile file(fileName);
    if (!file.exists()) {
        setError(error, ImageStoreText::tr("The file does not exist."));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty()) {
        setError(error, ImageStoreText::tr("The file is no picture this program reads."));
        return false;
    }
    // JPEG and GIF files are decoded too, although their bytes are kept: this yields the size and
    // refuses a damaged file before it reaches the table. On failure decode has already set the
    // reason.
    const QImage image = decode(bytes, format, error);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return false;
    StoredPicture result;
    result.size = image.size();
    if (format == "jpeg" || format == "jpg") {
        result.kind = PictureKind::Jpeg;
        result.content = bytes;
    } else if (format == "gif") {
        result.kind = PictureKind::Gif;
        result.content = bytes;
    } else {
        // Kind 3 records that the file was a PNG; the stored bytes are a bitmap for both kinds,
        // which is why DecodeStoredPicture has no PNG case.
        result.kind = format == "png" ? PictureKind::Png : PictureKind::Bitmap;
        result.content = BitmapBytes(image);
        if (result.content.isEmpty()) {
            setError(error, ImageStoreText::tr("The picture could not be converted."));
            return false;
        }
    }
    *picture = result;
    return true;
}

QImage DecodeStoredPicture(int kind, const QByteArray &content)
{
    if (content.isEmpty())
        return {};
    QByteArray format;
    switch (PictureKind(kind)) {
    case PictureKind::Jpeg: format = "jpeg"; break;
    case PictureKind::Gif: format = "gif"; break;
    // Covers kinds 0 and 3, whose content is a bitmap stream, and also numbers outside the
    // enumeration.
    default: format = "bmp"; break;
    }
    return opaque(decode(content, format, nullptr));
}

qint64 NewPictureKey(const std::function<bool(qint64)> &taken)
{
    // Bounded: with two thousand million keys a taken draw is rare; give up on the last one drawn.
    qint64 key = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The bound is exclusive: 2147483647 gives draws from 0 to 2147483646, the range
        // ImageKeyOf accepts.
        key = qint64(ProgramRandom().bounded(quint32(kLargestPictureKey + 1)));
        // Without a taken function the first draw is accepted.
        if (!taken || !taken(key))
            break;
    }
    return key;
}

ImageRows::ImageRows(SideDatabase &database, SideTable &table)
    : m_database(database)
    , m_table(table)
{
}

// Looks the key up through a table object of its own, so m_table's cursor and state are not
// disturbed while AppendPicture chooses a key. When the database or the probe cannot be opened the
// key counts as free.
bool ImageRows::keyTaken(qint64 key) const
{
    if (!m_database.isOpen())
        return false;
    SideTable probe;
    if (!probe.open(m_database, SideTables::MM))
        return false;
    return probe.locate(u"MMRandomKey"_s, key);
}

bool ImageRows::AppendMMFile(const QString &fileName, QString &reference)
{
    StoredPicture picture;
    QString why;
    if (!EncodePictureFile(fileName, &picture, &why)) {
        // The reason is left out here but added below, where the file was readable and the table
        // refused the row.
        ShowInfo(ImageStoreText::tr("%1 cannot be imported!").arg(QFileInfo(fileName).fileName()));
        return false;
    }
    QString made;
    if (!AppendPicture(picture, &made, &why)) {
        ShowInfo(ImageStoreText::tr("%1 cannot be imported!").arg(QFileInfo(fileName).fileName()) + u"\r\n"_s + why);
        return false;
    }
    reference = made;
    return true;
}

bool ImageRows::AppendPicture(const StoredPicture &picture, QString *reference, QString *error)
{
    if (!m_table.isOpen()) {
        setError(error, ImageStoreText::tr("The picture table is not open."));
        return false;
    }
    // The cursor is about to leave the current row, so its pending edit is settled first. If that
    // edit cannot be posted it is dropped and the new picture is not stored.
    if (m_table.state() != SideTable::State::Browse && !m_table.post(error)) {
        m_table.cancel();
        return false;
    }
    const qint64 key = NewPictureKey([this](qint64 k) { return keyTaken(k); });
    if (!m_table.append(error))
        return false;
    m_table.setInteger(u"MMRandomKey"_s, key);
    m_table.setInteger(u"MMType"_s, int(picture.kind));
    m_table.setBytes(u"MMContent"_s, picture.content);
    // A new row's info text is the size line alone; area lines are added later through
    // SetInfoLines or ReplacePicture.
    m_table.setText(u"MMInfo"_s, ImageSizeLine(key, picture.size.width(), picture.size.height()));
    if (!m_table.post(error)) {
        m_table.cancel();
        return false;
    }
    if (reference)
        *reference = ImageReference(key, picture.size.width(), picture.size.height());
    return true;
}

// A pending edit is cancelled here, whereas Locate tries to post it. An unreadable key returns
// before the edit is touched.
bool ImageRows::DeleteMMFile(const QString &key)
{
    qint64 number = 0;
    if (!ImageKeyOf(key, &number) || !m_table.isOpen())
        return false;
    if (m_table.state() != SideTable::State::Browse)
        m_table.cancel();
    if (!m_table.locate(u"MMRandomKey"_s, number))
        return false;
    return m_table.deleteRow();
}

bool ImageRows::Locate(const QString &reference)
{
    qint64 number = 0;
    if (!ImageKeyOf(reference, &number) || !m_table.isOpen())
        return false;
    // Moving the cursor must start from browse state. The edit is posted before the search, so it
    // is saved even when the wanted key turns out not to exist.
    if (m_table.state() != SideTable::State::Browse && !m_table.post())
        m_table.cancel();
    return m_table.locate(u"MMRandomKey"_s, number);
}

QStringList ImageRows::InfoLines() const
{
    if (!m_table.isOpen() || m_table.recNo() == 0)
        return {};
    return SplitInfoText(m_table.asString(u"MMInfo"_s));
}

bool ImageRows::SetInfoLines(const QStringList &lines, QString *error)
{
    if (!m_table.isOpen() || m_table.recNo() == 0) {
        setError(error, ImageStoreText::tr("No picture is current."));
        return false;
    }
    // A table already in edit or insert state is used as it is, and its other pending changes go
    // out with the same post.
    if (m_table.state() == SideTable::State::Browse && !m_table.edit(error))
        return false;
    m_table.setText(u"MMInfo"_s, JoinInfoText(lines));
    if (!m_table.post(error)) {
        m_table.cancel();
        return false;
    }
    return true;
}

bool ImageRows::ReplacePicture(const StoredPicture &picture, const QStringList &lines, QString *error)
{
    // Empty content is how a failed BitmapBytes shows itself; refusing it keeps such a failure
    // from wiping the stored picture.
    if (!m_table.isOpen() || m_table.recNo() == 0 || picture.content.isEmpty()) {
        setError(error, ImageStoreText::tr("No picture is current."));
        return false;
    }
    if (m_table.state() == SideTable::State::Browse && !m_table.edit(error))
        return false;
    m_table.setInteger(u"MMType"_s, int(picture.kind));
    m_table.setBytes(u"MMContent"_s, picture.content);
    m_table.setText(u"MMInfo"_s, JoinInfoText(lines));
    if (!m_table.post(error)) {
        m_table.cancel();
        return false;
    }
    return true;
}

QByteArray ImageRows::Content() const
{
    if (!m_table.isOpen() || m_table.recNo() == 0)
        return {};
    return m_table.asBytes(u"MMContent"_s);
}

// Moves the cursor as a side effect: the row read becomes the current image row.
QString ImageRows::ReadAreas(const QString &reference)
{
    if (!Locate(reference))
        return {};
    return m_table.asString(u"MMInfo"_s);
}

QImage ImageRows::GetBitmap(const QString &mark, const QStringList &lines, int maxSize)
{
    // Below 1 covers both a mark that is not found and one whose first match lies in the size
    // line. Past this test GetCodeRect stops at the same line that GetLineNo found.
    if (lines.isEmpty() || GetLineNo(lines, mark) < 1)
        return {};
    QImage picture;
    if (LoadPicture(lines.first(), &picture) != LoadResult::Loaded)
        return {};
    return CutOutArea(picture, GetCodeRect(mark, lines), maxSize);
}

ImageRows::LoadResult ImageRows::LoadPicture(const QString &reference, QImage *image, PictureKind *kind)
{
    // An empty key means the case has no picture. Text that is present but unreadable or unknown
    // is reported as NotFound below.
    if (ImageKeyText(reference).trimmed().isEmpty())
        return LoadResult::NoPicture;
    if (!Locate(reference))
        return LoadResult::NotFound;
    const int type = int(m_table.asInteger(u"MMType"_s));
    const QImage picture = DecodeStoredPicture(type, m_table.asBytes(u"MMContent"_s));
    // The kind is given even when the picture then fails to decode. Clamping keeps it inside the
    // enumeration: a stored 9 is reported as 3, and -1 as 0.
    if (kind)
        *kind = PictureKind(std::clamp(type, 0, 3));
    if (picture.isNull())
        return LoadResult::Undecodable;
    if (image)
        *image = picture;
    return LoadResult::Loaded;
}

// Collects the keys of the table, strikes out those the cases refer to and deletes what remains.
// With rows 3, 7 and 9 and a case that names 7, rows 3 and 9 go and the result is 2.
int ImageRows::PackMMTable(DbfTable &cases, QString *error)
{
    if (!m_table.isOpen())
        return 0;
    if (m_table.state() != SideTable::State::Browse && !m_table.post(error))
        return -1;
    // Every row's key, compared as numbers: "007" and "7" name the same picture.
    QHash<qint64, int> unused;
    if (m_table.first()) {
        do {
            unused.insert(m_table.asInteger(u"MMRandomKey"_s), 1);
        } while (m_table.next());
    }
    if (unused.isEmpty())
        return 0;

    if (cases.isOpen()) {
        // Moving through the cases shows none of them (the flag as it was afterwards).
        const QScopedValueRollback browsing(FastBrowsingMode, true);
        // A reference still being edited in the current case must count as used, so it is posted
        // before the walk.
        if (cases.state() != DbfTable::State::Browse && !cases.post()) {
            setError(error, cases.lastError());
            return -1;
        }
        const int remembered = cases.recordNumber();
        QList<int> blobFields;
        for (int i = 0; i < cases.fieldCount(); ++i) {
            if (cases.field(i).isBlob())
                blobFields << i;
        }
        const int count = cases.physicalRecordCount();
        // Physical record numbers reach cases that a filter hides. The walk ends early once no
        // unused key is left, since nothing further could be struck out.
        for (int record = 1; record <= count && !unused.isEmpty(); ++record) {
            if (!cases.gotoRecord(record))
                continue;   // a deleted case keeps no picture
            for (const int field : std::as_const(blobFields)) {
                if (!IsImageField(cases, cases.field(field).name))
                    continue;
                qint64 key = 0;
                if (ImageKeyOf(cases.asString(field), &key))
                    unused.remove(key);
            }
        }
        if (remembered > 0)
            (void)cases.gotoRecord(remembered);   // back to the case the user was on, when it is still there
    }

    int deleted = 0;
    QList<qint64> keys = unused.keys();
    // Hash order varies, so sorting makes the rows go in a fixed order.
    std::sort(keys.begin(), keys.end());
    for (const qint64 key : std::as_const(keys)) {
        if (m_table.locate(u"MMRandomKey"_s, key) && m_table.deleteRow())
            ++deleted;
    }
    return deleted;
}
