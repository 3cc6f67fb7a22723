#pragma once

#include <cstdint>
#include <string_view>

namespace rv {

class CRV6200_Document;

// What OK of the "Password Entry" dialog does with the text.
class PasswordEntry {
public:
    // The first of the levels 0..3 whose code in the module's record equals the packed text
    // becomes the access level (the lowest index wins when two codes are equal). Without a
    // match the level stays as it was. A text that is no password at all - longer than six
    // characters or outside the alphabet - matches nothing: packing it would wrap around and
    // could land on a real code by accident. Returns whether a level was taken.
    static bool Accept(CRV6200_Document& document, std::uint8_t module, std::string_view text);
};

} // namespace rv
