#pragma once

// A large coded document for the benchmarks of the editor and the marks.

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

// An RTF document in the style the program writes: paragraphs of words, bold and coloured runs, and
// codings spread over the text, some of them nested or overlapping.
inline QByteArray MakeRtf(qsizetype textBytes, int codings, quint32 seed)
{
    static const char *words[] = {"interview", "respondent", "the", "and", "school", "family", "work", "time",
                                  "really", "think", "we", "said", "because", "caf\\'e9", "na\\'efve"};
    QRandomGenerator random(seed);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"
                     "{\\colortbl ;\\red255\\green0\\blue0;}\r\n\\pard\\f0\\fs24 ";
    const qsizetype codingEvery = textBytes / codings;
    qsizetype written = 0;
    qsizetype nextCoding = codingEvery / 2;
    int opened = 0;
    QList<QByteArray> open;
    while (written < textBytes) {
        if (written >= nextCoding && opened < codings) {
            const QByteArray name = "Code" + QByteArray::number(opened % 40) + ":45000&Tulip%^" + QByteArray::number(opened);
            rtf += "{\\*\\bkmkstart " + name + "}";
            open.append(name);
            ++opened;
            nextCoding += codingEvery;
        }
        const char *word = words[random.bounded(int(std::size(words)))];
        switch (random.bounded(40)) {
        case 0: rtf += "{\\b "; rtf += word; rtf += "}"; break;
        case 1: rtf += "\\cf1 "; rtf += word; rtf += "\\cf0 "; break;
        case 2: rtf += "\\par\r\n"; written += 1; break;
        default:
            rtf += word;
            written += qsizetype(qstrlen(word)) - (std::strchr(word, '\\') ? 3 : 0);   // \'xx is one character
            break;
        }
        rtf += ' ';
        written += 1;
        if (!open.isEmpty() && random.bounded(60) == 0) {
            const qsizetype index = random.bounded(4) == 0 ? 0 : open.size() - 1;
            rtf += "{\\*\\bkmkend " + open.takeAt(index) + "}";
        }
    }
    for (const QByteArray &name : std::as_const(open))
        rtf += "{\\*\\bkmkend " + name + "}";
    rtf += "\\par\r\n}";
    return rtf;
}
