#pragma once

#include "core/entry/EntryGrammar.h"
#include "core/entry/FieldName.h"
#include "core/ui/Prompter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

// The program's one input-check object: the entry grammars while typing, the range and order
// checks when a page is left, and the error box that tells the user what was wrong. A check
// returns true when the text passes; before returning false it has shown the error box
// (stop beep and icon, caption "Input error  < name >"). A failed check never touches the
// stored parameters: only the page's text is in question.
class CInputCheck {
public:
    explicit CInputCheck(Prompter& prompter);

    // The sheet that owns the error boxes; each new parameter sheet sets itself here.
    void SetOwner(WindowRef owner) { m_owner = owner; }
    WindowRef Owner() const { return m_owner; }
    void SetCaptionPrefix(std::string prefix) { m_captionPrefix = std::move(prefix); }

    bool CheckFloatEntry(std::string_view text, const FieldName& name, int maxMantissaDigits = 5,
                         int maxExponentDigits = 2);
    bool CheckDecimalEntry(std::string_view text, const FieldName& name, int maxDigitsBefore,
                           int maxDigitsAfter);
    bool CheckDigitEntry(std::string_view text, const FieldName& name, int maxDigits);
    bool CheckNameEntry(std::string_view text, const FieldName& name, int maxLength);
    bool CheckPasswordEntry(std::string_view text, const FieldName& name, std::uint8_t maxLength);

    // min <= value <= max, bounds included; the message shows the bounds as FormatG5 texts.
    bool CheckRange(std::string_view text, const FieldName& name, double min, double max);
    // The same with the bounds as FormatFixed texts of that many decimals.
    bool CheckRangeFixed(std::string_view text, const FieldName& name, double min, double max,
                         std::int8_t decimals);
    // On the long-integer value of the text.
    bool CheckRangeInt(std::string_view text, const FieldName& name, std::int32_t min,
                       std::int32_t max);
    // Value of `text` strictly below value of `secondText`; the message names both values.
    bool CheckLessThan(std::string_view text, const FieldName& name, std::string_view secondText,
                       const FieldName& firstValueName, const FieldName& secondValueName);

    // The error box with the message's %1 and %2 taken from the two arguments; returns false.
    bool ShowInputError(int messageId, const FieldName& name);
    void SetArguments(std::string argument1, std::string argument2 = {});
    // An information box whose text is the first string followed by the second.
    bool ShowHint(int firstTextId, int secondTextId, int captionId);

private:
    bool refuseOrPass(const std::optional<EntryRefusal>& refusal, const FieldName& name);

    Prompter& m_prompter;
    WindowRef m_owner = nullptr;
    std::string m_captionPrefix;
    std::string m_argument1;
    std::string m_argument2;
};

} // namespace rv
