#include "core/link/SerialPort.h"

#include "core/link/LinkTiming.h"
#include "core/link/PortDevicePath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace rv {

namespace {

std::optional<speed_t> speedFor(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return std::nullopt;
    }
}

int pollFor(int fd, short events, uint32_t timeoutMs)
{
    pollfd p{fd, events, 0};
    int r;
    do {
        r = ::poll(&p, 1, static_cast<int>(std::min<uint32_t>(timeoutMs, 0x7fffffff)));
    } while (r < 0 && errno == EINTR);
    return r > 0 ? p.revents : 0;
}

} // namespace

CSerialPort::CSerialPort(const SettingsStore* settings)
    : m_resolver([settings](int port) { return PortDevicePath(port, settings); })
{
    m_receiveQueue.reserve(1024);
    m_transmitBuffer.reserve(512);
}

CSerialPort::~CSerialPort()
{
    Close();
}

void CSerialPort::SetPathResolver(PathResolver resolver)
{
    m_resolver = std::move(resolver);
}

std::string CSerialPort::ResolvePath(int port) const
{
    return m_resolver ? m_resolver(port) : std::string();
}

int CSerialPort::Open(int port, bool keyRts, int baud)
{
    if (IsOpen())
        return 1;
    std::string path = ResolvePath(port);
    if (path.empty())
        return 0;
    return OpenDevice(path, keyRts, baud);
}

// A descriptor on the device in raw 8N1 at the given speed, or -1.
int CSerialPort::openLine(const std::string& path, int baud)
{
    auto speed = speedFor(baud);
    if (!speed || path.empty())
        return -1;
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return -1;
    }
    // Not shared: a second program on the same line would corrupt every echo.
    ::ioctl(fd, TIOCEXCL);

    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD | CS8;
    tio.c_cflag &= ~(PARENB | CSTOPB | CRTSCTS);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    ::cfsetispeed(&tio, *speed);
    ::cfsetospeed(&tio, *speed);
    ::tcflush(fd, TCIOFLUSH);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::ioctl(fd, TIOCNXCL);
        ::close(fd);
        return -1;
    }
    return fd;
}

int CSerialPort::OpenDevice(const std::string& path, bool keyRts, int baud)
{
    if (IsOpen())
        return 1;
    int fd = openLine(path, baud);
    if (fd < 0)
        return 0;
    adoptLine(fd, path, keyRts, baud);
    return 1;
}

void CSerialPort::adoptLine(int fd, const std::string& path, bool keyRts, int baud)
{
    m_fd = fd;
    m_lineDead = false;
    m_baud = baud;
    m_keyRts = keyRts;
    m_devicePath = path;
    m_receiveQueue.clear();

    // Both lines start dropped; with RTS keying DTR stays raised as the permanent supply line.
    // A pseudo-terminal has no modem lines and refuses these calls, which changes nothing.
    int both = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(m_fd, TIOCMBIC, &both);
    if (keyRts) {
        int dtr = TIOCM_DTR;
        ::ioctl(m_fd, TIOCMBIS, &dtr);
    }
    m_keyOnLine = keyRts ? TIOCM_RTS : TIOCM_DTR;
}

int CSerialPort::Close()
{
    if (!IsOpen())
        return 1;
    purgeTransmit();
    purgeReceive();
    closeDevice();
    m_portInUse = -1;
    return 1;
}

void CSerialPort::closeDevice()
{
    // The exclusive claim belongs to the terminal, not to this descriptor: release it so that
    // the line can be opened again while someone else still holds it.
    ::ioctl(m_fd, TIOCNXCL);
    ::close(m_fd);
    m_fd = -1;
    m_lineDead = false;
    m_receiveQueue.clear();
}

int CSerialPort::Reopen(int port, bool keyRts, int baud)
{
    Close();
    int result = Open(port, keyRts, baud);
    m_portInUse = port;
    return result;
}

