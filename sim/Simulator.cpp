/*
 * Runs the simulated modules on a serving thread. open() sets up a new pseudo-terminal or the
 * given device, plus an eventfd. serve() waits in ppoll for input, the wake event or the next
 * paced byte. Each received byte goes through onByte(), which feeds the parser, applies echo
 * faults and schedules the echo; onFrame() then logs the request and schedules the answer. start()
 * and stop() run under infoMutex and the request log is shared under logMutex, while the parser,
 * output and echo flags belong to the serving thread alone.
 */
#include "sim/Simulator.h"

#include "sim/FaultBook.h"
#include "sim/FrameFormat.h"
#include "sim/ModuleState.h"
#include "sim/PacedOutput.h"
#include "sim/RequestParser.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace rvsim {

namespace {

using Clock = std::chrono::steady_clock;

// The request log is for tests and short tool runs; a demo left running for days must not
// grow without bound.
constexpr std::size_t kMaxLoggedRequests = 200000;

speed_t speedFor(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    // Any unlisted rate, 2400 included, gets B2400.
    default: return B2400;
    }
}

bool makeRaw(int fd, int baud)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    // cfmakeraw turns off echo, line editing and character translation, so bytes pass unchanged in
    // both directions.
    cfmakeraw(&tio);
    cfsetispeed(&tio, speedFor(baud));
    cfsetospeed(&tio, speedFor(baud));
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

std::string systemError(const std::string& what)
{
    // Reads errno, so it has to be called straight after the failing call.
    return what + ": " + std::strerror(errno);
}

} // namespace

struct Simulator::Impl {
    explicit Impl(SimulatorOptions opts) : options(std::move(opts)), output(options.baud) {}

    bool open();
    void closeAll();
    void serve();
    void onByte(char byte, Clock::time_point now);
    void onFrame(const ParsedRequest& request, Clock::time_point now);
    void releaseHeld(Clock::time_point now);
    void flush();

    SimulatorOptions options;
    std::vector<std::unique_ptr<ModuleState>> modules;
    std::array<ModuleState*, 16> byAddress{};
    FaultBook faults;

    mutable std::mutex logMutex;
    std::vector<RequestRecord> log;

    mutable std::mutex infoMutex;
    std::string path;
    std::string error;

    int lineFd = -1;
    int slaveFd = -1;  // held open so that the line never hangs up between the program's opens
    int wakeFd = -1;
    std::thread thread;
    bool started = false;

    // Serving thread only.
    RequestParser parser;
    PacedOutput output;
    std::string unwritten;
    bool holding = false;      // echo held back until the frame's code is known
    std::string held;
    bool suppressEcho = false; // NoEcho on this frame
    bool corruptEcho = false;  // CorruptEcho on this frame
};

bool Simulator::Impl::open()
{
    std::string name;
    if (options.devicePath.empty()) {
        // With no device path the simulator becomes the master side of a new pseudo-terminal. The
        // program opens the slave named by ptsname_r, which devicePath() reports.
        lineFd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (lineFd < 0)
            return error = systemError("posix_openpt"), false;
        char buffer[128];
        if (grantpt(lineFd) != 0 || unlockpt(lineFd) != 0 || ptsname_r(lineFd, buffer, sizeof buffer) != 0)
            return error = systemError("pseudo-terminal"), false;
        name = buffer;
        // The slave is opened here so that raw mode can be set on it before the program opens it.
        slaveFd = ::open(buffer, O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (slaveFd < 0)
            return error = systemError(name), false;
        // A baud of 0 means no pacing, but the terminal still needs a speed, so 2400 is used.
        if (!makeRaw(slaveFd, options.baud > 0 ? options.baud : 2400))
            return error = systemError("raw mode of " + name), false;
    } else {
        name = options.devicePath;
        lineFd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (lineFd < 0)
            return error = systemError(name), false;
        // A given path that is not a terminal is used as it is, without terminal settings.
        if (isatty(lineFd) && !makeRaw(lineFd, options.baud > 0 ? options.baud : 2400))
            return error = systemError("raw mode of " + name), false;
    }
    // stop() writes to this eventfd to wake the serving thread out of ppoll.
    wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeFd < 0)
        return error = systemError("eventfd"), false;
    path = name;
    return true;
}

