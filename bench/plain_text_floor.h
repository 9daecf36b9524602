#pragma once

// The fast floor of the walks that read every stored document: each case's document read from the case
// table and converted by RtfToPlainText, nothing else.

#include "platform/table/dbf_table.h"
#include "store/text/rtf_text.h"

#include <QString>

// Reads the DOC document of at most count cases from the table's current order (all when count < 0) and
// takes its plain text. Returns the characters of plain text; cases gives the cases read.
inline qsizetype ConvertEveryPlainText(DbfTable &table, int count, int *cases = nullptr)
{
    using namespace Qt::StringLiterals;
    const int field = table.fieldIndex(u"DOC"_s);
    qsizetype characters = 0;
    int done = 0;
    for (bool more = table.first(); more && !table.eof() && (count < 0 || done < count); more = table.next()) {
        characters += RtfToPlainText(QString::fromLatin1(table.blob(field))).size();
        ++done;
    }
    if (cases)
        *cases = done;
    return characters;
}
