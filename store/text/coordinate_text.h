#pragma once

#include <QString>

// Geographic coordinates written as degrees, minutes and seconds with a hemisphere letter, as the code
// hints show them.

struct DegreesMinutesSeconds
{
    int degrees = 0;     // whole degrees, with the angle's sign
    int minutes = 0;     // 0..59
    double seconds = 0;  // 0 up to below 60, in hundredths
};

// The angle split into whole degrees, whole minutes and seconds. The seconds are rounded to hundredths
// first and carried into the minutes and degrees, so that no text shows 60.00 seconds.
DegreesMinutesSeconds DegreesToDMS(double angle);

// "2° 30' 0.00" E": the absolute degrees, the minutes, the seconds with two decimals and the first
// letter of "East" for an angle above 0, else of "West".
QString LongitudeToText(double angle);
// The same with "North" above 0, else "South".
QString LatitudeToText(double angle);
