#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace rv {

// An auto-reset event: Set wakes one waiter, and a successful test or wait takes the signal.
class StopEvent {
public:
    void Set();
    void Reset();
    // Tests without waiting; true (and the event cleared) when it was set.
    bool TryTake();
    // Waits until the event is set or the time is up; true when it was set.
    bool WaitFor(std::chrono::milliseconds timeout);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

} // namespace rv
