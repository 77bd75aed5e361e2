// The main window shown natively on Wayland (weston, headless, twice the
// size), where a window never learns its place: the saved place is neither
// read nor written, so a good one saved under X11 survives.

#include "host/QtHostServices.h"
#include "host/QtSettingsStore.h"
#include "main_window/Form1.h"
#include "tests/main_window/Waiting.h"
#include "tests/support/HeadlessWeston.h"

#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel::testing {
namespace {

// The real per-user settings, with every call noted.
class NotingSettings : public SettingsStore {
public:
    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key) override
    {
        calls << QString::fromStdString("Get " + key);
        return real.GetSetting(application, section, key);
    }
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& text) override
    {
        calls << QString::fromStdString("Save " + key + "=" + text);
        real.SaveSetting(application, section, key, text);
    }

    QtSettingsStore real;
    QStringList calls;
};

class NotingHost : public QtHostServices {
public:
    SettingsStore& Settings() override { return settings; }
    NotingSettings settings;
};

QString ConfFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Brennow/Vantrel.conf";
}

TEST(Form1OnWayland, NeitherReadsNorWritesTheSavedPlace)
{
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    {
        QSettings conf(ConfFile(), QSettings::IniFormat);
        conf.setValue("Top", "3000");
        conf.setValue("Left", "4500");
    }
    NotingHost host;
    const auto noAbout = [] {};
    const auto seed = [] { return std::uint64_t{20240601}; };
    Form1 form(host, noAbout, seed);
    form.Load();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, kPatientMs));
    EXPECT_EQ(form.devicePixelRatio(), 2) << "the output's scale";
    EXPECT_NE(form.pos(), QPoint(300, 200)) << "the saved place was taken";

    form.close();
    CatchUp();  // whatever the close set going has run
    EXPECT_EQ(host.settings.calls.join("; ").toStdString(), "");
    const QSettings conf(ConfFile(), QSettings::IniFormat);
    EXPECT_EQ(conf.value("Top").toString().toStdString(), "3000");
    EXPECT_EQ(conf.value("Left").toString().toStdString(), "4500");
}

}  // namespace
}  // namespace vantrel::testing
