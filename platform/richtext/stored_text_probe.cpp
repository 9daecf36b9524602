#include "platform/richtext/stored_text_probe.h"

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_tokenizer.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// The lower-case ASCII letter or digit of each byte; 0 for the other bytes.
struct AsciiFolding
{
    constexpr AsciiFolding()
    {
        for (int c = 'a'; c <= 'z'; ++c)
            table[c] = char(c);
        for (int c = 'A'; c <= 'Z'; ++c)
            table[c] = char(c - 'A' + 'a');
        for (int c = '0'; c <= '9'; ++c)
            table[c] = char(c);
    }
    char table[256] = {};
};
constexpr AsciiFolding Folding;

// Folding with a blank in place of 0: the character a byte of text writes into the skeleton.
struct BlankedFolding
{
    constexpr BlankedFolding()
    {
        for (int c = 0; c < 256; ++c)
            table[c] = Folding.table[c] ? Folding.table[c] : ' ';
    }
    char table[256] = {};
};
constexpr BlankedFolding Blanked;

// The lower-case ASCII letter or digit a character folds to; 0 for any other character.
char FoldedAscii(char32_t c)
{
    if (c < 0x80)
        return Folding.table[c];
    if (c > 0xFFFF)
        return 0;
    // A few characters outside ASCII fold to an ASCII letter (the Kelvin sign, the long s).
    const char16_t folded = QChar(char16_t(c)).toCaseFolded().unicode();
    return folded < 0x80 ? Folding.table[folded] : 0;
}

// What a control word means to the skeleton.
enum class WordKind : unsigned char {
    Other,
    Unshown,   // a destination whose text the document reader never shows
    Shown,     // a word that stands for a character the reader shows: it ends a word
};

// The destinations are the document reader's own list (a word missing here only makes the probe let a
// document through that it could have kept out).
WordKind KindOfWord(std::string_view word)
{
    static const RtfWordTable<WordKind> kinds = {
        {"fonttbl", WordKind::Unshown}, {"colortbl", WordKind::Unshown}, {"pict", WordKind::Unshown},
        {"fldinst", WordKind::Unshown}, {"stylesheet", WordKind::Unshown}, {"info", WordKind::Unshown},
        {"filetbl", WordKind::Unshown}, {"revtbl", WordKind::Unshown}, {"rsidtbl", WordKind::Unshown},
        {"listtable", WordKind::Unshown}, {"listoverridetable", WordKind::Unshown}, {"header", WordKind::Unshown},
        {"headerl", WordKind::Unshown}, {"headerr", WordKind::Unshown}, {"headerf", WordKind::Unshown},
        {"footer", WordKind::Unshown}, {"footerl", WordKind::Unshown}, {"footerr", WordKind::Unshown},
        {"footerf", WordKind::Unshown}, {"footnote", WordKind::Unshown}, {"annotation", WordKind::Unshown},
        {"atnid", WordKind::Unshown}, {"atnauthor", WordKind::Unshown}, {"atndate", WordKind::Unshown},
        {"atnref", WordKind::Unshown}, {"xe", WordKind::Unshown}, {"tc", WordKind::Unshown},
        {"txe", WordKind::Unshown}, {"rxe", WordKind::Unshown}, {"objdata", WordKind::Unshown},
        {"nonshppict", WordKind::Unshown}, {"template", WordKind::Unshown}, {"pgdsctbl", WordKind::Unshown},
        {"private", WordKind::Unshown}, {"ftnsep", WordKind::Unshown}, {"ftnsepc", WordKind::Unshown},
        {"ftncn", WordKind::Unshown}, {"aftnsep", WordKind::Unshown}, {"aftnsepc", WordKind::Unshown},
        {"aftncn", WordKind::Unshown}, {"pnseclvl", WordKind::Unshown}, {"themedata", WordKind::Unshown},
        {"colorschememapping", WordKind::Unshown}, {"latentstyles", WordKind::Unshown},
        {"datastore", WordKind::Unshown}, {"generator", WordKind::Unshown}, {"xmlnstbl", WordKind::Unshown},
        {"mmathPr", WordKind::Unshown}, {"pn", WordKind::Unshown}, {"shpinst", WordKind::Unshown},
        {"do", WordKind::Unshown}, {"fldtype", WordKind::Unshown}, {"datafield", WordKind::Unshown},
        {"userprops", WordKind::Unshown}, {"docvar", WordKind::Unshown}, {"nesttableprops", WordKind::Unshown},
        {"pntxta", WordKind::Unshown}, {"pntxtb", WordKind::Unshown}, {"comment", WordKind::Unshown},
        {"author", WordKind::Unshown}, {"operator", WordKind::Unshown}, {"title", WordKind::Unshown},
        {"subject", WordKind::Unshown}, {"keywords", WordKind::Unshown}, {"doccomm", WordKind::Unshown},
        {"company", WordKind::Unshown}, {"manager", WordKind::Unshown}, {"category", WordKind::Unshown},
        {"hlinkbase", WordKind::Unshown}, {"bkmkstart", WordKind::Unshown}, {"bkmkend", WordKind::Unshown},
        {"tab", WordKind::Shown}, {"emdash", WordKind::Shown}, {"endash", WordKind::Shown},
        {"emspace", WordKind::Shown}, {"enspace", WordKind::Shown}, {"qmspace", WordKind::Shown},
        {"bullet", WordKind::Shown}, {"lquote", WordKind::Shown}, {"rquote", WordKind::Shown},
        {"ldblquote", WordKind::Shown}, {"rdblquote", WordKind::Shown}, {"zwj", WordKind::Shown},
        {"zwnj", WordKind::Shown}, {"ltrmark", WordKind::Shown}, {"rtlmark", WordKind::Shown},
        {"nestcell", WordKind::Shown}, {"zwbo", WordKind::Shown}, {"line", WordKind::Shown},
        {"par", WordKind::Shown}, {"sect", WordKind::Shown}, {"nestrow", WordKind::Shown},
        {"page", WordKind::Shown}, {"cell", WordKind::Shown}, {"row", WordKind::Shown},
    };
    return kinds.of(word);
}

