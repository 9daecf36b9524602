#include "exchange/import/delimited_reader.h"

#include "platform/rtl/codepage.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

struct DelimitedReaderText
{
    Q_DECLARE_TR_FUNCTIONS(DelimitedReader)
};

bool isLineEnd(QChar c)
{
    return c == u'\n' || c == u'\r';
}

// The line breaks of a piece of text: CR LF, LF and a lone CR count one each.
int lineBreaks(QStringView piece)
{
    int count = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece[i] == u'\n')
            ++count;
        else if (piece[i] == u'\r' && (i + 1 == piece.size() || piece[i + 1] != u'\n'))
            ++count;
    }
    return count;
}

// Where the last character of a block of UTF-8 begins when it may go on in the next block: at its last
// lead byte when only continuation bytes follow it; else the block's end.
qsizetype utf8Cut(const QByteArray &bytes)
{
    qsizetype at = bytes.size() - 1;
    while (at >= 0 && bytes.size() - at < 4 && (uchar(bytes[at]) & 0xC0) == 0x80)
        --at;
    return at >= 0 && uchar(bytes[at]) >= 0xC0 ? at : bytes.size();
}

// Counts the separators of the text's first line that holds anything; true when the line ends in the text
// (outside quotes), false when the text ends first.
bool countFirstLine(QStringView text, std::array<int, 3> &counts, const std::array<char16_t, 3> &candidates)
{
    bool inQuotes = false;
    bool seen = false;
    for (const QChar c : text) {
        if (!inQuotes && isLineEnd(c)) {
            if (seen)
                return true;
            continue;
        }
        seen = true;
        if (c == u'"') {
            inQuotes = !inQuotes;
            continue;
        }
        if (inQuotes)
            continue;
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (c == QChar(candidates[i]))
                ++counts[i];
        }
    }
    return false;
}

constexpr std::array<char16_t, 3> SeparatorCandidates = {u',', u';', u'\t'};

// The separator is guessed from at most this much of the text: a first line longer than that (a header of
// thousands of variables is far shorter) is judged by its start, and the file is not read further to find
// its end.
constexpr qsizetype SeparatorGuessCharacters = 1024 * 1024;

QStringView guessPrefix(QStringView text)
{
    return text.first(std::min(text.size(), SeparatorGuessCharacters));
}

} // namespace

QString DecodeImportText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16.decode(QByteArrayView(bytes).sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16BE);
        return utf16.decode(QByteArrayView(bytes).sliced(2));
    }
    return DecodeTextFile(bytes);
}

QChar GuessSeparator(QStringView text)
{
    std::array<int, 3> counts{};
    (void)countFirstLine(guessPrefix(text), counts, SeparatorCandidates);   // the counts so far are what is known
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return *most == 0 ? QChar(u',') : QChar(SeparatorCandidates[size_t(most - counts.cbegin())]);
}

// ---- ImportTextFile ----

ImportTextFile::ImportTextFile(qint64 blockBytes) : m_blockBytes(std::max<qint64>(blockBytes, 1)) {}
ImportTextFile::~ImportTextFile() = default;

bool ImportTextFile::open(const QString &file)
{
    m_file = std::make_unique<QFile>(file);
    if (!m_file->open(QIODevice::ReadOnly))
        return false;
    m_size = m_file->size();
    const QByteArray mark = m_file->peek(3);
    if (mark.startsWith("\xFF\xFE")) {
        m_encoding = Encoding::Utf16LE;
        m_start = 2;
    } else if (mark.startsWith("\xFE\xFF")) {
        m_encoding = Encoding::Utf16BE;
        m_start = 2;
    } else if (mark.startsWith("\xEF\xBB\xBF")) {
        m_encoding = Encoding::Utf8Marked;
        m_start = 3;
    } else {
        m_encoding = Encoding::Utf8;
        m_start = 0;
    }
    rewind();
    const bool scanned = scan();
    rewind();
    return scanned;
}

QString ImportTextFile::errorString() const
{
    return m_file ? m_file->errorString() : QString();
}

// Reads the file through: a file without a mark that is not UTF-8 throughout is Windows-1252; a NUL
// character anywhere is noted.
bool ImportTextFile::scan()
{
    const bool utf16 = m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE;
    while (readBytes()) {
        const QByteArray &bytes = m_bytes;
        if (utf16) {
            // The blocks hold whole 16-bit units: each starts at an even distance from the mark.
            for (qsizetype i = 0; i + 1 < bytes.size() && !m_holdsNul; i += 2)
                m_holdsNul = bytes[i] == 0 && bytes[i + 1] == 0;
        } else {
            m_holdsNul = m_holdsNul || bytes.contains('\0');
            if (m_encoding == Encoding::Utf8) {
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                m_scratch.resize(utf8.requiredSpace(bytes.size()));
                (void)utf8.appendToBuffer(m_scratch.data(), bytes);   // only whether it decodes counts
                if (utf8.hasError())
                    m_encoding = Encoding::Windows1252;
            }
        }
        if (m_holdsNul && m_encoding != Encoding::Utf8)
            break;
    }
    m_scratch = QString();
    return !m_failed;
}

