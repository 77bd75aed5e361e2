/*
 * Keeps settings as texts in the current user's registry, converting between the program's UTF-8
 * and the registry's wide text. Reading answers a missing value with an empty text, while a failed
 * write throws.
 */
#include "windows/RegistrySettings.h"

#include "windows/WideText.h"

#include <windows.h>

#include <stdexcept>

namespace vantrel {

namespace {

std::wstring KeyPath(const std::string& application, const std::string& section)
{
    return L"Software\\VB and VBA Program Settings\\" + Wide(application) + L"\\" + Wide(section);
}

}  // namespace

std::string RegistrySettings::GetSetting(const std::string& application, const std::string& section,
                                         const std::string& key)
{
    const std::wstring path = KeyPath(application, section);
    const std::wstring name = Wide(key);
    DWORD bytes = 0;
    // The first call asks only for the size in bytes. A missing value, or one that is not REG_SZ,
    // ends here.
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes)
        != ERROR_SUCCESS)
        return {};
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes)
        != ERROR_SUCCESS)
        return {};
    // Cuts the terminator and the spare character: "12" takes 6 bytes, gets a buffer of 4
    // characters and ends as 2.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return Utf8(text);
}

void RegistrySettings::SaveSetting(const std::string& application, const std::string& section, const std::string& key,
                                   const std::string& text)
{
    HKEY handle = nullptr;
    // Opens the key, or makes it when it is not there yet.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, KeyPath(application, section).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &handle, nullptr)
        != ERROR_SUCCESS)
        throw std::runtime_error("the settings key cannot be made");
    const std::wstring value = Wide(text);
    // The size is in bytes and counts the terminating null, as REG_SZ requires.
    const LONG written = RegSetValueExW(handle, Wide(key).c_str(), 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(value.c_str()),
                                        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    // Closed before the result is checked, so that the throw leaves no handle open.
    RegCloseKey(handle);
    if (written != ERROR_SUCCESS)
        throw std::runtime_error("the setting cannot be written");
}

}  // namespace vantrel
