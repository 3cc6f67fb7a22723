/*
 * Resets the current module to standard values, then writes configuration, both calibration sets
 * and process parameters to it under the link lock.
 */
#include "core/jobs/ParameterInitialisation.h"

#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"

#include <mutex>

namespace rv {

int ParameterInitialisation::Run(CRV6200_Document& document, CCommLink& link, WindowRef owner)
{
    const std::uint8_t module = document.CurrentModule;
    // The reset happens before the lock is taken, so the records stay reset when a write fails.
    document.ResetModuleToStandardValues(module);

    std::lock_guard lock(link.LinkLock);
    link.SetMessageOwner(owner);
    // && stops at the first failed write, and the steps after it are not sent.
    return link.WriteConfiguration(module) && link.WriteCalibrationSet(module, 0) &&
                   link.WriteCalibrationSet(module, 1) && link.WriteProcess(module)
               ? 1
               : 0;
}

} // namespace rv
