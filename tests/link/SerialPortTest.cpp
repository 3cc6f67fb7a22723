#include "core/link/PortDevicePath.h"
#include "core/link/SerialPort.h"
#include "core/ui/SettingsStore.h"
#include "link/PtyPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

using namespace std::chrono_literals;
using rv::CSerialPort;

namespace {

struct PortOnPty : ::testing::Test {
    rv::test::PtyPeer peer;
    CSerialPort port;

    void SetUp() override
    {
        port.SetPathResolver([this](int n) { return n == 1 ? peer.slavePath() : std::string(); });
        ASSERT_EQ(port.Reopen(1, false, 2400), 1);
    }

    // Waits (bounded) until the bytes the peer wrote have reached the port.
    void waitQueued(int n)
    {
        auto until = std::chrono::steady_clock::now() + 2s;
        while (port.QueuedCount() < n && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(1ms);
    }
};

} // namespace

TEST(PortDevicePath, SettingsMapOverridesTheStandardDevice)
{
    rv::InMemorySettingsStore settings;
    settings.writeString("Ports", "COM2", "/dev/ttyUSB0");
    EXPECT_EQ(rv::PortDevicePath(1, &settings), "/dev/ttyS0");
    EXPECT_EQ(rv::PortDevicePath(2, &settings), "/dev/ttyUSB0");
    EXPECT_EQ(rv::PortDevicePath(9, nullptr), "/dev/ttyS8");
    EXPECT_EQ(rv::PortDevicePath(0, nullptr), "");
}

TEST(SerialPortClosed, MissingDeviceFailsQuietlyAndReopenStillRecordsThePort)
{
    CSerialPort port;
    port.SetPathResolver([](int) { return std::string("/dev/does-not-exist-rv6200"); });
    EXPECT_EQ(port.PortInUse(), -1);
    EXPECT_EQ(port.Open(3, false, 2400), 0);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.Reopen(3, false, 2400), 0);
    EXPECT_EQ(port.PortInUse(), 3);
    EXPECT_EQ(port.OpenDevice("/dev/null", false, 2400), 0) << "not a terminal";

    // Nothing on a closed port raises; the codes tell.
    uint8_t buf[8] = {1, 2, 3};
    EXPECT_EQ(port.Close(), 1);
    EXPECT_EQ(port.PortInUse(), 3) << "Close on a closed port changes nothing";
    EXPECT_EQ(port.WriteBytes(buf, 3), 0);
    EXPECT_EQ(port.ReadAvailable(buf, 8), 0);
    EXPECT_EQ(port.TransmitWithEcho(buf, 3), CSerialPort::kStatusQueryFailed);
    EXPECT_EQ(port.CheckEcho(buf, 0), CSerialPort::kEchoTimeout);
}

TEST_F(PortOnPty, OpenOnAnOpenPortKeepsItsSettingsAndCloseForgetsThePort)
{
    EXPECT_EQ(port.PortInUse(), 1);
    EXPECT_EQ(port.Open(1, true, 9600), 1);
    EXPECT_EQ(port.Baud(), 2400);
    EXPECT_FALSE(port.KeysRts());
    EXPECT_EQ(port.Close(), 1);
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.PortInUse(), -1);
    // The line can be claimed again after Close.
    EXPECT_EQ(port.Reopen(1, true, 9600), 1);
    EXPECT_TRUE(port.KeysRts());
    EXPECT_EQ(port.Baud(), 9600);
}

TEST_F(PortOnPty, ReadExactTakesExactlyNAndLeavesTheRestQueued)
{
    peer.inject("0123456789");
    waitQueued(10);
    uint8_t buf[16];
    std::memset(buf, 'x', sizeof buf);
    ASSERT_EQ(port.ReadExact(buf, 4), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf)), "0123") << "zero byte after the data";
    EXPECT_EQ(port.QueuedCount(), 6);
    EXPECT_EQ(port.ReadAvailable(buf, 16), 6);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), "456789");
}

TEST_F(PortOnPty, ReadExactTimeLimitsAndLateBytes)
{
    uint8_t buf[16];
    port.ExtraReadTimeout = 0;
    EXPECT_EQ(port.ReadExact(buf, 0), 0) << "a zero limit";

    // 3 bytes allow 30 ms; bytes that arrive later than that are a time-out ...
    EXPECT_EQ(port.ReadExact(buf, 3), 0);

    // ... unless extra time was granted; the wait ends as soon as the bytes are there.
    port.ExtraReadTimeout = 5000;
    std::thread late([this] {
        std::this_thread::sleep_for(100ms);
        peer.inject("abc");
    });
    EXPECT_EQ(port.ReadExact(buf, 3), 1);
    late.join();
}

TEST_F(PortOnPty, CheckEchoComparesTheFirstNBytesAndLeavesTheAnswer)
{
    const uint8_t sent[] = {'h', 'e', 'l', 'l', 'o'};
    peer.inject("hello");
    waitQueued(5);
    EXPECT_EQ(port.CheckEcho(sent, 5), CSerialPort::kEchoOk);
    EXPECT_EQ(port.QueuedCount(), 0);

    peer.inject("hellp");
    waitQueued(5);
    EXPECT_EQ(port.CheckEcho(sent, 5), CSerialPort::kEchoDifferent);

    // The answer already behind the echo: the first n bytes are the echo, the rest stays
    // queued as the start of the answer.
    peer.inject("hello\x02" "A");
    waitQueued(7);
    EXPECT_EQ(port.CheckEcho(sent, 5), CSerialPort::kEchoOk);
    uint8_t rest[4] = {};
    EXPECT_EQ(port.ReadExact(rest, 2), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(rest)), "\x02" "A");

    peer.inject("hellp\x02" "A");
    waitQueued(7);
    EXPECT_EQ(port.CheckEcho(sent, 5), CSerialPort::kEchoDifferent);
    port.ReadAvailable(rest, 4);

    // A short echo is still a time-out.
    peer.inject("hel");
    waitQueued(3);
    EXPECT_EQ(port.CheckEcho(sent, 5), CSerialPort::kEchoTimeout);

    EXPECT_EQ(port.CheckEcho(sent, 0), CSerialPort::kEchoTimeout);
}

TEST_F(PortOnPty, TransmitWithEchoSendsAndDiscardsStaleInput)
{
    peer.inject("stale");
    waitQueued(5);
    // The peer echoes only complete frames, so send one.
    const std::string frame = "\x04\x01" "00\x02" "#\x03" "8B";
    auto bytes = reinterpret_cast<const uint8_t*>(frame.data());
    EXPECT_EQ(port.TransmitWithEcho(bytes, static_cast<int>(frame.size())), CSerialPort::kEchoOk);
    ASSERT_TRUE(peer.waitForRequests(1, 2s));
    EXPECT_EQ(peer.requests()[0].frame, frame);
}
