/*
 * Tests CCommLink's request and answer exchange against a PtyPeer playing the module on a
 * pseudo-terminal. Each case scripts echoes and answers and runs one Transact. It then checks the
 * result, the requests the peer recorded, the TXD and RXD pane counts from RecordingIndicator, and
 * the message boxes ScriptedPrompter caught. The fixture points the port's path resolver at the
 * peer's slave path and opens it at 2400 baud before every test. Two fixture-free tests cover a
 * port that cannot open and an adapter that comes back under the same path.
 */
#include "core/link/CommLink.h"
#include "link/PtyPeer.h"
#include "link/RecordingIndicator.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>

#include <unistd.h>

using namespace std::chrono_literals;
using rv::CCommLink;
using rv::test::PtyPeer;

namespace {

// Members are built in declaration order, so peer, prompter and indicator exist before link takes
// their addresses.
struct LinkOnPty : ::testing::Test {
    PtyPeer peer;
    rv::test::ScriptedPrompter prompter;
    rv::test::RecordingIndicator indicator;
    CCommLink link{&prompter, &indicator};

    void SetUp() override
    {
        link.Port().SetPathResolver([this](int) { return peer.slavePath(); });
        ASSERT_EQ(link.Port().Reopen(1, false, 2400), 1);
    }

    // Resets Cursor and puts the payload first, because Transact sends what the link holds.
    // Clearing the indicator just before makes sends() and waits() count this exchange only.
    int transact(uint8_t address, char code, const std::string& payload)
    {
        link.Cursor = 0;
        link.PutText(payload, static_cast<int>(payload.size()));
        indicator.clear();
        return link.Transact(address, code);
    }
    // A send shows the Txd pane and each wait for an answer shows Rxd, so the two counts give
    // sends and waits.
    int sends() const { return indicator.count(rv::pane::Txd); }
    int waits() const { return indicator.count(rv::pane::Rxd); }
    std::vector<std::string> boxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : prompter.boxes())
            texts.push_back(box.text);
        return texts;
    }
};

using Texts = std::vector<std::string>;

} // namespace

// A clean exchange lights exactly three panes in this order. The peer must have seen the very
// frame BuildRequestFrame produces for address 3 and code '='.
TEST_F(LinkOnPty, GoodAnswerFillsRxTextAndShowsModuleTxdRxd)
{
    peer.queue(PtyPeer::answer('=', 0, "0.18"));
    ASSERT_EQ(transact(3, '=', "0"), 1);
    EXPECT_EQ(std::string(link.RxText, 4), "0.18");
    auto shows = indicator.shows();
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0].pane, rv::pane::ModuleName);
    EXPECT_EQ(shows[0].stringId, 5107);
    EXPECT_EQ(shows[1].pane, rv::pane::Txd);
    EXPECT_EQ(shows[2].pane, rv::pane::Rxd);
    EXPECT_EQ(prompter.boxCount(), 0u);
    ASSERT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(peer.requests()[0].frame, link.BuildRequestFrame(3, '=').c_str());
}

TEST_F(LinkOnPty, BusyAnswerIsWaitedForAgainWithTheNamedExtraTimeAndNoNewSend)
{
    // W answers 12 characters: 200 ms without extra time, so the answer that follows 600 ms
    // after the busy one is only caught with the 1500 ms the module asked for.
    PtyPeer::Reply busy = PtyPeer::answer('W', 0xFF, "1500        ");
    // The real answer has the same code and status 0. It follows 600 ms after the busy answer,
    // within the 1500 ms the busy payload grants.
    busy.lateAnswer = PtyPeer::answerFrame('W', 0, "+1.00000E+01");
    busy.lateDelayMs = 600;
    peer.queue(busy);
    ASSERT_EQ(transact(0, 'W', "0"), 1);
    EXPECT_EQ(sends(), 1);
    // One wait for the busy answer and a second for the late one, with no new send between them.
    EXPECT_EQ(waits(), 2);
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(link.Port().ExtraReadTimeout, 1500u);
    EXPECT_EQ(link.PendingExtraTimeout, 0u) << "the good answer uses up the grant";
    EXPECT_EQ(std::string(link.RxText, 12), "+1.00000E+01");
}

