/*
 * Auto-reset event built from a mutex, a condition variable and a flag; both TryTake and WaitFor
 * clear the flag.
 */
#include "core/jobs/StopEvent.h"

namespace rv {

void StopEvent::Set()
{
    {
        std::lock_guard lock(m_mutex);
        m_set = true;
    }
    // Notifying after unlocking lets the woken waiter take the mutex at once.
    m_changed.notify_one();
}

void StopEvent::Reset()
{
    std::lock_guard lock(m_mutex);
    m_set = false;
}

bool StopEvent::TryTake()
{
    std::lock_guard lock(m_mutex);
    const bool was = m_set;
    m_set = false;
    return was;
}

bool StopEvent::WaitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    const bool was = m_changed.wait_for(lock, timeout, [this] { return m_set; });
    // The flag is cleared on timeout too, where it is already false.
    m_set = false;
    return was;
}

} // namespace rv
