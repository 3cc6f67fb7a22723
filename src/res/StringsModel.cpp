/*
 * Supplies the texts of opening, saving and checking a configuration file: the limit-value
 * consistency warning and the refusals when a file is foreign, newer, damaged or cannot be
 * written. The table is published as strings::model.
 */
#include "res/StringTable.h"

namespace rv {

// 5242 takes the file's version in %1 and this program's version in %2. 5244 and 5246 take the
// file name and a reason.
static constexpr StringEntry kEntries[] = {
    {5194, "Consistency check Process Parameters"},
    {5195, "Some values of the process parameters <Limit Values> are out of the valid range %1!\n"
           "Please check the process parameters <Limit Values> !"},
    {5240, "Open File"},
    {5241, "This File is not a RV6200 Configuration File!"},
    {5242, "This RV6200 Configuration File was saved with a newer RV6200 application "
           "(Version %1).\nYour RV6200 application (Version %2) cannot open this File!"},
    {5243, "The File %1 is damaged or incomplete and cannot be opened.\n"
           "The open Configuration is left unchanged."},
    {5244, "The File %1 cannot be opened:\n%2"},
    {5245, "Save File"},
    {5246, "The File %1 could not be saved:\n%2\n"
           "An existing File of this name is left unchanged; the Configuration is still not saved."},
};

const std::span<const StringEntry> strings::model(kEntries);

} // namespace rv