// The sink of the RTF tokenizer that writes the skeleton: shown letters and digits folded to lower-case
// ASCII, any other shown character as a blank (one for a run of them).
class SkeletonSink
{
public:
    using Tokenizer = RtfTokenizer<char>;

    QByteArray read(QByteArrayView rtf)
    {
        // Each byte read writes at most one character.
        m_out.resize(rtf.size() + 1);
        m_data = m_out.data();
        Tokenizer tokenizer(rtf.data(), rtf.size());
        m_tokenizer = &tokenizer;
        tokenizer.run(*this);
        m_tokenizer = nullptr;
        if (m_unsure)
            return QByteArray();
        m_out.truncate(m_size);
        return m_out;
    }

    void groupOpen(qsizetype)
    {
        m_star = false;
        if (m_hidden.size() < 4096) {
            m_hidden.push_back(m_hidden.back());
            m_openSizes.push_back(m_size);
        } else {
            ++m_untracked;
        }
    }

    void groupClose(qsizetype)
    {
        m_star = false;
        if (m_untracked > 0)
            --m_untracked;
        else if (m_hidden.size() > 1) {
            m_hidden.pop_back();
            m_openSizes.pop_back();
        }
    }

    void controlWord(const RtfWord &word)
    {
        if (word.name == "shppict") {
            // The reader reads what this group holds, starred or not: the picture in it is passed over
            // by its own word, any text beside it is shown.
            m_star = false;
            return;
        }
        if (m_star) {
            skipGroup();
            return;
        }
        const WordKind kind = KindOfWord(word.name);
        if (kind == WordKind::Unshown) {
            skipGroup();
            return;
        }
        if (word.name == "v") {
            m_hidden.back() = !word.hasParameter || word.parameter != 0;
            return;
        }
        if (word.name == "plain") {
            m_hidden.back() = false;
            return;
        }
        if (m_hidden.back())
            return;
        if ((word.name == "listtext" || word.name == "pntext") && m_size > 0 && m_data[m_size - 1] != ' ') {
            // The reader shows a list's number only where the document has no list table to draw it from,
            // and this one would join the words on either side: it cannot tell which it reads.
            m_unsure = true;
            return;
        }
        if (word.name == "u" && word.hasParameter) {
            const int unit = word.parameter < 0 ? word.parameter + 65536 : word.parameter;
            character(char32_t(std::clamp(unit, 0, 0xFFFF)));
            return;
        }
        if (kind == WordKind::Shown)
            blank();
    }

