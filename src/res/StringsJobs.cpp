/*
 * Supplies the texts of the parameter transfer jobs and publishes them as strings::jobs. They
 * cover the password demand and the confirmations before reading or writing, the progress line of
 * each job, the warnings when modules were skipped, the parameter comparison captions and the
 * save-or-write questions. The table also holds short hardware labels and the idle prompt "Ready".
 */
#include "res/StringTable.h"

namespace rv {

// 5180 and 5182 take a module's name in %1, while 5179, 5181 and 5183 are the forms that name no
// module. Ids 8176 to 8191 are short labels: several are "-", which leaves that slot without a
// name, and 8184 to 8186 name the output ranges 20mA, 5mA and 10V.
static constexpr StringEntry kEntries[] = {
    {5154, "To write Parameters to the  RV6200 you must enter a Password."},
    {5155, "Confirmation  < Read Parameters >"},
    {5156, "Confirmation  < Write Parameters >"},
    {5157, "Are you sure you want to read selected Parameters from the selected RV6200 Compact "
           "Modules?"},
    {5158, "Are you sure you want to write selected Parameters to the selected RV6200 Compact "
           "Modules?"},
    {5159, "Search the RV6200 for available Modules."},
    {5160, "The RV6200 was searched. - Please confirm with OK!"},
    {5161, "No Modules found. - Please define manually!"},
    {5162, "Reading RV6200 Configuration Parameters."},
    {5163, "Reading RV6200 Process Parameters."},
    {5164, "Writing RV6200 Configuration Parameters."},
    {5165, "Writing RV6200 Process Parameters."},
    {5166, "Reading current RV6200 measured data."},
    {5167, "Reading RV6200 information."},
    {5178, "Warning  < Communication >"},
    {5179, "No Parameters written to the RV6200!"},
    {5180, "The Parameters from %1 were not written to the RV6200!"},
    {5181, "Not all selected RV6200 Modules were written to!"},
    {5182, "The Parameters from %1 were not completely read!"},
    {5183, "Not all selected Modules were read!"},
    {5184, "Parameter comparison  < Process Parameters >"},
    {5185, "Parameter comparison  < Configuration Parameters >"},
    {5186, "Parameter comparison  < Configuration and Process Parameters >"},
    {5187, "Module Parameters read are identical with the corresponding Parameters in the open "
           "File."},
    {5188, "The changes have not yet been saved!\nDo you want to save the new Parameters in a "
           "File before reading RV6200 Parameters again?"},
    {5189, "The changes have not yet been written to the RV6200! \nDo you want to write the "
           "changes to the RV6200 now?"},
    {8176, "E01"},
    {8177, "E02"},
    {8178, "E03"},
    {8179, "-"},
    {8180, "RVA7730"},
    {8181, "-"},
    {8182, "-"},
    {8183, "-"},
    {8184, "20mA"},
    {8185, "5mA"},
    {8186, "10V"},
    {8187, "-"},
    {8188, "RVX7720"},
    {8189, "-"},
    {8190, "-"},
    {8191, "-"},
    {8297, "RV6200 not present, proceed without upload!"},
    {57345, "Ready"},
};

// strings::jobs views the whole array, however many entries it holds.
const std::span<const StringEntry> strings::jobs(kEntries);

} // namespace rv
