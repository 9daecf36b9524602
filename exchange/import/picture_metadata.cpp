/*
 * Collects the descriptive items of one picture from its EXIF, XMP and IPTC data through libexiv2.
 * ReadPictureMetadata turns unsuitable files away by size, sets the library up, and then asks one
 * small reader per metadata family for text. Those readers answer an absent item with an empty
 * string, which lets firstOf fall through from one family to the next. Ratings and positions pass
 * a further check before they are stored as text. Exceptions of the library end in
 * ReadPictureMetadata, which then hands back an empty result.
 */
#include "exchange/import/picture_metadata.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

// libexiv2 0.27 still hands its images over in std::auto_ptr, which C++20 calls deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>

#include <cmath>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// A picture larger than this is not opened for its metadata.
constexpr qint64 kLargestPicture = 512LL * 1024 * 1024;

// Blanks and NULs at the ends go, so an item that holds nothing but padding becomes empty and
// firstOf passes over it.
QString clean(QString text)
{
    // Fixed-width EXIF texts are padded with NULs and blanks.
    text.replace(QChar(0), u' ');
    return text.trimmed();
}

// The size is passed along, so a NUL inside the text does not cut it short; clean() makes a blank
// of it.
QString fromStd(const std::string &text)
{
    return clean(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

// The text of an EXIF item: Windows' "XP" items are UTF-16 byte arrays, which exiv2 prints as text;
// a user comment carries its character set in front, which comment() leaves out.
QString exifText(const Exiv2::ExifData &exif, const char *key)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() == 0)
        return QString();
    // This test comes before the general toString() below, which would keep the character set mark
    // in the text.
    if (const auto *comment = dynamic_cast<const Exiv2::CommentValue *>(&it->value()))
        return fromStd(comment->comment());
    // For a byte array toString() gives the numbers of the bytes: "Hi" would come out as "72 0 105
    // 0".
    if (QByteArray(key).startsWith("Exif.Image.XP"))
        return fromStd(it->print(&exif));
    return fromStd(it->toString());
}

// Gives one XMP item as plain text, whichever of the three shapes it has: texts by language, a
// list, or a single value.
QString xmpText(const Exiv2::XmpData &xmp, const char *key)
{
    Exiv2::XmpData::const_iterator it;
    // XmpKey throws for a key whose prefix the library does not know. Caught here, that costs this
    // one item; left to ReadPictureMetadata it would cost them all.
    try {
        it = xmp.findKey(Exiv2::XmpKey(key));
    } catch (const Exiv2::AnyError &) {
        return QString();
    }
    if (it == xmp.end())
        return QString();
    // A text by language is taken from the map itself, since toString() would put the language
    // mark into it. Without an "x-default" entry the first one in the map's order is used.
    if (const auto *alternatives = dynamic_cast<const Exiv2::LangAltValue *>(&it->value())) {
        const auto preferred = alternatives->value_.find("x-default");
        if (preferred != alternatives->value_.end())
            return fromStd(preferred->second);
        return alternatives->value_.empty() ? QString() : fromStd(alternatives->value_.begin()->second);
    }
    if (const auto *array = dynamic_cast<const Exiv2::XmpArrayValue *>(&it->value())) {
        QStringList items;
        // Empty entries are left out so that no bare separator remains: "Ann", "" and "Bob" give
        // "Ann; Bob".
        for (long i = 0; i < array->count(); ++i) {
            const QString item = fromStd(array->toString(i));
            if (!item.isEmpty())
                items.append(item);
        }
        return clean(items.join(u"; "_s));
    }
    return fromStd(it->toString());
}

// An IPTC item that can hold several values, such as the keywords, is stored as several entries
// with the same key. The loop therefore visits all entries instead of stopping at the first match,
// and drops empty and repeated texts.
QString iptcText(const Exiv2::IptcData &iptc, const char *key)
{
    QStringList items;
    const std::string wanted(key);
    for (const Exiv2::Iptcdatum &datum : iptc) {
        if (datum.key() == wanted) {
            const QString item = fromStd(datum.toString());
            if (!item.isEmpty() && !items.contains(item))
                items.append(item);
        }
    }
    return clean(items.join(u"; "_s));
}

// The order of the candidates is their precedence. All of them are read before the call, even when
// the first one wins.
QString firstOf(std::initializer_list<QString> candidates)
{
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty())
            return candidate;
    }
    return QString();
}

// Degrees, minutes and seconds of a GPS item as decimal degrees, negative for the reference given.
QString gpsDegrees(const Exiv2::ExifData &exif, const char *key, const char *refKey, char negative)
{
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() < 1)
        return QString();
    // The parts are divided by 1, 60 and 3600 in turn: 51, 30 and 36 give 51 + 0.5 + 0.01 = 51.51.
    // An item with fewer than three parts counts the ones it has.
    double degrees = 0;
    double scale = 1;
    for (long i = 0; i < std::min<long>(3, it->count()); ++i) {
        const Exiv2::Rational part = it->toRational(i);
        // A zero denominator makes the whole coordinate unusable, so it is dropped rather than
        // computed from the remaining parts.
        if (part.second == 0)
            return QString();
        degrees += double(part.first) / double(part.second) / scale;
        scale *= 60;
    }
    if (!std::isfinite(degrees) || degrees > 180)
        return QString();
    // The stored parts carry no direction; it stands in a separate item. When that item is absent
    // the value stays as it is.
    const QString ref = exifText(exif, refKey).toUpper();
    if (ref.startsWith(QChar::fromLatin1(negative)))
        degrees = -degrees;
    // QString::number writes a decimal point in every locale, and six decimals are kept: 51.51
    // becomes "51.510000".
    return QString::number(degrees, 'f', 6);
}

