/*
 * Checks that the Parameter Initialisation command stays disabled until the document's unlock flag
 * is set. Triggering it then resets the current module's process parameters in the document and
 * writes them to the simulated module without any message box.
 */
#include "GuiHarness.h"

#include "core/model/RV6200_Document.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace rv;
using rv::test::AppHarness;

namespace {

constexpr int kParameterInitialisation = 32797;

TEST(ParameterInitialisationCommand, StaysDisabledUntilUnlockedThenResetsAndWritesTheModule)
{
    AppHarness h;
    gui::StartOptions options;
    options.demo = true;
    options.demoModules = "3@0.22";
    ASSERT_TRUE(h.start(options));
    gui::RV6200_MainFrame* f = h.app->MainFrame();
    CRV6200_Document& doc = h.app->Document();
    doc.SetInstalledModules(1u << 3);
    doc.CommitInstallation();
    doc.CurrentModule = 3;
    // The document and the simulated module hold different non-factory names, so finding the
    // factory name in both shows both the reset and the write.
    doc.CProcess[3].SetProcessName("Edited");
    h.app->simulator()->module(3)->edit(
        [](rvsim::ModuleData& d) { d.process.processName = "OldP"; });

    f->updateCommandStates();
    EXPECT_FALSE(f->action(kParameterInitialisation)->isEnabled()) << "nothing unlocks it";

    doc.InitialisationUnlocked = true;
    f->updateCommandStates();
    ASSERT_TRUE(f->action(kParameterInitialisation)->isEnabled());
    f->action(kParameterInitialisation)->trigger();

    EXPECT_EQ(doc.CProcess[3].ProcessName, "FactoryP");
    EXPECT_EQ(h.app->simulator()->module(3)->stored().process.processName, "FactoryP");
    EXPECT_EQ(h.prompter.boxCount(), 0u);
}

} // namespace
