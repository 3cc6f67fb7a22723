// Injected faults, each as the PC's side of the line sees it.

#include "TestLine.h"

#include "sim/Simulator.h"

#include <gtest/gtest.h>

#include <chrono>

namespace rvsim::test {
namespace {

using Clock = std::chrono::steady_clock;

// Each test gets its own simulator with two 0.22 modules at addresses 0 and 1, and a TestLine on
// its device path; the line is opened only after start() has succeeded.
class FaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimulatorOptions options;
        options.modules = {{0, 0.22}, {1, 0.22}};
        sim = std::make_unique<Simulator>(options);
        ASSERT_TRUE(sim->start()) << sim->errorText();
        line = std::make_unique<TestLine>(sim->devicePath());
    }

    // The spec matches requests to address 0 with code '=', and all other fields keep their
    // defaults; judging by the tests below, a fault with the default count fires once and is then
    // used up.
    FaultSpec fault(FaultKind kind)
    {
        FaultSpec f;
        f.kind = kind;
        f.address = 0;
        f.code = '=';
        return f;
    }

    // This is the frame that every '=' exchange to address 0 writes, and its echo is compared byte
    // for byte; without a fault, the module answers it with the version text "0.22".
    const std::string request = TestLine::frame(0, '=', "0");
    std::unique_ptr<Simulator> sim;
    std::unique_ptr<TestLine> line;
};

TEST_F(FaultTest, AnswerFaultsChangeOnlyTheAnswer)
{
    struct Case {
        FaultKind kind;
        char lead;
        char code;
        int status;
        bool checksumOk;
    };
    // These are the expected lead byte, echoed code, status and checksum result for each kind:
    // 0x15 is a NAK lead and 0x02 the normal start, and Unintelligible puts '?' where the lead
    // should be.
    const std::vector<Case> cases = {
        {FaultKind::Nak, '\x15', '=', 0, true},
        {FaultKind::BadChecksum, '\x02', '=', 0, false},
        {FaultKind::WrongCode, '\x02', '<', 0, true},
        {FaultKind::Unintelligible, '?', '=', 0, true},
        {FaultKind::StatusError, '\x02', '=', 0x0A, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        FaultSpec f = fault(c.kind);
        // Status 0x0A is set on every spec, but only StatusError is expected to report it; every
        // other kind answers with status 0.
        f.status = 0x0A;
        sim->addFault(f);
        // The 60 ms window is enough for echo and answer, and exchange returns the two separately,
        // so the echo can be checked on its own.
        const auto [echo, rest] = line->exchange(0, '=', "0", 60);
        EXPECT_EQ(echo, request);
        // The '=' answer carries four data characters, so it is parsed with length 4.
        const Answer a = TestLine::parse(rest, 4);
        EXPECT_EQ(a.lead, c.lead);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.checksumOk, c.checksumOk);
        // Used up: the next request is answered normally.
        EXPECT_EQ(line->transact(0, '=', "0", 4).payload, "0.22");
    }
}

TEST_F(FaultTest, SilenceAndShortAnswerKeepTheEcho)
{
    sim->addFault(fault(FaultKind::Silence));
    auto [echo, rest] = line->exchange(0, '=', "0", 80);
    EXPECT_EQ(echo, request);
    // Silence swallows only the answer; the echo still comes back in full.
    EXPECT_EQ(rest, "");

    FaultSpec shortAnswer = fault(FaultKind::ShortAnswer);
    shortAnswer.missingBytes = 3;
    sim->addFault(shortAnswer);
    std::tie(echo, rest) = line->exchange(0, '=', "0", 80);
    EXPECT_EQ(echo, request);
    // A normal '=' answer is 4 data bytes plus 8 bytes of framing, 12 in all, and missingBytes = 3
    // cuts it to 9.
    EXPECT_EQ(rest.size(), 4u + 8u - 3u);
}

TEST_F(FaultTest, EchoFaultsLeaveNoAnswer)
{
    sim->addFault(fault(FaultKind::NoEcho));
    line->send(request);
    // With NoEcho, not even the echo arrives, and no answer follows it.
    EXPECT_EQ(line->readUntilQuiet(100), "");

    sim->addFault(fault(FaultKind::CorruptEcho));
    line->send(request);
    const std::string echo = line->readUntilQuiet(100);
    ASSERT_EQ(echo.size(), request.size());
    // CorruptEcho keeps the echo's length but changes exactly one byte, and nothing follows the
    // echo within 100 ms.
    int differing = 0;
    for (std::size_t i = 0; i < echo.size(); ++i)
        differing += echo[i] != request[i];
    EXPECT_EQ(differing, 1);

    // Both requests reached the log, so that a link test can count its sends.
    EXPECT_EQ(sim->requests().size(), 2u);
    // Both echo faults are used up by now, so the same request is answered normally again.
    EXPECT_EQ(line->transact(0, '=', "0", 4).payload, "0.22");
}

