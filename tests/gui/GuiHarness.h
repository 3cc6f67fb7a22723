#pragma once

#include "core/ui/SettingsStore.h"
#include "gui/app/RV6200_App.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>

#include <memory>
#include <string>

namespace rv::test {

// One QApplication for the whole test program (offscreen platform, set by CTest).
inline void EnsureQtApp()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
}

// The application on in-memory settings and a scripted prompter.
struct AppHarness {
    AppHarness() { EnsureQtApp(); }

    bool start(const gui::StartOptions& options = {})
    {
        app = std::make_unique<gui::RV6200_App>(settings, prompter);
        return app->InitInstance(options);
    }

    // The program on simulated modules behind its demo port (e.g. "0@0.22,3@0.18"), each
    // holding still, so that what a test reads is what it put there.
    bool startOnSimulatedModules(const std::string& modules)
    {
        gui::StartOptions options;
        options.demo = true;
        options.demoModules = modules;
        if (!start(options))
            return false;
        for (int m = 0; m < 16; ++m)
            if (auto* module = app->simulator()->module(m))
                module->edit([](rvsim::ModuleData& d) { d.live.moving = false; });
        return true;
    }

    InMemorySettingsStore settings;
    ScriptedPrompter prompter;
    std::unique_ptr<gui::RV6200_App> app;
};

} // namespace rv::test
