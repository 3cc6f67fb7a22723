/*
 * Supplies the texts of the service dialogs for reference-frequency and output calibration, serial
 * numbers and module addresses, and publishes them as strings::service.
 */
#include "res/StringTable.h"

namespace rv {

// The first four ids (1960, 10000, 2850 and 9000) stand apart from the run 7400 to 7422 and are
// not in order. 7422 joins its two arguments with a space.
static constexpr StringEntry kEntries[] = {
    {1960, "Service  < Reference Frequency Calibration >"},
    {10000, "Converter Calibration"},
    {2850, "Service  < Serial Number >"},
    {9000, "Module Address"},
    {7400, "Reference Frequency"},
    {7401, "Date"},
    {7402, "Write Calibration Data"},
    {7403, "Read Calibration Data"},
    {7404, "Module Type"},
    {7405, "Analog Output 1"},
    {7406, "Analog Output 2"},
    {7407, "Analog Output 3"},
    {7408, "Current 20mA"},
    {7409, "Current 5mA"},
    {7410, "Voltage 10V"},
    {7411, "RVA7730"},
    {7412, "Full-Scale"},
    {7413, "Mid-Scale"},
    {7414, "DMM Measured Value"},
    {7415, "Calibration Value"},
    {7416, "RVMB7710 Serial Number"},
    {7417, "RVA7730 Serial Number"},
    {7418, "Write Serial Numbers"},
    {7419, "Read Serial Numbers"},
    {7420, "Address 00 for all Modules"},
    {7421, "Individual Address"},
    {7422, "%1 %2"},
};

const std::span<const StringEntry> strings::service(kEntries);

} // namespace rv
