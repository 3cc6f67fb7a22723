#pragma once

#include "gui/sheets/PageTable.h"

namespace rv::gui::pages {

// The page tables of the parameter sheets written so far.
extern const PageTable ConfigDirection;
extern const PageTable ConfigBinaryInputs;
extern const PageTable ProcessSensorMonitor;

} // namespace rv::gui::pages
