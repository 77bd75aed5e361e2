#pragma once

// UTF-8 texts as the wide texts Win32's W functions take, and back.

#include <string>

namespace vantrel {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

}  // namespace vantrel
