#include "analysis/coding_table.h"

#include "platform/table/dbf_table.h"

using namespace Qt::StringLiterals;

CodingRelation ClassifySpans(const HitSpan &hit, const HitSpan &coding)
{
    (void)hit; // filled in next
    (void)coding; // filled in next
    return CodingRelation::None;
}

HitSpan TrimMarkObjects(const QTextDocument *document, const HitSpan &span)
{
    (void)document; // filled in next
    return span;
}

CodingRelation ClassifyCoding(const HitSpan &hit, const HitSpan &coding)
{
    return ClassifySpans(hit, coding);
}

QString RelationWord(CodingRelation relation)
{
    switch (relation) {
    case CodingRelation::Within:
        return u"(within"_s;
    case CodingRelation::Includes:
        return u"(includes"_s;
    case CodingRelation::Overlaps:
        return u"(overlaps"_s;
    default:
        return {};
    }
}

QString CodeLineText(const CodeLine &line)
{
    if (!line.isCodeLine())
        return RelationWord(line.relation) + u' ' + line.code + u')';
    return line.comment.isEmpty() ? line.code : line.code + u" [!]"_s;
}

QString CodeLineHtml(const CodeLine &line, const QHash<QString, QColor> &colours)
{
    (void)colours; // filled in next
    return CodeLineText(line).toHtmlEscaped();
}

QString RowCodesText(const CodingTableRow &row)
{
    QStringList lines;
    for (const CodeLine &line : row.lines)
        lines.append(CodeLineText(line));
    return lines.join(u"\r\n"_s);
}

QString RowCodesHtml(const CodingTableRow &row, const QHash<QString, QColor> &colours)
{
    QStringList lines;
    for (const CodeLine &line : row.lines)
        lines.append(CodeLineHtml(line, colours));
    return lines.join(u"<BR>"_s);
}

QString RowPlainText(const CodingTableRow &row)
{
    QString text = row.text;
    return text.remove(u"<B>"_s).remove(u"</B>"_s);
}

TableCodingTableDocuments::TableCodingTableDocuments(DbfTable &table)
    : m_table(table)
    , m_startRecord(table.recordNumber())
{
}

TableCodingTableDocuments::~TableCodingTableDocuments() = default;

RichTextDocument *TableCodingTableDocuments::document(int recordNumber, const QString &variable, QString *error)
{
    (void)recordNumber; // filled in next
    (void)variable; // filled in next
    if (error)
        *error = u"not yet"_s;
    return nullptr;
}

bool TableCodingTableDocuments::write(int recordNumber, const QString &variable, QString *error)
{
    (void)recordNumber; // filled in next
    (void)variable; // filled in next
    (void)error; // filled in next
    return false;
}

CodingTableLoadResult LoadCodingTable(const QList<RetrievalHit> &hits, CodingTableDocuments &documents,
                                      const CodingTableLoadOptions &options)
{
    (void)documents; // filled in next
    CodingTableLoadResult result;
    for (const RetrievalHit &hit : hits) {
        CodingTableRow row;
        row.hit = hit;
        row.text = hit.cells.value(options.textColumn);
        result.rows.append(row);
    }
    return result;
}

void ClassifyRowCodings(const QTextDocument *document, const QStringList &visibleNames, CodingTableRow &row)
{
    (void)document; // filled in next
    (void)visibleNames; // filled in next
    (void)row; // filled in next
}

bool CanAddCode(const CodingTableRow &row, const QString &code)
{
    if (row.notFound() || code.isEmpty())
        return false;
    for (const CodeLine &line : row.lines)
        if (line.code == code)
            return false;
    return true;
}

bool AddCode(CodingTableRow &row, const QString &code)
{
    if (!CanAddCode(row, code))
        return false;
    CodeLine line;
    line.code = code;
    row.lines.append(line);
    return true;
}

bool RemoveCode(CodingTableRow &row, const QString &code)
{
    (void)row; // filled in next
    (void)code; // filled in next
    return false;
}

QStringList RowCodes(const CodingTableRow &row)
{
    QStringList codes;
    for (const CodeLine &line : row.lines)
        if (line.isCodeLine())
            codes.append(line.code);
    return codes;
}

QString CodeComment(const CodingTableRow &row, const QString &code)
{
    for (const CodeLine &line : row.lines)
        if (line.isCodeLine() && line.code == code)
            return line.comment;
    return {};
}

bool SetCodeComment(CodingTableRow &row, const QString &code, const QString &comment)
{
    (void)row; // filled in next
    (void)code; // filled in next
    (void)comment; // filled in next
    return false;
}

void RebuildRowFromTree(CodingTableRow &row, const QStringList &checkedCodes, const QStringList &codebookCodes)
{
    (void)row; // filled in next
    (void)checkedCodes; // filled in next
    (void)codebookCodes; // filled in next
}

CodeCheckState CodeCheckStateFor(const CodingTableRow &row, const QString &code)
{
    (void)row; // filled in next
    (void)code; // filled in next
    return {};
}

PendingChanges CountPendingChanges(const QList<CodingTableRow> &rows)
{
    (void)rows; // filled in next
    return {};
}

QString ApplyQuestion(const PendingChanges &changes)
{
    (void)changes; // filled in next
    return {};
}

QString LoseChangesQuestion(const PendingChanges &changes)
{
    (void)changes; // filled in next
    return {};
}

QList<DocumentChanges> PlanCodingTableChanges(const QList<CodingTableRow> &rows, const CodingTableApplyOptions &options)
{
    (void)rows; // filled in next
    (void)options; // filled in next
    return {};
}

bool ApplyDocumentChanges(RichTextDocument *document, const DocumentChanges &changes, QString *error)
{
    (void)document; // filled in next
    (void)changes; // filled in next
    (void)error; // filled in next
    return false;
}

CodingTableApplyResult ApplyCodingTable(QList<CodingTableRow> &rows, CodingTableDocuments &documents,
                                        const CodingTableApplyOptions &options)
{
    (void)rows; // filled in next
    (void)documents; // filled in next
    (void)options; // filled in next
    return {};
}