// Code 'B' gets no scripted reply, so the peer only echoes. Three sends with two waits each give
// six waits, followed by a single message.
TEST_F(LinkOnPty, SilentModuleThreeSendsSixWaitsOneMessage)
{
    ASSERT_EQ(transact(5, 'B', "0"), 0); // B has no payload: 80 ms per wait
    EXPECT_EQ(sends(), 3);
    EXPECT_EQ(waits(), 6);
    EXPECT_EQ(peer.requests().size(), 3u);
    auto boxes = prompter.boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error message  < Communication - Module 5 >");
    EXPECT_EQ(boxes[0].text, "RV6200 not responding!\n-> Timeout");
    EXPECT_EQ(boxes[0].icon, rv::BoxIcon::Information);
    EXPECT_EQ(boxes[0].buttons, rv::BoxButtons::Ok);
    EXPECT_EQ(prompter.beeps(), std::vector<rv::BeepKind>{rv::BeepKind::Asterisk});

    // A search asks quietly: one send, two waits, no message.
    prompter.clear();
    // Quiet mode cuts the exchange to one send with two waits and shows no box. It leaves quiet
    // mode set.
    link.SetQuietMode(true);
    ASSERT_EQ(transact(5, 'B', "0"), 0);
    EXPECT_EQ(sends(), 1);
    EXPECT_EQ(waits(), 2);
    EXPECT_EQ(prompter.boxCount(), 0u);
    EXPECT_TRUE(link.IsQuietMode());
}

