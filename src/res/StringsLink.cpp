/*
 * Supplies the names of modules 0 to 15 and the error texts of a failed exchange with the device,
 * and publishes them as strings::link.
 */
#include "res/StringTable.h"

namespace rv {

// The module ids run in step with the module numbers, so module n has id 5104 + n; module 9, for
// example, is 5113. The caption 5168 takes one argument in %1, and 5177 carries the device's own
// error number.
static constexpr StringEntry kEntries[] = {
    {5104, "Module 0"},  {5105, "Module 1"},  {5106, "Module 2"},  {5107, "Module 3"},
    {5108, "Module 4"},  {5109, "Module 5"},  {5110, "Module 6"},  {5111, "Module 7"},
    {5112, "Module 8"},  {5113, "Module 9"},  {5114, "Module 10"}, {5115, "Module 11"},
    {5116, "Module 12"}, {5117, "Module 13"}, {5118, "Module 14"}, {5119, "Module 15"},
    {5168, "Error message  < Communication - %1 >"},
    {5169, "RV6200 not responding!\n-> Timeout"},
    {5170, "PC has not received all RV6200 data.\n-> Timeout"},
    {5171, "PC has not received an Echo from the RV6200.\n-> Timeout or RS-232 Cable not connected"},
    {5172, "PC has received invalid Echo.\n-> Data crash"},
    {5173, "RV6200 has received invalid Check Sum.\n-> Data crash"},
    {5174, "PC has received invalid Check Sum.\n-> Data crash"},
    {5175, "PC has received unintelligible response.\n-> Data crash"},
    {5176, "PC has received a response from a different command."},
    {5177, "RV6200 has sent Error Nr. %1."},
};

const std::span<const StringEntry> strings::link(kEntries);

} // namespace rv
