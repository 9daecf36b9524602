#pragma once

#include <QRect>

#include <ostream>

// Lets GoogleTest print a rectangle as its position and size.
inline void PrintTo(const QRect &r, std::ostream *os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}