TEST_F(LinkOnPty, AnswerFaultsAreRepeatedThreeTimesThenReported)
{
    // Each case gives a fault, the one message text expected for it, and how many requests the
    // peer must see.
    struct Case {
        const char* name;
        std::string answer;
        const char* text;
        bool framedWell = false; // the payload of a well-framed answer reaches RxText
        // Four requests are the first send plus three repeats; the time-out and read-again
        // statuses end after three.
        size_t requests = 4;
    };
    const Case cases[] = {
        {"NAK", PtyPeer::answerFrame(')', 0, "0", 0x15),
         "RV6200 has received invalid Check Sum.\n-> Data crash"},
        {"checksum", PtyPeer::answerFrame(')', 0, "0", 0x02, true),
         "PC has received invalid Check Sum.\n-> Data crash"},
        {"first byte", PtyPeer::answerFrame(')', 0, "0", 'X'),
         "PC has received unintelligible response.\n-> Data crash"},
        {"code", PtyPeer::answerFrame('(', 0, "0"),
         "PC has received a response from a different command."},
        {"incomplete", PtyPeer::answerFrame(')', 0xF8, "0"),
         "PC has not received all RV6200 data.\n-> Timeout", true},
        // A status naming a send step would resend for ever without counting an attempt.
        {"status send again", PtyPeer::answerFrame(')', 0xF3, "0"),
         "PC has received unintelligible response.\n-> Data crash", true},
        {"status first send", PtyPeer::answerFrame(')', 0xF4, "0"),
         "PC has received unintelligible response.\n-> Data crash", true},
        // Time-out and read-again statuses run their own, bounded course.
        {"status second time-out", PtyPeer::answerFrame(')', 0xF5, "0"),
         "RV6200 not responding!\n-> Timeout", true, 3},
        {"status read again", PtyPeer::answerFrame(')', 0xF7, "0"),
         "RV6200 not responding!\n-> Timeout", true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.clear();
        peer.clearRequests();
        // Four identical faulty replies, so every repeat meets the same fault.
        for (int i = 0; i < 4; ++i)
            peer.queue({PtyPeer::Echo::Normal, c.answer, 0, {}, 0});
        // Prefilled with '#', so any byte a rejected answer wrote into RxText would show.
        std::memset(link.RxText, '#', 8);
        EXPECT_EQ(transact(1, ')', "0"), 0);
        EXPECT_EQ(peer.requests().size(), c.requests);
        EXPECT_EQ(boxTexts(), Texts{c.text});
        // Well-framed cases are left out, since their payload does reach RxText.
        if (!c.framedWell) {
            EXPECT_EQ(std::string(link.RxText, 8), "########") << "a bad answer stays out";
        }
    }
}

// Unlike a missing echo, a second time-out status ends a quiet search after one request with no
// box, and leaves quiet mode on.
TEST_F(LinkOnPty, ASecondTimeOutStatusKeepsASearchQuiet)
{
    link.SetQuietMode(true);
    peer.queue(PtyPeer::answer(')', 0xF5, "0"));
    EXPECT_EQ(transact(1, ')', "0"), 0);
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(prompter.boxCount(), 0u);
    EXPECT_TRUE(link.IsQuietMode());
}

// Three spoiled checksums are queued. The fourth send finds the script empty and gets only its
// echo, so the exchange ends as not responding rather than with the checksum message.
TEST_F(LinkOnPty, ChecksumFailuresThenSilenceEndNotResponding)
{
    for (int i = 0; i < 3; ++i)
        peer.queue({PtyPeer::Echo::Normal, PtyPeer::answerFrame('B', 0, "", 0x02, true), 0, {}, 0});
    EXPECT_EQ(transact(2, 'B', "0"), 0);
    EXPECT_EQ(peer.requests().size(), 4u);
    EXPECT_EQ(boxTexts(), Texts{"RV6200 not responding!\n-> Timeout"});
}

// The status goes into the message as two hex digits, here "0A", after one request and no repeat.
TEST_F(LinkOnPty, ModuleErrorIsReportedOnceWithoutRepetition)
{
    peer.queue(PtyPeer::answer('B', 0x0A, ""));
    EXPECT_EQ(transact(3, 'B', "0"), 0);
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(boxTexts(), Texts{"RV6200 has sent Error Nr. 0A."});
}

// Without an echo the link gives up after four requests. In quiet mode it stops after one request,
// still shows the box and switches quiet mode off.
TEST_F(LinkOnPty, MissingEchoEndsTheSearchAndIsReported)
{
    for (int i = 0; i < 4; ++i)
        peer.queue({PtyPeer::Echo::None, {}, 0, {}, 0});
    EXPECT_EQ(transact(0, '=', "0"), 0);
    EXPECT_EQ(peer.requests().size(), 4u);
    const Texts noEcho{
        "PC has not received an Echo from the RV6200.\n-> Timeout or RS-232 Cable not connected"};
    EXPECT_EQ(boxTexts(), noEcho);

    prompter.clear();
    peer.clearRequests();
    link.SetQuietMode(true);
    peer.queue({PtyPeer::Echo::None, {}, 0, {}, 0});
    EXPECT_EQ(transact(0, '=', "0"), 0);
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(boxTexts(), noEcho);
    EXPECT_FALSE(link.IsQuietMode()) << "the searching worker stops on this";
}

// The first exchange leaves a last answer. In the second, the corrupted echo's request follows
// quickly, but the resend is held back at least 2500 ms from the first request. A good answer sets
// SendGap back to 0.
TEST_F(LinkOnPty, CorruptedEchoHoldsTheNextSendBackFromTheLastAnswer)
{
    peer.queue(PtyPeer::answer('B', 0, ""));
    ASSERT_EQ(transact(0, 'B', "0"), 1);
    peer.queue({PtyPeer::Echo::Corrupt, {}, 0, {}, 0});
    peer.queue(PtyPeer::answer('B', 0, ""));
    ASSERT_EQ(transact(0, 'B', "0"), 1);
    auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_GE(requests[2].at - requests[0].at, 2500ms);
    EXPECT_LT(requests[1].at - requests[0].at, 2000ms) << "the bad echo itself is not delayed";
    EXPECT_EQ(link.SendGap(), 0u);

    // Four corrupted echoes are the end of it.
    prompter.clear();
    // Four corrupted echoes use up every send and end with the invalid-echo message.
    for (int i = 0; i < 4; ++i)
        peer.queue({PtyPeer::Echo::Corrupt, {}, 0, {}, 0});
    EXPECT_EQ(transact(0, 'B', "0"), 0);
    EXPECT_EQ(boxTexts(), Texts{"PC has received invalid Echo.\n-> Data crash"});
}

// A '#' telegram is sent without reading an answer. With the normal echo SendTelegram returns 0,
// and AnswerExpected is set to 1 again on both paths.
TEST_F(LinkOnPty, ProbeCountsAsDoneOnAGoodEchoAndRestoresAnswerExpected)
{
    link.Cursor = 0;
    link.AnswerExpected = 0;
    EXPECT_EQ(link.SendTelegram(25, '#'), 0);
    EXPECT_EQ(link.AnswerExpected, 1);

    peer.queue({PtyPeer::Echo::None, {}, 0, {}, 0});
    link.AnswerExpected = 0;
    // Without an echo the result is 249, and no box appears for it.
    EXPECT_EQ(link.SendTelegram(25, '#'), 249);
    EXPECT_EQ(link.AnswerExpected, 1);
    EXPECT_EQ(prompter.boxCount(), 0u);
}

// The path cannot exist, so Reopen returns 0. Transact then returns 0 with exactly one box, and
// nothing further is asserted.
TEST(LinkClosedPort, TransactFailsWithAMessageAndNothingBreaks)
{
    rv::test::ScriptedPrompter prompter;
    CCommLink link(&prompter, nullptr);
    link.Port().SetPathResolver([](int) { return std::string("/nonexistent/ttyRV"); });
    EXPECT_EQ(link.Port().Reopen(1, false, 2400), 0);
    link.Cursor = 0;
    link.PutText("0", 1);
    EXPECT_EQ(link.Transact(0, '='), 0);
    EXPECT_EQ(prompter.boxCount(), 1u);
}

// Echo and answer arrive in one write. The answer must still be picked out at the first send, with
// one request and no box.
TEST_F(LinkOnPty, AnAnswerRightBehindTheEchoIsReadAtTheFirstSend)
{
    peer.queue({PtyPeer::Echo::WithAnswer, PtyPeer::answerFrame('=', 0, "0.22"), 0, {}, 0});
    ASSERT_EQ(transact(4, '=', "0"), 1);
    EXPECT_EQ(std::string(link.RxText, 4), "0.22");
    EXPECT_EQ(peer.requests().size(), 1u);
    EXPECT_EQ(prompter.boxCount(), 0u);
}

// After hangUp the line counts as dead. The transaction fails with the echo message, and the port
// remains open.
TEST_F(LinkOnPty, AVanishedLineEndsTheExchangeWithTheEchoMessage)
{
    peer.hangUp();
    EXPECT_EQ(transact(0, '=', "0"), 0);
    EXPECT_TRUE(link.Port().IsLineDead());
    EXPECT_TRUE(link.Port().IsOpen()) << "the port stays selected for when the line comes back";
    EXPECT_EQ(boxTexts(), Texts{"PC has not received an Echo from the RV6200.\n"
                                "-> Timeout or RS-232 Cable not connected"});

    // Every wait on it ends at once, however long its limit.
    uint8_t buf[8];
    // A 600 s extra timeout is set, yet ReadExact must return 0 well under 60 s on the dead line.
    link.Port().ExtraReadTimeout = 600000;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.Port().ReadExact(buf, 4), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
}

// The adapter comes back under the same name: the next exchange takes the line up again.
TEST(LinkReplugged, TheNextExchangeOpensTheSameDevicePathAgain)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps parallel runs from sharing one symlink.
    const fs::path link = fs::temp_directory_path() / ("rv6200-replug-" + std::to_string(::getpid()));
    auto first = std::make_unique<PtyPeer>();
    // Removes a leftover link so create_symlink does not fail.
    fs::remove(link);
    fs::create_symlink(first->slavePath(), link);

    rv::test::ScriptedPrompter prompter;
    CCommLink comm(&prompter, nullptr);
    comm.Port().SetPathResolver([&](int) { return link.string(); });
    ASSERT_EQ(comm.Port().Reopen(1, false, 2400), 1);
    auto transact = [&] {
        comm.Cursor = 0;
        comm.PutText("0", 1);
        return comm.Transact(2, '=');
    };

    // The first peer hangs up, so the exchange through the symlink fails.
    first->hangUp();
    EXPECT_EQ(transact(), 0);

    PtyPeer second;
    fs::remove(link);
    // The symlink is repointed at a new pseudo-terminal. The next Transact must open it through
    // the same path, clear the dead-line state and keep port 1.
    fs::create_symlink(second.slavePath(), link);
    second.queue(PtyPeer::answer('=', 0, "0.18"));
    EXPECT_EQ(transact(), 1);
    EXPECT_FALSE(comm.Port().IsLineDead());
    EXPECT_EQ(comm.Port().PortInUse(), 1);
    fs::remove(link);
}
