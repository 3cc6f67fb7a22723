/*
 * Plays a scripted module on the master side of a pseudo-terminal whose slave side the program
 * opens by path. The constructor opens the pair, keeps its own raw-mode hold on the slave and
 * starts a thread in serve. serve cuts the incoming bytes into frames running from EOT to two
 * characters past ETX. handleFrame takes the next queued Reply, records the request with its time
 * and writes the echo, then writes the answer once the echo has been read. The script and the
 * request list are shared with the test thread under m_mutex. stopServing must run before any
 * descriptor is closed, so the thread never polls a closed one.
 */
#include "link/PtyPeer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace rv::test {

PtyPeer::PtyPeer()
{
    // The slave side can be opened by name only after grantpt and unlockpt succeed; any failure
    // throws.
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
        throw std::runtime_error("no pseudo-terminal");
    m_slavePath = ::ptsname(m_master);
    // cfmakeraw turns off echo and line editing on the terminal, so frames pass byte for byte,
    // carriage return included.
    m_slaveHold = ::open(m_slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    ::tcgetattr(m_slaveHold, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_slaveHold, TCSANOW, &tio);
    // The pipe's read end sits in serve's poll beside the master, and a byte on it ends the
    // thread.
    if (::pipe(m_stopPipe) != 0)
        throw std::runtime_error("no pipe");
    m_thread = std::thread([this] { serve(); });
}

PtyPeer::~PtyPeer()
{
    // Joins the serving thread first, then closes every descriptor still open; hangUp leaves -1
    // where it closed one.
    stopServing();
    for (int fd : {m_master, m_slaveHold, m_stopPipe[0], m_stopPipe[1]})
        if (fd >= 0)
            ::close(fd);
}

void PtyPeer::stopServing()
{
    if (!m_thread.joinable())
        return;
    // One byte makes the pipe readable, and serve returns on any event there.
    char stop = 'x';
    (void)!::write(m_stopPipe[1], &stop, 1);
    m_thread.join();
}

void PtyPeer::hangUp()
{
    // Stops the thread before closing the slave hold and the master, so the program's side loses
    // its far end.
    stopServing();
    ::close(m_slaveHold);
    m_slaveHold = -1;
    ::close(m_master);
    m_master = -1;
}

void PtyPeer::queue(Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_script.push_back(std::move(reply));
}

// Frame: the first byte (0x02 by default), code, '0', status as two uppercase hex digits, payload,
// CR, then the checksum. The checksum is the byte sum of all of these, in two hex digits.
std::string PtyPeer::answerFrame(char code, int status, const std::string& payload, char first,
                                 bool spoilChecksum)
{
    char statusText[3];
    std::snprintf(statusText, sizeof statusText, "%02X", status & 0xFF);
    std::string frame;
    frame += first;
    frame += code;
    frame += '0';
    frame += statusText;
    frame += payload;
    frame += '\r';
    unsigned sum = 0;
    for (char c : frame)
        sum += static_cast<unsigned char>(c);
    char check[3];
    // Only the low byte of the sum is kept, so a sum of 0x1234 gives "34", or "35" when spoiled.
    std::snprintf(check, sizeof check, "%02X", (sum + (spoilChecksum ? 1 : 0)) & 0xFF);
    return frame + check;
}

void PtyPeer::inject(const std::string& bytes)
{
    writeAll(bytes);
}

std::vector<PtyPeer::Request> PtyPeer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void PtyPeer::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

bool PtyPeer::waitForRequests(size_t n, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, limit, [&] { return m_requests.size() >= n; });
}

// Writes until every byte is out, retrying after EINTR. Any other error silently abandons the
// rest.
void PtyPeer::writeAll(const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = ::write(m_master, bytes.data() + done, bytes.size() - done);
        if (put > 0)
            done += static_cast<size_t>(put);
        else if (put < 0 && errno != EINTR)
            return;
    }
}

// A module answers only after the echo has been taken off the line; answering into a queue
// that still holds the echo would look like a garbled echo to the program.
void PtyPeer::waitUntilConsumed()
{
    // The terminal hands written bytes over asynchronously: first see the echo arrive (or
    // give it a moment, in case the program took it at once), then see it taken.
    auto queued = [this] {
        // FIONREAD on the held slave counts bytes the program has not read yet.
        int n = 0;
        return ::ioctl(m_slaveHold, FIONREAD, &n) == 0 ? n : 0;
    };
    // Waits at most about 20 ms for the echo to show up in that queue.
    for (int i = 0; i < 20 && queued() == 0; ++i)
        ::poll(nullptr, 0, 1);
    // Then waits up to about two seconds for the program to read it.
    for (int i = 0; i < 2000 && queued() != 0; ++i)
        ::poll(nullptr, 0, 1);
}

// With the script empty the default Reply applies: a normal echo and no answer.
void PtyPeer::handleFrame(const std::string& frame)
{
    Reply reply;
    {
        std::lock_guard lock(m_mutex);
        if (!m_script.empty()) {
            reply = m_script.front();
            m_script.pop_front();
        }
    }
    // Noted before anything goes back, so that a program done with the exchange finds it.
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back({frame, std::chrono::steady_clock::now()});
    }
    m_arrived.notify_all();
    if (reply.echo == Echo::WithAnswer) {
        writeAll(frame + reply.answer);
    } else if (reply.echo == Echo::Normal) {
        writeAll(frame);
    } else if (reply.echo == Echo::Corrupt) {
        std::string bad = frame;
        // Flipping bit 0x40 of the middle byte makes the echo differ from the request.
        bad[bad.size() / 2] ^= 0x40;
        writeAll(bad);
    }
    // WithAnswer has already sent its answer; None and Corrupt never answer. Only a normal echo
    // with a non-empty answer goes on.
    if (reply.echo != Echo::Normal || reply.answer.empty())
        return;
    waitUntilConsumed();
    if (reply.delayMs > 0)
        ::poll(nullptr, 0, reply.delayMs);
    writeAll(reply.answer);
    // The second answer follows the first after lateDelayMs.
    if (!reply.lateAnswer.empty()) {
        ::poll(nullptr, 0, reply.lateDelayMs);
        writeAll(reply.lateAnswer);
    }
}

void PtyPeer::serve()
{
    std::string pending;
    for (;;) {
        // Blocks without a time limit until the master has data or the stop pipe is written.
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        char buf[256];
        ssize_t got = ::read(m_master, buf, sizeof buf);
        // A failed or empty read is skipped, and the loop polls again.
        if (got <= 0)
            continue;
        pending.append(buf, static_cast<size_t>(got));
        // A frame runs from EOT to two checksum characters after ETX.
        for (;;) {
            // Bytes before the first EOT are dropped; without any EOT the whole buffer goes.
            auto start = pending.find('\x04');
            if (start == std::string::npos) {
                pending.clear();
                break;
            }
            auto end = pending.find('\x03', start);
            // An ETX with fewer than two bytes after it is not a frame yet, so the buffer keeps
            // everything from EOT on and waits for more.
            if (end == std::string::npos || pending.size() < end + 3) {
                pending.erase(0, start);
                break;
            }
            // The frame includes EOT, ETX and both checksum characters; only what follows stays in
            // the buffer.
            handleFrame(pending.substr(start, end + 3 - start));
            pending.erase(0, end + 3);
        }
    }
}

} // namespace rv::test
