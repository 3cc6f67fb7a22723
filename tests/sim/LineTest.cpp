// The line as the PC sees it: echo, framing, answer lengths, silence, and injected faults.

#include "TestLine.h"

#include "sim/ModuleState.h"
#include "sim/Simulator.h"

#include <gtest/gtest.h>

#include <chrono>

namespace rvsim::test {
namespace {

// The four modules run versions 0.22, 0.18, 0.17 and 0.16, so each test can compare answer layouts
// across versions.
class LineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SimulatorOptions options;
        options.modules = {{0, 0.22}, {3, 0.18}, {4, 0.17}, {5, 0.16}};
        sim = std::make_unique<Simulator>(options);
        ASSERT_TRUE(sim->start()) << sim->errorText();
        line = std::make_unique<TestLine>(sim->devicePath());
    }

    std::unique_ptr<Simulator> sim;
    std::unique_ptr<TestLine> line;
};

TEST_F(LineTest, EchoesEveryByteAlsoOutsideFrames)
{
    // These bytes form no frame, so they are echoed, nothing else follows, and nothing enters the
    // request log.
    const std::string noise = "hello\x01\x02 world";
    line->send(noise);
    EXPECT_EQ(line->read(noise.size()), noise);
    EXPECT_EQ(line->readUntilQuiet(50), "");
    EXPECT_TRUE(sim->requests().empty());
}

TEST_F(LineTest, ServesAgainAfterTheProgramClosedAndReopenedThePort)
{
    for (int round = 0; round < 3; ++round) {
        // The old line is reset first so its port closes before the new one opens, as when the
        // program closes and reopens it; assigning alone would open the new port while the old was
        // still open.
        line.reset();
        line = std::make_unique<TestLine>(sim->devicePath());
        EXPECT_EQ(line->transact(0, '=', "0", 4).payload, "0.22") << "round " << round;
    }
}

// length is the number of data characters the answer must carry; 0 means an answer with status
// only, as for writes.
struct LengthCase {
    char code;
    std::string payload;
    int length;
};

TEST_F(LineTest, EveryCodeAnswersWithItsLengthInEveryVersion)
{
    // For some codes the selector picks the length: '6' answers 12 characters for "0", 36 for "3"
    // and 2 for "5".
    const std::vector<LengthCase> cases = {
        {'(', "0", 0}, {')', "0", 1}, {'*', "0", 0}, {'3', "0000000000000", 0},
        {'6', "0", 12}, {'6', "3", 36}, {'6', "5", 2}, {'8', "0", 8}, {'9', "000000000", 0},
        {':', "0", 8}, {';', "000000000", 0}, {'<', "0", 34}, {'=', "0", 4}, {'>', "0", 14},
        {'?', "0", 36}, {'?', "2", 36}, {'A', "0", 32}, {'B', "0", 0}, {'C', "0", 21}, {'C', "1", 21},
        {'D', "0", 0}, {'E', "0", 6}, {'F', "0", 0}, {'G', "0", 16}, {'H', "0", 0}, {'I', "0", 14},
        {'J', "0", 0}, {'K', "0", 12}, {'L', "0", 0}, {'M', "0", 6}, {'N', "0", 0},
        {'O', "0", 6}, {'O', "1", 8}, {'O', "D", 8}, {'P', "0", 0}, {'Q', "0", 20}, {'Q', "4", 36},
        {'R', "0", 0}, {'S', "0", 6}, {'S', "1", 24}, {'T', "0", 0}, {'U', "0", 36}, {'U', "2", 36},
        {'V', "0", 0}, {'W', "0", 12}, {'X', "0", 0}, {'Y', "0", 4}, {'Y', "2", 36}, {'Z', "0", 0},
    };
    for (int address : {0, 3, 4, 5}) {
        for (const LengthCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "module " << address << " code " << c.code << c.payload);
            const Answer a = line->transact(address, c.code, c.payload, c.length);
            EXPECT_EQ(a.lead, '\x02');
            EXPECT_EQ(a.code, c.code);
            EXPECT_TRUE(a.checksumOk);
            // The quiet read catches extra bytes that transact would leave unread after the
            // declared length.
            EXPECT_EQ(line->readUntilQuiet(15), "") << "answer longer than its length";
        }
    }
}

