#pragma once

// Coded RTF documents made at random from a seed, for the tests that read one document two ways and compare:
// paragraphs of words with tabs, line breaks, empty paragraphs, special characters, "\uN" with "\ucN"
// fallbacks (surrogate pairs among them), "\'xx" in several code pages (Western, Cyrillic, Greek, Central
// European, Shift-JIS, Symbol), destinations the reader passes over, and codings nested, overlapping,
// touching, empty, at the starts and ends of paragraphs, of several codes (H a code the tests hide) and
// coders, with a few plain bookmarks and a few edges left without a partner.

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

namespace CodedRtfMaker {

// The name of a coding mark as the program writes it ("\'a6" the broken bar).
inline QByteArray MarkName(const QByteArray &code, const QByteArray &coder, int id)
{
    return code + ":45000&" + coder + "%^A" + QByteArray::number(1000000 + id) + "-000\\'a6";
}

inline QByteArray Document(quint32 seed)
{
    QRandomGenerator random(seed);
    const auto pick = [&](const auto &list) { return list[random.bounded(int(std::size(list)))]; };
    static const char *words[] = {"the", "interview", "family", "work", "caf\\'e9", "na\\'efve", "it's", "$5",
                                  "well-known", "x", "A1", "\\'93quoted\\'94"};
    static const char *codes[] = {"A", "B", "C", "H"};
    static const char *coders[] = {"Tulip", "Rose", "Rose+Tulip", "tulip"};
    static const char *pieces[] = {
        "\\tab ", "\\line ", "\\par ", "\\par\\par ", "\\~", "\\-", "\\_", "\\emdash ", "\\lquote ", "\\bullet ",
        "\\{", "\\}", "\\\\", "{\\b bold}", "\\cf1 red\\cf0 ", "{\\footnote note}", "{\\*\\unknown gone}",
        "{\\unknowngroup shown}", "\\u1055\\'3f", "{\\uc2\\u1071\\'3f\\'3f}", "{\\uc0\\u233 }", "\\u-4064?",
        "{\\f1 \\'c0\\'e1\\'e2}", "{\\f2 \\'e1\\'e2}", "{\\f5 \\'b9\\'e6}", "{\\f3 \\'82\\'a0\\'82\\'a2}",
        "{\\f4 \\'b7}", "\\cell ", "\\row ", "\\page ", "\\sect ", "{\\pntext 1.\\tab}", "{\\*\\bkmkstart }",
        "{\\header head}", "{\\*\\generator x;}", "\\'85", "\\'a0", "\\u8232?", "\\plain ", "\\v0 ", "\r\n",
        "\\u-10179?\\u-8704?", "\\u1593?\\u1604?\\u1605?",
    };
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg" + QByteArray(random.bounded(4) == 0 ? "1250" : "1252")
                     + "\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset204 Cyr;}"
                       "{\\f2\\fnil\\fcharset161 Greek;}{\\f3\\fnil\\fcharset128 Mincho;}{\\f4\\fnil\\fcharset2 Symbol;}"
                       "{\\f5\\fnil\\fcharset238 CE;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                       "{\\stylesheet{\\s0 Normal;}}{\\info{\\title t}}\r\n\\pard\\plain\\f0\\fs24 ";
    QList<QByteArray> open;
    int id = 0;
    const int steps = 20 + random.bounded(120);
    for (int step = 0; step < steps; ++step) {
        const int what = random.bounded(20);
        if (what < 3) {
            const QByteArray name = random.bounded(12) == 0 ? QByteArray("plain") + QByteArray::number(id++)
                                                            : MarkName(pick(codes), pick(coders), id++);
            rtf += "{\\*\\bkmkstart " + name + "}";
            open.append(name);
            if (random.bounded(6) == 0)   // an empty coding
                rtf += "{\\*\\bkmkend " + open.takeLast() + "}";
        } else if (what < 6 && !open.isEmpty()) {
            // Mostly the latest, sometimes an earlier one (overlapping), now and then twice (no partner).
            const qsizetype index = random.bounded(3) == 0 ? random.bounded(int(open.size())) : open.size() - 1;
            const QByteArray name = open.takeAt(index);
            rtf += "{\\*\\bkmkend " + name + "}";
            if (random.bounded(25) == 0)
                rtf += "{\\*\\bkmkend " + name + "}";
        } else if (what < 11) {
            rtf += pick(pieces);
        } else {
            rtf += pick(words);
            rtf += random.bounded(5) == 0 ? "" : " ";
        }
    }
    while (!open.isEmpty()) {
        const QByteArray name = open.takeLast();
        if (random.bounded(15) != 0)   // now and then a start without its end
            rtf += "{\\*\\bkmkend " + name + "}";
        if (random.bounded(3) == 0)
            rtf += "\\par ";
    }
    rtf += "\\par\r\n}";
    return rtf;
}

} // namespace CodedRtfMaker
