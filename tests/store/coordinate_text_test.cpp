/*
 * Checks the split of decimal degrees into degrees, minutes and seconds, and the texts made from
 * it for latitude and longitude. The sign survives only in the degrees, so -0.5 gives 0 and 30;
 * the text still says W. Zero counts as W.
 */
#include "store/text/coordinate_text.h"

#include "support/qt_printers.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(CoordinateText, DegreesMinutesSecondsAndHemisphere)
{
    // The default locale is process-wide: the C locale fixes the decimal point for the expected
    // texts, and the old one is put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    struct Case
    {
        double angle;
        bool latitude;
        int degrees;
        int minutes;
        double seconds;
        QString text;
    };
    // For 12.3456 the fraction gives 20.736 minutes, and 0.736 of a minute is 44.16 seconds.
    const Case cases[] = {
        {2.5, false, 2, 30, 0, u"2\u00b0 30' 0.00\" E"_s},
        {0.5, false, 0, 30, 0, u"0\u00b0 30' 0.00\" E"_s},
        {-0.5, false, 0, 30, 0, u"0\u00b0 30' 0.00\" W"_s},
        {0, false, 0, 0, 0, u"0\u00b0 0' 0.00\" W"_s},
        {-45.25, true, -45, 15, 0, u"45\u00b0 15' 0.00\" S"_s},
        {45.25, true, 45, 15, 0, u"45\u00b0 15' 0.00\" N"_s},
        // The seconds round up into the minutes: never 60.00 seconds.
        {10.1, false, 10, 6, 0, u"10\u00b0 6' 0.00\" E"_s},
        {59.999999, true, 60, 0, 0, u"60\u00b0 0' 0.00\" N"_s},
        {12.3456, false, 12, 20, 44.16, u"12\u00b0 20' 44.16\" E"_s},
    };
    for (const Case &c : cases) {
        const DegreesMinutesSeconds dms = DegreesToDMS(c.angle);
        EXPECT_EQ(dms.degrees, c.degrees) << c.angle;
        EXPECT_EQ(dms.minutes, c.minutes) << c.angle;
        EXPECT_NEAR(dms.seconds, c.seconds, 1e-9) << c.angle;
        EXPECT_EQ(c.latitude ? LatitudeToText(c.angle) : LongitudeToText(c.angle), c.text) << c.angle;
    }
    QLocale::setDefault(saved);
}

} // namespace
