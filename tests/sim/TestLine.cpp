/*
 * Drives the simulator's line as raw bytes from the test side. frame and hexSum build requests,
 * send writes them out in full, read and readUntilQuiet collect replies, and parse splits a
 * fixed-length answer. exchange and transact chain these steps in order, because the line returns
 * each request as an echo that has to be read before the answer. The descriptor is non-blocking,
 * so every wait goes through poll with a timeout.
 */
#include "TestLine.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace rvsim::test {

namespace {

// Adds all bytes and keeps only the low byte of the sum, written as two uppercase hex digits; for
// example 0x01, '1' and '2' add up to 0x64, which gives "64".
std::string hexSum(const std::string& bytes)
{
    unsigned sum = 0;
    for (char c : bytes)
        sum += static_cast<unsigned char>(c);
    const char* hex = "0123456789ABCDEF";
    return {hex[(sum >> 4) & 0xF], hex[sum & 0xF]};
}

} // namespace

TestLine::TestLine(const std::string& devicePath)
{
    // Non-blocking, so no read or write can hang a test; O_NOCTTY keeps the device from becoming
    // the process's controlling terminal.
    m_fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0)
        throw std::runtime_error("cannot open " + devicePath);
    termios tio{};
    tcgetattr(m_fd, &tio);
    // Raw mode turns off line processing, so the control bytes 0x01 to 0x04 pass through
    // unchanged.
    cfmakeraw(&tio);
    tcsetattr(m_fd, TCSANOW, &tio);
}

TestLine::~TestLine()
{
    ::close(m_fd);
}

// The checksum covers everything from 0x01 through 0x03 but not the leading 0x04; the address is
// written as two decimal digits, so it only fits 0 to 99.
std::string TestLine::frame(int address, char code, const std::string& payload, bool goodChecksum)
{
    std::string summed;
    summed += '\x01';
    summed += static_cast<char>('0' + address / 10);
    summed += static_cast<char>('0' + address % 10);
    summed += '\x02';
    summed += code;
    summed += payload;
    summed += '\x03';
    std::string sum = hexSum(summed);
    // Replaces the last digit with one it cannot equal, so the frame is certain to fail its check.
    if (!goodChecksum)
        sum[1] = sum[1] == '0' ? '1' : '0';
    return '\x04' + summed + sum;
}

Answer TestLine::parse(const std::string& bytes, int length)
{
    Answer a;
    // An answer is five header bytes, the payload, one more byte and two checksum digits, so
    // length 4 needs exactly 12 bytes; any other size leaves status at -1.
    if (bytes.size() != static_cast<std::size_t>(length) + 8)
        return a;
    a.lead = bytes[0];
    a.code = bytes[1];
    a.status = std::stoi(bytes.substr(3, 2), nullptr, 16);
    a.payload = bytes.substr(5, static_cast<std::size_t>(length));
    // The checksum covers every byte before the last two, including the lead byte.
    a.checksumOk = bytes.substr(bytes.size() - 2) == hexSum(bytes.substr(0, bytes.size() - 2));
    return a;
}

void TestLine::send(const std::string& bytes)
{
    // Drops unread input first, so stale bytes are not taken for this request's echo.
    tcflush(m_fd, TCIFLUSH);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{m_fd, POLLOUT, 0};
            // Waits at most 100 ms for room to write; EINTR or a zero-byte write simply loops and
            // retries.
            poll(&p, 1, 100);
        } else if (n < 0 && errno != EINTR) {
            throw std::runtime_error("write failed");
        }
    }
}

std::string TestLine::read(std::size_t count, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string out;
    while (out.size() < count) {
        // The poll time shrinks to whatever is left before the deadline; a result shorter than
        // count means the deadline passed.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0)
            continue;
        char buffer[256];
        // Never asks for more than is still missing, so bytes beyond count stay queued for the
        // next read.
        const ssize_t n = ::read(m_fd, buffer, std::min(sizeof buffer, count - out.size()));
        if (n > 0)
            out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::string TestLine::readUntilQuiet(int quietMs)
{
    std::string out;
    for (;;) {
        pollfd p{m_fd, POLLIN, 0};
        // Each arrival starts the quiet window again; a timeout or a poll error ends the
        // collection.
        if (poll(&p, 1, quietMs) <= 0)
            return out;
        char buffer[256];
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, static_cast<std::size_t>(n));
    }
}

std::pair<std::string, std::string> TestLine::exchange(int address, char code, const std::string& payload,
                                                       int quietMs)
{
    const std::string request = frame(address, code, payload);
    send(request);
    // The echo is read with the default one-second timeout before the rest is collected.
    std::string echo = read(request.size());
    return {echo, readUntilQuiet(quietMs)};
}

Answer TestLine::transact(int address, char code, const std::string& payload, int length)
{
    const std::string request = frame(address, code, payload);
    send(request);
    // A missing or altered echo returns a default Answer with status -1, and no answer is read.
    if (read(request.size()) != request)
        return {};
    return parse(read(static_cast<std::size_t>(length) + 8), length);
}

} // namespace rvsim::test
