#pragma once

// The module simulator: plays up to sixteen Compact Modules on a pseudo-terminal (or a device
// it is given). It echoes every byte it receives, parses request frames and answers the
// addressed module. It deliberately shares no frame or codec code with the program's link
// layer, so that a fault in one is caught by the other.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rvsim {

struct ModuleSetup {
    int address = 0;        // 0..15
    double version = 0.22;  // software version, gates the telegram layouts
};

// Parses "0@0.22,3@0.18,5@0.16"; std::nullopt on a malformed list.
std::optional<std::vector<ModuleSetup>> ParseModuleList(const std::string& text);

struct SimulatorOptions {
    std::vector<ModuleSetup> modules;
    int baud = 0;            // 0: no pacing; else every echoed and answered byte takes 10 bits
    std::string devicePath;  // empty: open a new pseudo-terminal
    int turnaroundMs = 5;    // a module's pause between the end of the echo and its answer
};

enum class FaultKind {
    Silence,         // the module does not answer (the echo still comes back)
    Nak,             // answer with first byte 0x15
    BadChecksum,     // answer with a wrong checksum
    WrongCode,       // answer carrying another telegram code
    Unintelligible,  // first byte neither STX nor NAK
    StatusError,     // status byte = FaultSpec::status
    Busy,            // status 0xFF with payload = FaultSpec::busyMs as decimal text (cut to the
                     // answer length); the real answer follows busyMs later without a new
                     // request, as the PC waits for it; a request arriving meanwhile replaces it
    NoEcho,          // nothing at all comes back: no echo, no answer (cable pulled)
    CorruptEcho,     // the echo has one byte changed; no answer
    Delay,           // the answer comes FaultSpec::delayMs late (after the echo)
    ShortAnswer,     // the answer stops FaultSpec::missingBytes before its end
};

// A fault applies to the next `count` requests that match it (address and code), then
// disappears; count < 0 keeps it for ever. Faults are matched in the order they were added.
// NoEcho and CorruptEcho match any request frame (also to absent addresses and address 25);
// the other kinds only requests that a present module would answer. Silence, Nak and
// StatusError leave the module untouched; with the others it acts on the request.
struct FaultSpec {
    FaultKind kind = FaultKind::Silence;
    int address = -1;   // -1: any address
    char code = 0;      // 0: any telegram code
    int count = 1;
    int status = 0;     // StatusError
    int busyMs = 0;     // Busy
    int delayMs = 0;    // Delay
    int missingBytes = 1; // ShortAnswer
};

// One request as the simulator parsed it, in arrival order.
struct RequestRecord {
    int address = 0;
    char code = 0;
    std::string payload;
    bool checksumOk = true;
    std::chrono::steady_clock::time_point receivedAt;
};

class Simulator {
public:
    explicit Simulator(SimulatorOptions options);
    ~Simulator();  // stops the serving thread and closes the terminal
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Opens the terminal and starts serving on a thread of its own; false with errorText()
    // when the terminal cannot be opened.
    bool start();
    void stop();
    std::string devicePath() const;  // e.g. /dev/pts/7, valid after start()
    std::string errorText() const;

    void addFault(const FaultSpec& fault);
    void clearFaults();

    std::vector<RequestRecord> requests() const;
    void clearRequests();

    // Module state access for tests (thread-safe; see ModuleState.h for the fields).
    class ModuleState;
    ModuleState* module(int address);          // nullptr when no module has that address
    void powerCycle(int address);              // volatile state := the stored copy

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace rvsim
