/*
 * Base fixture for the job tests. SetUp starts the simulator with the module list given to the
 * constructor, opens the link's port on the simulator's device path and attaches the document.
 * link, operations and env take pointers or references to members declared above them, so the
 * order of the members matters. transfer() and moduleJob() build job parameters that route every
 * report to the recorder and share the link lock. requestCount() counts the telegrams the
 * simulator logged.
 */
#pragma once

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/JobParams.h"
#include "core/jobs/LinkOperations.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "jobs/JobRecorder.h"
#include "sim/ModuleState.h"
#include "sim/Simulator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace rv::test {

// The program's side (document, link, jobs' environment) on a pseudo-terminal with the
// simulated modules behind it. Measured values stand still so that reads are repeatable.
class SimulatedInstallation : public ::testing::Test {
protected:
    // The list is comma-separated, one entry per module, as address@software version.
    explicit SimulatedInstallation(const std::string& modules = "2@0.22,5@0.18")
        : m_modules(modules)
    {
    }

    void SetUp() override
    {
        rvsim::SimulatorOptions options;
        // The parse result is dereferenced, so the string must be a valid list.
        options.modules = *rvsim::ParseModuleList(m_modules);
        sim = std::make_unique<rvsim::Simulator>(options);
        ASSERT_TRUE(sim->start()) << sim->errorText();
        // The port is opened on the simulator's device at 2400; OpenDevice returns 1 on success.
        ASSERT_EQ(link.Port().OpenDevice(sim->devicePath(), false, 2400), 1);
        link.AttachDocument(&doc);
        for (const auto& m : options.modules)
            sim->module(m.address)->edit([](rvsim::ModuleData& d) { d.live.moving = false; });
    }

    // mask has one bit per module address; 0x24, for example, selects modules 2 and 5.
    std::unique_ptr<TransferJobParams> transfer(std::uint16_t mask, bool config, bool process)
    {
        auto p = std::make_unique<TransferJobParams>();
        p->TargetWindow = &recorder;
        p->Target = &recorder;
        p->PresenceTarget = &recorder;
        p->StatusWindow = &recorder;
        p->WithConfiguration = config;
        p->WithProcess = process;
        p->ModuleMask = mask;
        p->Lock = &link.LinkLock;
        return p;
    }

    std::unique_ptr<ModuleJobParams> moduleJob(std::uint8_t module = 0)
    {
        auto p = std::make_unique<ModuleJobParams>();
        p->TargetWindow = &recorder;
        p->SearchTarget = &recorder;
        p->ReadTarget = &recorder;
        p->CommandTarget = &recorder;
        p->StatusWindow = &recorder;
        p->ModuleAddress = module;
        p->Lock = &link.LinkLock;
        return p;
    }

    // Counts the logged requests with this address and code, for example the '(' telegrams sent to
    // address 2.
    size_t requestCount(int address, char code) const
    {
        size_t n = 0;
        for (const auto& r : sim->requests())
            n += r.address == address && r.code == code;
        return n;
    }

    // Kept until SetUp parses it.
    std::string m_modules;
    std::unique_ptr<rvsim::Simulator> sim;
    ScriptedPrompter prompter;
    JobRecorder recorder;
    CRV6200_Document doc;
    // Must stay declared after prompter and recorder, whose addresses it takes.
    CCommLink link{&prompter, &recorder};
    LinkOperations operations{link};
    JobEnvironment env{doc, link, operations, prompter};
};

} // namespace rv::test