bool CSerialPort::pullFromDevice()
{
    if (!IsOpen())
        return false;
    if (m_lineDead)
        return true;
    int pending = 0;
    if (::ioctl(m_fd, FIONREAD, &pending) != 0) {
        m_lineDead = true; // a hung-up terminal refuses its ioctls
        return true;
    }
    uint8_t chunk[256];
    for (;;) {
        ssize_t got = ::read(m_fd, chunk, sizeof chunk);
        if (got > 0) {
            m_receiveQueue.insert(m_receiveQueue.end(), chunk, chunk + got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // A raw terminal with no minimum count reads 0 when it is merely empty; EIO is the
        // far end gone (a pseudo-terminal's other side closed).
        if (got < 0 && errno != EAGAIN)
            m_lineDead = true;
        break;
    }
    return true;
}

bool CSerialPort::reviveIfDead()
{
    if (!IsOpen() || !m_lineDead)
        return IsOpen();
    // The same device path may be back (an adapter plugged in again): take it over with the
    // settings the line had, so that nobody has to restart the program or pick the port again.
    // Until then the dead descriptor stays, and every wait on it ends at once.
    ::ioctl(m_fd, TIOCNXCL);
    int fd = openLine(m_devicePath, m_baud);
    if (fd < 0)
        return false;
    ::close(m_fd);
    adoptLine(fd, m_devicePath, m_keyRts, m_baud);
    return true;
}

int CSerialPort::QueuedCount()
{
    if (!pullFromDevice())
        return -1;
    return static_cast<int>(m_receiveQueue.size());
}

void CSerialPort::purgeReceive()
{
    if (IsOpen())
        ::tcflush(m_fd, TCIFLUSH);
    m_receiveQueue.clear();
}

void CSerialPort::purgeTransmit()
{
    if (IsOpen())
        ::tcflush(m_fd, TCOFLUSH);
}

void CSerialPort::setKeyLine(bool on)
{
    if (!IsOpen())
        return;
    int line = m_keyOnLine;
    ::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &line);
}

void CSerialPort::waitReadable(uint32_t timeoutMs)
{
    if (m_lineDead)
        return;
    short revents = static_cast<short>(pollFor(m_fd, POLLIN, timeoutMs));
    // A hung-up line reports itself ready for ever and nothing more can arrive: waiting on it
    // would spin, so after taking what is left every wait on it ends at once.
    if (revents & (POLLHUP | POLLERR | POLLNVAL)) {
        pullFromDevice();
        m_lineDead = true;
    }
}

int CSerialPort::WriteBytes(const uint8_t* bytes, int n)
{
    if (!IsOpen() || n < 1)
        return 0;
    if (m_lineDead)
        return n; // gone like bytes into a pulled cable; the missing echo tells
    int offset = 0;
    while (offset < n) {
        ssize_t put = ::write(m_fd, bytes + offset, static_cast<size_t>(n - offset));
        if (put > 0) {
            offset += static_cast<int>(put);
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else if (put < 0 && errno == EAGAIN) {
            if (!(pollFor(m_fd, POLLOUT, link::kWriteByteTimeoutMs) & POLLOUT))
                ++offset; // the byte is given up, as a stuck transmitter loses it; the echo tells
        } else {
            ++offset;
        }
    }
    return n;
}

int CSerialPort::ReadAvailable(uint8_t* dest, int max)
{
    if (max < 1 || !pullFromDevice() || m_receiveQueue.empty())
        return 0;
    size_t count = std::min<size_t>(m_receiveQueue.size(), static_cast<size_t>(max));
    std::copy_n(m_receiveQueue.begin(), count, dest);
    m_receiveQueue.erase(m_receiveQueue.begin(), m_receiveQueue.begin() + count);
    return static_cast<int>(count);
}

int CSerialPort::ReadExact(uint8_t* dest, int n)
{
    if (n < 0)
        return 0;
    uint32_t limit = ExtraReadTimeout + link::kMsPerExpectedByte * static_cast<uint32_t>(n);
    if (limit == 0 || !IsOpen())
        return 0;
    uint32_t start = link::TickCount();
    for (;;) {
        if (pullFromDevice() && m_receiveQueue.size() >= static_cast<size_t>(n)) {
            ReadAvailable(dest, n);
            dest[n] = 0;
            return 1;
        }
        uint32_t elapsed = link::TickCount() - start;
        if (elapsed >= limit || m_lineDead)
            return 0;
        waitReadable(limit - elapsed);
    }
}

int CSerialPort::CheckEcho(const uint8_t* sent, int n)
{
    if (n <= 0)
        return kEchoTimeout;
    uint32_t limit = link::kMsPerExpectedByte * static_cast<uint32_t>(n);
    uint32_t start = link::TickCount();
    for (;;) {
        if (!pullFromDevice())
            return kStatusQueryFailed;
        // The first n bytes are the echo. A module may start its answer right behind it, and
        // a process woken a little late finds both queued: the answer stays for ReadExact.
        if (m_receiveQueue.size() >= static_cast<size_t>(n)) {
            bool same = std::equal(m_receiveQueue.begin(), m_receiveQueue.begin() + n, sent);
            m_receiveQueue.erase(m_receiveQueue.begin(), m_receiveQueue.begin() + n);
            return same ? kEchoOk : kEchoDifferent;
        }
        uint32_t elapsed = link::TickCount() - start;
        if (elapsed >= limit || m_lineDead)
            return kEchoTimeout;
        waitReadable(limit - elapsed);
    }
}

int CSerialPort::TransmitWithEcho(const uint8_t* bytes, int n)
{
    m_transmitBuffer.assign(bytes, bytes + std::max(n, 0));
    reviveIfDead();
    purgeReceive();
    purgeTransmit();
    QueuedCount();
    setKeyLine(true);
    if (WriteBytes(m_transmitBuffer.data(), n) < n)
        QueuedCount();
    int result = CheckEcho(m_transmitBuffer.data(), n);
    setKeyLine(false);
    return result;
}

} // namespace rv
