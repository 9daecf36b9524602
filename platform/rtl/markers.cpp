/*
 * Maps characters to Windows-1252 bytes and back. Outside 0x80 to 0x9F byte and character number
 * are equal, so a table serves those 32 bytes alone.
 */
#include "platform/rtl/markers.h"

namespace Marker {

namespace {
// Windows-1252 bytes 0x80 to 0x9F; 0 where the code page leaves the byte undefined.
constexpr char16_t kHighTable[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
} // namespace

int Windows1252Byte(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // U+2019 stands at index 18 and gives 0x80 + 18 = 0x92, byte 146.
    for (int i = 0; i < 32; ++i) {
        if (kHighTable[i] != 0 && kHighTable[i] == u)
            return 0x80 + i;
    }
    return -1;
}

QChar Windows1252Char(unsigned char byte)
{
    if (byte < 0x80 || byte >= 0xA0)
        return QChar(byte);
    const char16_t u = kHighTable[byte - 0x80];
    // An undefined byte does not survive a round trip: U+FFFD has no byte.
    return u ? QChar(u) : QChar(QChar::ReplacementCharacter);
}

} // namespace Marker
