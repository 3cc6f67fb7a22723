#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rv::cli {

// A JSON string literal. Record texts are 8-bit and hold Latin-1 from the modules; every byte
// above 127 becomes its \u00XX escape, so the output is plain ASCII and reads back exactly.
std::string JsonString(std::string_view text);
// The shortest text that reads back to the same double; whole numbers keep no ".0".
std::string JsonNumber(double value);
std::string JsonNumber(std::uint64_t value);

// A text for the terminal: control characters as \n, \t or \xNN, the rest as it is.
std::string EscapedLine(std::string_view text);

} // namespace rv::cli
