#pragma once

// Per-user texts by application, section and key, as every edition keeps
// them: the Qt edition in an INI file per application and section, a native
// Windows edition in the registry. Texts are UTF-8.

#include <string>
#include <utility>
#include <vector>

namespace vantrel {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or an empty text when there is none.
    virtual std::string GetSetting(const std::string& application, const std::string& section,
                                   const std::string& key) = 0;
    virtual void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                             const std::string& text) = 0;

    using KeyTexts = std::vector<std::pair<std::string, std::string>>;
    // Saves several keys of one section. A store that can keeps them
    // together, so that none is ever found without the others; this default
    // saves them one by one.
    virtual void SaveSettings(const std::string& application, const std::string& section, const KeyTexts& texts)
    {
        for (const auto& [key, text] : texts)
            SaveSetting(application, section, key, text);
    }
};

}  // namespace vantrel
