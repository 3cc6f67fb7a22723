/*
 * SetStandardValues refills every field except CalibrationAccessCode. CalibrationValue[0] gets
 * 2.5e6, entries 1-6 get 1.1 and entries 7-12 get 0.55.
 */
#include "core/model/CalibrationData.h"

namespace rv {

void CalibrationData::SetStandardValues()
{
    CalibrationWord = {0, 0, 0};
    CalibrationSelector = 0;
    CalibrationValue[0] = 2.5e6;
    for (std::size_t i = 1; i <= 6; ++i)
        CalibrationValue[i] = 1.1;
    for (std::size_t i = 7; i <= 12; ++i)
        CalibrationValue[i] = 0.55;
    CalibrationDate = {0, 0};
    SerialNumber = {0, 0};
}

} // namespace rv
