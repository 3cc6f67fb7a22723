#pragma once

namespace rv::link {

// Module software versions at which telegram layouts changed. The version is read as text
// ("0.18") and converted like these literals, so comparisons are exact.
inline constexpr double kVersion017 = 0.17; // input card / converter as bytes, MinMeasuringTime,
                                            // all seven status bytes, no V/U selector 0
inline constexpr double kVersion018 = 0.18; // installed-modules word, full identification,
                                            // hex dates and serial numbers

// Password codes and enable masks travel only for modules strictly above 0.17.
inline bool CarriesProcessAccess(double version)
{
    return version > kVersion017;
}

} // namespace rv::link