void Simulator::Impl::closeAll()
{
    // Each descriptor is reset to -1, so a second closeAll or a later start never closes a reused
    // number.
    for (int* fd : {&lineFd, &slaveFd, &wakeFd}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void Simulator::Impl::serve()
{
    char buffer[512];
    for (;;) {
        // POLLOUT is asked for only while bytes wait for the line; otherwise a writable terminal
        // would wake ppoll on every pass.
        pollfd fds[2] = {{lineFd, static_cast<short>(POLLIN | (unwritten.empty() ? 0 : POLLOUT)), 0},
                         {wakeFd, POLLIN, 0}};
        timespec wait{};
        timespec* timeout = nullptr;
        // While unwritten bytes remain there is no timeout, because POLLOUT wakes the loop. With
        // an empty queue the timeout stays null and only input or the wake event ends the wait.
        // For example, a byte due in 3.5 ms gives tv_sec 0 and tv_nsec 3,500,000, and an overdue
        // byte gives a zero wait.
        if (unwritten.empty()) {
            if (const auto due = output.nextDue()) {
                const auto left = std::max(Clock::duration::zero(), *due - Clock::now());
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
                wait.tv_sec = static_cast<time_t>(ns / 1'000'000'000);
                wait.tv_nsec = static_cast<long>(ns % 1'000'000'000);
                timeout = &wait;
            }
        }
        const int ready = ppoll(fds, 2, timeout, nullptr);
        // An interrupted wait goes on to flush; any other failure ends the thread.
        if (ready < 0 && errno != EINTR)
            return;
        // A signalled wake event ends serving before any more bytes are read.
        if (fds[1].revents & POLLIN)
            return;
        bool lineDown = (fds[0].revents & POLLIN) == 0 && (fds[0].revents & (POLLHUP | POLLERR)) != 0;
        if (fds[0].revents & POLLIN) {
            const ssize_t n = ::read(lineFd, buffer, sizeof buffer);
            // One timestamp covers the whole read, so a burst is treated as arriving at once;
            // scheduleEcho still spaces the echoes one byte time apart.
            const auto now = Clock::now();
            for (ssize_t i = 0; i < n; ++i)
                onByte(buffer[i], now);
            // A read of 0 bytes or a hard error also marks the line down; EAGAIN after a spurious
            // wake does not.
            lineDown = n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR);
        }
        if (lineDown) {
            // A device whose other end went away: wait for it (or for stop) without spinning.
            pollfd wake{wakeFd, POLLIN, 0};
            if (poll(&wake, 1, 100) > 0)
                return;
        }
        // flush runs on every pass, so bytes that became due during a timeout or a read go out
        // right away.
        flush();
    }
}

void Simulator::Impl::flush()
{
    // Newly due bytes are appended behind those the line has not yet taken, which keeps their
    // order. After a partial write the rest waits for the next POLLOUT.
    unwritten += output.takeDue(Clock::now());
    if (unwritten.empty())
        return;
    const ssize_t n = ::write(lineFd, unwritten.data(), unwritten.size());
    if (n > 0)
        unwritten.erase(0, static_cast<std::size_t>(n));
    else if (n < 0 && errno != EAGAIN && errno != EINTR)
        unwritten.clear();  // nobody can receive it
}

void Simulator::Impl::releaseHeld(Clock::time_point now)
{
    // Every held byte gets the same arrival time; scheduleEcho queues them back to back after any
    // earlier echo.
    for (char c : held)
        output.scheduleEcho(c, now);
    held.clear();
    holding = false;
}

void Simulator::Impl::onByte(char byte, Clock::time_point now)
{
    const RequestParser::Event event = parser.feed(byte);
    switch (event) {
    case RequestParser::Event::Start:
        // A new frame cancels the answers that have not begun and echoes whatever an unfinished
        // frame left held. Holding starts again only if some NoEcho fault exists, since only then
        // may the echo have to vanish before the code is known.
        output.cancelUnstartedAnswers();
        releaseHeld(now);
        suppressEcho = corruptEcho = false;
        holding = faults.anyNoEcho();
        break;
    case RequestParser::Event::Head:
        // At Head the address and code are known, so an echo fault is taken now. NoEcho discards
        // the bytes held since EOT, and the frame's remaining bytes are suppressed. CorruptEcho
        // lets the held bytes go out unchanged.
        if (const auto fault = faults.takeEchoFault(parser.request().address, parser.request().code)) {
            if (fault->kind == FaultKind::NoEcho) {
                suppressEcho = true;
                held.clear();
            } else {
                corruptEcho = true;
            }
        }
        releaseHeld(now);
        break;
    case RequestParser::Event::Dropped:
        // The bytes were not a frame after all, so anything held is echoed and the fault flags are
        // reset.
        releaseHeld(now);
        suppressEcho = corruptEcho = false;
        break;
    default:
        break;
    }

    // After Frame the parser is already Idle, so the last checksum byte needs the explicit test to
    // count as a frame byte. Bytes between frames are always echoed.
    const bool frameByte = parser.inFrame() || event == RequestParser::Event::Frame;
    if (!(suppressEcho && frameByte)) {
        // The last byte is the one changed: by then the frame is known to be the one meant.
        const char echo = (event == RequestParser::Event::Frame && corruptEcho) ? static_cast<char>(byte ^ 0x01) : byte;
        if (holding)
            held += echo;
        else
            output.scheduleEcho(echo, now);
    }
    if (event == RequestParser::Event::Frame) {
        // onFrame() reads suppressEcho and corruptEcho, so the flags may only be cleared after it
        // returns.
        onFrame(parser.request(), now);
        suppressEcho = corruptEcho = false;
    }
}

void Simulator::Impl::onFrame(const ParsedRequest& request, Clock::time_point now)
{
    {
        std::lock_guard lock(logMutex);
        // At 200000 records the oldest 100000 are removed in one step, so erasing happens rarely
        // rather than on every request.
        if (log.size() >= kMaxLoggedRequests)
            log.erase(log.begin(), log.begin() + static_cast<long>(kMaxLoggedRequests / 2));
        log.push_back({request.address, request.code, request.payload, request.checksumOk, now});
    }
    // A changed or missing echo means the module did not get the request either.
    if (suppressEcho || corruptEcho)
        return;
    // Addresses outside 0..15, including -1 for non-digit addresses, find no module and get no
    // answer.
    ModuleState* module = request.address >= 0 && request.address < 16 ? byAddress[request.address] : nullptr;
    if (!module)
        return;

    const char selector = request.payload.empty() ? '\0' : request.payload[0];
    // A negative length marks a telegram that gets no answer.
    const int length = FrameFormat::answerLength(request.code, selector);
    // The address written as one hexadecimal digit, e.g. 11 gives 'B'.
    const char marker = "0123456789ABCDEF"[request.address];
    const std::string zeros(static_cast<std::size_t>(std::max(length, 0)), '0');
    // The answer starts after the later of now and the end of the echo, plus the turnaround. For
    // example, with the echo ending 12 ms from now and a 5 ms turnaround, the first answer byte is
    // due one byte time after 17 ms.
    Clock::time_point start = std::max(now, output.echoDoneAt()) + std::chrono::milliseconds(options.turnaroundMs);

    // A bad checksum gets a NAK with status 0 and an all-'0' payload, and the module is not
    // touched. Telegrams that get no answer are simply ignored.
    if (!request.checksumOk) {
        if (length >= 0)
            output.scheduleAnswer(FrameFormat::answerFrame(kNak, request.code, 0, zeros, marker), start);
        return;
    }
    if (length < 0) {
        // Telegrams that get no answer still reach the module. No answer fault is taken for them,
        // so they use up no fault counts.
        module->serve(request.code, request.payload);
        return;
    }

    const auto fault = faults.takeAnswerFault(request.address, request.code);
    const FaultKind kind = fault ? fault->kind : FaultKind::NoEcho;  // NoEcho never gets here
    // Faults the module itself produces: it has not acted on the request.
    if (fault && kind == FaultKind::Silence)
        return;
    if (fault && kind == FaultKind::Nak) {
        output.scheduleAnswer(FrameFormat::answerFrame(kNak, request.code, 0, zeros, marker), start);
        return;
    }
    if (fault && kind == FaultKind::StatusError) {
        // Only the low eight bits of the configured status are sent.
        output.scheduleAnswer(FrameFormat::answerFrame(kStx, request.code, fault->status & 0xFF, zeros, marker), start);
        return;
    }

    // The module acts on the request before the remaining fault kinds change what is sent.
    const ModuleReply reply = module->serve(request.code, request.payload);
    std::string frame = FrameFormat::answerFrame(kStx, request.code, reply.status, reply.payload, marker);
    if (!fault) {
        output.scheduleAnswer(frame, start);
        return;
    }
    switch (kind) {
    case FaultKind::BadChecksum:
        // A last character of '0' becomes '1'; any other character becomes '0'.
        frame.back() = frame.back() == '0' ? '1' : '0';
        break;
    case FaultKind::WrongCode:
        // The code has its lowest bit flipped, e.g. 'Q' becomes 'P'.
        frame = FrameFormat::answerFrame(kStx, static_cast<char>(request.code ^ 0x01), reply.status, reply.payload, marker);
        break;
    case FaultKind::Unintelligible:
        frame = FrameFormat::answerFrame('?', request.code, reply.status, reply.payload, marker);
        break;
    case FaultKind::Delay:
        start += std::chrono::milliseconds(fault->delayMs);
        break;
    case FaultKind::ShortAnswer:
        // For example, a 20-byte frame with missingBytes 3 keeps 17 bytes. A count at or above the
        // frame size leaves nothing, and a negative count is taken as 0.
        frame.resize(frame.size() > static_cast<std::size_t>(std::max(fault->missingBytes, 0))
                         ? frame.size() - static_cast<std::size_t>(std::max(fault->missingBytes, 0))
                         : 0);
        break;
    case FaultKind::Busy: {
        // The number has to fit the answer; the PC waits that long for the real answer,
        // which follows without a new request.
        std::string wait = std::to_string(std::max(fault->busyMs, 0)).substr(0, static_cast<std::size_t>(length));
        wait.resize(static_cast<std::size_t>(length), ' ');
        const std::string busy = FrameFormat::answerFrame(kStx, request.code, StatusBusy, wait, marker);
        output.scheduleAnswer(busy, start);
        // The real answer starts once the busy frame has been fully sent and busyMs more have
        // passed.
        start += output.byteTime() * static_cast<long>(busy.size()) + std::chrono::milliseconds(std::max(fault->busyMs, 0));
        break;
    }
    default:
        break;
    }
    // A request arriving before this answer's first byte is sent cancels it at Start.
    output.scheduleAnswer(frame, start);
}

Simulator::Simulator(SimulatorOptions options) : m_impl(std::make_unique<Impl>(std::move(options)))
{
    for (const ModuleSetup& setup : m_impl->options.modules) {
        // Out-of-range addresses are skipped, and for a duplicate address the first setup wins.
        if (setup.address < 0 || setup.address > 15 || m_impl->byAddress[setup.address])
            continue;
        m_impl->modules.push_back(std::make_unique<ModuleState>(setup.address, setup.version));
        m_impl->byAddress[setup.address] = m_impl->modules.back().get();
    }
}

Simulator::~Simulator()
{
    stop();
}

bool Simulator::start()
{
    std::lock_guard lock(m_impl->infoMutex);
    // A second start() does nothing and reports success.
    if (m_impl->started)
        return true;
    m_impl->error.clear();
    if (!m_impl->open()) {
        // closeAll releases whatever open() acquired before it failed.
        m_impl->closeAll();
        return false;
    }
    m_impl->started = true;
    // The raw Impl pointer stays valid because stop(), also run by the destructor, joins the
    // thread before m_impl goes away.
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->serve(); });
    return true;
}

void Simulator::stop()
{
    std::lock_guard lock(m_impl->infoMutex);
    if (!m_impl->started)
        return;
    const std::uint64_t one = 1;
    // eventfd takes an eight-byte counter; any nonzero value makes wakeFd readable and ends
    // serve().
    [[maybe_unused]] const ssize_t n = ::write(m_impl->wakeFd, &one, sizeof one);
    // Joining before closeAll ensures the thread never polls a closed descriptor.
    m_impl->thread.join();
    m_impl->closeAll();
    m_impl->started = false;
}

std::string Simulator::devicePath() const
{
    std::lock_guard lock(m_impl->infoMutex);
    return m_impl->path;
}

std::string Simulator::errorText() const
{
    std::lock_guard lock(m_impl->infoMutex);
    return m_impl->error;
}

void Simulator::addFault(const FaultSpec& fault)
{
    m_impl->faults.add(fault);
}

void Simulator::clearFaults()
{
    m_impl->faults.clear();
}

std::vector<RequestRecord> Simulator::requests() const
{
    std::lock_guard lock(m_impl->logMutex);
    // Returns a copy made under the lock, so the caller can read it while the serving thread keeps
    // logging.
    return m_impl->log;
}

void Simulator::clearRequests()
{
    std::lock_guard lock(m_impl->logMutex);
    m_impl->log.clear();
}

Simulator::ModuleState* Simulator::module(int address)
{
    // Range-checked, so any address outside 0..15 gives nullptr instead of indexing past
    // byAddress.
    return address >= 0 && address < 16 ? m_impl->byAddress[address] : nullptr;
}

void Simulator::powerCycle(int address)
{
    if (ModuleState* m = module(address))
        m->powerCycle();
}

} // namespace rvsim
