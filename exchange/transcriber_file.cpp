/*
 * Turns an XML transcript into HTML paragraphs, all within the constructor. The file is held as
 * bytes, refused when it is too large or when InternalEntityRefusal() objects, and then parsed
 * twice: the first pass fills Speakers and Topics, the second turns episodes, sections and turns
 * into escaped entries of m_lines, with names found through NameOf(). That lookup needs the first
 * pass to have finished. A failure leaves its reason in Error and no paragraphs, so AsHtml(),
 * which just wraps what m_lines holds, then gives an empty body.
 */
#include "exchange/transcriber_file.h"

#include "exchange/import/xml_guard.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// A transcript larger than this is no transcript.
constexpr qint64 kLargestTranscript = 256LL * 1024 * 1024;
// The most of the second speaker's identifier an overlapping turn uses.
constexpr int kLongestSpeakerId = 200;

struct TranscriberFileText
{
    Q_DECLARE_TR_FUNCTIONS(TranscriberFile)
};

// Splits each entry at its first equals sign, so a name may itself contain one: "spk1=A=B" gives
// "A=B" for "spk1". The first match wins when an identifier occurs twice, and no match gives an
// empty string.
QString lookUp(const QStringList &list, const QString &identifier)
{
    for (const QString &entry : list) {
        const qsizetype equals = entry.indexOf(u'=');
        if (equals >= 0 && QStringView(entry).left(equals) == identifier)
            return entry.mid(equals + 1);
    }
    return QString();
}

// Three line breaks in a row become two: at most one empty line between paragraphs.
void appendLine(QStringList &lines, const QString &line)
{
    if (line.isEmpty() && lines.size() >= 2 && lines.last().isEmpty() && lines.at(lines.size() - 2).isEmpty())
        return;
    if (line.isEmpty() && lines.size() == 1 && lines.last().isEmpty())
        return;
    lines.append(line);
}

} // namespace

// The first two letters alone choose the list, so an identifier with another prefix has an empty
// name even if the first pass stored it.
QString TTranscriberFile::NameOf(const QString &identifier) const
{
    if (identifier.startsWith(u"sp"_s))
        return lookUp(Speakers, identifier);
    if (identifier.startsWith(u"to"_s))
        return lookUp(Topics, identifier);
    return QString();
}

