/*
 * Turns a list of hits and a set of display options into a formatted QTextDocument, and loads and
 * stores those options in an ini section. BuildCodedSegmentReport walks the hits in order and
 * sends them through a ReportWriter, which appends at the end of the document. ReferenceLines
 * decides which fields a hit shows; the written reference block and the text that ReportReference
 * compares for grouping both come from it, so they cannot disagree. The writer carries state
 * between calls: ClearText has to run first, because it sets the base format and marks the next
 * paragraph as the first one, and AppendText continues whatever paragraph was added last.
 */
#include "analysis/coded_segment_report.h"

#include "platform/richtext/page_setup.h"
#include "platform/rtl/rtl.h"
#include "store/ini_file.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString Section = u"REPORT"_s;

// The report's own character properties: what the operations start from.
QTextCharFormat BaseFormat()
{
    QTextCharFormat format;
    format.setFontFamilies({u"Arial"_s});
    format.setFontPointSize(9);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setForeground(QColor(Qt::black));
    return format;
}

// Gives a fresh cursor on each call, so callers that have just added a paragraph write into that
// paragraph.
QTextCursor EndOf(QTextDocument *document)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    return cursor;
}

QString WithoutBold(QString text)
{
    text.remove(u"<B>"_s, Qt::CaseInsensitive);
    text.remove(u"</B>"_s, Qt::CaseInsensitive);
    return text;
}

// Twips to the document's points.
double Points(int twips)
{
    // A point is 20 twips: an indent of 500 gives 25 points, 300 gives 15.
    return twips / 20.0;
}

} // namespace

// The one instance is created on the first call with the struct's defaults and handed out by
// reference, so a change made by one caller is seen by the others.
ReportOptions &CurrentReportOptions()
{
    static ReportOptions options;
    return options;
}

void ReadReportOptions(const IniFile &ini, ReportOptions &options)
{
    options.caseLabel = ini.readBool(Section, u"Case Label"_s, true);
    options.codeName = ini.readBool(Section, u"Code name"_s, options.codeName);
    options.manyCodes = ini.readBool(Section, u"Many Codes"_s, options.manyCodes);
    options.coder = ini.readBool(Section, u"Coder"_s, options.coder);
    options.codingDate = ini.readBool(Section, u"Coding date"_s, options.codingDate);
    options.documentVariable = ini.readBool(Section, u"Document variable"_s, options.documentVariable);
    options.manyDocuments = ini.readBool(Section, u"Many documents"_s, options.manyDocuments);
    options.variables = ini.readBool(Section, u"Variables"_s, options.variables);
    options.comments = ini.readBool(Section, u"Comments"_s, options.comments);
    options.conditions = ini.readBool(Section, u"Conditions"_s, options.conditions);
    options.groupSegments = ini.readBool(Section, u"Group segments"_s, options.groupSegments);
    const int layout = ini.readInteger(Section, u"Layout"_s, options.layout);
    // A stored layout other than 1 becomes 0, so the field holds only the two values the report
    // builder distinguishes.
    options.layout = layout == 1 ? 1 : 0;
}

bool WriteReportOptions(IniFile &ini, const ReportOptions &options)
{
    bool ok = ini.writeBool(Section, u"Case Label"_s, options.caseLabel);
    // The write stands to the left of && so that it still runs after an earlier failure; with ok
    // first, one failed key would skip the remaining ones.
    ok = ini.writeBool(Section, u"Code name"_s, options.codeName) && ok;
    ok = ini.writeBool(Section, u"Many Codes"_s, options.manyCodes) && ok;
    ok = ini.writeBool(Section, u"Coder"_s, options.coder) && ok;
    ok = ini.writeBool(Section, u"Coding date"_s, options.codingDate) && ok;
    ok = ini.writeBool(Section, u"Document variable"_s, options.documentVariable) && ok;
    ok = ini.writeBool(Section, u"Many documents"_s, options.manyDocuments) && ok;
    ok = ini.writeBool(Section, u"Variables"_s, options.variables) && ok;
    ok = ini.writeBool(Section, u"Comments"_s, options.comments) && ok;
    ok = ini.writeBool(Section, u"Conditions"_s, options.conditions) && ok;
    ok = ini.writeBool(Section, u"Group segments"_s, options.groupSegments) && ok;
    ok = ini.writeInteger(Section, u"Layout"_s, options.layout) && ok;
    return ok;
}

