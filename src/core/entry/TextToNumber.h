#pragma once

#include <cstdint>
#include <string_view>

namespace rv {

// The value of the longest leading part of a text that forms a decimal number, as the pages
// have always read their fields: "" / "-" / "." give 0, "1E" gives 1, "12abc" gives 12.
// Leading blanks are skipped. Hexadecimal, "inf" and "nan" are not numbers here, and the
// process locale never changes the decimal point.
double TextToDouble(std::string_view text);

// The same for integer fields: optional sign and digits; a value beyond 32 bits is held at the
// nearest 32-bit limit.
std::int32_t TextToLong(std::string_view text);

} // namespace rv
