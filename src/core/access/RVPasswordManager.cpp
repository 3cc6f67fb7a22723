#include "core/access/RVPasswordManager.h"

// The character values are the display formats' PasswordCharCode.
#include "core/entry/DisplayFormat.h"

namespace rv {

std::uint32_t CRVPasswordManager::Pack(std::string_view password)
{
    std::uint32_t code = 0;
    for (char c : password)
        code = code * 40u + PasswordCharCode(c);
    return code;
}

std::string CRVPasswordManager::Unpack(std::uint32_t code)
{
    static constexpr std::string_view kAlphabet = " ABCDEFGHIJKLMNOPQRSTUVWXYZ+-.0123456789";
    std::string text;
    std::uint32_t remaining = code;
    for (std::uint32_t divisor = 4096000000u;; divisor /= 40u) {
        if (divisor <= remaining) {
            // Below 40^7 every quotient is a valid index (at most 1 for the top divisor).
            text += kAlphabet[remaining / divisor];
            remaining %= divisor;
        }
        if (divisor == 1)
            break;
    }
    return text;
}

} // namespace rv
