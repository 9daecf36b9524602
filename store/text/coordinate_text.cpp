/*
 * Splits an angle into degrees, minutes and seconds and formats it as a coordinate. Both text
 * functions pass their pair of hemisphere words to coordinateText, which relies on DegreesToDMS
 * for the numbers.
 */
#include "store/text/coordinate_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

DegreesMinutesSeconds DegreesToDMS(double angle)
{
    DegreesMinutesSeconds result;
    if (!std::isfinite(angle))
        return result;
    // Whole hundredths of a second, so the rounding carries into minutes and degrees.
    const double hundredths = std::round(std::fabs(angle) * 360000.0);
    // 360000 hundredths of a second make a degree and 6000 a minute. 2.5 gives 900000: 2 degrees,
    // rest 180000, 30 minutes, 0 seconds.
    const double degrees = std::floor(hundredths / 360000.0);
    const double rest = hundredths - degrees * 360000.0;
    const double minutes = std::floor(rest / 6000.0);
    result.degrees = int(degrees);
    if (angle < 0)
        result.degrees = -result.degrees;
    result.minutes = int(minutes);
    result.seconds = (rest - minutes * 6000.0) / 100.0;
    return result;
}

namespace {
QString coordinateText(double angle, const char *positive, const char *negative)
{
    const DegreesMinutesSeconds dms = DegreesToDMS(angle);
    // The sign is taken from angle, not from dms: for -0.5 the degrees are 0, which cannot carry a
    // minus.
    const QString hemisphere = QCoreApplication::translate("CoordinateText", angle > 0 ? positive : negative);
    return u"%1\u00b0 %2' %3\" %4"_s.arg(std::abs(dms.degrees))
        .arg(dms.minutes)
        .arg(QLocale().toString(dms.seconds, 'f', 2))
        .arg(hemisphere.left(1));
}
} // namespace

QString LongitudeToText(double angle)
{
    return coordinateText(angle, QT_TRANSLATE_NOOP("CoordinateText", "East"),
                          QT_TRANSLATE_NOOP("CoordinateText", "West"));
}

QString LatitudeToText(double angle)
{
    return coordinateText(angle, QT_TRANSLATE_NOOP("CoordinateText", "North"),
                          QT_TRANSLATE_NOOP("CoordinateText", "South"));
}
