#pragma once

// The icon of a message box with one OK button, by its style number: every
// edition's message box and the page's show these three.

#include <cstdint>

namespace vantrel {

enum class MessageIcon : std::uint8_t {
    Stop = 16,
    Exclamation = 48,
    Information = 64,
};

}  // namespace vantrel
