#pragma once

#include "core/ui/Prompter.h"

#include <cstdint>

namespace rv {

class CCommLink;
class CRV6200_Document;

// "Parameter Initialisation": the current module's records back to standard values, then
// written to the module - configuration, the calibration data of motherboard and converter
// module, process parameters - stopping at the first step that fails. The link reports the
// failure; the records stay reset whatever the outcome. No confirmation, no message of its own.
class ParameterInitialisation {
public:
    // Runs on the calling thread with LinkLock held; `owner` owns the link's message boxes.
    // Returns 1 when every step succeeded.
    static int Run(CRV6200_Document& document, CCommLink& link, WindowRef owner);
};

} // namespace rv
