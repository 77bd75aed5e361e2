#pragma once

#include "panel/SettingsStore.h"

#include <QString>

#include <optional>

namespace vantrel {

// Per-user texts in an INI file per application and section: ("Brennow",
// "Vantrel", "Top") lands in $XDG_CONFIG_HOME/Brennow/Vantrel.conf, or in
// ~/.config/Brennow/Vantrel.conf when XDG_CONFIG_HOME is not set, in the
// format QSettings writes natively on Linux.
//
// The file is only ever read or replaced when it is a regular file (or a
// symbolic link to one) of at most kMaxFileBytes; anything else at that path
// (a FIFO, a device, a folder, a dangling or looping link, a huge file)
// counts as no settings at all and is left exactly as it is. With neither
// XDG_CONFIG_HOME nor HOME set there is no per-user place, and nothing is
// read or written.
class QtSettingsStore : public SettingsStore {
public:
    static constexpr qint64 kMaxFileBytes = qint64{1024} * 1024;

    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key) override;
    // Written through to disk before it returns; a failure is not reported.
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& text) override;
    // All the keys in one replacement of the file: a reader finds all of
    // them or none of them.
    void SaveSettings(const std::string& application, const std::string& section, const KeyTexts& texts) override;

    // The file of (application, section); empty when there is no per-user
    // configuration folder.
    static std::optional<QString> FilePath(const QString& application, const QString& section);
};

}  // namespace vantrel
