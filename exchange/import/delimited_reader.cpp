#include "exchange/import/delimited_reader.h"

#include "platform/rtl/codepage.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>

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
    static constexpr std::array<char16_t, 3> candidates = {u',', u';', u'\t'};
    std::array<int, 3> counts{};
    bool inQuotes = false;
    bool seen = false;
    for (const QChar c : text) {
        if (!inQuotes && isLineEnd(c)) {
            if (seen)
                break;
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
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return *most == 0 ? QChar(u',') : QChar(candidates[size_t(most - counts.cbegin())]);
}

DelimitedReader::DelimitedReader(QStringView text, QChar separator, bool quoting, const DelimitedLimits &limits)
    : m_text(text), m_separator(separator), m_quoting(quoting), m_limits(limits)
{
}

bool DelimitedReader::tooLarge(const QString &message, QStringList &cells)
{
    m_error = message;
    m_position = m_text.size();
    cells.clear();
    return false;
}

void DelimitedReader::rewind()
{
    m_position = 0;
    m_line = 1;
    m_recordLine = 0;
    m_recordLead = QChar();
    m_error.clear();
}

bool DelimitedReader::next(QStringList &cells)
{
    cells.clear();
    const qsizetype size = m_text.size();
    if (m_position >= size || !m_error.isEmpty())
        return false;
    m_recordLine = m_line;
    m_recordLead = QChar();
    for (qsizetype at = m_position; at < size && !isLineEnd(m_text[at]); ++at) {
        if (m_text[at] != u' ') {
            m_recordLead = m_text[at];
            break;
        }
    }

    qsizetype p = m_position;
    const auto cellTooLong = [this, &cells] {
        return tooLarge(DelimitedReaderText::tr("Line %1 holds a cell of more than %n characters, more than the program reads from one cell.",
                                                nullptr, int(m_limits.cellCharacters))
                            .arg(m_recordLine),
                        cells);
    };
    while (true) {
        if (cells.size() >= m_limits.rowCells)
            return tooLarge(DelimitedReaderText::tr("Line %1 holds more than %n cells, more than the program reads from one line.", nullptr,
                                                    int(m_limits.rowCells))
                                .arg(m_recordLine),
                            cells);
        qsizetype start = p;
        while (m_quoting && start < size && m_text[start] == u' ')
            ++start;
        if (m_quoting && start < size && m_text[start] == u'"') {
            // A quoted cell: up to the closing quote, doubled quotes standing for one.
            const int openedOn = m_line;
            QString cell;
            qsizetype q = start + 1;
            while (true) {
                const qsizetype quote = m_text.indexOf(u'"', q);
                if (quote < 0) {
                    m_error = DelimitedReaderText::tr("The file ends inside a quoted cell that begins on line %1.").arg(openedOn);
                    m_position = size;
                    cells.clear();
                    return false;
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
            cell += m_text.mid(q, end - q);
            cells.append(cell);
            p = end;
        } else {
            qsizetype end = p;
            while (end < size && m_text[end] != m_separator && !isLineEnd(m_text[end]))
                ++end;
            if (end - p > m_limits.cellCharacters)
                return cellTooLong();
            cells.append(m_text.mid(p, end - p).toString());
            p = end;
        }
        if (p >= size) {
            m_position = size;
            return true;
        }
        const QChar c = m_text[p];
        if (c == m_separator) {
            ++p;
            continue;
        }
        // A line end: CR LF, LF or a lone CR.
        ++p;
        if (c == u'\r' && p < size && m_text[p] == u'\n')
            ++p;
        ++m_line;
        m_position = p;
        return true;
    }
}
