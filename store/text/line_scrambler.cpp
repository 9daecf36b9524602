#include "store/text/line_scrambler.h"

#include "store/text/text_routines.h"
#include "store/text/utf8_files.h"

#include <QFileInfo>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString kMarkerLine = u"1"_s;
const QString kKeyPrefix = u"#key="_s;

constexpr char16_t kTab = u'\t';
constexpr char16_t kDelete = 0x7F;

// The two bands as tables from character to place in the band and back. The ASCII band leaves out the
// blank and both quotes (a settings reader strips them at the ends of a value); its top place stands
// for TAB and is stored as U+007F. U+007F itself, outside the band, is stored as TAB.
struct Bands
{
    std::array<int, 128> asciiPlace{};     // plain character -> place, -1 outside
    std::vector<char16_t> asciiPlain;      // place -> plain character
    std::array<int, 128> asciiScrambledPlace{};
    std::vector<char16_t> asciiScrambled;  // place -> scrambled character
    std::vector<int> widePlace;            // character -> place, -1 outside
    std::vector<char16_t> wideChar;        // place -> character

    Bands()
    {
        asciiPlace.fill(-1);
        asciiScrambledPlace.fill(-1);
        for (char16_t c = 0x21; c <= 0x7E; ++c) {
            if (c == u'"' || c == u'\'')
                continue;
            asciiPlace[c] = int(asciiPlain.size());
            asciiScrambledPlace[c] = int(asciiScrambled.size());
            asciiPlain.push_back(c);
            asciiScrambled.push_back(c);
        }
        asciiPlace[kTab] = int(asciiPlain.size());
        asciiScrambledPlace[kDelete] = int(asciiScrambled.size());
        asciiPlain.push_back(kTab);
        asciiScrambled.push_back(kDelete);

        widePlace.assign(0x10000, -1);
        for (char32_t c = 0xA1; c <= 0xFFFD; ++c) {
            if (!inWideBand(c))
                continue;
            widePlace[c] = int(wideChar.size());
            wideChar.push_back(char16_t(c));
        }
    }

    static bool inWideBand(char32_t c)
    {
        if (c >= 0xD800 && c <= 0xDFFF)       // surrogates
            return false;
        if (c >= 0xFDD0 && c <= 0xFDEF)       // non-characters
            return false;
        if (c >= 0x2000 && c <= 0x200B)       // blanks and the zero-width space
            return false;
        switch (c) {
        case 0x1680: case 0x180E: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
        case 0xFEFF:
            return false;
        default:
            return true;
        }
    }
};

const Bands &bands()
{
    static const Bands b;
    return b;
}

int moved(int place, qint64 shift, int size)
{
    const qint64 p = (place + shift) % size;
    return int(p < 0 ? p + size : p);
}

QString transform(const QString &text, int key, bool scramble)
{
    const Bands &b = bands();
    const int asciiSize = int(b.asciiPlain.size());
    const int wideSize = int(b.wideChar.size());
    QString result = text;
    QChar *out = result.data();
    for (qsizetype i = 0; i < result.size(); ++i) {
        const char16_t c = out[i].unicode();
        const qint64 shift = (qint64(key) + i) * (scramble ? 1 : -1);
        if (c < 0x80) {
            const int place = scramble ? b.asciiPlace[c] : b.asciiScrambledPlace[c];
            if (place >= 0) {
                const int to = moved(place, shift, asciiSize);
                out[i] = QChar(scramble ? b.asciiScrambled[to] : b.asciiPlain[to]);
            } else if (c == (scramble ? kDelete : kTab)) {
                out[i] = QChar(scramble ? kTab : kDelete);
            }
            continue;
        }
        const int place = b.widePlace[c];
        if (place >= 0)
            out[i] = QChar(b.wideChar[moved(place, shift, wideSize)]);
    }
    return result;
}

bool readBasisLine(const QString &line, int &basis)
{
    if (!line.startsWith(kKeyPrefix) || line.size() > kKeyPrefix.size() + 6)
        return false;
    bool ok = false;
    basis = line.mid(kKeyPrefix.size()).toInt(&ok);
    return ok && basis >= 0;
}

} // namespace

QString ScrambleLine(const QString &text, int key)
{
    return transform(text, key, true);
}

QString UnscrambleLine(const QString &text, int key)
{
    return transform(text, key, false);
}

int ScrambleKeyBasis(const QString &file)
{
    const QString name = QFileInfo(file).fileName().toUpper();
    int basis = 0;
    for (qsizetype i = 0; i < qMin<qsizetype>(2, name.size()); ++i)
        basis += name.at(i).unicode();
    return basis;
}

bool SaveScrambledList(const QStringList &list, const QString &file, QString *error)
{
    const int basis = ScrambleKeyBasis(file);
    QStringList lines;
    lines.reserve(list.size() + 2);
    lines.append(kMarkerLine);
    lines.append(kKeyPrefix + QString::number(basis));
    // An item holding a line break would become two lines and shift the key of every line after it;
    // the break is stored in its one-line form instead.
    for (qsizetype j = 0; j < list.size(); ++j)
        lines.append(ScrambleLine(EncodeLineBreaks(list.at(j)), basis + int(j)));
    return WriteFileAtomically(file, ListFileText(lines).toUtf8(), error);
}

bool LoadScrambledList(QStringList &list, const QString &file, QString *error)
{
    if (!LoadUtf8Strings(list, file, error))
        return false;
    if (list.isEmpty() || list.first() != kMarkerLine)
        return true;
    list.removeFirst();
    int basis = 0;
    if (!list.isEmpty() && readBasisLine(list.first(), basis))
        list.removeFirst();
    else
        basis = ScrambleKeyBasis(file);
    for (qsizetype j = 0; j < list.size(); ++j)
        list[j] = UnscrambleLine(list.at(j), basis + int(j));
    return true;
}
