/*
 * Pairs each numeric text id with the English wording of the password prompt, the refusal and the
 * password-change captions, and publishes the table as strings::access.
 */
#include "res/StringTable.h"

namespace rv {

// 20201 is the first line that the access check's password dialog shows.
static constexpr StringEntry kEntries[] = {
    {20201, "To change this Parameter you must enter a Password."},
    {20203, "Password Entry"},
    {20204, "If you have already entered a password, your password does not authorise you to "
            "change this parameter."},
    {20205, "Password"},
    {20206, "Process  < Password >"},
    {20207, "Password - Manufacturer"},
    {20208, "Password - OEM"},
    {20209, "Password - Customer"},
    {20210, "Actual"},
    {20211, "New"},
    {20212, "Confirm"},
};

const std::span<const StringEntry> strings::access(kEntries);

} // namespace rv
