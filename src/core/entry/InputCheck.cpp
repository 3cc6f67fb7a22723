/*
 * Connects the grammars and number readers to the user. Each Check method scans or converts the
 * text. On failure it stores the %1 and %2 texts through SetArguments and calls ShowInputError.
 * ShowInputError builds the message and caption, beeps, and shows a stop box through the Prompter.
 * The two arguments live in members until the next SetArguments. A caller that invokes
 * ShowInputError directly must set them first, or the box shows the previous check's texts.
 */
#include "core/entry/InputCheck.h"

#include "core/entry/DisplayFormat.h"
#include "core/entry/EntryStrings.h"
#include "core/entry/ModalBoxActive.h"
#include "core/entry/TextToNumber.h"
#include "res/StringTable.h"

namespace rv {

CInputCheck::CInputCheck(Prompter& prompter) : m_prompter(prompter) {}

void CInputCheck::SetArguments(std::string argument1, std::string argument2)
{
    m_argument1 = std::move(argument1);
    m_argument2 = std::move(argument2);
}

bool CInputCheck::refuseOrPass(const std::optional<EntryRefusal>& refusal, const FieldName& name)
{
    if (!refusal)
        return true;
    // The second argument defaults to empty, so a refusal never shows a %2 left over from an
    // earlier range check.
    SetArguments(refusal->argument);
    return ShowInputError(refusal->messageId, name);
}

bool CInputCheck::CheckFloatEntry(std::string_view text, const FieldName& name,
                                  int maxMantissaDigits, int maxExponentDigits)
{
    return refuseOrPass(ScanFloatEntry(text, maxMantissaDigits, maxExponentDigits), name);
}

bool CInputCheck::CheckDecimalEntry(std::string_view text, const FieldName& name,
                                    int maxDigitsBefore, int maxDigitsAfter)
{
    return refuseOrPass(ScanDecimalEntry(text, maxDigitsBefore, maxDigitsAfter), name);
}

bool CInputCheck::CheckDigitEntry(std::string_view text, const FieldName& name, int maxDigits)
{
    return refuseOrPass(ScanDigitEntry(text, maxDigits), name);
}

bool CInputCheck::CheckNameEntry(std::string_view text, const FieldName& name, int maxLength)
{
    return refuseOrPass(ScanNameEntry(text, maxLength), name);
}

bool CInputCheck::CheckPasswordEntry(std::string_view text, const FieldName& name,
                                     std::uint8_t maxLength)
{
    return refuseOrPass(ScanPasswordEntry(text, maxLength), name);
}

bool CInputCheck::CheckRange(std::string_view text, const FieldName& name, double min, double max)
{
    // TextToDouble reads only the leading number. A field with no digits reads as 0.0 and is
    // checked as 0.
    double value = TextToDouble(text);
    // Bounds are included. A text that overflowed reads as infinity and fails any finite max.
    if (min <= value && value <= max)
        return true;
    SetArguments(FormatG5(min), FormatG5(max));
    return ShowInputError(entry_text::ValueRange, name);
}

bool CInputCheck::CheckRangeFixed(std::string_view text, const FieldName& name, double min,
                                  double max, std::int8_t decimals)
{
    double value = TextToDouble(text);
    if (min <= value && value <= max)
        return true;
    // FormatFixed gives empty texts for decimals other than 1 or 2, so the message would then show
    // empty bounds.
    SetArguments(FormatFixed(min, decimals), FormatFixed(max, decimals));
    return ShowInputError(entry_text::ValueRange, name);
}

bool CInputCheck::CheckRangeInt(std::string_view text, const FieldName& name, std::int32_t min,
                                std::int32_t max)
{
    // TextToLong clamps to the int32 range: "99999999999" reads as 2147483647 and fails any
    // smaller max.
    std::int32_t value = TextToLong(text);
    if (min <= value && value <= max)
        return true;
    SetArguments(FormatLong(min), FormatLong(max));
    return ShowInputError(entry_text::ValueRange, name);
}

bool CInputCheck::CheckLessThan(std::string_view text, const FieldName& name,
                                std::string_view secondText, const FieldName& firstValueName,
                                const FieldName& secondValueName)
{
    // Strict: equal values are refused.
    if (TextToDouble(text) < TextToDouble(secondText))
        return true;
    // Here %1 and %2 are the field names, not numbers.
    SetArguments(firstValueName.text(), secondValueName.text());
    return ShowInputError(entry_text::MustBeLessThan, name);
}

bool CInputCheck::ShowInputError(int messageId, const FieldName& name)
{
    std::string text = FormatString(messageId, {m_argument1, m_argument2});
    std::string caption = FormatString(entry_text::InputErrorCaption, {m_captionPrefix, name.text()});
    m_prompter.beep(BeepKind::Stop);
    {
        // The scope ends as soon as ask returns. By the time the caller sees false, ModalBoxActive
        // no longer counts this box.
        ModalBoxScope box;
        m_prompter.ask(m_owner, BoxIcon::Stop, caption, text, BoxButtons::Ok);
    }
    return false;
}

bool CInputCheck::ShowHint(int firstTextId, int secondTextId, int captionId)
{
    std::string text = LoadString(firstTextId) + LoadString(secondTextId);
    m_prompter.beep(BeepKind::Asterisk);
    {
        ModalBoxScope box;
        m_prompter.ask(m_owner, BoxIcon::Information, LoadString(captionId), text, BoxButtons::Ok);
    }
    // Returns false like the error box. NominalSpeedHint ignores the value.
    return false;
}

} // namespace rv
