/*
 * Runs the read, write and presence jobs against the default installation of modules 2 and 5. The
 * tests check the boxes the scripted prompter collected, the telegrams sent, what the simulated
 * modules stored and the document's change masks. texts() flattens each box into "caption: text"
 * so that a box sequence compares as one vector.
 */
#include "core/jobs/TransferJobs.h"
#include "jobs/SimulatedInstallation.h"
#include "res/StringTable.h"
#include "core/link/LinkStrings.h"

#include <algorithm>

namespace rv::test {
namespace {

using TransferJobs = SimulatedInstallation;

std::vector<std::string> texts(const ScriptedPrompter& prompter)
{
    std::vector<std::string> out;
    for (const auto& b : prompter.boxes())
        out.push_back(b.caption + ": " + b.text);
    return out;
}

TEST_F(TransferJobs, WriteGoesOnAfterAFailedModuleAndKeepsItsUnwrittenBits)
{
    doc.CConfig[2].SetConfigurationName("Pump 2");
    doc.CProcess[2].SetProcessName("Proc 2");
    doc.CConfig[5].SetConfigurationName("Pump 5");
    doc.CProcess[5].SetProcessName("Proc 5");
    // The write job must lower this level to the no-password level by the end.
    doc.AccessLevel = 2;
    // Module 2 refuses every mode request: its configuration write fails at the first step.
    sim->addFault({.kind = rvsim::FaultKind::Nak, .address = 2, .code = '(', .count = -1});

    // Mask 0x24 selects modules 2 and 5, with both groups.
    StartWriteParametersJob(env, transfer(0x24, true, true)).join();

    const auto boxes = texts(prompter);
    ASSERT_EQ(boxes.size(), 3u) << ::testing::PrintToString(boxes);
    // The boxes come in this order: the module's own error, the per-module warning, then the
    // summary.
    EXPECT_EQ(boxes[0], "Error message  < Communication - Module 2 >: " + LoadString(link_text::ModuleGotBadChecksum));
    EXPECT_EQ(boxes[1],
              "Warning  < Communication >: The Parameters from Module 2 were not written to the "
              "RV6200!");
    EXPECT_EQ(boxes[2],
              "Warning  < Communication >: Not all selected RV6200 Modules were written to!");
    EXPECT_EQ(requestCount(2, 'R'), 0u) << "module 2's process parameters were sent";
    EXPECT_EQ(sim->module(5)->stored().config.configurationName, "Pump 5");
    EXPECT_EQ(sim->module(5)->stored().process.processName, "Proc 5");
    // Only module 2's bit, 0x04, stays unwritten in each group; module 5's bit, 0x20, is cleared
    // by its successful write.
    EXPECT_EQ(doc.ChangedSinceWritten[kConfigGroup], 0x04);
    EXPECT_EQ(doc.ChangedSinceWritten[kProcessGroup], 0x04);
    EXPECT_EQ(doc.AccessLevel, kNoPasswordLevel);
    EXPECT_EQ(recorder.events().back(), "ended");
    const auto panes = recorder.eventsStartingWith("pane 0");
    EXPECT_EQ(std::count(panes.begin(), panes.end(), "pane 0 5164"), 2);
    EXPECT_EQ(std::count(panes.begin(), panes.end(), "pane 0 5165"), 1);
    EXPECT_EQ(panes.back(), "pane 0 57345");
}

TEST_F(TransferJobs, ReadOfUnchangedProcessParametersShowsTheComparisonBox)
{
    // The first read loads the module's values, so the second read finds them unchanged.
    StartReadParametersJob(env, transfer(0x04, false, true)).join();
    // Drops the boxes and events of the first read, so that only the second one is checked.
    prompter.clear();
    recorder.clear();
    // Set so the test can see the read clear it.
    doc.NewConfiguration = true;

    StartReadParametersJob(env, transfer(0x04, false, true)).join();

    ASSERT_EQ(prompter.boxCount(), 1u);
    EXPECT_EQ(prompter.boxes()[0].caption, "Parameter comparison  < Process Parameters >");
    EXPECT_EQ(prompter.boxes()[0].text,
              "Module Parameters read are identical with the corresponding Parameters in the open "
              "File.");
    EXPECT_EQ(requestCount(2, 'A'), 0u) << "configuration was not asked for";
    EXPECT_FALSE(doc.NewConfiguration);
    EXPECT_EQ(recorder.eventsStartingWith("recompute").size(), 1u);
    EXPECT_EQ(recorder.events().back(), "ended");
}

TEST_F(TransferJobs, ReadOfADifferingValueMarksTheDocumentAndClearsUnwrittenBits)
{
    // Reads both modules first so that the document and the modules agree, then zeroes the saved
    // masks.
    StartReadParametersJob(env, transfer(0x24, true, true)).join();
    doc.ClearSaved();
    prompter.clear();
    // From here on only module 5's process name differs.
    sim->module(5)->edit([](rvsim::ModuleData& d) { d.process.processName = "Changed"; });
    doc.CConfig[2].SetConfigurationName("Unwrtn"); // an earlier edit, also wiped by the read
    doc.AccessLevel = 1;

    // Mask 0x20 reads module 5 alone, yet the unwritten masks of both groups end at 0, module 2's
    // included.
    StartReadParametersJob(env, transfer(0x20, true, true)).join();

    EXPECT_EQ(prompter.boxCount(), 0u) << ::testing::PrintToString(texts(prompter));
    EXPECT_EQ(doc.CProcess[5].ProcessName, "Changed");
    // Bit 0x20 marks module 5 as changed since saved in the process group.
    EXPECT_EQ(doc.ChangedSinceSaved[kProcessGroup], 0x20);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.ChangedSinceWritten[kProcessGroup], 0);
    EXPECT_EQ(doc.ChangedSinceWritten[kConfigGroup], 0);
    EXPECT_EQ(doc.AccessLevel, kNoPasswordLevel);
}

TEST_F(TransferJobs, FailedReadNamesTheModuleAndSummarises)
{
    // Module 5 never answers a 'Q' telegram; module 2 is still read.
    sim->addFault({.kind = rvsim::FaultKind::Silence, .address = 5, .code = 'Q', .count = -1});
    StartReadParametersJob(env, transfer(0x24, false, true)).join();
    const auto boxes = texts(prompter);
    ASSERT_EQ(boxes.size(), 3u) << ::testing::PrintToString(boxes);
    // The first box, the module's own error, is not checked here.
    EXPECT_EQ(boxes[1],
              "Warning  < Communication >: The Parameters from Module 5 were not completely read!");
    EXPECT_EQ(boxes[2], "Warning  < Communication >: Not all selected Modules were read!");
}

TEST(ComparisonCaption, NamesTheGroupsRead)
{
    // Each combination of the two group flags gives its own caption id.
    EXPECT_EQ(ComparisonCaptionId(true, true), 5186);
    EXPECT_EQ(ComparisonCaptionId(true, false), 5185);
    EXPECT_EQ(ComparisonCaptionId(false, true), 5184);
}

TEST_F(TransferJobs, PresenceProbeReportsTheEchoResult)
{
    link.AnswerExpected = 0;
    StartPresenceCheckJob(env, transfer(0, false, false)).join();
    sim->addFault({.kind = rvsim::FaultKind::NoEcho, .count = -1});
    link.AnswerExpected = 0;
    StartPresenceCheckJob(env, transfer(0, false, false)).join();
    // The probe with an echo reports 0; the probe with the NoEcho fault reports 249.
    EXPECT_EQ(recorder.eventsStartingWith("presence"),
              (std::vector<std::string>{"presence 0", "presence 249"}));
    EXPECT_EQ(prompter.boxCount(), 0u);
}

} // namespace
} // namespace rv::test
