/*
 * Keeps the requested faults in a list under a mutex, so tests can add and clear them while the
 * serving thread takes them. take scans in insertion order for the first fault of the asked stage
 * whose address and code match. An address of -1 and a code of 0 act as wildcards.
 */
#include "sim/FaultBook.h"

#include <algorithm>

namespace rvsim {

void FaultBook::add(const FaultSpec& fault)
{
    // A fault allowed zero uses would never act, so it is not stored.
    if (fault.count == 0)
        return;
    std::lock_guard lock(m_mutex);
    m_faults.push_back(fault);
}

void FaultBook::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<FaultSpec> FaultBook::take(int address, char code, bool echoStage)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (isEchoFault(it->kind) != echoStage)
            continue;
        if (it->address != -1 && it->address != address)
            continue;
        if (it->code != 0 && it->code != code)
            continue;
        FaultSpec taken = *it;
        // A count of 2 matches twice and is then erased. A negative count is never decremented, so
        // that fault matches forever.
        if (it->count > 0 && --it->count == 0)
            m_faults.erase(it);
        return taken;
    }
    return std::nullopt;
}

std::optional<FaultSpec> FaultBook::takeEchoFault(int address, char code)
{
    return take(address, code, true);
}

std::optional<FaultSpec> FaultBook::takeAnswerFault(int address, char code)
{
    return take(address, code, false);
}

bool FaultBook::anyNoEcho() const
{
    std::lock_guard lock(m_mutex);
    return std::any_of(m_faults.begin(), m_faults.end(),
                       [](const FaultSpec& f) { return f.kind == FaultKind::NoEcho; });
}

} // namespace rvsim
