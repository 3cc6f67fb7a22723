#pragma once

// The faults a test has asked for, consumed by the requests they match. Echo faults act while
// the frame is still arriving; answer faults only on requests that would get an answer.

#include "sim/Simulator.h"

#include <mutex>
#include <optional>
#include <vector>

namespace rvsim {

class FaultBook {
public:
    void add(const FaultSpec& fault);
    void clear();

    static bool isEchoFault(FaultKind kind)
    {
        return kind == FaultKind::NoEcho || kind == FaultKind::CorruptEcho;
    }

    // The first echo fault (or answer fault) matching the request, counted down by one use.
    std::optional<FaultSpec> takeEchoFault(int address, char code);
    std::optional<FaultSpec> takeAnswerFault(int address, char code);
    // An echo has to be held back until the code is known only while this is true.
    bool anyNoEcho() const;

private:
    std::optional<FaultSpec> take(int address, char code, bool echoStage);

    mutable std::mutex m_mutex;
    std::vector<FaultSpec> m_faults;
};

} // namespace rvsim