// ---- The paragraph operations ----------------------------------------------------------------------------

ReportWriter::ReportWriter(QTextDocument *document)
    : m_document(document)
{
}

void ReportWriter::ClearText()
{
    m_document->clear();
    QTextCursor cursor(m_document);
    // An empty document has no characters to hold a format, so the base format is set on the block
    // as well.
    cursor.setBlockCharFormat(BaseFormat());
    cursor.setCharFormat(BaseFormat());
    // The existing setup is read first and only its margins are changed, which keeps its other
    // settings. 720 twips are 36 points, half an inch.
    PageSetup setup = DocumentPageSetup(m_document);
    setup.marginLeft = setup.marginRight = setup.marginTop = setup.marginBottom = 720;
    SetDocumentPageSetup(m_document, setup);
    m_pictures = 0;
    m_empty = true;
}

void ReportWriter::newParagraph(Qt::Alignment alignment, int indent)
{
    QTextCursor cursor = EndOf(m_document);
    QTextBlockFormat block;
    block.setAlignment(alignment);
    block.setLeftMargin(Points(indent));
    // The first paragraph of an emptied report is the report's first line.
    if (m_empty) {
        // The block that remains after clearing is reused, so the title does not end up below an
        // empty line. Its character format was already set by ClearText.
        cursor.setBlockFormat(block);
        m_empty = false;
    } else {
        cursor.insertBlock(block, BaseFormat());
    }
}

void ReportWriter::AddTitle(const QString &text)
{
    newParagraph(Qt::AlignHCenter, 0);
    QTextCharFormat format = BaseFormat();
    format.setFontWeight(QFont::Bold);
    format.setFontPointSize(12);
    EndOf(m_document).insertText(text, format);
}

void ReportWriter::AddText(const QString &text, int indent, const QColor &colour)
{
    newParagraph(Qt::AlignJustify, indent);
    QTextCharFormat format = BaseFormat();
    if (codeColourSwitch && colour.isValid())
        format.setForeground(colour);
    QTextCursor cursor = EndOf(m_document);
    // The format is also stored on the block because text may be empty: WriteReference adds an
    // empty paragraph and AppendText then takes its starting format from the block.
    cursor.setBlockCharFormat(format);
    cursor.insertText(text, format);
}

void ReportWriter::AddItalicText(const QString &text, int indent)
{
    newParagraph(Qt::AlignJustify, indent);
    QTextCharFormat format = BaseFormat();
    format.setFontItalic(true);
    EndOf(m_document).insertText(text, format);
}

void ReportWriter::AddRightText(const QString &text)
{
    newParagraph(Qt::AlignRight, 0);
    EndOf(m_document).insertText(text, BaseFormat());
}

// Starts from the format of the text already in the paragraph, or from the block's format while it
// is empty, so size and colour carry over from one call to the next.
void ReportWriter::AppendText(const QString &text, int kind)
{
    QTextCursor cursor = EndOf(m_document);
    QTextCharFormat format = cursor.block().charFormat();
    if (cursor.positionInBlock() > 0) {
        QTextCursor before = cursor;
        before.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
        format = before.charFormat();
    }
    // Weight and slant are set afresh on every call, so a value of kind 1 returns to normal weight
    // after a bold label of kind 3.
    format.setFontWeight(kind == 3 ? QFont::Bold : QFont::Normal);
    format.setFontItalic(false);
    if ((kind >= 1 && kind <= 3) && !codeColourSwitch)
        format.setForeground(ReportBlue());
    if (kind == 4) {
        // Centring applies to the whole paragraph, including text already in it, while the 14
        // points apply only to the text inserted here.
        QTextBlockFormat block = cursor.blockFormat();
        block.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(block);
        format.setFontPointSize(14);
    }
    cursor.insertText(text, format);
}

