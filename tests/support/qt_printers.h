#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest print Qt strings readably; characters outside ASCII print as \uXXXX so that U+00A0
// and the other marker characters show.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"';
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x20 && u < 0x7F) {
            *os << char(u);
        } else {
            static const char digits[] = "0123456789ABCDEF";
            *os << "\\u" << digits[(u >> 12) & 0xF] << digits[(u >> 8) & 0xF] << digits[(u >> 4) & 0xF]
                << digits[u & 0xF];
        }
    }
    *os << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            *os << ", ";
        PrintTo(list.at(i), os);
    }
    *os << '}';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << '"';
}
