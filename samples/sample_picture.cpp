/*
 * Turns the picture descriptions of a sample into coded image rows of a built project.
 * LoadSamplePictures checks picture.ini and draws each section into a SamplePicture in memory,
 * touching no table. The resulting list then feeds the other two functions: DescribeSamplePictures
 * needs the variables to be known to FindVarInfo, and StoreSamplePictures needs them as fields of
 * the case table. A stored picture lives in two places joined by one key: the image with its area
 * codings in module.MMTable, and a reference in the case's field in module.Table1. The first
 * problem ends the work with a message.
 */
#include "samples/sample_picture.h"

#include "platform/rtl/markers.h"
#include "samples/sample_builder.h"
#include "store/coding/image_store.h"
#include "store/ini_file.h"
#include "store/project/data_module.h"
#include "store/project/variables.h"
#include "store/text/text_routines.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Gives the free functions here a tr() with the translation context "SamplePicture", which they
// lack without a class of their own.
struct SamplePictureText
{
    Q_DECLARE_TR_FUNCTIONS(SamplePicture)
};

// Returns false on every path so that a caller can report and leave in one statement; a null error
// just drops the message.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// Succeeds only with exactly count whole numbers from -10000 to 10000. Blanks around a number are
// trimmed, so "10, 20" passes for Size and Area, but a shape line is split at blanks first and
// must write "10,20". After a failure values may hold the numbers read so far.
bool numbers(const QString &text, int count, QList<int> *values)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return false;
    values->clear();
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok);
        if (!ok || value < -10000 || value > 10000)
            return false;
        values->append(value);
    }
    return true;
}

bool colour(const QString &text, QColor *result)
{
    // QColor::fromString also takes colour names and other lengths such as #RGB, so the length and
    // the "#" are checked first to leave only #RRGGBB.
    if (text.size() != 7 || !text.startsWith(u'#'))
        return false;
    const QColor parsed = QColor::fromString(text);
    if (!parsed.isValid())
        return false;
    *result = parsed;
    return true;
}

// Draws one shape line; false when it cannot be read.
bool drawShape(QPainter &painter, const QString &line)
{
    // simplified() folds runs of blanks into one, so the split gives no empty words and the
    // positions below are reliable. It also means that a text shape is drawn with single blanks
    // between its words.
    const QStringList words = line.simplified().split(u' ');
    if (words.size() < 3)
        return false;
    const QString kind = words.at(0);
    QList<int> v;
    QColor first;
    // The colour is the third word in all four kinds of shape, so it is read before the kind is
    // looked at.
    if (!colour(words.at(2), &first))
        return false;
    if (kind == u"rect"_s || kind == u"ellipse"_s) {
        if (!numbers(words.at(1), 4, &v) || words.size() > 4)
            return false;
        // Without a fourth word the outline is the fill darkened by a factor of 1.4: a grey fill
        // #8C8C8C (140) gets the outline #646464 (100).
        QColor outline = first.darker(140);
        if (words.size() == 4 && !colour(words.at(3), &outline))
            return false;
        painter.setPen(QPen(outline, 2));
        painter.setBrush(first);
        if (kind == u"rect"_s)
            painter.drawRect(v[0], v[1], v[2], v[3]);
        else
            painter.drawEllipse(v[0], v[1], v[2], v[3]);
        return true;
    }
    if (kind == u"line"_s) {
        bool ok = false;
        // value(3) gives an empty string when the width is left out; toInt then fails and the line
        // is refused instead of reading past the list.
        const int width = words.value(3).toInt(&ok);
        if (!numbers(words.at(1), 4, &v) || !ok || width < 1 || width > 50 || words.size() != 4)
            return false;
        QPen pen(first, width);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(v[0], v[1], v[2], v[3]);
        return true;
    }
    if (kind == u"text"_s) {
        bool ok = false;
        const int size = words.value(3).toInt(&ok);
        if (!numbers(words.at(1), 2, &v) || !ok || size < 4 || size > 72 || words.size() < 5)
            return false;
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(size);
        painter.setFont(font);
        painter.setPen(first);
        // The point is the left end of the text's baseline, not its top left corner, so y must
        // leave room for the letters above it.
        painter.drawText(v[0], v[1], words.mid(4).join(u' '));
        return true;
    }
    return false;
}

