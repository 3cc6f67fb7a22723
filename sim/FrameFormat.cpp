/*
 * Tells, from the module's side, how long each answer payload is, and builds answer frames ending
 * in an 8-bit sum checksum as two hex digits. answerLength decides by the code alone, except for
 * '6', 'O', 'Q', 'S' and 'Y', where the first payload character picks the length. A result of 0
 * means an answer with an empty payload; -1 means no answer.
 */
#include "sim/FrameFormat.h"

namespace rvsim {

int FrameFormat::answerLength(char code, char selector)
{
    const bool oneToFour = selector >= '1' && selector <= '4';
    switch (code) {
    case '(': case '*': case '3': case '9': case ';':
    case 'B': case 'D': case 'F': case 'H': case 'J': case 'L': case 'N':
    case 'P': case 'R': case 'T': case 'V': case 'X': case 'Z':
        return 0;
    case ')': return 1;
    case '=': return 4;
    case '8': case ':': return 8;
    case '<': return 34;
    case '>': return 14;
    case '?': return 36;
    case 'A': return 32;
    case 'C': return 21;
    case 'E': return 6;
    case 'G': return 16;
    case 'I': return 14;
    case 'K': return 12;
    case 'M': return 6;
    case 'U': return 36;
    case 'W': return 12;
    case '6':
        if (selector == '0') return 12;
        if (oneToFour) return 36;
        if (selector == '5') return 2;
        return -1;
    case 'O':
        if (selector == '0') return 6;
        if (selector == '1' || selector == '2' || selector == 'D') return 8;
        return -1;
    case 'Q':
        if (selector == '0') return 20;
        if (oneToFour) return 36;
        return -1;
    case 'S':
        if (selector == '0') return 6;
        if (oneToFour) return 24;
        return -1;
    case 'Y':
        if (selector == '0') return 4;
        if (selector == '1' || selector == '2') return 36;
        return -1;
    default:
        return -1;
    }
}

std::string FrameFormat::checksumText(const std::string& bytes)
{
    unsigned sum = 0;
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    const char hex[] = "0123456789ABCDEF";
    // Only the low 8 bits of the sum are encoded: "AB" sums to 0x83 and gives "83".
    return {hex[(sum >> 4) & 0xF], hex[sum & 0xF]};
}

std::string FrameFormat::answerFrame(char lead, char code, int status, const std::string& payload,
                                     char marker)
{
    const char hex[] = "0123456789ABCDEF";
    std::string frame;
    frame += lead;
    frame += code;
    frame += marker;
    // Only the low byte of status is sent; status 0x13 becomes "13".
    frame += hex[(status >> 4) & 0xF];
    frame += hex[status & 0xF];
    frame += payload;
    frame += kEtx;
    // The checksum covers everything appended so far, from the lead byte through ETX.
    frame += checksumText(frame);
    return frame;
}

} // namespace rvsim
