#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rv::cli {

struct CliArguments {
    std::string Device;          // --device PATH
    int Port = 0;                // --port N
    bool Json = false;
    bool Trace = false;          // --trace: every exchange on stderr
    std::string Command;
    std::vector<std::string> Files; // positional arguments after the command
    std::optional<std::uint16_t> Modules; // -m LIST
    bool Configuration = false;
    bool Process = false;
    std::string Output;          // -o FILE
    std::optional<std::string> Password;
    unsigned Count = 0;          // measure: 0 = until interrupted
    std::uint32_t IntervalMs = 2500;
    std::optional<std::uint8_t> CommandByte;

    // No group named means both.
    bool WithConfiguration() const { return Configuration || !Process; }
    bool WithProcess() const { return Process || !Configuration; }
    bool NeedsDevice() const
    {
        if (Command == "diff")
            return Files.size() == 1; // a file against the modules
        return Command != "dump" && Command != "ports";
    }
    // The single module of -m, for the commands that work on one.
    std::optional<std::uint8_t> SingleModule() const;
};

struct ParseResult {
    std::optional<CliArguments> Arguments;
    std::string Error; // set when Arguments is empty
    bool HelpRequested = false;
};

ParseResult ParseArguments(int argc, const char* const* argv);
// "0,3,5" -> mask; nothing for anything but addresses 0..15.
std::optional<std::uint16_t> ParseModuleList(const std::string& text);

extern const char* const kUsage;

} // namespace rv::cli
