#pragma once

// The settings store of the Windows edition: per-user texts in the registry
// under HKCU\Software\VB and VBA Program Settings\<application>\<section>,
// one REG_SZ value a key.

#include "panel/SettingsStore.h"

namespace vantrel {

class RegistrySettings final : public SettingsStore {
public:
    std::string GetSetting(const std::string& application, const std::string& section, const std::string& key) override;
    void SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                     const std::string& text) override;
};

}  // namespace vantrel
