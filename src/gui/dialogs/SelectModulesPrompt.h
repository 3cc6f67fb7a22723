#pragma once

#include "core/ui/ModuleSelectionPrompt.h"

namespace rv::gui {

class RV6200_App;

// The transfer workflows' module selection as the "Select  < Modules >" dialog, modal to the
// window the workflow names, with the installation search on the application's link.
class SelectModulesPrompt final : public ModuleSelectionPrompt {
public:
    explicit SelectModulesPrompt(RV6200_App& app) : m_app(app) {}

    bool selectModules(WindowRef owner, ModuleSelection& selection) override;

private:
    RV6200_App& m_app;
};

} // namespace rv::gui
