/*
 * Lets a test set the desktop's answers beforehand and read back what was asked of it. Calls that
 * act on the desktop add their line to log before a fail flag can make them throw, so a failed
 * call is still on record. The queries Settings, ScreenSize, GetAppInfo and WindowFrame only hand
 * out fields and leave no line. Settings traffic is kept apart in the nested store, whose saves
 * and batches hold the attempts and whose values hold what was kept.
 */
#pragma once

// A HostServices for tests: records every call as one line of text in `log`
// and answers from settable fields instead of touching the desktop.

#include "host/HostServices.h"

#include <QMap>
#include <QStringList>

#include <functional>

namespace vantrel::testing {

class MemorySettingsStore : public SettingsStore {
public:
    QString Get(const QString& application, const QString& section, const QString& key) override
    {
        if (failGet)
            throw std::runtime_error("settings unavailable");
        // QMap::value gives a null QString for a key that was never saved and, unlike operator[],
        // adds no entry.
        return values.value(application + "/" + section + "/" + key);
    }
    void Save(const QString& application, const QString& section, const QString& key, const QString& text) override
    {
        // Noted before the failure check, so a refused save shows up here while values keeps the
        // old text.
        saves << application + "/" + section + "/" + key + "=" + text;
        if (failSave)
            throw std::runtime_error("settings unavailable");
        values[application + "/" + section + "/" + key] = text;
    }

    // Records each key as Save does, and the batch as one line; a failing
    // store keeps none of the batch.
    void SaveAll(const QString& application, const QString& section, const KeyTexts& texts) override
    {
        QStringList batch;
        for (const auto& [key, text] : texts)
            batch << application + "/" + section + "/" + key + "=" + text;
        saves << batch;
        // Saving two keys adds two entries to saves but one space-joined line here; an empty batch
        // still adds one empty line.
        batches << batch.join(' ');
        if (failSave)
            throw std::runtime_error("settings unavailable");
        for (const auto& [key, text] : texts)
            values[application + "/" + section + "/" + key] = text;
    }

    QMap<QString, QString> values;  // "Brennow/Vantrel/Top" -> "1350"
    QStringList saves;
    QStringList batches;  // one line per SaveAll
    bool failGet = false;
    bool failSave = false;
};

class RecordingHostServices : public HostServices {
public:
    void ShowMessage(const QString& text, MessageStyle style, const QString& title, QWidget*) override
    {
        log << QString("ShowMessage(%1|%2|%3)").arg(text).arg(static_cast<int>(style)).arg(title);
        if (failMessage)
            throw std::runtime_error("message box failed");
    }
    void Beep() override { log << "Beep()"; }
    void PumpEvents() override
    {
        log << "PumpEvents()";
        // The hook runs inside the pump, so a test can deliver input there, or set failPump from
        // it and make this same pump throw.
        if (onPump)
            onPump();
        if (failPump)
            throw std::runtime_error("pump failed");
    }
    bool PlayResourceSound(const QString& name, const QString& module, unsigned flags) override
    {
        // The flags go in as unpadded hexadecimal: 17 is logged as 0x11.
        log << QString("PlayResourceSound(%1|%2|0x%3)").arg(name, module).arg(flags, 0, 16);
        if (failSound)
            throw std::runtime_error("sound failed");
        return true;
    }
    long OpenDocument(QWidget*, const QString& verb, const QString& target, const QString& parameters,
                      const QString& directory, int show) override
    {
        log << QString("OpenDocument(%1|%2|%3|%4|%5)").arg(verb, target, parameters, directory).arg(show);
        if (openError)
            throw HostError(openErrorNumber, openErrorText);
        return openResult;
    }
    SettingsStore& Settings() override { return settings; }
    std::optional<ScreenSizeTwips> ScreenSize() override { return screen; }
    AppInfo GetAppInfo() override { return appInfo; }
    void ResetScreenPointer() override { log << "ResetScreenPointer()"; }
    QMarginsF WindowFrame(QWidget&) override { return frame; }

    QStringList log;
    MemorySettingsStore settings;
    // 1280 by 1024 pixels at 15 twips each, so 19200 by 15360; an empty optional makes ScreenSize
    // report no screen.
    std::optional<ScreenSizeTwips> screen = ScreenSizeTwips{1280.0f * 15, 1024.0f * 15};
    QMarginsF frame;  // the desktop draws no frame
    AppInfo appInfo{"Vantrel", 1, 0, 0, ":/sounds"};
    long openResult = 42;
    bool openError = false;
    int openErrorNumber = 0;
    QString openErrorText;
    bool failMessage = false;
    bool failPump = false;
    bool failSound = false;
    std::function<void()> onPump;
};

}  // namespace vantrel::testing
