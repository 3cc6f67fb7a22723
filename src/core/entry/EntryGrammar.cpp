/*
 * Checks typed texts against the field grammars one character at a time and stops at the first
 * rule broken. The result is an EntryRefusal carrying the message id and any %1 text, and no box
 * is shown here. Each scanner keeps its own counters of digits, points and exponent, and it judges
 * a character by where it stands in the text.
 */
#include "core/entry/EntryGrammar.h"

#include "core/entry/DisplayFormat.h"
#include "core/entry/EntryStrings.h"

namespace rv {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

EntryRefusal refuse(int id, std::string argument = {})
{
    return {id, std::move(argument)};
}

// The largest exponent a floating value of the modules may carry.
constexpr int kMaxExponent = 12;

} // namespace

std::optional<EntryRefusal> ScanFloatEntry(std::string_view text, int maxMantissaDigits,
                                           int maxExponentDigits)
{
    using namespace entry_text;
    bool exponentSeen = false;
    bool pointSeen = false;
    int mantissaDigits = 0;
    int exponentDigits = 0;
    int exponentValue = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (isDigit(c) && !exponentSeen) {
            // Zeros before the first nonzero mantissa digit are not counted, even after the point:
            // "0.00012345" counts 5 digits.
            if (c == '0' && mantissaDigits == 0)
                continue;
            // The digit that would go past the limit is refused. With the default of 5, "123456"
            // stops at the sixth digit with argument "5".
            if (mantissaDigits >= maxMantissaDigits)
                return refuse(MaxMantissaDigits, std::to_string(maxMantissaDigits));
            ++mantissaDigits;
        } else if (isDigit(c)) {
            // The exponent value is tested before the digit count. With 2 digits allowed, "1E123"
            // reports ExponentRange, while "1E0013" reports MaxExponentDigits. The exponent's sign
            // is never applied, so E-13 is refused like E+13.
            bool tooManyDigits = exponentDigits >= maxExponentDigits;
            if (!tooManyDigits)
                ++exponentDigits;
            exponentValue = exponentValue * 10 + (c - '0');
            if (exponentValue > kMaxExponent)
                return refuse(ExponentRange);
            if (tooManyDigits)
                return refuse(MaxExponentDigits, std::to_string(maxExponentDigits));
        } else if (c == '+' || c == '-') {
            // A sign may stand only at the very start or directly after E/e. "1E+-2" is refused at
            // the '-'.
            bool afterExponent = i > 0 && (text[i - 1] == 'E' || text[i - 1] == 'e');
            if (i != 0 && !afterExponent)
                return refuse(SignPosition, std::string(1, c));
        } else if (c == '.') {
            if (pointSeen)
                return refuse(PointTwice);
            pointSeen = true;
        } else if (c == 'E' || c == 'e') {
            if (i == 0)
                return refuse(ExponentFirst);
            if (exponentSeen)
                return refuse(ExponentTwice);
            exponentSeen = true;
        } else {
            return refuse(IllegalCharacter);
        }
    }
    return std::nullopt;
}

std::optional<EntryRefusal> ScanDecimalEntry(std::string_view text, int maxDigitsBefore,
                                             int maxDigitsAfter)
{
    using namespace entry_text;
    bool pointSeen = false;
    int before = 0;
    int after = 0;
    for (char c : text) {
        if (c == '.') {
            if (pointSeen)
                return refuse(PointTwice);
            pointSeen = true;
        } else if (!isDigit(c)) {
            return refuse(IllegalCharacter);
        } else if (pointSeen) {
            // A limit of one decimal has its own message, and that message takes no argument.
            if (after >= maxDigitsAfter)
                return maxDigitsAfter == 1
                           ? refuse(OneDigitAfterPoint)
                           : refuse(MaxDigitsAfterPoint, std::to_string(maxDigitsAfter));
            ++after;
        } else {
            // Leading zeros count here: with 2 digits allowed before the point, "007" is refused
            // at the third digit.
            if (before >= maxDigitsBefore)
                return refuse(MaxDigitsBeforePoint, std::to_string(maxDigitsBefore));
            ++before;
        }
    }
    return std::nullopt;
}

std::optional<EntryRefusal> ScanDigitEntry(std::string_view text, int maxDigits)
{
    using namespace entry_text;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return refuse(IllegalCharacter);
        // i is both the position and the number of digits before it. The first digit at index
        // maxDigits is one too many. At each position the character test comes first.
        if (static_cast<long long>(i) >= maxDigits)
            return refuse(MaxDigits, std::to_string(maxDigits));
    }
    return std::nullopt;
}

std::optional<EntryRefusal> ScanNameEntry(std::string_view text, int maxLength)
{
    using namespace entry_text;
    // Length is judged before the characters, so an overlong text with bad characters reports
    // TooManyCharacters.
    if (static_cast<long long>(text.size()) > maxLength)
        return refuse(TooManyCharacters);
    for (char c : text)
        if (!isAsciiLetter(c) && !isDigit(c) && c != '-' && c != '_')
            return refuse(IllegalCharacter);
    return std::nullopt;
}

std::optional<EntryRefusal> ScanPasswordEntry(std::string_view text, unsigned maxLength)
{
    using namespace entry_text;
    if (text.size() > maxLength)
        return refuse(TooManyCharacters);
    // Uses the same character codes as password packing. A text that passes packs only digits
    // 1..39.
    for (size_t i = text.size(); i-- > 0;)
        if (PasswordCharCode(text[i]) == kNotAPasswordChar)
            return refuse(IllegalCharacter);
    return std::nullopt;
}

} // namespace rv
