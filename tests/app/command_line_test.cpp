// The program's command line, run as a user runs it but with no display at
// all: --help and --version answer without one, everything else goes on to
// start the game (and so, here, stops at the missing display).

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace vantrel::testing {
namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

ProgramRun RunWithoutDisplay(const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(name);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(VANTREL_PROGRAM, arguments);
    ProgramRun run;
    if (!program.waitForFinished(10000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = program.exitCode();
    run.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(program.readAllStandardError());
    return run;
}

enum class Answer { Help, Version, StartsTheGame };

struct Case {
    const char* name;
    QStringList arguments;
    Answer answer;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.arguments.join(' ').toStdString();
}

class CommandLine : public ::testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(Case{"LongHelp", {"--help"}, Answer::Help}, Case{"ShortHelp", {"-h"}, Answer::Help},
                      Case{"HelpAll", {"--help-all"}, Answer::Help},
                      Case{"LongVersion", {"--version"}, Answer::Version},
                      Case{"ShortVersion", {"-v"}, Answer::Version},
                      Case{"VersionAfterQtOptions", {"-display", ":9", "-platform", "xcb", "-v"}, Answer::Version},
                      Case{"HelpAfterUnknownOption", {"--bogus", "--help"}, Answer::Help},
                      Case{"UnknownOption", {"--bogus"}, Answer::StartsTheGame},
                      Case{"Argument", {"level7"}, Answer::StartsTheGame},
                      // Qt's single-dash words are not bundles of letters: no -v in here.
                      Case{"QtWordOptionWithV", {"-reverse"}, Answer::StartsTheGame},
                      // A value of an option is not an option.
                      Case{"DisplayNamedLikeAnOption", {"-display", "--help"}, Answer::StartsTheGame},
                      Case{"AfterDoubleDash", {"--", "--version"}, Answer::StartsTheGame}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_P(CommandLine, AnswersOrStartsTheGame)
{
    const Case& c = GetParam();
    const ProgramRun run = RunWithoutDisplay(c.arguments);
    switch (c.answer) {
    case Answer::Help:
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.startsWith("Usage: " VANTREL_PROGRAM " [options]\n")) << qPrintable(run.out);
        for (const char* line : {"-h, --help, --help-all", "-v, --version", "-platform <name>", "-display <display>"})
            EXPECT_TRUE(run.out.contains(line)) << line << " missing from:\n" << qPrintable(run.out);
        break;
    case Answer::Version:
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, "Vantrel 1.0.0\n");
        break;
    case Answer::StartsTheGame:
        // As without arguments: the one line about the display, status 1.
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith("vantrel: ") && run.err.contains("display")) << qPrintable(run.err);
        break;
    }
}

}  // namespace
}  // namespace vantrel::testing
