#pragma once

#include "core/ui/SettingsStore.h"
#include "gui/app/RV6200_App.h"
#include "support/ScriptedPrompter.h"

#include <QApplication>

#include <memory>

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

    InMemorySettingsStore settings;
    ScriptedPrompter prompter;
    std::unique_ptr<gui::RV6200_App> app;
};

} // namespace rv::test
