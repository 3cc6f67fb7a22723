/*
 * Maps a telegram code to the payload length of the module's answer; for '6', 'O', 'Q', 'S' and
 * 'Y' the result also depends on the selector character. A result of 0 still reads an answer frame
 * with an empty payload. A result of -1, for unknown codes or selectors, reads no answer at all.
 */
#include "core/link/AnswerLength.h"

namespace rv {

int ExpectedAnswerLength(char code, char selector)
{
    // For example, '6' with selector '3' gives a 36-character answer, while '6' with selector '5'
    // gives 2.
    const bool oneToFour = selector >= '1' && selector <= '4';
    switch (code) {
    case '(': case '*': case '3': case '9': case ';':
    case 'B': case 'D': case 'F': case 'H': case 'J': case 'L': case 'N':
    case 'P': case 'R': case 'T': case 'V': case 'X': case 'Z':
        return 0;
    case ')': return 1;
    case '8': case ':': return 8;
    case '<': return 34;
    case '=': return 4;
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
        return oneToFour ? 36 : -1;
    case 'S':
        if (selector == '0') return 6;
        return oneToFour ? 24 : -1;
    case 'Y':
        if (selector == '0') return 4;
        if (selector == '1' || selector == '2') return 36;
        return -1;
    default:
        return -1;
    }
}

} // namespace rv
