#pragma once

// What the table benchmarks measure against: copying the case table and its memo file as cp would, and the
// mean of each benchmark kept for the ratios printed at the end.

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The mean milliseconds of each benchmark run so far, by name.
inline std::map<std::string, double> &means()
{
    static std::map<std::string, double> values;
    return values;
}

// Keeps the mean of runs and shows it as the "ms" counter.
inline void record(benchmark::State &state, const std::string &name, double totalMs, int runs)
{
    if (runs > 0)
        means()[name] = totalMs / runs;
    state.counters["ms"] = runs > 0 ? totalMs / runs : 0;
}

// Times copying files (the table and its memo file) beside themselves, and records it as "copy".
inline void CopyFilesYardstick(benchmark::State &state, bool ready, const QStringList &files)
{
    if (!ready) {
        state.SkipWithError("the project could not be made");
        return;
    }
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const QString &file : files) {
            const QString copy = file + QStringLiteral(".copy");
            QFile::remove(copy);
            if (!QFile::copy(file, copy))
                state.SkipWithError("copy failed");
        }
        total += double(clock.nsecsElapsed()) / 1e6;
        ++runs;
        state.PauseTiming();
        for (const QString &file : files)
            QFile::remove(file + QStringLiteral(".copy"));
        state.ResumeTiming();
    }
    record(state, "copy", total, runs);
}
