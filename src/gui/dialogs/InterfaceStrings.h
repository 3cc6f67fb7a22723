#pragma once

namespace rv::interface_text {

// String-table ids of the interface dialog's device choice.
enum : int {
    DeviceLabel = 7600,
    StandardDevice = 7601,
    DeviceNotPresent = 7602,
    RefreshDevices = 7603,
    RefreshDevicesName = 7604,
};

} // namespace rv::interface_text
