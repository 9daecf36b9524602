#pragma once

// What the import benchmarks share: silent boxes, a temporary folder holding the program's working and
// scratch folders, the median times kept by name, and the run itself.

#include "store/folders.h"
#include "store/project/project_creation.h"
#include "store/user_prompt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ImportBench {

class SilentAnswerer : public PromptAnswerer
{
public:
    int answerMessage(const MessagePrompt &) override { return mrOk; }
    bool answerInput(const InputPrompt &, QString &) override { return false; }
    bool answerFile(const FilePrompt &, QStringList &) override { return false; }
};

inline QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The median times in milliseconds, by name.
inline std::map<std::string, double> &millis()
{
    static std::map<std::string, double> times;
    return times;
}

inline std::string key(const char *what, int count)
{
    return std::string(what) + " " + std::to_string(count);
}

// Runs body from an emptied work folder on each iteration (the emptying and after, which follows it, are not
// timed) and keeps the median time under name.
inline void timedFromEmptyWorkFolder(benchmark::State &state, const std::string &name, const std::function<bool()> &body,
                                     const std::function<void()> &after = {})
{
    std::vector<double> times;
    for (auto _ : state) {
        if (!ClearImportWorkFolder()) {
            state.SkipWithError("the work folder cannot be emptied");
            return;
        }
        QElapsedTimer timer;
        timer.start();
        if (!body()) {
            state.SkipWithError((name + " failed").c_str());
            return;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (after) {
            state.PauseTiming();
            after();
            state.ResumeTiming();
        }
    }
    std::sort(times.begin(), times.end());
    millis()[name] = times[times.size() / 2];
}

// Runs the benchmarks with silent boxes and the working and scratch folders in the temporary folder.
inline void runBenchmarks(int &argc, char **argv)
{
    SilentAnswerer answerer;
    SetPromptAnswerer(&answerer);
    const QString root = folder().path();
    WorkingFolder = root + QStringLiteral("/working/");
    ScratchFolder = root + QStringLiteral("/scratch/");
    QDir().mkpath(WorkingFolder);
    QDir().mkpath(ScratchFolder);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetPromptAnswerer(nullptr);
}

} // namespace ImportBench
