#pragma once

// A SettingsStore for tests, in memory: keeps texts by
// "application/section/key", records every save, and can be made to fail.

#include "panel/SettingsStore.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantrel::testing {

class MemorySettingsStore : public SettingsStore {
public:
    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key) override
    {
        if (failGet)
            throw std::runtime_error("settings unavailable");
        const auto found = values.find(Path(application, section, key));
        return found == values.end() ? std::string() : found->second;
    }
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& text) override
    {
        saves.push_back(Path(application, section, key) + "=" + text);
        if (failSave)
            throw std::runtime_error("settings unavailable");
        values[Path(application, section, key)] = text;
    }

    // Records each key as SaveSetting does, and the batch as one line; a
    // failing store keeps none of the batch.
    void SaveSettings(const std::string& application, const std::string& section, const KeyTexts& texts) override
    {
        std::string batch;
        for (const auto& [key, text] : texts) {
            const std::string line = Path(application, section, key) + "=" + text;
            saves.push_back(line);
            batch += (batch.empty() ? "" : " ") + line;
        }
        batches.push_back(batch);
        if (failSave)
            throw std::runtime_error("settings unavailable");
        for (const auto& [key, text] : texts)
            values[Path(application, section, key)] = text;
    }

    std::map<std::string, std::string> values;  // "Brennow/Vantrel/Top" -> "1350"
    std::vector<std::string> saves;
    std::vector<std::string> batches;  // one line per SaveSettings
    bool failGet = false;
    bool failSave = false;

private:
    static std::string Path(const std::string& application, const std::string& section, const std::string& key)
    {
        return application + "/" + section + "/" + key;
    }
};

}  // namespace vantrel::testing