void ReportWriter::AddPicture(const QImage &picture, int indent)
{
    newParagraph(Qt::AlignJustify, indent);
    // A null picture leaves an empty paragraph in its place and uses up no picture number.
    if (picture.isNull())
        return;
    // The picture travels in the document itself, never through the clipboard.
    const QString name = u"report-picture-%1"_s.arg(++m_pictures);
    // The image format below finds the picture by this name, so each picture needs its own; the
    // counter gives report-picture-1, report-picture-2 and so on.
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), picture);
    QTextImageFormat image;
    image.setName(name);
    image.setWidth(picture.width());
    image.setHeight(picture.height());
    EndOf(m_document).insertImage(image);
}

// ---- The report ------------------------------------------------------------------------------------------

namespace {

struct ReportShows
{
    bool code = false;
    bool documentVariable = false;
};

ReportShows Shows(const ReportInput &input, const ReportOptions &options)
{
    ReportShows shows;
    // The "many" option only narrows the first one: with codeName and manyCodes both on and a
    // single code retrieved, the code is hidden; with manyCodes off it shows either way.
    shows.code = options.codeName && !(options.manyCodes && !input.manyCodes);
    shows.documentVariable = options.documentVariable && !(options.manyDocuments && !input.manyDocuments)
                             && input.severalDocumentVariables;
    return shows;
}

// The lines of a hit's reference block: each a label and a value, or several on one line.
using ReferenceLine = QList<QPair<QString, QString>>;

// Builds the lines in a fixed order; index must be a valid position in input.hits. Code, coder and
// date share one line, the other fields take a line each.
QList<ReferenceLine> ReferenceLines(const ReportInput &input, const ReportOptions &options, int index)
{
    const ReportHit &hit = input.hits.at(index);
    const ReportShows shows = Shows(input, options);
    QList<ReferenceLine> lines;
    if (options.caseLabel)
        lines.append({{ReportWriter::tr("CASE: "), Trim(hit.caseDescription)}});
    ReferenceLine codeLine;
    // Put before the coder or date only when something precedes it on the line, as in "CODE: x
    // DATE: y"; a line that starts with the coder has no leading gap.
    const QString gap = u"    "_s;
    if (shows.code)
        codeLine.append({ReportWriter::tr("CODE: "), hit.code});
    if (options.coder)
        codeLine.append({(codeLine.isEmpty() ? QString() : gap) + ReportWriter::tr("CODER: "), hit.coder});
    if (options.codingDate)
        codeLine.append({(codeLine.isEmpty() ? QString() : gap) + ReportWriter::tr("DATE: "), hit.date});
    if (!codeLine.isEmpty())
        lines.append(codeLine);
    if (options.conditions && !input.conditionTitle.isEmpty())
        lines.append({{input.conditionTitle.toUpper() + u": "_s, hit.condition}});
    if (shows.documentVariable)
        lines.append({{ReportWriter::tr("VARIABLE: "), hit.variable}});
    if (options.variables) {
        // value(i) yields an empty string past the end, so a hit with fewer added values than
        // there are headers still gets all its lines.
        for (int i = 0; i < input.addedVariables.size(); ++i)
            lines.append({{input.addedVariables.at(i) + u": "_s, hit.addedValues.value(i)}});
    }
    return lines;
}

void WriteReference(ReportWriter &writer, const QList<ReferenceLine> &lines, bool right)
{
    // Each line begins as an empty paragraph that AppendText fills pair by pair, label in bold and
    // value in normal weight.
    for (const ReferenceLine &line : lines) {
        if (right)
            writer.AddRightText(QString());
        else
            writer.AddText(QString(), 0, QColor(Qt::black));
        for (const auto &[label, value] : line) {
            writer.AppendText(label, 3);
            writer.AppendText(value, 1);
        }
    }
}

void WriteSegment(ReportWriter &writer, const ReportHit &hit, int indent)
{
    // The indent passed in applies to text only; a picture goes in at 500 twips in both layouts.
    if (hit.picture)
        writer.AddPicture(hit.image, 500);
    else
        writer.AddText(hit.text, indent, hit.colour);
}

} // namespace

