/*
 * Turns a TelegramExchange into one line of trace text: clock time, module or address, the code
 * with its meaning, the quoted request and answer, the names of the step results, the repeat count
 * and the outcome. Meanings come from kMeanings, whose row index maps straight onto consecutive
 * string-table ids. Step names come from fixed ids in trace_text, and all text is loaded through
 * LoadString or FormatString.
 */
#include "core/ui/TelegramTrace.h"

#include "core/ui/TraceStrings.h"
#include "res/StringTable.h"

#include <cstdio>
#include <ctime>
#include <iterator>

namespace rv {

namespace {

// One row of the code table: the telegram code and the first request character the row is limited
// to.
struct CodeMeaning {
    char code;
    char selector; // 0: any
};

// Index i has the text trace_text::FirstMeaning + i. Entries with a selector come before the
// entry for any selector of the same code.
constexpr CodeMeaning kMeanings[] = {
    {'(', 0}, {')', 0}, {'*', 0}, {'=', 0},
    {'A', 0}, {'B', 0}, {'C', '1'}, {'C', 0}, {'D', 0}, {'E', 0}, {'F', 0}, {'G', 0},
    {'H', 0}, {'I', 0}, {'J', 0}, {'K', 0}, {'L', 0}, {'M', 0}, {'N', 0},
    {'O', 0}, {'P', 0}, {'Q', 0}, {'R', 0}, {'S', 0}, {'T', 0}, {'U', 0}, {'V', 0},
    {'W', 0}, {'X', 0}, {'Y', '0'}, {'Y', 0}, {'Z', '0'}, {'Z', 0},
    {'<', 0}, {'>', 0}, {'?', 0},
    {'8', 0}, {'9', 0}, {':', 0}, {';', 0}, {'3', 0}, {'6', 0}, {'7', 0}, {'#', 0},
};

std::string quoted(const std::string& payload)
{
    std::string out = "\"";
    for (char c : payload) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes below 0x20 and from 0x7f up are written as \xHH so the trace stays on one line; a
        // carriage return 0x0D becomes \x0D. The 5-byte buffer holds those four characters and the
        // terminator.
        if (u < 0x20 || u >= 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string clockText(std::chrono::system_clock::time_point t)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    // The milliseconds come from the epoch count, so 250 ms past 12:04:05 gives "12:04:05.250".
    // The 16-byte buffer fits those 12 characters.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        t.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min,
                  local.tm_sec, static_cast<int>(ms));
    return text;
}

} // namespace

std::string TelegramMeaning(char code, char selector)
{
    // The first matching row wins, so a row with a selector must come before the catch-all row of
    // its code. 'C' with selector '1' hits index 6 (id 7326); any other 'C' hits index 7 (id
    // 7327). The 44 rows cover 7320..7363.
    for (size_t i = 0; i < std::size(kMeanings); ++i) {
        const CodeMeaning& m = kMeanings[i];
        if (m.code == code && (m.selector == 0 || m.selector == selector))
            return LoadString(trace_text::FirstMeaning + static_cast<int>(i));
    }
    return {};
}

std::string TelegramStepName(int result)
{
    switch (result) {
    case 0: return LoadString(trace_text::StepOk);
    case 247: return LoadString(trace_text::StepEcho);
    case 245:
    case 246: return LoadString(trace_text::StepTimeout);
    case 248: return LoadString(trace_text::StepIncomplete);
    case 249: return LoadString(trace_text::StepNoEcho);
    case 250: return LoadString(trace_text::StepBadEcho);
    case 251: return LoadString(trace_text::StepNak);
    case 252: return LoadString(trace_text::StepUnintelligible);
    case 253: return LoadString(trace_text::StepWrongCode);
    case 254: return LoadString(trace_text::StepBadChecksum);
    case 255: return LoadString(trace_text::StepBusy);
    default: break;
    }
    // Any other result shows as two hex digits of its low byte inside the "error %1" text, e.g. 17
    // gives "11" and 300 gives "2C".
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(result) & 0xffu);
    return FormatString(trace_text::StepModuleError, {hex});
}

std::string TelegramTraceLine(const TelegramExchange& x)
{
    // An empty request gives selector '\0', which matches only the rows without a selector.
    const char selector = x.request.empty() ? '\0' : x.request.front();
    std::string line = clockText(x.time);
    line += "  ";
    // Addresses 0..15 use the module names at ModuleName + address; higher addresses use the
    // "Address %1" text.
    line += x.address < 16 ? LoadString(trace_text::ModuleName + x.address)
                           : FormatString(trace_text::Address, {std::to_string(x.address)});
    line += "  ";
    line += x.code;
    const std::string meaning = TelegramMeaning(x.code, selector);
    if (!meaning.empty())
        line += "  " + meaning;
    line += "  > " + quoted(x.request);
    // A failed exchange shows no answer part at all.
    if (x.success)
        line += "  < " + quoted(x.answer);
    line += " ";
    for (int step : x.steps)
        line += " " + TelegramStepName(step);
    if (x.repeats > 0)
        line += "  " + FormatString(trace_text::Repeated, {std::to_string(x.repeats)});
    line += "  ";
    line += LoadString(x.success ? trace_text::OutcomeOk : trace_text::OutcomeFailed);
    return line;
}

} // namespace rv
