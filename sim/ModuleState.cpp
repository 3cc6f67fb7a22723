/*
 * Holds one simulated module's working data, stored copy and live motion behind one mutex, which
 * every method except address takes first. Reads, edits and serve settle a pending mode request
 * before acting, so a mode requested through serve shows only after its switching time. serve
 * hands the working data, stored copy and motion to the telegram server, then applies or schedules
 * any mode the telegram asked for.
 */
#include "sim/ModuleState.h"

namespace rvsim {

Simulator::ModuleState::ModuleState(int address, double version) : m_address(address)
{
    m_data.address = address;
    m_data.version = version;
    // Every module leaves the plant with serial numbers of its own.
    m_data.calibration.serialNumber[0] += static_cast<std::uint32_t>(address);
    m_data.calibration.serialNumber[1] += static_cast<std::uint32_t>(address);
    // The stored copy starts equal to the working groups, so a power cycle before any store
    // restores the factory values.
    m_stored = {m_data.config, m_data.process, m_data.calibration};
}

// The caller must hold the lock; being const, this changes only mutable members.
void Simulator::ModuleState::settleMode(Clock::time_point now) const
{
    if (m_modePending && now >= m_pendingAt) {
        m_data.mode = m_pendingMode;
        m_modePending = false;
    }
}

double Simulator::ModuleState::version() const
{
    std::lock_guard lock(m_mutex);
    return m_data.version;
}

char Simulator::ModuleState::mode() const
{
    std::lock_guard lock(m_mutex);
    settleMode(Clock::now());
    return m_data.mode;
}

ModuleData Simulator::ModuleState::data() const
{
    std::lock_guard lock(m_mutex);
    settleMode(Clock::now());
    return m_data;
}

void Simulator::ModuleState::edit(const std::function<void(ModuleData&)>& change)
{
    std::lock_guard lock(m_mutex);
    settleMode(Clock::now());
    const char before = m_data.mode;
    change(m_data);
    // The address is put back after the change, so an edit cannot move the module.
    m_data.address = m_address;
    // An edit that sets the mode itself cancels any pending request, so a later switch cannot
    // overwrite it.
    if (m_data.mode != before)
        m_modePending = false;
}

void Simulator::ModuleState::setMode(char mode)
{
    std::lock_guard lock(m_mutex);
    m_data.mode = mode;
    m_modePending = false;
}

StoredGroups Simulator::ModuleState::stored() const
{
    std::lock_guard lock(m_mutex);
    return m_stored;
}

void Simulator::ModuleState::editStored(const std::function<void(StoredGroups&)>& change)
{
    std::lock_guard lock(m_mutex);
    change(m_stored);
}

void Simulator::ModuleState::powerCycle()
{
    std::lock_guard lock(m_mutex);
    m_data.config = m_stored.config;
    m_data.process = m_stored.process;
    m_data.calibration = m_stored.calibration;
    m_data.mode = '0';
    m_data.command = {0, 0};
    m_modePending = false;
    m_live.resetMemory();
}

ModuleReply Simulator::ModuleState::serve(char code, const std::string& payload)
{
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    settleMode(now);
    ModuleContext ctx{m_data, m_stored, m_live, now, std::nullopt};
    ModuleReply reply = TelegramServer::serve(ctx, code, payload);
    if (ctx.requestedMode) {
        // A switching time of zero or less applies the mode at once. With 20 ms, the mode read
        // shows the old mode until now plus 20 ms.
        if (m_data.modeSwitchMs <= 0) {
            m_data.mode = *ctx.requestedMode;
            m_modePending = false;
        } else {
            m_modePending = true;
            m_pendingMode = *ctx.requestedMode;
            m_pendingAt = now + std::chrono::milliseconds(m_data.modeSwitchMs);
        }
    }
    return reply;
}

} // namespace rvsim
