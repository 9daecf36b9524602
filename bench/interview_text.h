#pragma once

// Interview transcripts for the benchmarks whose cost depends on the texts being different: every paragraph
// made anew, never one of a few variants repeated (a sort, a hash or a cache meets a few texts many times
// there, and reads better than on a user's project).
//
// The words follow Zipf's law over a vocabulary of 20,000: the word of rank r is drawn in proportion to
// 1 / (r + 0.7), so that "the" is about 6 % of the words and the hundred most frequent words about half of
// them, as in spoken English. The first 150 ranks are common English words in order of frequency, the rest
// made-up words of two or three syllables (a few with accented letters). A paragraph is a speaker's turn
// ("I: " the interviewer, "R: " the respondent) of sentences of 3 to 24 words, each starting with a capital
// and ending in a full stop or a question mark, with a comma now and then.

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

class InterviewText
{
public:
    static constexpr int Vocabulary = 20000;

    struct Words
    {
        QStringList words;
        std::vector<double> cumulative;
    };
    // The vocabulary and its cumulative frequencies, made once.
    static const Words &words()
    {
        static const Words made = [] {
            Words m;
            static const char *const common[] = {
                "the", "and", "to", "of", "a", "I", "in", "that", "it", "was", "you", "is", "for", "we", "they", "so",
                "but", "with", "on", "have", "be", "this", "not", "like", "at", "my", "he", "all", "as", "are", "do",
                "know", "what", "there", "just", "one", "had", "or", "she", "me", "about", "if", "can", "would", "from",
                "them", "think", "her", "get", "were", "out", "very", "when", "an", "because", "go", "people",
                "really", "time", "more", "some", "up", "been", "then", "no", "our", "which", "his", "said", "their",
                "did", "how", "who", "will", "could", "got", "school", "work", "yeah", "well", "things", "thing", "by",
                "lot", "mean", "going", "see", "also", "now", "kind", "into", "other", "where", "even", "only", "than",
                "much", "good", "something", "say", "first", "years", "back", "way", "want", "make", "those", "these",
                "family", "little", "different", "always", "any", "help", "come", "here", "being", "feel", "sort",
                "children", "never", "still", "home", "told", "should", "money", "job", "day", "two", "after",
                "us", "life", "felt", "again", "before", "most", "mother", "started", "course", "remember", "friends",
                "talk", "difficult", "probably", "community", "support", "teacher", "whole", "maybe", "father",
                "health", "nurse", "town", "caf\u00e9", "na\u00efve", "sure"};
            for (const char *word : common)
                m.words.append(QString::fromUtf8(word));
            static const char *const onsets[] = {"b", "br", "c", "ch", "d", "f", "g", "gr", "h", "k", "l", "m", "n",
                                                 "p", "pr", "r", "s", "st", "t", "tr", "v", "w"};
            static const char *const vowels[] = {"a", "e", "i", "o", "u", "ou", "ea", "\u00e9"};
            static const char *const codas[] = {"", "n", "r", "s", "t", "l", "nd", "ck"};
            QStringList syllables;
            for (const char *onset : onsets)
                for (const char *vowel : vowels)
                    for (const char *coda : codas)
                        syllables.append(QString::fromUtf8(onset) + QString::fromUtf8(vowel) + QString::fromUtf8(coda));
            const int n = int(syllables.size());
            for (int rank = int(m.words.size()); m.words.size() < Vocabulary; ++rank) {
                QString word = syllables.at(rank % n) + syllables.at((rank / n) % n);
                if (rank % 3 == 0)
                    word += syllables.at((rank * 7 + 3) % n);
                m.words.append(word);
            }
            double total = 0;
            m.cumulative.reserve(size_t(Vocabulary));
            for (int rank = 1; rank <= Vocabulary; ++rank) {
                total += 1.0 / (rank + 0.7);
                m.cumulative.push_back(total);
            }
            for (double &sum : m.cumulative)
                sum /= total;
            return m;
        }();
        return made;
    }

    explicit InterviewText(quint32 seed) : m_random(seed) {}

    // A word drawn by its frequency.
    const QString &word()
    {
        const double u = m_random.generateDouble();
        const Words &vocabulary = words();
        const auto found = std::lower_bound(vocabulary.cumulative.begin(), vocabulary.cumulative.end(), u);
        return vocabulary.words.at(std::min<qsizetype>(found - vocabulary.cumulative.begin(), Vocabulary - 1));
    }

    // A turn of about words words (whole sentences), the speaker's mark first.
    QString paragraph(int words)
    {
        QString text = m_speaker ? QStringLiteral("R: ") : QStringLiteral("I: ");
        m_speaker = !m_speaker;
        int written = 0;
        while (written < words) {
            const int length = 3 + m_random.bounded(22);
            for (int i = 0; i < length; ++i) {
                QString next = word();
                if (i == 0)
                    next[0] = next.at(0).toUpper();
                text += next;
                if (i + 1 < length)
                    text += m_random.bounded(9) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
            }
            text += m_random.bounded(6) == 0 ? QStringLiteral("? ") : QStringLiteral(". ");
            written += length;
        }
        text.chop(1);
        return text;
    }

    // The length of a turn: from 10 to about 200 words, most near 60 (log-normal).
    int turnLength()
    {
        const double normal = std::sqrt(-2.0 * std::log(1.0 - m_random.generateDouble()))
                              * std::cos(2.0 * M_PI * m_random.generateDouble());
        return std::clamp(int(std::lround(std::exp(4.0 + 0.5 * normal))), 10, 200);
    }

    quint32 bounded(quint32 highest) { return m_random.bounded(highest); }

private:
    QRandomGenerator m_random;
    bool m_speaker = false;
};

// A text as RTF in the style the program writes (Arial 12 pt, Windows-1252, \'xx for the letters beyond
// ASCII, \uN? beyond Latin-1).
inline QByteArray RtfEscaped(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u < 0x80) {
            out += char(u);
        } else if (u < 0x100) {
            out += "\\'" + QByteArray::number(u, 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

// An interview of paragraphs turns, as RTF, with codings spread over it: about one turn in four coded
// with one of forty codes (by coder Tulip), a few codings running over two turns. seed makes it, so that
// every case can have its own.
inline QByteArray MakeInterviewRtf(int turns, quint32 seed)
{
    InterviewText text(seed);
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n\\pard\\f0\\fs24 ";
    QByteArray open;   // a coding running on into the next turn
    for (int turn = 0; turn < turns; ++turn) {
        QByteArray name;
        if (open.isEmpty() && text.bounded(4) == 0)
            name = "Code" + QByteArray::number(text.bounded(40)) + ":45000&Tulip%^" + QByteArray::number(seed) + "x"
                   + QByteArray::number(turn);
        if (!name.isEmpty())
            rtf += "{\\*\\bkmkstart " + name + "}";
        rtf += RtfEscaped(text.paragraph(text.turnLength()));
        if (!open.isEmpty()) {
            rtf += "{\\*\\bkmkend " + open + "}";
            open.clear();
        }
        if (!name.isEmpty()) {
            if (text.bounded(8) == 0)
                open = name;
            else
                rtf += "{\\*\\bkmkend " + name + "}";
        }
        rtf += "\\par\r\n";
    }
    if (!open.isEmpty())
        rtf += "{\\*\\bkmkend " + open + "}";
    rtf += "}";
    return rtf;
}
