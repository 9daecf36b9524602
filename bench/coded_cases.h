#pragma once

// The 10,000-case project of memo_cases.h with a coded document (DOC) in every case, shared out from a few
// variants, for the benchmarks of the walks over coded documents (code retrieval, coding frequency).

#include "coded_rtf.h"
#include "memo_cases.h"

#include "platform/richtext/document_formats.h"
#include "platform/richtext/rich_text_document.h"
#include "platform/table/dbf_table.h"

#include <QList>
#include <QString>

#include <memory>

// The project, case n holding documents[n % documents.size()] in DOC; stops the run when it cannot be built.
inline std::unique_ptr<MemoCasesProject> MakeCodedCasesProject(const QList<QByteArray> &documents)
{
    using namespace Qt::StringLiterals;
    auto project = std::make_unique<MemoCasesProject>(u"DOC,BINARY,10,0;"_s,
                                                      [documents](DbfTable &table, int number, const QByteArray &) {
                                                          return table.setBlob(4, documents.at(number % documents.size()));
                                                      });
    if (!project->ok)
        qFatal("cannot build the project");
    return project;
}

// Limits the case table to its first cases.
inline void LimitCases(DbfTable &table, int cases)
{
    using namespace Qt::StringLiterals;
    if (!table.setFilter(u"RECNO() <= %1"_s.arg(cases)) || !table.setFiltered(true))
        qFatal("cannot filter the cases: %s", qPrintable(table.lastError()));
}

// Reads every case's document into the document model and lists its marks once: the yardstick of the
// walks that read documents. Returns the number of marks.
inline qsizetype ReadAllMarks(DbfTable &table)
{
    using namespace Qt::StringLiterals;
    const int field = table.fieldIndex(u"DOC"_s);
    qsizetype marks = 0;
    RichTextDocument document;
    for (bool more = table.first(); more && !table.eof(); more = table.next()) {
        (void)LoadDocument(&document, table.blob(field), DocumentFormat::Auto);
        marks += ListMarks(&document, MarkKind::Bookmark).size();
    }
    return marks;
}
