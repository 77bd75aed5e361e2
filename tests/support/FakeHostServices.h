#pragma once

// A HostServices for tests that touches no desktop and needs no toolkit: it
// answers from settable fields, keeps settings in memory and does nothing for
// the rest. RecordingHostServices adds a log of the calls.

#include "panel/HostServices.h"
#include "tests/support/MemorySettingsStore.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace vantrel::testing {

class FakeHostServices : public HostServices {
public:
    void ShowMessage(const std::string&, MessageIcon, const std::string&, WindowHandle) override {}
    void Beep() override {}
    void PumpEvents() override {}
    bool PlayResourceSound(const std::string&, const std::string&, unsigned) override { return true; }
    long OpenDocument(WindowHandle, const std::string&, const std::string&, const std::string&, const std::string&,
                      int) override
    {
        return openResult;
    }
    SettingsStore& Settings() override { return settings; }
    // Plain digits as the C locale writes them, spaces around allowed; what
    // std::from_chars reads, "inf" and "nan" among them.
    std::optional<float> ReadNumber(const std::string& text) override
    {
        if (failNumber)
            throw std::runtime_error("no locale");
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return std::nullopt;
        const auto last = text.find_last_not_of(' ') + 1;
        float value = 0;
        const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
        if (error != std::errc() || end != text.data() + last)
            return std::nullopt;
        return value;
    }
    std::optional<TwipsSize> ScreenSize() override
    {
        if (failScreen)
            throw std::runtime_error("no screen");
        return screen;
    }
    AppInfo GetAppInfo() override { return appInfo; }
    void ResetScreenPointer() override {}
    FrameMargins WindowFrame(WindowHandle) override { return frame; }

    MemorySettingsStore settings;
    std::optional<TwipsSize> screen = TwipsSize{1280.0f * 15, 1024.0f * 15};
    FrameMargins frame;  // the desktop draws no frame
    AppInfo appInfo{"Vantrel", 1, 0, 0, ":/sounds"};
    long openResult = 42;
    bool failNumber = false;
    bool failScreen = false;
};

}  // namespace vantrel::testing
