// The whole-number scale settings the program hands to Qt, worked out from
// the user's own before Qt starts. No display needed.

#include "app/DesktopScale.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

TEST(DesktopScale, RoundsToTheNearestWholeFactorHalvesUpAtLeastOne)
{
    const struct {
        double factor;
        int whole;
    } cases[] = {{1.0, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2}, {1.75, 2}, {2.0, 2}, {2.5, 3},
                 {3.0, 3}, {0.5, 1},  {0.25, 1}, {0.0, 1}, {-2.0, 1}, {4.4, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(WholeScaleFactor(c.factor), c.whole) << c.factor;
}

TEST(DesktopScale, MakesTheUsersScaleFactorWhole)
{
    const struct {
        const char* value;
        const char* whole;
    } cases[] = {{"1.5", "2"},
                 {"1.25", "1"},
                 {"2", "2"},
                 {" 3.0 ", "3"},
                 {"0.5", "1"},
                 // not a positive number: left for Qt to ignore
                 {"", ""},
                 {"big", "big"},
                 {"-2", "-2"},
                 {"0", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(WholeScaleFactorSetting(c.value), QByteArray(c.whole)) << "\"" << c.value << "\"";
}

TEST(DesktopScale, MakesEachScreensFactorWhole)
{
    const struct {
        const char* value;
        const char* whole;
    } cases[] = {{"1.5", "2"},
                 {"1.25;1.5;3", "1;2;3"},
                 {"HDMI-1=1.5;DP-2=2.75", "HDMI-1=2;DP-2=3"},
                 {"odd=name=1.5", "odd=name=2"},
                 // entries Qt skips stay as they are
                 {"1.5;x;2", "2;x;2"},
                 {"DP-1=;DP-2=1.5", "DP-1=;DP-2=2"}};
    for (const auto& c : cases)
        EXPECT_EQ(WholeScreenScaleFactorsSetting(c.value), QByteArray(c.whole)) << c.value;
}

// Qt sees whole numbers while it starts; afterwards the user's own values
// are back for the programs the game starts.
TEST(DesktopScale, SetsWholeFactorsForQtAndPutsTheUsersBack)
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    qputenv("QT_SCREEN_SCALE_FACTORS", "eDP-1=1.25");
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
    {
        DesktopScale scale;
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "2");
        EXPECT_EQ(qgetenv("QT_SCREEN_SCALE_FACTORS"), "eDP-1=1");
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"));
        EXPECT_EQ(QGuiApplication::highDpiScaleFactorRoundingPolicy(), Qt::HighDpiScaleFactorRoundingPolicy::Round);
        scale.RestoreUserEnvironment();
    }
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
    EXPECT_EQ(qgetenv("QT_SCREEN_SCALE_FACTORS"), "eDP-1=1.25");
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR_ROUNDING_POLICY"), "PassThrough");

    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    {
        DesktopScale scale;
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
        scale.RestoreUserEnvironment();
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"));
}

}  // namespace
}  // namespace vantrel::testing
