/*
 * Gives the table tests a common set of records and the means to check them. MakeCaseTable creates
 * a table from a definition string, appends the five sample rows through AppendCase and closes it,
 * so that a test can open the path itself. The two walk functions turn a pass over a table into a
 * list of record numbers, which makes the effect of an order easy to compare. The Python helpers
 * run a script in a separate process and hand back its output.
 */
#pragma once

#include "platform/table/dbf_table.h"
#include "platform/table/table_files.h"

#include "support/qt_printers.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The records the table visits, in order, from first to eof.
inline QList<int> WalkForward(DbfTable &table)
{
    QList<int> out;
    // A list holding just -1 marks a failed move. It cannot be confused with an empty table, as
    // record numbers start at 1.
    if (!table.first())
        return {-1};
    // The limit ends the loop if next() keeps succeeding without reaching the end.
    for (int guard = 0; !table.eof() && guard < 100000; ++guard) {
        out.append(table.recordNumber());
        if (!table.next())
            return {-1};
    }
    return out;
}

// The mirror of WalkForward: it starts at the last record and stops at bof, with the same -1 on
// failure and the same limit.
inline QList<int> WalkBackward(DbfTable &table)
{
    QList<int> out;
    if (!table.last())
        return {-1};
    for (int guard = 0; !table.bof() && guard < 100000; ++guard) {
        out.append(table.recordNumber());
        if (!table.prior())
            return {-1};
    }
    return out;
}

// The definitions the schema helpers write for a case table with every kind of variable.
inline const QString &CaseTableDefinitions()
{
    // Entries read name, type, width, decimals and an optional NULL. DOC and PIC come without
    // NULL.
    static const QString text = u"R3C_N0,C,10,0,NULL;NAME,C,20,0,NULL;AGE,I,1,0,NULL;SCORE,DOUBLE,8,2,NULL;"
                                u"OK,L,1,0,NULL;BORN,D,8,0,NULL;SEEN,TIMESTAMP,8,0,NULL;NOTE,M,10,0,NULL;"
                                u"DOC,BINARY,10,0;PIC,BINARY,10,0;"_s;
    return text;
}

// The values are variants so that a null one can stand for a field without a value, whatever the
// type of the field.
struct CaseRow
{
    QString id;
    QVariant name, age, score, ok, born, seen, note, doc, pic;
};

// Five cases with blanks, NULLs, equal keys and negative numbers, for filters and orders.
inline QList<CaseRow> CaseRows()
{
    // A default QVariant is null. It differs from the empty strings and the empty byte array used
    // in other rows, which are values.
    const QVariant null;
    return {
        {u"^AAA"_s, u"Anna"_s, 34, 2.5, true, QDate(1990, 5, 1), QDateTime(QDate(2020, 1, 1), QTime(10, 0)),
         u"first note"_s, QByteArray("{\\rtf1 anna}"), QByteArray("IMG=k1\t10\t20")},
        {u"^BBB"_s, u"bob"_s, 7, -1.25, false, QDate(2001, 12, 31), QDateTime(QDate(2019, 6, 30), QTime(23, 59, 59)),
         u""_s, QByteArray("{\\rtf1 bob bkmkstart}"), null},
        {u"^CCC"_s, u"Carl"_s, null, 10.0, null, null, null, null, null, null},
        {u"^DDD"_s, u"anna"_s, 34, 0.0, true, QDate(1990, 5, 1), QDateTime(QDate(2020, 1, 1), QTime(9, 0)),
         u"note"_s, QByteArray(), null},
        {u"^EEE"_s, u""_s, -3, 100.125, false, QDate(1985, 1, 15), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)),
         u"x"_s, QByteArray("doc"), null},
    };
}

// Stops at the first value that is refused and returns false without posting the record. The
// caller can then read the reason from lastError().
inline bool AppendCase(DbfTable &table, const CaseRow &row)
{
    const QList<std::pair<const char16_t *, QVariant>> values = {
        {u"R3C_N0", row.id}, {u"NAME", row.name}, {u"AGE", row.age}, {u"SCORE", row.score}, {u"OK", row.ok},
        {u"BORN", row.born}, {u"SEEN", row.seen}, {u"NOTE", row.note}, {u"DOC", row.doc}, {u"PIC", row.pic},
    };
    if (!table.append())
        return false;
    for (const auto &[name, value] : values) {
        if (!table.setValue(QString::fromUtf16(name), value))
            return false;
    }
    return table.post();
}

// Creates the case table with CaseRows() at path and leaves it closed.
inline void MakeCaseTable(const QString &path)
{
    // The ASSERT macros return from this function alone, which is why it returns void. A caller
    // that goes on afterwards has to check for a fatal failure itself.
    QString error;
    ASSERT_TRUE(CreateTable(path, CaseTableDefinitions(), &error)) << error.toStdString();
    DbfTable table;
    ASSERT_TRUE(table.open(path)) << table.lastError().toStdString();
    for (const CaseRow &row : CaseRows())
        ASSERT_TRUE(AppendCase(table, row)) << table.lastError().toStdString();
    ASSERT_TRUE(table.close());
}

// Python with the Debian packages; the first python3 on PATH may not see them.
inline bool PythonHasModule(const char *module)
{
    QProcess process;
    process.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import "_s + QString::fromLatin1(module)});
    // Waits up to 300000 ms, five minutes. The result is also false when the interpreter could not
    // be started.
    if (!process.waitForFinished(300000))
        return false;
    // A failed import ends Python with a nonzero exit code, so no output has to be read.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Runs a Python script with arguments; returns its standard output, or fails the test.
inline QByteArray RunPython(const QString &script, const QStringList &arguments)
{
    QProcess process;
    // With -c the script finds the arguments from sys.argv[1] onwards.
    process.start(u"/usr/bin/python3"_s, QStringList{u"-c"_s, script} + arguments);
    if (!process.waitForFinished(300000)) {
        process.kill();
        // ADD_FAILURE records the failure without returning, so it can be used in a function with
        // a result. The caller carries on with an empty array.
        ADD_FAILURE() << "python did not finish";
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "python failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return process.readAllStandardOutput();
}
