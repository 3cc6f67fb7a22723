#pragma once

#include <cstdint>
#include <string>

namespace rv {

struct DeviceInfo;

// The hardware names a module's identification codes stand for, as the information page
// shows them.
std::string InputCardName(const DeviceInfo& info);
std::string ConverterTypeName(const DeviceInfo& info);
// channel 0..2
std::string ChannelOutputName(const DeviceInfo& info, int channel);
std::string RelayModuleName(const DeviceInfo& info);

} // namespace rv
