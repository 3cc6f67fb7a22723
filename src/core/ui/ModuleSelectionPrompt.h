#pragma once

#include "core/ui/Prompter.h"

namespace rv {

class ModuleSelection;

// The "Select  < Modules >" dialog: shows the selection, lets the person change it (and
// search the installation when none is defined) and answers whether he confirmed with OK.
// What OK means for the document is the workflow's business, not the dialog's.
class ModuleSelectionPrompt {
public:
    virtual ~ModuleSelectionPrompt() = default;
    virtual bool selectModules(WindowRef owner, ModuleSelection& selection) = 0;
};

} // namespace rv
