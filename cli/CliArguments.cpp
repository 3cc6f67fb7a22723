/*
 * Turns the command line into a CliArguments value or an error text in one pass over argv. Options
 * that take a value consume the next argument. The first word that is not an option becomes the
 * command, and later words become file arguments, so options may come before or after the command.
 * Numbers go through parseNumber with inclusive bounds, and module lists become a 16-bit mask.
 * Once every argument is read, the combinations each command needs are checked; --help returns at
 * once.
 */
#include "cli/CliArguments.h"

#include <bit>
#include <charconv>
#include <set>

namespace rv::cli {

// The commands listed here must match kCommands, and their file arguments must match
// positionalsOf, or the help text and the parser disagree.
const char* const kUsage =
    "Usage: rv6200-cli [--device PATH | --port N] [--json] [--trace] COMMAND ...\n"
    "\n"
    "  search                                probe addresses 0..15, list the modules that answer\n"
    "  read  [-m LIST] [--config] [--process] -o FILE.rvc\n"
    "                                        read the modules (LIST, else those found) into a\n"
    "                                        new configuration file\n"
    "  write FILE.rvc [-m LIST] [--config] [--process] [--password TEXT]\n"
    "                                        write the file to LIST (default: its installation)\n"
    "  info  [-m LIST]                       device information\n"
    "  status [-m LIST]                      the seven status bytes\n"
    "  measure -m M [--count N] [--interval MS]\n"
    "                                        live measured data, one line per pass\n"
    "  command -m M --byte B                 execute command byte 1 = B on module M\n"
    "  dump FILE.rvc                         the configuration as text (or --json)\n"
    "  diff A.rvc B.rvc                      every parameter that differs, module by module\n"
    "  diff A.rvc [-m LIST] [--config] [--process]\n"
    "                                        the file (A) against the modules on the line (B):\n"
    "                                        LIST, default the file's installation\n"
    "  ports                                 the serial devices present: stable names from\n"
    "                                        /dev/serial/by-id with the adapter, then ttyUSB*,\n"
    "                                        ttyACM*, ttyS*; [COMn] marks the program's ports\n"
    "\n"
    "LIST is comma-separated module addresses 0..15. Without --config or --process both\n"
    "groups are transferred. --port N uses the program's setting \"Ports\"/\"COM<N>\", else\n"
    "/dev/ttyS<N-1>; without either the program's stored interface is used.\n"
    "--trace prints every telegram exchange to standard error, as the telegram monitor shows it.\n"
    "Exit status: 0 success, 1 device work failed, 2 usage or file error; diff as diff(1):\n"
    "0 identical, 1 different, 2 trouble (usage, file or device).\n";

namespace {

// Accepts decimal, or hexadecimal after "0x"/"0X", and nothing else. For example, "0x1F" with
// bounds 0..255 gives 31. "0x" alone is read as decimal "0" followed by a stray 'x' and is
// refused.
template <class T>
std::optional<T> parseNumber(const std::string& text, T low, T high)
{
    if (text.empty())
        return std::nullopt;
    int base = 10;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        first += 2;
    }
    unsigned long long value = 0;
    const auto r = std::from_chars(first, last, value, base);
    // The whole text must be consumed, so "12a" fails. A leading '-' fails because the parse is
    // unsigned, and a value too large for 64 bits fails through the error code.
    if (r.ec != std::errc() || r.ptr != last || value < static_cast<unsigned long long>(low) ||
        value > static_cast<unsigned long long>(high))
        return std::nullopt;
    return static_cast<T>(value);
}

// The first non-option word must be one of these names; anything else is reported as an unknown
// command.
const std::set<std::string> kCommands = {"search", "read",    "write", "info", "status",
                                         "measure", "command", "dump",  "diff", "ports"};

// Inclusive range of how many file arguments a command accepts.
struct Positionals {
    std::size_t min;
    std::size_t max;
};

// write and dump take exactly one file. diff takes one (the file against the modules) or two (file
// against file). Every other command takes none.
Positionals positionalsOf(const std::string& command)
{
    if (command == "write" || command == "dump")
        return {1, 1};
    if (command == "diff")
        return {1, 2};
    return {0, 0};
}

} // namespace

// Each comma-separated item must be an address 0..15 and sets that bit. For example, "0,3,5" gives
// 1+8+32 = 0x0029. Repeating an address sets the same bit again. Empty text, an empty item or a
// trailing comma yields an empty item, which parseNumber refuses, so the whole list fails.
std::optional<std::uint16_t> ParseModuleList(const std::string& text)
{
    std::uint16_t mask = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto item = text.substr(start, comma == std::string::npos ? std::string::npos
                                                                        : comma - start);
        const auto module = parseNumber<unsigned>(item, 0, 15);
        if (!module)
            return std::nullopt;
        mask = static_cast<std::uint16_t>(mask | (1u << *module));
        // The last item has no comma after it; stopping here ends the loop.
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return mask;
}