TEST_F(LineTest, NoAnswerWhereThePcReadsNone)
{
    struct Case {
        int address;
        char code;
        std::string payload;
    };
    const std::vector<Case> cases = {
        {0, '7', "0+1.00000E+00"},  // calibration block write
        {0, '#', ""},               // probe to a module address
        {25, '#', ""},              // the presence probe
        {25, '=', "0"},
        {7, '=', "0"},              // nobody at address 7
        {0, 'O', "7"},              // selector without an answer
        {0, 'a', "0"},              // unknown code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.address << " " << c.code << c.payload);
        // The 80 ms window is long enough that an answer would have shown up in rest.
        const auto [echo, rest] = line->exchange(c.address, c.code, c.payload, 80);
        EXPECT_EQ(echo, TestLine::frame(c.address, c.code, c.payload));
        EXPECT_EQ(rest, "");
    }
    // Unanswered requests, requests to absent addresses and requests with unknown codes are all
    // logged.
    EXPECT_EQ(sim->requests().size(), cases.size());
}

TEST_F(LineTest, BadRequestChecksumGetsNakFrameOfFullLength)
{
    // Passing false to frame() builds the request with a bad checksum.
    const std::string request = TestLine::frame(0, 'A', "0", false);
    line->send(request);
    EXPECT_EQ(line->read(request.size()), request);
    // The NAK frame is as long as a normal 'A' answer, 32 data characters plus 8 of framing, and
    // it carries a valid checksum of its own.
    const Answer a = TestLine::parse(line->read(32 + 8), 32);
    EXPECT_EQ(a.lead, '\x15');
    EXPECT_EQ(a.code, 'A');
    EXPECT_TRUE(a.checksumOk);

    const auto log = sim->requests();
    ASSERT_EQ(log.size(), 1u);
    // The logged entry still has its address, code and payload parsed, with only checksumOk false.
    EXPECT_FALSE(log[0].checksumOk);
    EXPECT_EQ(log[0].address, 0);
    EXPECT_EQ(log[0].code, 'A');
    EXPECT_EQ(log[0].payload, "0");
}

TEST_F(LineTest, RequestLogKeepsOrderPayloadAndTime)
{
    const auto before = std::chrono::steady_clock::now();
    line->transact(3, 'Q', "2", 36);
    line->transact(5, '=', "0", 4);
    const auto log = sim->requests();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].address, 3);
    EXPECT_EQ(log[0].code, 'Q');
    EXPECT_EQ(log[0].payload, "2");
    EXPECT_TRUE(log[0].checksumOk);
    EXPECT_EQ(log[1].address, 5);
    EXPECT_GE(log[0].receivedAt, before);
    // receivedAt follows arrival order, and clearRequests() empties the log.
    EXPECT_LE(log[0].receivedAt, log[1].receivedAt);
    sim->clearRequests();
    EXPECT_TRUE(sim->requests().empty());
}

TEST_F(LineTest, PacedLineTakesTenBitsPerByte)
{
    SimulatorOptions options;
    options.modules = {{0, 0.22}};
    options.baud = 2400;
    // This is a second, paced simulator beside the fixture's unpaced one.
    Simulator paced(options);
    ASSERT_TRUE(paced.start());
    TestLine pacedLine(paced.devicePath());
    const auto start = std::chrono::steady_clock::now();
    const Answer a = pacedLine.transact(0, 'A', "0", 32);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(a.status, 0);
    // 10 bytes of echo and 40 of answer at 4.17 ms each: the line cannot be faster.
    EXPECT_GE(took, std::chrono::milliseconds(50 * 10'000 / 2400));
}

} // namespace
} // namespace rvsim::test
