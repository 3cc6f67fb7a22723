#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

// The four password codes of the access levels Factory, Manufacturer, OEM and Customer, and
// the packing of password texts into those codes (base 40, last character lowest).
class CRVPasswordManager {
public:
    static constexpr std::array<std::uint32_t, 4> kStandardCodes = {778783769u, 1511249890u,
                                                                     1812959908u, 243649u};
    static constexpr std::size_t kMaxPasswordLength = 6;

    CRVPasswordManager() = default;

    void SetStandardCodes() { Code = kStandardCodes; }

    // Wraps in 32-bit arithmetic like the modules do; an empty text packs to 0.
    static std::uint32_t Pack(std::string_view password);
    // Upper case text for display; digits whose value is zero are left out.
    static std::string Unpack(std::uint32_t code);

    std::array<std::uint32_t, 4> Code = kStandardCodes;
};

} // namespace rv