// Takes whole numbers from 0 to 99 and writes them anew, so "05" becomes "5"; "-1", "4.5" and an
// empty text give an empty rating.
QString ratingOf(const QString &text)
{
    bool ok = false;
    const int rating = text.toInt(&ok);
    return ok && rating >= 0 && rating <= 99 ? QString::number(rating) : QString();
}

// The setup is process-wide, so it runs once however many pictures are read. A second thread
// arriving meanwhile waits in call_once until the XMP parser is ready.
void muteLibraryMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

} // namespace

// The names are compared exactly, case included. A new field needs a branch here and a place in
// the list of isEmpty().
QString PictureMetadata::item(const QString &name) const
{
    if (name == u"Title"_s)
        return title;
    if (name == u"Subject"_s)
        return subject;
    if (name == u"Author"_s)
        return author;
    if (name == u"Comments"_s)
        return comments;
    if (name == u"Tags"_s)
        return tags;
    if (name == u"Camera Make"_s)
        return cameraMake;
    if (name == u"Camera Model"_s)
        return cameraModel;
    if (name == u"Rating"_s)
        return rating;
    if (name == u"Longitude"_s)
        return longitude;
    if (name == u"Latitude"_s)
        return latitude;
    return QString();
}

// Goes by the texts alone, so a rating of "0" counts as metadata.
bool PictureMetadata::isEmpty() const
{
    for (const QString *value : {&title, &subject, &author, &comments, &tags, &cameraMake, &cameraModel, &rating,
                                 &longitude, &latitude}) {
        if (!value->isEmpty())
            return false;
    }
    return true;
}

// The result is cleared before the first check, so each way out with false leaves it empty and
// nothing stays from an earlier picture. The pointer must not be null.
bool ReadPictureMetadata(const QString &fileName, PictureMetadata *metadata)
{
    *metadata = PictureMetadata();
    const QFileInfo info(fileName);
    // isFile() is false for a missing path and for a folder alike; empty files are turned away
    // before the library sees them.
    if (!info.isFile() || info.size() > kLargestPicture || info.size() == 0)
        return false;
    muteLibraryMessages();
    try {
        // The library takes the path as bytes, so it is given in the file system's own encoding.
        // The false argument below keeps it from using curl for input.
        const QByteArray path = QFile::encodeName(info.absoluteFilePath());
        Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(std::string(path.constData(), size_t(path.size())), false);
        if (!image.get())
            return false;
        // The three containers are filled by this call. The references taken below point into
        // image, which must outlive their use.
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        const Exiv2::XmpData &xmp = image->xmpData();
        const Exiv2::IptcData &iptc = image->iptcData();
        PictureMetadata &m = *metadata;
        // The Windows items come first, then the other EXIF items, XMP and IPTC. With "Beach" in
        // XPTitle and "Scan 4" in ImageDescription the title is "Beach".
        m.title = firstOf({exifText(exif, "Exif.Image.XPTitle"), exifText(exif, "Exif.Image.ImageDescription"),
                           xmpText(xmp, "Xmp.dc.title"), iptcText(iptc, "Iptc.Application2.ObjectName")});
        m.subject = firstOf({exifText(exif, "Exif.Image.XPSubject"), xmpText(xmp, "Xmp.dc.description"),
                             iptcText(iptc, "Iptc.Application2.Headline")});
        m.author = firstOf({exifText(exif, "Exif.Image.XPAuthor"), exifText(exif, "Exif.Image.Artist"),
                            xmpText(xmp, "Xmp.dc.creator"), iptcText(iptc, "Iptc.Application2.Byline")});
        m.comments = firstOf({exifText(exif, "Exif.Image.XPComment"), exifText(exif, "Exif.Photo.UserComment"),
                              iptcText(iptc, "Iptc.Application2.Caption")});
        m.tags = firstOf({exifText(exif, "Exif.Image.XPKeywords"), xmpText(xmp, "Xmp.dc.subject"),
                          iptcText(iptc, "Iptc.Application2.Keywords")});
        m.cameraMake = exifText(exif, "Exif.Image.Make");
        m.cameraModel = exifText(exif, "Exif.Image.Model");
        // The source is chosen first and its text checked afterwards, so the XMP rating counts
        // only where the EXIF one is empty.
        m.rating = ratingOf(firstOf({exifText(exif, "Exif.Image.Rating"), xmpText(xmp, "Xmp.xmp.Rating")}));
        m.longitude = gpsDegrees(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'W');
        m.latitude = gpsDegrees(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'S');
        // A position needs both halves.
        if (m.longitude.isEmpty() || m.latitude.isEmpty()) {
            m.longitude.clear();
            m.latitude.clear();
        }
        return true;
    } catch (const Exiv2::AnyError &) {
        *metadata = PictureMetadata();
        // The exception may come after some items were filled, hence the second clearing just
        // above.
        return false;
    } catch (const std::exception &) {
        *metadata = PictureMetadata();
        return false;
    }
}

#pragma GCC diagnostic pop