// Only a mask with exactly one bit set counts; its index comes from the trailing zero count, so
// 0x0020 gives 5 and "2,4" gives nothing.
std::optional<std::uint8_t> CliArguments::SingleModule() const
{
    if (!Modules || std::popcount(*Modules) != 1)
        return std::nullopt;
    return static_cast<std::uint8_t>(std::countr_zero(*Modules));
}

ParseResult ParseArguments(int argc, const char* const* argv)
{
    CliArguments a;
    // The result carries only the error text; Arguments stays empty.
    auto fail = [](std::string message) {
        ParseResult r;
        r.Error = std::move(message);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and advances the shared index, so the loop skips the value. It
        // returns false when the option is the last word.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        // Options before --help are already checked, so a bad one earlier still fails. Words after
        // --help are ignored.
        if (arg == "--help" || arg == "-h") {
            ParseResult r;
            r.HelpRequested = true;
            return r;
        } else if (arg == "--json") {
            a.Json = true;
        } else if (arg == "--trace") {
            a.Trace = true;
        } else if (arg == "--config") {
            a.Configuration = true;
        } else if (arg == "--process") {
            a.Process = true;
        } else if (arg == "--device") {
            if (!value(a.Device) || a.Device.empty())
                return fail("--device needs a device path");
        } else if (arg == "--port") {
            // Port 0 cannot be given, so 0 later means "no --port".
            const auto port = value(v) ? parseNumber<int>(v, 1, 255) : std::nullopt;
            if (!port)
                return fail("--port needs a port number 1..255");
            a.Port = *port;
        } else if (arg == "-m") {
            // A repeated -m replaces the earlier mask rather than adding to it.
            a.Modules = value(v) ? ParseModuleList(v) : std::nullopt;
            if (!a.Modules)
                return fail("-m needs a list of module addresses 0..15, e.g. 0,3,5");
        } else if (arg == "-o") {
            if (!value(a.Output) || a.Output.empty())
                return fail("-o needs a file name");
        } else if (arg == "--password") {
            // Unlike --device and -o, an empty password is accepted.
            if (!value(v))
                return fail("--password needs the password");
            a.Password = v;
        } else if (arg == "--count") {
            // 0 is allowed here and means measure until interrupted.
            const auto n = value(v) ? parseNumber<unsigned>(v, 0, 1000000000u) : std::nullopt;
            if (!n)
                return fail("--count needs a number of passes");
            a.Count = *n;
        } else if (arg == "--interval") {
            const auto ms = value(v) ? parseNumber<std::uint32_t>(v, 0, 3600000u) : std::nullopt;
            if (!ms)
                return fail("--interval needs milliseconds 0..3600000");
            a.IntervalMs = *ms;
        } else if (arg == "--byte") {
            const auto b = value(v) ? parseNumber<unsigned>(v, 0, 255) : std::nullopt;
            if (!b)
                return fail("--byte needs a value 0..255");
            a.CommandByte = static_cast<std::uint8_t>(*b);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return fail("unknown option \"" + arg + "\"");
        } else if (a.Command.empty()) {
            if (!kCommands.count(arg))
                return fail("unknown command \"" + arg + "\"");
            a.Command = arg;
        } else {
            a.Files.push_back(arg);
        }
    }

    if (a.Command.empty())
        return fail("no command given");
    // Relies on Port staying 0 when --port was not given.
    if (!a.Device.empty() && a.Port != 0)
        return fail("give --device or --port, not both");
    const auto [min, max] = positionalsOf(a.Command);
    if (a.Files.size() < min || a.Files.size() > max)
        return fail("wrong number of file arguments for \"" + a.Command + "\"");
    // Two files already name both sides, so a device on top of them is contradictory.
    if (a.Command == "diff" && a.Files.size() == 2 && (!a.Device.empty() || a.Port != 0))
        return fail("diff compares two files or one file with the modules, not both");
    if (a.Command == "read" && a.Output.empty())
        return fail("read needs -o FILE.rvc");
    if ((a.Command == "measure" || a.Command == "command") && !a.SingleModule())
        return fail(a.Command + " needs exactly one module: -m M");
    // CommandByte is optional so that byte 0 is still a valid value, distinct from a missing
    // --byte.
    if (a.Command == "command" && !a.CommandByte)
        return fail("command needs --byte B");

    ParseResult r;
    r.Arguments = a;
    return r;
}

} // namespace rv::cli