    void controlSymbol(char16_t symbol)
    {
        if (symbol == u'*') {
            // After text in its group the reader may drop that text with the group: what it shows is
            // no longer what the probe follows.
            if (m_size != m_openSizes.back())
                m_unsure = true;
            m_star = true;
            return;
        }
        if (m_star) {
            skipGroup();
            return;
        }
        if (m_hidden.back())
            return;
        // The characters a symbol stands for; the optional hyphen and the rest are left out, which
        // can only let a document through.
        if (symbol == u'~' || symbol == u'_' || symbol == u'{' || symbol == u'}' || symbol == u'\\'
            || symbol == u'\r' || symbol == u'\n')
            blank();
    }

    void hexByte(unsigned char byte)
    {
        if (m_star) {
            skipGroup();
            return;
        }
        if (!m_hidden.back())
            put(Folding.table[byte]);
    }

    void brokenEscape() {}

    void text(const char *begin, qsizetype length)
    {
        if (m_star) {
            skipGroup();
            return;
        }
        if (m_hidden.back())
            return;
        // put() for each byte without a branch: every byte writes its letter or a blank, and the write
        // is kept unless it is a blank after a blank (or at the start). The write position is a local:
        // a member would go through memory at each byte, as a char store may alias it.
        char *out = m_data + m_size;
        char previous = m_size > 0 ? out[-1] : ' ';
        for (qsizetype i = 0; i < length; ++i) {
            const char written = Blanked.table[static_cast<unsigned char>(begin[i])];
            *out = written;
            out += (written != ' ') | (previous != ' ');
            previous = written;
        }
        m_size = out - m_data;
    }

    void controlCharacter(char c)
    {
        // Line breaks of the RTF source show nothing; a TAB shows as itself.
        if (c == '\t' && !m_hidden.back())
            blank();
    }

    void binary(qsizetype, qsizetype, bool) {}
    void brokenEnd() {}

private:
    void skipGroup()
    {
        m_star = false;
        m_tokenizer->skipGroup();
    }

    void character(char32_t c) { put(FoldedAscii(c)); }

    // Writes a folded letter or digit, or for 0 a blank (one for a run of other characters).
    void put(char folded)
    {
        if (folded)
            m_data[m_size++] = folded;
        else if (m_size > 0 && m_data[m_size - 1] != ' ')
            m_data[m_size++] = ' ';
    }

    void blank() { put(0); }

    Tokenizer *m_tokenizer = nullptr;
    QByteArray m_out;
    char *m_data = nullptr;
    qsizetype m_size = 0;
    std::vector<bool> m_hidden{false};
    std::vector<qsizetype> m_openSizes{0};   // the skeleton's size where each tracked group opened
    int m_untracked = 0;
    bool m_star = false;
    bool m_unsure = false;   // what the reader shows depends on more than the probe follows
};

} // namespace

StoredTextProbe::StoredTextProbe(const QString &what)
{
    QByteArray run;
    const auto endRun = [&] {
        if (!run.isEmpty() && !m_runs.contains(run))
            m_runs.append(run);
        run.clear();
    };
    for (const char32_t c : what.toUcs4()) {
        if (const char folded = FoldedAscii(c))
            run.append(folded);
        else
            endRun();
    }
    endRun();
    std::stable_sort(m_runs.begin(), m_runs.end(),
                     [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
}

bool StoredTextProbe::holdsRuns(const QByteArray &skeleton) const
{
    // memmem rather than QByteArray::contains: the C library's search is several times quicker over the
    // long skeletons of a scan.
    for (const QByteArray &run : m_runs) {
        if (!memmem(skeleton.constData(), size_t(skeleton.size()), run.constData(), size_t(run.size())))
            return false;
    }
    return true;
}

bool StoredTextProbe::mayHold(QByteArrayView stored) const
{
    if (judgesNothing())
        return true;
    if (stored.isEmpty())
        return false;
    if (!LooksLikeRtf(QByteArray::fromRawData(stored.data(), stored.size())))
        return true;   // HTML or plain text: read it
    return mayHoldSkeleton(RtfSkeleton(stored));
}

bool StoredTextProbe::mayHoldText(QStringView text) const
{
    if (judgesNothing())
        return true;
    QByteArray skeleton;
    skeleton.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (const char folded = FoldedAscii(c))
            skeleton.append(folded);
        else if (!skeleton.isEmpty() && skeleton.back() != ' ')
            skeleton.append(' ');
    }
    return holdsRuns(skeleton);
}

QByteArray StoredTextProbe::RtfSkeleton(QByteArrayView rtf)
{
    SkeletonSink sink;
    return sink.read(rtf);
}
