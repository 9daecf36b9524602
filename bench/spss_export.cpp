// Writing a table of 100,000 cases by 20 variables (whole numbers, decimals, labelled answers, dates, short
// and long texts) as an SPSS file, against pspp reading the same table as CSV and saving it as a .sav: the
// two are timed in turn, round after round, and the medians compared (goal: a ratio of at most 1). The peak
// memory the export adds is printed beside pspp's whole peak. The file written is then read back with
// pspp-convert and readstat and compared with the table cell by cell.
//
// bench_spss_export [rows] [rounds] [export-only]   (export-only: the export alone, for a profiler)

#include "median.h"
#include "exchange/spss_export.h"
#include "counting_answerer.h"
#include "store/user_prompt.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Variables = 20;

// The kind of each column: n whole number, d decimals, a labelled answer, t date, s short text, l long text.
constexpr char Kinds[Variables + 1] = "ndatsnldatsndatsndal";

ExportTable MakeTable(int rows)
{
    static const QStringList answers{u"agree"_s, u"disagree"_s, u"neutral"_s, u"no answer"_s, u"Agree"_s};
    ExportTable grid(rows + 1);
    for (int v = 0; v < Variables; ++v)
        grid[0].append(u"variable %1"_s.arg(v));
    for (int r = 1; r <= rows; ++r) {
        QStringList &row = grid[r];
        row.reserve(Variables);
        for (int v = 0; v < Variables; ++v) {
            switch (Kinds[v]) {
            case 'n':
                row.append(QString::number((r * 7 + v) % 90000 - 100));
                break;
            case 'd':
                row.append(QString::number(((r + v) % 10000) / 8.0, 'f', 3));
                break;
            case 'a':
                row.append((r + v) % 17 == 0 ? QString() : answers.at((r + v) % answers.size()));
                break;
            case 't':
                row.append(QDate(1990, 1, 1).addDays((r * 13 + v) % 12000).toString(u"MM/dd/yyyy"_s));
                break;
            case 's':
                row.append(u"case %1 note %2"_s.arg(r).arg(v));
                break;
            default:
                row.append(u"A long remark of case %1: "_s.arg(r) + QString(120 + r % 50, u'x'));
                break;
            }
        }
    }
    return grid;
}

QByteArray CsvField(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"')) {
        bytes.replace("\"", "\"\"");
        bytes = '"' + bytes + '"';
    }
    return bytes;
}

bool WriteCsv(const ExportTable &grid, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QStringList &row : grid) {
        QByteArray line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += ',';
            line += CsvField(row.at(c));
        }
        line += '\n';
        file.write(line);
    }
    return true;
}

// pspp's syntax for the same table: the CSV read with the formats the export chooses, saved compressed.
bool WriteSyntax(const QString &csv, const QString &sav, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray syntax = "GET DATA /TYPE=TXT /FILE='" + csv.toUtf8()
                        + "' /ENCODING='UTF-8' /ARRANGEMENT=DELIMITED /DELCASE=LINE /FIRSTCASE=2 /DELIMITERS=','"
                          " /QUALIFIER='\"' /VARIABLES=";
    for (int v = 0; v < Variables; ++v) {
        const char kind = Kinds[v];
        const char *format = kind == 'n' ? "F8.0" : kind == 'd' ? "F10.3" : kind == 'a' ? "A9"
                           : kind == 't' ? "A10" : kind == 's' ? "A20" : "A250";
        syntax += " V" + QByteArray::number(v) + ' ' + format;
    }
    syntax += ".\nSAVE OUTFILE='" + sav.toUtf8() + "' /COMPRESSED.\n";
    return file.write(syntax) == syntax.size();
}

long PeakKilobytes(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

QByteArray Run(const QString &program, const QStringList &arguments, bool *ok)
{
    QProcess process;
    process.start(program, arguments);
    *ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok)
        return process.readAllStandardOutput() + process.readAllStandardError();
    return process.readAllStandardOutput();
}

// Splits one CSV line into its fields (quotes doubled inside quoted fields).
QStringList CsvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line.at(i);
        if (quoted) {
            if (ch == u'"' && i + 1 < line.size() && line.at(i + 1) == u'"')
                field += u'"', ++i;
            else if (ch == u'"')
                quoted = false;
            else
                field += ch;
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == u',') {
            fields.append(field);
            field.clear();
        } else {
            field += ch;
        }
    }
    fields.append(field);
    return fields;
}

// Whether a field read back equals the table's cell: numbers as numbers, texts with trailing blanks
// ignored, answers by their label whatever its case, or by their code (codes: the column's answers
// case-folded and sorted) where the reader gives codes.
bool SameCell(const QString &cell, const QString &field, char kind, const QStringList *codes)
{
    if (kind == 'a' && codes) {
        if (cell.isEmpty())
            return field.trimmed().isEmpty();
        bool ok = false;
        const double code = field.trimmed().toDouble(&ok);
        return ok && code == double(codes->indexOf(cell.toCaseFolded()) + 1);
    }
    if (kind == 'n' || kind == 'd') {
        if (cell.isEmpty())
            return field.trimmed().isEmpty();
        bool ok = false;
        const double read = field.trimmed().toDouble(&ok);
        return ok && std::fabs(read - cell.toDouble()) < 1e-9;
    }
    if (kind == 'a')
        return field.trimmed().compare(cell, Qt::CaseInsensitive) == 0;
    QString written = field;
    while (written.endsWith(u' '))
        written.chop(1);
    return written == cell;
}

