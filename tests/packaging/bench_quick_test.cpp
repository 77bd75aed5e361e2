// The performance bench script in its quick mode, against the game built
// here: it must finish well within a minute, print a row of figures for
// Vantrel, for the empty Qt window it builds as the floor and for its
// countdown yardstick (the ticker), judge every target, and its click on the
// first key must start the countdown.

#include "tests/packaging/Command.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vantrel::packaging {
namespace {

TEST(BenchScript, QuickRunMeasuresVantrelTheFloorAndTheTicker)
{
    const QStringList arguments{"--quick", VANTREL_PROGRAM};
    const CommandResult run = RunCommand(BENCH_SCRIPT, arguments, QProcessEnvironment::systemEnvironment(), 55000);
    const QString report = Describe(BENCH_SCRIPT, arguments, run);
    ASSERT_TRUE(run.finished && run.exitCode == 0) << qPrintable(report);

    // program, start ms, x floor, start CPU ms, peak MiB, x floor, idle CPU ms (exact),
    // countdown CPU ms (exact)
    const QString number = R"(\d+(?:\.\d+)?)";
    const QString row =
        QStringLiteral(R"(^%2\s+(%1)\s+(%1)x\s+(%1)\s+(%1)\s+(%1)x\s+\d+ \(%1\)\s+\d+ \(%1\)$)").arg(number);
    for (const char* program : {"Vantrel", "floor", "ticker"}) {
        SCOPED_TRACE(program);
        const auto match = QRegularExpression(row.arg(program), QRegularExpression::MultilineOption).match(run.out);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(report);
        EXPECT_GT(match.captured(1).toDouble(), 0.0) << "start-up time";
        EXPECT_GT(match.captured(3).toDouble(), 0.0) << "start-up CPU";
        EXPECT_GT(match.captured(4).toDouble(), 5.0) << "a Qt program holds megabytes";
        if (QLatin1String(program) == QLatin1String("floor")) {
            EXPECT_EQ(match.captured(2), "1.00");
            EXPECT_EQ(match.captured(5), "1.00");
        }
    }
    const QRegularExpression verdict(R"(^  .*:\s+(met|MISSED)\b)", QRegularExpression::MultilineOption);
    int verdicts = 0;
    for (auto it = verdict.globalMatch(run.out); it.hasNext(); it.next())
        ++verdicts;
    EXPECT_EQ(verdicts, 4) << qPrintable(report);  // the peers are left out in quick mode
    EXPECT_FALSE(run.out.contains("did not change the countdown")) << qPrintable(report);
}

}  // namespace
}  // namespace vantrel::packaging
