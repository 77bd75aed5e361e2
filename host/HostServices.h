#pragma once

#include <cstdint>
#include <QMarginsF>
#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QWidget;

namespace vantrel {

// Message box styles by their numbers: stop, exclamation, information.
enum class MessageStyle : std::uint8_t {
    Stop = 16,
    Exclamation = 48,
    Information = 64,
};

// Flags of PlayResourceSound, with their desktop values.
inline constexpr unsigned kSndAsync = 0x1;
inline constexpr unsigned kSndNoDefault = 0x2;
inline constexpr unsigned kSndResource = 0x40004;

// OpenDocument's show command for "maximised".
inline constexpr int kShowMaximized = 3;

struct AppInfo {
    QString title;  // "Vantrel"
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString soundModule;  // where the embedded sounds live
};

struct ScreenSizeTwips {
    float width = 0;
    float height = 0;
};

// Raised by OpenDocument when the call itself cannot be made.
class HostError : public std::runtime_error {
public:
    HostError(int number, const QString& text)
        : std::runtime_error(text.toStdString()),
          number_(number),
          text_(text)
    {
    }
    int number() const { return number_; }
    const QString& text() const { return text_; }

private:
    int number_;
    QString text_;
};

// Per-user texts by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or an empty text when there is none.
    virtual QString Get(const QString& application, const QString& section, const QString& key) = 0;
    virtual void Save(const QString& application, const QString& section, const QString& key, const QString& text) = 0;

    using KeyTexts = std::vector<std::pair<QString, QString>>;
    // Saves several keys of one section. A store that can keeps them
    // together, so that none is ever found without the others; this default
    // saves them one by one.
    virtual void SaveAll(const QString& application, const QString& section, const KeyTexts& texts)
    {
        for (const auto& [key, text] : texts)
            Save(application, section, key, text);
    }
};

// The program's one door to the desktop. All calls come from the UI thread.
class HostServices {
public:
    virtual ~HostServices() = default;

    // Modal box with one OK button, over `owner` when given.
    virtual void ShowMessage(const QString& text, MessageStyle style, const QString& title,
                             QWidget* owner = nullptr) = 0;
    virtual void Beep() = 0;
    // Runs the events already waiting (input, repaint, timer), then returns.
    virtual void PumpEvents() = 0;
    // Starts an embedded sound asynchronously, cutting off the one playing.
    // Returns false when nothing plays; callers ignore it.
    virtual bool PlayResourceSound(const QString& name, const QString& module, unsigned flags) = 0;
    // Greater than 32 on success, 32 or less on failure; throws HostError when
    // the call cannot be made.
    virtual long OpenDocument(QWidget* owner, const QString& verb, const QString& target, const QString& parameters,
                              const QString& directory, int show) = 0;
    virtual SettingsStore& Settings() = 0;
    // The primary screen in twips; empty when there is none.
    virtual std::optional<ScreenSizeTwips> ScreenSize() = 0;
    virtual AppInfo GetAppInfo() = 0;
    // Drops any application-wide pointer override.
    virtual void ResetScreenPointer() = 0;
    // The frame the desktop will draw around `window`, a top-level window
    // not shown yet, in its pixels; none when it draws none or cannot tell.
    virtual QMarginsF WindowFrame(QWidget& window) = 0;
};

}  // namespace vantrel