// Compares a CSV of the file (a header line, then one line per case) with the table; the mismatches.
long Compare(const ExportTable &grid, const QString &csv, const char *peer, bool labelsAsCodes)
{
    std::vector<QStringList> codes(Variables);
    for (int v = 0; v < Variables && labelsAsCodes; ++v) {
        for (qsizetype r = 1; r < grid.size() && Kinds[v] == 'a'; ++r) {
            const QString folded = grid.at(r).at(v).toCaseFolded();
            if (!folded.isEmpty() && !codes[std::size_t(v)].contains(folded))
                codes[std::size_t(v)].append(folded);
        }
        codes[std::size_t(v)].sort();
    }
    const QStringList lines = csv.split(u'\n', Qt::SkipEmptyParts);
    long wrong = 0;
    if (lines.size() != grid.size()) {
        std::printf("  %s: %lld lines for %lld rows, first '%s', last '%s'\n", peer, qlonglong(lines.size()),
                    qlonglong(grid.size()), qPrintable(lines.value(0)), qPrintable(lines.value(lines.size() - 1)));
        return 1;
    }
    for (qsizetype r = 1; r < grid.size(); ++r) {
        QString line = lines.at(r);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringList fields = CsvFields(line);
        for (int v = 0; v < Variables; ++v) {
            if (v < fields.size() && SameCell(grid.at(r).at(v), fields.at(v), Kinds[v], labelsAsCodes ? &codes[std::size_t(v)] : nullptr))
                continue;
            if (++wrong <= 3)
                std::printf("  %s: row %lld column %d: '%s' read as '%s'\n", peer, qlonglong(r), v,
                            qPrintable(grid.at(r).at(v)), v < fields.size() ? qPrintable(fields.at(v)) : "(none)");
        }
    }
    return wrong;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    CountingAnswerer answerer;
    SetPromptAnswerer(&answerer);
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 6;

    QTemporaryDir dir;
    const ExportTable grid = MakeTable(rows);
    const QString csv = dir.filePath(u"table.csv"_s);
    const QString syntax = dir.filePath(u"save.sps"_s);
    const QString ours = dir.filePath(u"ours.sav"_s);
    const QString theirs = dir.filePath(u"pspp.sav"_s);
    if (!WriteCsv(grid, csv) || !WriteSyntax(csv, theirs, syntax)) {
        std::printf("the CSV could not be written\n");
        return 1;
    }

    if (argc > 3 && QByteArray(argv[3]) == "export-only") {
        for (int round = 0; round < rounds; ++round)
            ExportGridToSpss(grid, ours);
        return answerer.messages == 0 ? 0 : 1;
    }

    std::vector<double> oursMs;
    std::vector<double> psppMs;
    const long before = PeakKilobytes(RUSAGE_SELF);
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        if (!ExportGridToSpss(grid, ours)) {
            std::printf("the export failed\n");
            return 1;
        }
        oursMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        clock.restart();
        bool ok = false;
        const QByteArray said = Run(u"/usr/bin/pspp"_s, {syntax}, &ok);
        psppMs.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!ok) {
            std::printf("pspp failed: %s\n", said.constData());
            return 1;
        }
    }
    const long exportGrowth = PeakKilobytes(RUSAGE_SELF) - before;
    const double oursMedian = median(oursMs);
    const double psppMedian = median(psppMs);
    std::printf("%d cases x %d variables, medians of %d interleaved rounds\n", rows, Variables, rounds);
    std::printf("  export       %9.1f ms  (%lld bytes)\n", oursMedian, qlonglong(QFile(ours).size()));
    std::printf("  pspp         %9.1f ms  (%lld bytes)\n", psppMedian, qlonglong(QFile(theirs).size()));
    std::printf("  ratio        %9.2f  (goal <= 1.0)\n", oursMedian / psppMedian);
    std::printf("  peak memory the export adds %ld kB; pspp's peak %ld kB\n", exportGrowth,
                PeakKilobytes(RUSAGE_CHILDREN));

    // The file read back by both peers equals the table.
    bool ok = false;
    const QString converted = dir.filePath(u"back.csv"_s);
    Run(u"/usr/bin/pspp-convert"_s, {u"--labels"_s, ours, converted}, &ok);
    QFile back(converted);
    const long psppWrong = ok && back.open(QIODevice::ReadOnly) ? Compare(grid, QString::fromUtf8(back.readAll()), "pspp", false)
                                                                : -1;
    const QByteArray readstatCsv = Run(u"/usr/bin/readstat"_s, {ours, u"-"_s}, &ok);
    const long readstatWrong = ok ? Compare(grid, QString::fromUtf8(readstatCsv), "readstat", true) : -1;
    std::printf("  read back: pspp %s, readstat %s\n",
                psppWrong == 0 ? "equal" : psppWrong < 0 ? "failed" : qPrintable(u"%1 cells differ"_s.arg(psppWrong)),
                readstatWrong == 0 ? "equal"
                : readstatWrong < 0 ? "failed"
                                    : qPrintable(u"%1 cells differ"_s.arg(readstatWrong)));
    SetPromptAnswerer(nullptr);
    return answerer.messages == 0 && psppWrong == 0 && readstatWrong == 0 ? 0 : 1;
}
