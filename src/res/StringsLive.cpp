/*
 * Collects the texts shown while measured data are read live and publishes them as strings::live.
 * The ids in the array are not in ascending order: 7390 follows 7368, and the relay texts 7310 to
 * 7313 come after the trend-plot group. The grouping therefore follows the screens, not the
 * numbering. 7308 is a single comma-separated line with one heading per recorded column, from Time
 * to Direction, and reads as the heading row of a CSV record. The telegram monitor's outcome words
 * pair lower-case step results such as "timeout" with the upper-case verdicts "OK" and "FAILED".
 */
#include "res/StringTable.h"

namespace rv {

// The live measured data: the display interval dialog, the state texts of the form, the
// telegram monitor and the trend plot.
static constexpr StringEntry kEntries[] = {
    // Display interval
    {7300, "Setting  < Display Interval >"},
    {7301, "Display Interval of RV6200 Measured Data"},
    {7302, "10 Seconds"},
    {7303, "5 Seconds"},
    {7304, "2\u00bd Seconds (Standard)"},
    {7305, "1 Second"},
    {7306, "\u00bd Seconds"},
    {7307, "\u00bc Seconds"},

    // Trend plot and the record of measured data
    {7308, "Time,Module,A,B,C,Function,Max Value,Analog Output 1 %,Analog Output 2 %,"
           "Analog Output 3 %,Relay 1,Relay 2,Relay 3,RVX7720 Relay 1,RVX7720 Relay 2,"
           "RVX7720 Relay 3,RVX7720 Relay 4,Binary Input 1,Binary Input 2,Binary Input 3,"
           "Binary Input 4,Binary Input 5,Binary Input 6,Direction"},
    {7309, "Trend Plot"},
    {7314, "-"},
    {7315, "U/Min"},
    {7316, "RPM"},
    {7317, "T/Min"},
    {7318, "Save &Measured Data..."},
    {7319, "CSV Files (*.csv)"},
    {7364, "Save  < Measured Data >"},
    {7365, "Time"},
    {7366, "Function"},
    {7367, "Trend of the measured values"},
    {7368, "%"},
    {7390, "Shows or hides the trend plot of the measured values."},

    // Relays, binary inputs, direction
    {7310, "Inactive"},
    {7311, "Active"},
    {7312, "Forward"},
    {7313, "Backward"},

    // Telegram monitor: what each telegram code does
    {7320, "Request Mode"},
    {7321, "Read Module Mode"},
    {7322, "Store Parameters"},
    {7323, "Read Software Version"},
    {7324, "Read System Settings"},
    {7325, "Write System Settings"},
    {7326, "Read Switch Selections"},
    {7327, "Read Limit Control"},
    {7328, "Write Limit Control"},
    {7329, "Read Analog Time Constants"},
    {7330, "Write Analog Time Constants"},
    {7331, "Read Limit Time Control"},
    {7332, "Write Limit Time Control"},
    {7333, "Read Relay Control"},
    {7334, "Write Relay Control"},
    {7335, "Read Binary Inputs"},
    {7336, "Write Binary Inputs"},
    {7337, "Read Rotation Direction"},
    {7338, "Write Rotation Direction"},
    {7339, "Read Process Access"},
    {7340, "Write Process Access"},
    {7341, "Read Process Settings"},
    {7342, "Write Process Settings"},
    {7343, "Read Limit Values"},
    {7344, "Write Limit Values"},
    {7345, "Read Analog Outputs"},
    {7346, "Write Analog Outputs"},
    {7347, "Read Sensor Monitor"},
    {7348, "Write Sensor Monitor"},
    {7349, "Read Command"},
    {7350, "Read Test Values"},
    {7351, "Write Command"},
    {7352, "Write Test Values"},
    {7353, "Read Device Ident"},
    {7354, "Read Status"},
    {7355, "Read Measured Values"},
    {7356, "Read Calibration Date"},
    {7357, "Write Calibration Date"},
    {7358, "Read Serial Number"},
    {7359, "Write Serial Number"},
    {7360, "Write Calibration Words"},
    {7361, "Read Calibration Block"},
    {7362, "Write Calibration Block"},
    {7363, "Probe Link"},

    // Telegram monitor: the steps of an exchange and its outcome
    {7370, "echo"},
    {7371, "ok"},
    {7372, "timeout"},
    {7373, "incomplete"},
    {7374, "no echo"},
    {7375, "bad echo"},
    {7376, "NAK"},
    {7377, "unintelligible"},
    {7378, "wrong code"},
    {7379, "bad checksum"},
    {7380, "busy"},
    {7381, "error %1"},
    {7382, "OK"},
    {7383, "FAILED"},
    {7384, "Address %1"},
    {7385, "repeated %1 times"},

    // Telegram monitor window
    {7386, "Telegram Monitor"},
    {7387, "&Pause"},
    {7388, "C&lear"},
    {7389, "Sa&ve As Text..."},
    {7391, "Shows or hides the telegram monitor: every exchange with the modules."},
    {7392, "Text Files (*.txt)"},
    {7393, "Telegrams"},
    {7394, "Save  < Telegram Monitor >"},
    {7395, "The file could not be written:\n%1"},
};

const std::span<const StringEntry> strings::live(kEntries);

} // namespace rv