TEST_F(FaultTest, NoEchoCanPullTheCableForTheProbe)
{
    // This spec sets only the kind and address 25, and it still catches the '#' probe; since
    // address 25 never answers anyway, losing the echo makes the line look unplugged.
    FaultSpec f;
    f.kind = FaultKind::NoEcho;
    f.address = 25;
    sim->addFault(f);
    line->send(TestLine::frame(25, '#', ""));
    EXPECT_EQ(line->readUntilQuiet(80), "");
}

TEST_F(FaultTest, BusyAnswersForRealAfterItsWaitWithoutANewRequest)
{
    FaultSpec f = fault(FaultKind::Busy);
    f.busyMs = 300;
    sim->addFault(f);
    line->send(request);
    ASSERT_EQ(line->read(request.size()), request);
    // The first answer is a full 12-byte frame with status 0xFF, and its four data characters hold
    // the wait in milliseconds, padded with a space.
    const Answer busy = TestLine::parse(line->read(12), 4);
    const auto busyAt = Clock::now();
    EXPECT_EQ(busy.status, 0xFF);
    EXPECT_EQ(busy.payload, "300 ");
    EXPECT_TRUE(busy.checksumOk);
    // The real answer arrives on its own after the wait, with no second request; the log holds one
    // request only.
    const Answer real = TestLine::parse(line->read(12, 2000), 4);
    // busyAt is taken only after the busy answer has been read, so the bound is set below 300 ms
    // to leave slack.
    EXPECT_GE(Clock::now() - busyAt, std::chrono::milliseconds(250));
    EXPECT_EQ(real.status, 0);
    EXPECT_EQ(real.payload, "0.22");
    EXPECT_EQ(sim->requests().size(), 1u);
}

TEST_F(FaultTest, DelayHoldsTheAnswerBack)
{
    FaultSpec f = fault(FaultKind::Delay);
    f.delayMs = 200;
    sim->addFault(f);
    line->send(request);
    ASSERT_EQ(line->read(request.size()), request);
    const auto echoAt = Clock::now();
    // Nothing arrives in the first 100 ms after the echo; the answer comes later, and the 190 ms
    // bound allows 10 ms of slack under delayMs.
    EXPECT_EQ(line->read(12, 100), "");
    EXPECT_EQ(TestLine::parse(line->read(12, 2000), 4).payload, "0.22");
    EXPECT_GE(Clock::now() - echoAt, std::chrono::milliseconds(190));
}

TEST_F(FaultTest, MatchingByAddressCodeAndCount)
{
    FaultSpec f = fault(FaultKind::Nak);
    f.count = 2;
    sim->addFault(f);
    // A request to another address, or one with another code, neither triggers the fault nor uses
    // up its count of 2.
    EXPECT_EQ(line->transact(1, '=', "0", 4).lead, '\x02');    // other address
    EXPECT_EQ(line->transact(0, ')', "0", 1).lead, '\x02');    // other code
    EXPECT_EQ(line->transact(0, '=', "0", 4).lead, '\x15');
    EXPECT_EQ(line->transact(0, '=', "0", 4).lead, '\x15');
    EXPECT_EQ(line->transact(0, '=', "0", 4).lead, '\x02');

    // Count -1 keeps the fault until clearFaults(); its default address and code match requests to
    // both modules with code 'A'.
    FaultSpec forever;
    forever.kind = FaultKind::Silence;
    forever.count = -1;
    sim->addFault(forever);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(line->exchange(i % 2, 'A', "0", 40).second, "");
    sim->clearFaults();
    EXPECT_EQ(line->transact(1, '=', "0", 4).payload, "0.22");
}

TEST_F(FaultTest, FaultsAreNotSpentOnRequestsWithoutAnswer)
{
    FaultSpec f;
    f.kind = FaultKind::Nak;
    f.address = 0;
    sim->addFault(f);
    // The calibration write gets no answer, and the request to address 7 finds no module, so
    // neither uses up the NAK fault for address 0.
    line->exchange(0, '7', "0+1.00000E+00", 40);
    line->exchange(7, '=', "0", 40);
    EXPECT_EQ(line->transact(0, '=', "0", 4).lead, '\x15');
}

} // namespace
} // namespace rvsim::test
