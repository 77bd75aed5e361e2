/*
 * Each overridden call appends its line to the log first and only then throws, if its switch is
 * set, so a failed call still shows in call order. Settings, number reading, screen size, window
 * frame and app info stay with the base class and leave no line.
 */
#pragma once

// A HostServices for tests: records every call to the desktop as one line of
// text in `log` and answers from settable fields instead of touching it.

#include "tests/support/FakeHostServices.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace vantrel::testing {

class RecordingHostServices : public FakeHostServices {
public:
    void ShowMessage(const std::string& text, MessageIcon icon, const std::string& title, WindowHandle) override
    {
        // The icon goes in as its number and the window handle is left out: text "Hi", icon 2,
        // title "T" gives "ShowMessage(Hi|2|T)".
        log << QString("ShowMessage(%1|%2|%3)")
                   .arg(QString::fromStdString(text))
                   .arg(static_cast<int>(icon))
                   .arg(QString::fromStdString(title));
        if (failMessage)
            throw std::runtime_error("message box failed");
    }
    void Beep() override { log << "Beep()"; }
    void PumpEvents() override
    {
        log << "PumpEvents()";
        // Runs after the line is logged and before failPump is read, so the callback can log
        // nested calls below this pump's line, or set failPump to make this same pump throw.
        if (onPump)
            onPump();
        if (failPump)
            throw std::runtime_error("pump failed");
    }
    bool PlayResourceSound(const std::string& name, const std::string& module, unsigned flags) override
    {
        // Flags are written in hexadecimal: 17 ends the line with "0x11".
        log << QString("PlayResourceSound(%1|%2|0x%3)")
                   .arg(QString::fromStdString(name), QString::fromStdString(module))
                   .arg(flags, 0, 16);
        if (failSound)
            throw std::runtime_error("sound failed");
        return true;
    }
    long OpenDocument(WindowHandle, const std::string& verb, const std::string& target, const std::string& parameters,
                      const std::string& directory, int show) override
    {
        log << QString("OpenDocument(%1|%2|%3|%4|%5)")
                   .arg(QString::fromStdString(verb), QString::fromStdString(target),
                        QString::fromStdString(parameters), QString::fromStdString(directory))
                   .arg(show);
        // Without openError the answer is the base's openResult, 42 unless the test changes it.
        if (openError)
            throw HostError(openErrorNumber, openErrorText);
        return openResult;
    }
    void ResetScreenPointer() override { log << "ResetScreenPointer()"; }

    QStringList log;
    bool openError = false;
    int openErrorNumber = 0;
    std::string openErrorText;
    bool failMessage = false;
    bool failPump = false;
    bool failSound = false;
    std::function<void()> onPump;
};

}  // namespace vantrel::testing
