/*
 * Turns a module's identification codes into hardware names from the string table: each name group
 * is four consecutive string ids, and two bits of a code pick one of them.
 */
#include "core/jobs/DeviceInfoText.h"

#include "core/model/DeviceInfo.h"
#include "res/StringTable.h"

namespace rv {

namespace {

constexpr int kInputCardNames = 8176;
constexpr int kConverterNames = 8180;
constexpr int kOutputTypeNames = 8184;
constexpr int kRelayModuleNames = 8188;

} // namespace

std::string InputCardName(const DeviceInfo& info)
{
    return LoadString(kInputCardNames + (info.InputCardCode & 3));
}

std::string ConverterTypeName(const DeviceInfo& info)
{
    return LoadString(kConverterNames + (info.ConverterCode & 3));
}

std::string ChannelOutputName(const DeviceInfo& info, int channel)
{
    if (channel < 0 || channel > 2)
        return {};
    // Channel c uses bits 2c+2 and 2c+3 of the converter code: for channel 1 the shift is 4, so
    // code 0x30 gives index 3 and string 8187.
    return LoadString(kOutputTypeNames + ((info.ConverterCode >> (2 * (channel + 1))) & 3));
}

std::string RelayModuleName(const DeviceInfo& info)
{
    return LoadString(kRelayModuleNames + (info.RelayModuleCode & 3));
}

} // namespace rv
