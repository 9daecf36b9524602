// Builds the sample projects from their text sources and writes the first-run archives that carry them.
//
//   make_sample_projects <folder of the samples> <output folder>

#include "samples/sample_builder.h"
#include "store/user_prompt.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Nothing may wait on a window at build time: every message of the program's routines goes to the
// error output and is answered as if confirmed.
class ConsoleAnswerer final : public PromptAnswerer
{
public:
    int answerMessage(const MessagePrompt &prompt) override
    {
        QTextStream(stderr) << prompt.text << Qt::endl;
        return prompt.kind == MessagePrompt::Kind::Question ? mrNo : mrOk;
    }
    bool answerInput(const InputPrompt &, QString &) override { return false; }
    bool answerFile(const FilePrompt &, QStringList &) override { return false; }
};

} // namespace

int main(int argc, char **argv)
{
    // The documents are laid out by Qt's text engine, which needs a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        err << "usage: make_sample_projects <folder of the samples> <output folder>" << Qt::endl;
        return 2;
    }
    ConsoleAnswerer answerer;
    SetPromptAnswerer(&answerer);
    QStringList written;
    QString error;
    const bool ok = MakeSampleProjects(arguments.at(1), arguments.at(2), &written, &error);
    SetPromptAnswerer(nullptr);
    if (!ok) {
        err << "make_sample_projects: " << error << Qt::endl;
        return 1;
    }
    QTextStream out(stdout);
    for (const QString &path : std::as_const(written))
        out << "Written " << QDir::toNativeSeparators(path) << Qt::endl;
    return 0;
}