// Leaves categories out, so an area can only be coded with a code. The names keep their case, and
// the later lookup must match it exactly.
QSet<QString> codeNames(const SampleProject &project)
{
    QSet<QString> codes;
    for (const SampleCodebookItem &item : project.codebook) {
        if (!item.category)
            codes.insert(item.name);
    }
    return codes;
}

} // namespace

bool LoadSamplePictures(const SampleProject &project, QList<SamplePicture> *pictures, QString *error)
{
    pictures->clear();
    const QString path = project.folder + u"/picture.ini"_s;
    if (!QFileInfo::exists(path))
        return true;
    IniFile ini(path);
    if (!ini.load(error))
        return false;
    const QSet<QString> codes = codeNames(project);
    // Holds the upper-case names of variables.ini and of the pictures read so far, so a picture
    // can neither reuse an existing variable nor share one with another picture.
    QSet<QString> variables;
    for (const SampleVariable &variable : project.variables)
        variables.insert(variable.name.toUpper());
    for (const QString &section : ini.sectionNames()) {
        const auto where = [&](const QString &key, const QString &problem) {
            return fail(error, u"%1 [%2] %3: %4"_s.arg(path, section, key, problem));
        };
        SamplePicture picture;
        picture.variable = ini.readString(section, u"Variable"_s).trimmed().toUpper();
        if (picture.variable.isEmpty() || picture.variable.size() > 10 || variables.contains(picture.variable))
            return where(u"Variable"_s, SamplePictureText::tr("a new variable name of at most ten characters is needed"));
        variables.insert(picture.variable);
        picture.description = ini.readString(section, u"Description"_s).trimmed();
        bool ok = false;
        // The file counts cases from 1 and the list from 0: "3" becomes 2. Text that is no number
        // gives -1 with ok false.
        picture.caseIndex = ini.readString(section, u"Case"_s).toInt(&ok) - 1;
        if (!ok || picture.caseIndex < 0 || picture.caseIndex >= project.cases.size())
            return where(u"Case"_s, SamplePictureText::tr("not a case of cases.txt"));
        QList<int> size;
        if (!numbers(ini.readString(section, u"Size"_s), 2, &size) || size[0] < 1 || size[1] < 1)
            return where(u"Size"_s, SamplePictureText::tr("width,height is needed"));
        QColor background;
        if (!colour(ini.readString(section, u"Background"_s).trimmed(), &background))
            return where(u"Background"_s, SamplePictureText::tr("the colour is not #RRGGBB"));
        // A new QImage has undefined pixels, so the fill must come before any shape. RGB32 has no
        // transparency.
        picture.image = QImage(size[0], size[1], QImage::Format_RGB32);
        picture.image.fill(background);
        QPainter painter(&picture.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Shapes are numbered from 1 without gaps, because the first missing or empty key ends the
        // list. Later shapes cover earlier ones.
        for (int i = 1; i < 1000; ++i) {
            const QString key = u"Shape%1"_s.arg(i);
            const QString line = ini.readString(section, key);
            if (line.isEmpty())
                break;
            if (!drawShape(painter, line))
                return where(key, SamplePictureText::tr("not a shape line"));
        }
        // Ends painting before the image is copied into the list. On the early return above, the
        // painter is destroyed before the picture it draws on, as it was declared later.
        painter.end();
        for (int i = 1; i < 1000; ++i) {
            const QString key = u"Area%1"_s.arg(i);
            const QString line = ini.readString(section, key);
            if (line.isEmpty())
                break;
            const QStringList parts = line.split(u'|');
            // The right and bottom edges may equal the picture's size: in a picture of 400 by 300,
            // "0,0,400,300" covers all of it, while a right edge of 401 is refused.
            QList<int> edges;
            if (parts.size() < 2 || !numbers(parts.at(0), 4, &edges) || edges[0] < 0 || edges[1] < 0
                || edges[0] >= edges[2] || edges[1] >= edges[3] || edges[2] > size[0] || edges[3] > size[1])
                return where(key, SamplePictureText::tr("left,top,right,bottom inside the picture is needed"));
            SamplePictureArea area{edges[0], edges[1], edges[2], edges[3], parts.at(1).trimmed(), -1, {}};
            if (!codes.contains(area.code))
                return where(key, SamplePictureText::tr("the code \"%1\" is not in the codebook").arg(area.code));
            // Memo type and comment come as a pair, hence four parts. The comment may itself hold
            // "|", which the join puts back.
            if (parts.size() >= 4) {
                area.memoType = parts.at(2).trimmed().toInt(&ok);
                if (!ok || area.memoType < 0 || area.memoType > 5)
                    return where(key, SamplePictureText::tr("the memo type must be 0 to 5"));
                area.comment = parts.mid(3).join(u'|').trimmed();
            }
            picture.areas << area;
        }
        pictures->append(picture);
    }
    return true;
}

bool DescribeSamplePictures(const QList<SamplePicture> &pictures, QString *error)
{
    for (const SamplePicture &picture : pictures) {
        VariableInfo *info = FindVarInfo(picture.variable);
        if (!info)
            return fail(error, SamplePictureText::tr("the case table lacks the variable %1").arg(picture.variable));
        info->ShortDescription = picture.description;
        // For these variables Decimals carries the kind of document, not a number of digits.
        info->Decimals = DocumentKindImage;
    }
    return true;
}

bool StoreSamplePictures(const SampleProject &project, const QList<SamplePicture> &pictures, TDM &module,
                         SampleIdSource &ids, QString *error)
{
    if (pictures.isEmpty())
        return true;
    // Keys reproducible from the sample's seed rather than the program's generator.
    QRandomGenerator keys(project.seed ^ 0x5A17u);
    // The coding day counts from 1899-12-30 as day 0, so 2024-01-01 becomes "45292".
    const QString day = QString::number(project.codingDate.toJulianDay() - QDate(1899, 12, 30).toJulianDay());
    ImageRows rows(module.DB1, module.MMTable);
    for (const SamplePicture &picture : pictures) {
        StoredPicture stored = EncodePictureImage(picture.image);
        if (stored.content.isEmpty())
            return fail(error, SamplePictureText::tr("the picture of %1 cannot be stored").arg(picture.variable));
        // The row is written directly with a reproducible key.
        qint64 key = 0;
        // Draws from 0 to 2147483646 until no row has the key. The order of the pictures and the
        // rows already present thus decide the keys.
        do {
            key = qint64(keys.bounded(quint32(2147483647)));
        } while (rows.Locate(QString::number(key)));
        SideTable &table = module.MMTable;
        if (!table.append(error))
            return false;
        table.setInteger(u"MMRandomKey"_s, key);
        table.setInteger(u"MMType"_s, int(PictureKind::Bitmap));
        table.setBytes(u"MMContent"_s, stored.content);
        // The size line comes first in MMInfo, followed by one line for each area in the order of
        // the file.
        QStringList info = {ImageSizeLine(key, picture.image.width(), picture.image.height())};
        for (const SamplePictureArea &area : picture.areas) {
            // With code Joy, coder AB and memo type 2 the mark reads "Joy:45292&AB%", the id,
            // "-200", the broken bar and the encoded comment. Without a comment it ends at the
            // broken bar. Each area takes one id, so reordering areas changes the ids.
            QString mark = area.code + u':' + day + u'&' + project.coder + u'%' + ids.next();
            if (area.memoType >= 0)
                mark += u'-' + QString::number(area.memoType) + u"00"_s;
            mark += Marker::BrokenBar;
            if (area.memoType >= 0)
                mark += EncodeBreaksAndTabs(area.comment);
            info << AreaCodingLine({area.left, area.top, area.right, area.bottom}, mark);
        }
        table.setText(u"MMInfo"_s, JoinInfoText(info));
        if (!table.post(error)) {
            // Drops the row begun by append(), so that a failed post leaves no half-filled record
            // being edited.
            table.cancel();
            return false;
        }
        DbfTable &cases = module.Table1;
        // The conditions below run in order and stop at the first failure: the record must be
        // current and in edit mode before the reference is set. Records count from 1, hence
        // caseIndex + 1.
        const int field = cases.fieldIndex(picture.variable);
        if (field < 0 || !cases.gotoRecord(picture.caseIndex + 1) || !cases.edit()
            || !cases.setBlob(field, ImageReference(key, picture.image.width(), picture.image.height()).toUtf8())
            || !cases.post())
            return fail(error, cases.lastError());
    }
    return true;
}
