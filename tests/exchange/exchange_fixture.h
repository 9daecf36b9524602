#pragma once

#include "exchange/export_table.h"
#include "store/project/data_module.h"

#include "support/peer_process.h"
#include "support/qt_printers.h"
#include "support/scripted_answerer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The tests of the data-file exports: a temporary folder, the program's message boxes answered and
// recorded, and the locale and date format pinned (US English, MM/dd/yyyy).
namespace ExchangeTest {

using namespace Qt::StringLiterals;

inline const QString Python = u"/usr/bin/python3"_s;

class Fixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_locale = QLocale();
        m_dateFormat = ProgramShortDateFormat;
        m_separator = ProgramDateSeparator;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramShortDateFormat = u"MM/dd/yyyy"_s;
        ProgramDateSeparator = u'/';
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        ProgramShortDateFormat = m_dateFormat;
        ProgramDateSeparator = m_separator;
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    ScriptedAnswerer &answerer() { return m_answerer; }

public:
    // Runs a Python script with pandas; the JSON it prints, or a skip reason when pandas is not there.
    static QJsonObject runPandas(const QString &script, const QStringList &arguments, QString *skip)
    {
        const Peer peer = runPeer(Python, QStringList{u"-c"_s, script} + arguments);
        if (!peer.ran) {
            *skip = u"no /usr/bin/python3"_s;
            return {};
        }
        if (peer.out.contains("No module named 'pandas'")) {
            *skip = u"pandas is not installed (python3-pandas)"_s;
            return {};
        }
        // The JSON is the last line that starts with '{'; warnings may come around it.
        QByteArray out;
        for (const QByteArray &line : peer.out.split('\n')) {
            if (line.startsWith('{'))
                out = line;
        }
        const QJsonDocument document = QJsonDocument::fromJson(out);
        if (peer.exitCode != 0 || !document.isObject()) {
            ADD_FAILURE() << "pandas failed: " << peer.out.toStdString();
            return {};
        }
        return document.object();
    }

    // What pandas reads from a .dta file: {"names": [...], "labels": {name: label},
    // "value_labels": {set: {code: text}}, "columns": {name: [value or null]}, "types": {name: dtype}}.
    static QJsonObject pandasRead(const QString &file, QString *skip)
    {
        static const QString script = uR"(
import sys, json, math
import pandas as pd
with pd.io.stata.StataReader(sys.argv[1]) as r:
    df = r.read(convert_categoricals=False, convert_dates=False, convert_missing=False)
    labels = r.variable_labels()
    value_labels = r.value_labels()
def cell(x):
    if isinstance(x, str):
        return x
    if x is None:
        return None
    x = float(x)
    return None if math.isnan(x) else x
print(json.dumps({
    "names": list(df.columns),
    "labels": labels,
    "value_labels": {k: {str(a): b for a, b in v.items()} for k, v in value_labels.items()},
    "columns": {c: [cell(x) for x in df[c]] for c in df.columns},
    "types": {c: str(df[c].dtype) for c in df.columns},
}))
)"_s;
        return runPandas(script, {file}, skip);
    }

private:
    QTemporaryDir m_dir;
    ScriptedAnswerer m_answerer;
    QLocale m_locale;
    QString m_dateFormat;
    QChar m_separator;
};

// A table from columns: each column its header and then its cells.
inline ExportTable Columns(const QList<QStringList> &columns)
{
    qsizetype rows = 0;
    for (const QStringList &column : columns)
        rows = std::max(rows, column.size());
    ExportTable grid(rows);
    for (qsizetype r = 0; r < rows; ++r) {
        for (const QStringList &column : columns)
            grid[r].append(r < column.size() ? column.at(r) : QString());
    }
    return grid;
}

// A column of a header and count copies of each of the given texts, in turn.
inline QStringList Repeated(const QString &header, const QStringList &texts, int count)
{
    QStringList column{header};
    for (int i = 0; i < count; ++i) {
        for (const QString &text : texts)
            column.append(text);
    }
    return column;
}

} // namespace ExchangeTest