TTranscriberFile::TTranscriberFile(const QString &fileName)
{
    QFile file(fileName);
    // Checked before opening, so that an oversized file is not loaded into memory. A missing file
    // has size 0, passes here and is reported by open().
    if (file.size() > kLargestTranscript) {
        Error = TranscriberFileText::tr("The transcript is too large.");
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        Error = TranscriberFileText::tr("The transcript cannot be read: %1").arg(file.errorString());
        return;
    }
    // Kept undecoded: each of the two readers below works out the encoding from the XML
    // declaration itself.
    const QByteArray data = file.readAll();
    // Transcripts never declare an entity: one that does could expand far past its size. Attribute defaults
    // of a document type are counted against the file's size.
    if (const QString refusal = InternalEntityRefusal(data); !refusal.isEmpty()) {
        Error = TranscriberFileText::tr("The transcript is damaged: %1").arg(refusal);
        return;
    }

    // First pass: speakers and topics, which may follow their use.
    {
        QXmlStreamReader xml(data);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"Speaker"_s)
                Speakers.append(xml.attributes().value(u"id"_s).toString() + u'='
                                + xml.attributes().value(u"name"_s).toString());
            else if (xml.name() == u"Topic"_s)
                Topics.append(xml.attributes().value(u"id"_s).toString() + u'='
                              + xml.attributes().value(u"desc"_s).toString());
        }
        if (xml.hasError()) {
            Error = TranscriberFileText::tr("The transcript is damaged: %1").arg(xml.errorString());
            return;
        }
    }

    // Second pass: the episodes.
    QXmlStreamReader xml(data);
    bool inTurn = false;
    QStringList turnSpeakers;       // one identifier, or two for an overlap
    QList<QStringList> turnLines;   // lines per speaker of the turn
    int who = 0;                    // the speaker of an overlap now talking (0 based)
    // Text can arrive in several Characters tokens, so a line is gathered here until endLine()
    // closes it.
    QString current;                // the line being read
    auto endLine = [&] {
        const QString line = current.simplified();
        current.clear();
        // Blank lines are dropped, so the white space between tags makes no paragraphs. The test
        // on who also covers turnLines still being empty.
        if (!line.isEmpty() && who < turnLines.size())
            turnLines[who].append(line);
    };
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (name == u"Episode"_s) {
                ++m_episodes;
                const QString program = attributes.value(u"program"_s).toString();
                if (!program.isEmpty()) {
                    appendLine(m_lines, program.toHtmlEscaped());
                    appendLine(m_lines, QString());
                }
            } else if (name == u"Section"_s) {
                const QString topic = attributes.value(u"topic"_s).toString();
                if (!topic.isEmpty()) {
                    // A topic that NameOf() does not know still gets its heading, as "[]".
                    appendLine(m_lines, u"<H2><FONT COLOR=\"#000099\">["_s + NameOf(topic).toHtmlEscaped()
                                            + u"]</FONT></H2>"_s);
                    appendLine(m_lines, QString());
                }
            } else if (name == u"Turn"_s) {
                inTurn = true;
                const QString speaker = attributes.value(u"speaker"_s).toString().trimmed();
                turnSpeakers = speaker.split(u' ', Qt::SkipEmptyParts);
                // An overlap keeps two speakers: "spk1 spk2 spk3" becomes spk1 and spk2.
                if (turnSpeakers.size() > 1)
                    turnSpeakers = {turnSpeakers.at(0), turnSpeakers.at(1).left(kLongestSpeakerId)};
                // A turn without a speaker gets one empty identifier, so that turnLines has an
                // entry 0 for its text and for the end of the turn.
                if (turnSpeakers.isEmpty())
                    turnSpeakers.append(QString());
                turnLines = QList<QStringList>(turnSpeakers.size());
                who = 0;
                current.clear();
            } else if (inTurn && name == u"Sync"_s) {
                endLine();
            } else if (inTurn && name == u"Who"_s) {
                // The text read so far belongs to the previous speaker, so it must be stored
                // before who changes.
                endLine();
                // nb counts from 1: with two speakers, nb="2" gives who = 1. A missing or
                // unreadable nb converts to 0 and, like one beyond the speakers, falls back to the
                // first.
                const int nb = attributes.value(u"nb"_s).toInt();
                who = (nb >= 1 && nb <= turnLines.size()) ? nb - 1 : 0;
            } else if (inTurn && name == u"Event"_s) {
                endLine();
                // The event stands as a line of its own, hence endLine() on both sides; otherwise
                // it would run into the words around it.
                current = u'{' + attributes.value(u"desc"_s).toString() + u'}';
                endLine();
            } else if (inTurn) {
                endLine();
                // Skips to the end tag of any other element, so its text does not get into the
                // speech.
                xml.skipCurrentElement();
            }
        } else if (token == QXmlStreamReader::Characters && inTurn) {
            const QStringView text = xml.text();
            // A line break of the file ends a line of the turn.
            qsizetype start = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text.at(i) == u'\n') {
                    current.append(text.mid(start, i - start));
                    endLine();
                    start = i + 1;
                }
            }
            // What follows the last line break stays open, since the next token may continue it.
            // For "a\nb", "a" is stored and "b" waits.
            current.append(text.mid(start));
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"Turn"_s && inTurn) {
            endLine();
            inTurn = false;
            if (turnSpeakers.size() > 1) {
                for (int n = 0; n < turnSpeakers.size(); ++n) {
                    // Capitals come before escaping; the other way round "&amp;" would turn into
                    // "&AMP;". Each speaker's lines are joined into one paragraph.
                    appendLine(m_lines, NameOf(turnSpeakers.at(n)).toUpper().toHtmlEscaped() + u" - "_s
                                            + turnLines.at(n).join(u' ').toHtmlEscaped());
                    appendLine(m_lines, QString());
                }
            } else {
                // With a single speaker the first line shares the paragraph of the name and the
                // others get their own. value(0) is empty for a turn without text, which then
                // shows the name alone.
                const QStringList &lines = turnLines.at(0);
                appendLine(m_lines, u"<B>"_s + NameOf(turnSpeakers.at(0)).toUpper().toHtmlEscaped() + u" - </B>"_s
                                        + lines.value(0).toHtmlEscaped());
                for (qsizetype n = 1; n < lines.size(); ++n)
                    appendLine(m_lines, lines.at(n).toHtmlEscaped());
                appendLine(m_lines, QString());
            }
        }
    }
    // atEnd() is also true after an error, so the loop may have stopped halfway; the partial
    // paragraphs are dropped, while m_episodes keeps its count.
    if (xml.hasError()) {
        Error = TranscriberFileText::tr("The transcript is damaged: %1").arg(xml.errorString());
        m_lines.clear();
    }
}

// The entries already hold markup and escaped text, so escaping them here would show the tags as
// text.
QString TTranscriberFile::AsHtml() const
{
    QString html = u"<html><body>"_s;
    for (const QString &line : m_lines)
        html += u"<P>"_s + line + u"</P>"_s;
    html += u"</body></html>"_s;
    return html;
}
