#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rv::test {

// Configuration files of the older releases, built byte by byte, with values that differ from
// the standard ones so that every field shows whether it landed in the right place. Module m
// (of the modules 1..count) carries m in its distinctive values.
std::vector<std::uint8_t> LegacyFile(const std::string& version, std::uint8_t count);

// A current file of the given modules with distinctive values, written by the program.
std::vector<std::uint8_t> CurrentFile(std::uint16_t installed);

} // namespace rv::test
