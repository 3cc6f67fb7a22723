#pragma once

// The frames on the line, seen from the module's side: which answers exist and how long they
// are, and how an answer frame is put together.

#include <string>

namespace rvsim {

inline constexpr char kEot = 0x04;
inline constexpr char kSoh = 0x01;
inline constexpr char kStx = 0x02;
inline constexpr char kEtx = 0x03;
inline constexpr char kNak = 0x15;

class FrameFormat {
public:
    // Payload length of the answer to `code` whose request payload starts with `selector`
    // ('\0' for an empty payload); -1 when the PC reads no answer to that request.
    static int answerLength(char code, char selector);

    // Two upper-case hex digits of the 8-bit sum of `bytes`.
    static std::string checksumText(const std::string& bytes);

    // lead, code, a free character, two status digits, payload, a free character, checksum
    // over everything before it (the lead byte included).
    static std::string answerFrame(char lead, char code, int status, const std::string& payload,
                                   char marker = '0');
};

// Version numbers compared in hundredths, so that 0.17 read from a text is 0.17 exactly.
inline int versionHundredths(double version)
{
    return static_cast<int>(version * 100.0 + (version >= 0 ? 0.5 : -0.5));
}

} // namespace rvsim
