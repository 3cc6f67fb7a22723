#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rv {

// Why a text was refused: the message id and the text for its %1 (empty when it has none).
struct EntryRefusal {
    int messageId;
    std::string argument;

    bool operator==(const EntryRefusal&) const = default;
};

// The grammars of what may be typed into a field. Each scans the whole text and returns the
// first rule it breaks, or nothing when the text may stand. No boxes: CInputCheck shows them.

// Mantissa with optional sign, point and E exponent; leading zeros are free.
std::optional<EntryRefusal> ScanFloatEntry(std::string_view text, int maxMantissaDigits,
                                           int maxExponentDigits);
// Digits with at most one point; leading zeros count.
std::optional<EntryRefusal> ScanDecimalEntry(std::string_view text, int maxDigitsBefore,
                                             int maxDigitsAfter);
std::optional<EntryRefusal> ScanDigitEntry(std::string_view text, int maxDigits);
// ASCII letters, digits, "-" and "_".
std::optional<EntryRefusal> ScanNameEntry(std::string_view text, int maxLength);
// The password alphabet, tested from the last character to the first.
std::optional<EntryRefusal> ScanPasswordEntry(std::string_view text, unsigned maxLength);

} // namespace rv