// Reads the next block of bytes into m_bytes, cut after its last whole character (the rest is carried to the
// next block); false at the end of the file.
bool ImportTextFile::readBytes()
{
    if (m_failed)
        return false;
    m_bytes.resize(0);
    m_bytes.append(m_carry);
    m_carry.clear();
    while (true) {
        const qsizetype had = m_bytes.size();
        m_bytes.resize(had + m_blockBytes);
        const qint64 got = m_file->read(m_bytes.data() + had, m_blockBytes);
        if (got < 0) {
            m_failed = true;
            return false;
        }
        m_bytes.resize(had + got);
        m_read += got;
        if (got == 0 || m_file->atEnd())
            return !m_bytes.isEmpty();
        qsizetype cut = m_bytes.size();
        if (m_encoding == Encoding::Utf8 || m_encoding == Encoding::Utf8Marked)
            cut = utf8Cut(m_bytes);
        else if ((m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE) && m_bytes.size() % 2)
            cut = m_bytes.size() - 1;
        m_carry = m_bytes.sliced(cut);
        m_bytes.truncate(cut);
        if (!m_bytes.isEmpty())
            return true;
        std::swap(m_bytes, m_carry);
    }
}

bool ImportTextFile::readBlock(QString &text)
{
    if (!readBytes())
        return false;
    if (m_encoding == Encoding::Windows1252) {
        text += DecodeWindows1252(m_bytes);
        return true;
    }
    // Decoded in place at the end of the text. A block of UTF-8 holds whole characters but at the end of the
    // file, where a character cut short is replaced as in the whole text; a mark at the start of a later
    // block is a character of the text.
    const bool utf8 = m_encoding == Encoding::Utf8 || m_encoding == Encoding::Utf8Marked;
    QStringDecoder utf8Block(QStringDecoder::Utf8, m_firstBlock ? QStringDecoder::Flag::Stateless
                                                                : QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QStringDecoder &decoder = utf8 ? utf8Block : m_decoder;
    m_firstBlock = false;
    const qsizetype at = text.size();
    text.resize(at + decoder.requiredSpace(m_bytes.size()));
    const QChar *end = decoder.appendToBuffer(text.data() + at, m_bytes);
    text.truncate(end - text.constData());
    return true;
}

void ImportTextFile::rewind()
{
    // One decoder for the whole of a UTF-16 text, as DecodeImportText decodes it: a mark at the start of a
    // later block is a character of the text.
    if (m_encoding == Encoding::Utf16LE)
        m_decoder = QStringDecoder(QStringDecoder::Utf16LE);
    else if (m_encoding == Encoding::Utf16BE)
        m_decoder = QStringDecoder(QStringDecoder::Utf16BE);
    m_firstBlock = true;
    m_carry.clear();
    m_read = m_start;
    m_failed = !m_file->seek(m_start);
}

DelimitedReader::DelimitedReader(QStringView text, QChar separator, bool quoting, const DelimitedLimits &limits)
    : m_text(text), m_separator(separator), m_quoting(quoting), m_limits(limits)
{
}

DelimitedReader::DelimitedReader(ImportTextFile &file, QChar separator, bool quoting, const DelimitedLimits &limits)
    : m_file(&file), m_ended(false), m_separator(separator), m_quoting(quoting), m_limits(limits)
{
    if (!separator.isNull())
        return;
    std::array<int, 3> counts{};
    while (!countFirstLine(guessPrefix(m_buffer), counts, SeparatorCandidates)
           && m_buffer.size() < SeparatorGuessCharacters && readMore())
        counts = {};
    m_separator = GuessSeparator(m_buffer);
}

double DelimitedReader::share() const
{
    if (!m_file)
        return m_text.isEmpty() ? 1.0 : double(m_position) / double(m_text.size());
    if (m_file->size() <= 0)
        return 1.0;
    // The characters left in the buffer stand for about as many bytes.
    const double left = double(m_text.size() - m_position);
    return std::clamp((double(m_file->bytesRead()) - left) / double(m_file->size()), 0.0, 1.0);
}

bool DelimitedReader::readMore()
{
    if (m_ended)
        return false;
    m_buffer.remove(0, m_position);
    m_consumed += m_position;
    m_position = 0;
    const qsizetype wanted = m_buffer.size();
    const qsizetype had = m_buffer.size();
    while (m_buffer.size() - had <= wanted) {
        if (!m_file->readBlock(m_buffer)) {
            m_ended = true;
            break;
        }
    }
    m_text = m_buffer;
    if (m_file->failed() && m_error.isEmpty())
        m_error = m_file->errorString();   // the import names the file
    return m_buffer.size() > had;
}

DelimitedReader::Read DelimitedReader::tooLarge(const QString &message, QStringList &cells)
{
    m_error = message;
    m_position = m_text.size();
    m_ended = true;
    cells.clear();
    return Read::Failed;
}

void DelimitedReader::rewind()
{
    if (m_file) {
        m_file->rewind();
        m_buffer.clear();
        m_text = m_buffer;
        m_consumed = 0;
        m_ended = false;
    }
    m_position = 0;
    m_line = 1;
    m_recordLine = 0;
    m_recordLead = QChar();
    m_error.clear();
}

bool DelimitedReader::next(QStringList &cells)
{
    while (true) {
        if (!m_error.isEmpty()) {
            cells.clear();
            return false;
        }
        if (m_position >= m_text.size()) {
            if (!readMore()) {
                cells.clear();
                return false;
            }
            continue;
        }
        const int line = m_line;
        switch (readRecord(cells)) {
        case Read::Record: return true;
        case Read::Failed: return false;
        case Read::NeedMore:
            // The record goes on past the text read: read again from its start with more text.
            m_line = line;
            (void)readMore();   // at the end the record is read from what there is
            break;
        }
    }
}

DelimitedReader::Read DelimitedReader::readRecord(QStringList &cells)
{
    const qsizetype size = m_text.size();
    m_recordLine = m_line;
    m_recordLead = QChar();
    for (qsizetype at = m_position; at < size && !isLineEnd(m_text[at]); ++at) {
        if (m_text[at] != u' ') {
            m_recordLead = m_text[at];
            break;
        }
    }

    // The cells' strings are used again from record to record: most cells then need no new memory.
    qsizetype used = 0;
    const auto put = [&cells, &used](QStringView value) {
        if (used < cells.size())
            cells[used].setUnicode(value.data(), value.size());
        else
            cells.append(value.toString());
        ++used;
    };
    qsizetype p = m_position;
    const auto cellTooLong = [this, &cells] {
        return tooLarge(DelimitedReaderText::tr("Line %1 holds a cell of more than %n characters, more than the program reads from one cell.",
                                                nullptr, int(m_limits.cellCharacters))
                            .arg(m_recordLine),
                        cells);
    };
    while (true) {
        if (used >= m_limits.rowCells) {
            return tooLarge(DelimitedReaderText::tr("Line %1 holds more than %n cells, more than the program reads from one line.", nullptr,
                                                    int(m_limits.rowCells))
                                .arg(m_recordLine),
                            cells);
        }
        qsizetype start = p;
        while (m_quoting && start < size && m_text[start] == u' ')
            ++start;
        if (start == size && !m_ended)
            return Read::NeedMore;
        if (m_quoting && start < size && m_text[start] == u'"') {
            // A quoted cell: up to the closing quote, doubled quotes standing for one.
            const int openedOn = m_line;
            QString cell;
            qsizetype q = start + 1;
            while (true) {
                const qsizetype quote = m_text.indexOf(u'"', q);
                if (quote < 0 || (quote + 1 == size && !m_ended)) {
                    if (!m_ended)
                        return Read::NeedMore;
                    m_error = DelimitedReaderText::tr("The file ends inside a quoted cell that begins on line %1.").arg(openedOn);
                    m_position = size;
                    cells.clear();
                    return Read::Failed;
                }
                const QStringView piece = m_text.mid(q, quote - q);
                if (cell.size() + piece.size() > m_limits.cellCharacters)
                    return cellTooLong();
                m_line += lineBreaks(piece);
                cell += piece;
                if (quote + 1 < size && m_text[quote + 1] == u'"') {
                    cell += u'"';
                    q = quote + 2;
                    continue;
                }
                q = quote + 1;
                break;
            }
            qsizetype end = q;
            while (end < size && m_text[end] != m_separator && !isLineEnd(m_text[end]))
                ++end;
            if (cell.size() + (end - q) > m_limits.cellCharacters)
                return cellTooLong();
            if (end == size && !m_ended)
                return Read::NeedMore;
            cell += m_text.mid(q, end - q);
            put(cell);
            p = end;
        } else {
            qsizetype end = p;
            while (end < size && m_text[end] != m_separator && !isLineEnd(m_text[end]))
                ++end;
            if (end - p > m_limits.cellCharacters)
                return cellTooLong();
            if (end == size && !m_ended)
                return Read::NeedMore;
            put(m_text.mid(p, end - p));
            p = end;
        }
        if (p >= size) {
            m_position = size;
            cells.resize(used);
            return Read::Record;
        }
        const QChar c = m_text[p];
        if (c == m_separator) {
            ++p;
            continue;
        }
        // A line end: CR LF, LF or a lone CR.
        ++p;
        if (c == u'\r' && p == size && !m_ended)
            return Read::NeedMore;
        if (c == u'\r' && p < size && m_text[p] == u'\n')
            ++p;
        ++m_line;
        m_position = p;
        cells.resize(used);
        return Read::Record;
    }
}