// Fields the options hide do not take part in the comparison: with only the case label on, two
// hits of the same case with different codes give equal references.
QString ReportReference(const ReportInput &input, const ReportOptions &options, int hit)
{
    QStringList lines;
    for (const ReferenceLine &line : ReferenceLines(input, options, hit)) {
        QString text;
        for (const auto &[label, value] : line)
            text += label + value;
        lines.append(text);
    }
    return lines.join(u'\n');
}

void BuildCodedSegmentReport(const ReportInput &input, const ReportOptions &options, QTextDocument *document)
{
    ReportWriter writer(document);
    writer.codeColourSwitch = input.codeColours;
    writer.ClearText();
    // Line separators keep a title of several lines in one centred paragraph, where newlines would
    // start new blocks. CR LF is reduced first so that no stray CR stays behind.
    writer.AddTitle(WithoutBold(input.title).replace(u"\r\n"_s, u"\n"_s).replace(u'\n', QChar::LineSeparator));
    writer.AddText(QString(), 0, QColor(Qt::black));

    // Without grouping every pair counts as different, so each hit gets its own reference block; a
    // position outside the list differs from everything.
    const auto differs = [&](int a, int b) {
        if (!options.groupSegments || a < 0 || b < 0 || b >= input.hits.size())
            return true;
        return ReportReference(input, options, a) != ReportReference(input, options, b);
    };
    for (int i = 0; i < input.hits.size(); ++i) {
        const ReportHit &hit = input.hits.at(i);
        const bool hasComment = options.comments && !hit.comment.isEmpty();
        if (options.layout == 0) {
            // Only neighbours are compared. Grouped hits with references A, A, B give: reference
            // A, segment, "-----", segment, blank line, reference B, segment. In the order A, B,
            // A, the reference A is written twice.
            if (i == 0 || differs(i - 1, i)) {
                if (i > 0)
                    writer.AddText(QString(), 300, QColor(Qt::black));
                WriteReference(writer, ReferenceLines(input, options, i), false);
                writer.AddText(QString(), 500, QColor(Qt::black));
            } else {
                writer.AddText(u"-----"_s, 500, input.hits.at(i - 1).colour);
            }
            WriteSegment(writer, hit, 500);
            if (hasComment) {
                writer.AddItalicText(ReportWriter::tr("NOTE: %1").arg(hit.comment), 800);
                writer.AddText(QString(), 300, QColor(Qt::black));
            }
        } else {
            WriteSegment(writer, hit, 0);
            if (hasComment) {
                writer.AddText(QString(), 300, QColor(Qt::black));
                writer.AddItalicText(ReportWriter::tr("NOTE: %1").arg(hit.comment), 300);
            }
            // Here the reference closes a run, so the comparison looks ahead: A, A, B gives
            // segment, "-----", segment, reference A, segment, reference B.
            if (i == input.hits.size() - 1 || differs(i, i + 1)) {
                WriteReference(writer, ReferenceLines(input, options, i), true);
                writer.AddText(QString(), 0, QColor(Qt::black));
            } else {
                writer.AddText(u"-----"_s, 0, hit.colour);
            }
        }
    }
    // The insertions above mark the document as modified; clearing the flag last lets a newly
    // built report count as unchanged.
    document->setModified(false);
}
