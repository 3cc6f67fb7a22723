#pragma once

// One simulated Compact Module. Tests read and change it from their own thread while the
// serving thread answers requests: every access goes through one lock per module.

#include "sim/LiveMotion.h"
#include "sim/ModuleData.h"
#include "sim/Simulator.h"
#include "sim/TelegramServer.h"

#include <chrono>
#include <functional>
#include <mutex>

namespace rvsim {

class Simulator::ModuleState {
public:
    using Clock = std::chrono::steady_clock;

    ModuleState(int address, double version);

    int address() const { return m_address; }
    double version() const;
    char mode() const;  // as the mode read would report it now

    // A copy of the working (volatile) state.
    ModuleData data() const;
    // Changes the working state under the lock, e.g.
    //   module->edit([](ModuleData& d) { d.config.configurationName = "Pump 1"; });
    void edit(const std::function<void(ModuleData&)>& change);
    // Sets the operating mode at once, without the switching time of a mode request.
    void setMode(char mode);

    // The non-volatile copy that the store telegram writes and a power cycle restores.
    StoredGroups stored() const;
    void editStored(const std::function<void(StoredGroups&)>& change);

    // Working groups := stored copy, mode "0", command bytes cleared, memories reset.
    void powerCycle();

    // Used by the serving thread: one request with a good checksum.
    ModuleReply serve(char code, const std::string& payload);

private:
    void settleMode(Clock::time_point now) const;

    const int m_address;
    mutable std::mutex m_mutex;
    mutable ModuleData m_data;
    StoredGroups m_stored;
    LiveMotion m_live;
    // A mode request takes effect only after the module's switching time.
    mutable bool m_modePending = false;
    mutable char m_pendingMode = '0';
    mutable Clock::time_point m_pendingAt{};
};

} // namespace rvsim
