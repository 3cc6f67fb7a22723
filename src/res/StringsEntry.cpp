/*
 * Supplies the texts of numeric entry checking and publishes them as strings::entry. The texts
 * cover the message for each rule a typed value can break, the hint about recalculating values
 * when the nominal speed changes, and the field names that fill the %1 and %2 places of captions
 * and messages.
 */
#include "res/StringTable.h"

namespace rv {

// The rule messages carry numbered placeholders: the caption 5133 takes two parts, 5144 takes a
// lower and an upper bound, and 5146 takes two field names such as 20101 and 20102. 5140 is the
// fixed one-digit form of 5141. 5193 begins with " :" and reads as the continuation of either 5191
// or 5192, listing the affected values.
static constexpr StringEntry kEntries[] = {
    {5130, "The Exponent entered must lie in the range \n-12 ... +12!"},
    {5131, "Max %1 digit may be entered!"},
    {5133, "Input error  < %1%2 >"},
    {5134, "Max %1 Exponent digit may be entered!"},
    {5135, "Max %1 Mantissa digit may be entered!"},
    {5136, "The Exponent (E) may not be entered first!"},
    {5137, "The Exponent (E) may only be entered once!"},
    {5138, "The prefix (%1) may only be entered first or directly after the Exponent (E)!"},
    {5139, "The decimal point (.) may only be entered once!"},
    {5140, "Max 1 digit may be entered after the decimal point!"},
    {5141, "Max %1 digit may be entered after the decimal point!"},
    {5142, "Max %1 digit may be entered before the decimal point!"},
    {5143, "An illegal character was entered!"},
    {5144, "The value entered must lie in the range \n%1 ... %2!"},
    {5145, "Too many characters entered!"},
    {5146, "< %1 >  must be less than \n< %2 > !"},

    {5190, "Hint"},
    {5191, "Since the Parameter input was made in Absolute Values, changing the Nominal Speed "
           "does not result in recalculation of the following Absolute Values"},
    {5192, "Since the Parameter input was made in % of Nominal Speed, changing the Nominal Speed "
           "results in recalculation of the following Absolute Values"},
    {5193, " :\n\n- Speed Deviation\n- Analog Output Measuring Range\n- Limit Set Points\n"
           "- Test Values"},

    // Field names of the entry checks' captions and messages.
    {20101, "Start Value"},
    {20102, "Final Value"},
    {20103, "Upper Set Point"},
    {20104, "Lower Set Point"},
    {20105, "Limit"},
    {20106, "Pulses"},
    {20107, "Speed Deviation"},
    {20108, "Machine Factor"},
    {20109, "Pulses per rev"},
    {20110, "Nominal Speed"},
    {20111, "Min Measuring Time"},
    {20112, "Number of Measurements"},
    {20113, "Process Name"},
    {20114, "Test Value"},
    {20115, "Upper Test Value"},
    {20116, "Lower Test Value"},
    {20117, "Time Constant"},
    {20118, "Time"},
    {20119, "Configuration Name"},

    {20120, "(because of changed parameters) "},
};

// The span's length comes from the array itself, so an entry added above needs no change here.
const std::span<const StringEntry> strings::entry(kEntries);

} // namespace rv
