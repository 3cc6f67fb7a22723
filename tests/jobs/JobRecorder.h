/*
 * A test double that implements every report interface a job calls and turns each call into a
 * short text, appended under a mutex. Job threads call the overrides. The test thread reads copies
 * with events(), filters them by prefix, or blocks in waitFor() until enough matching events have
 * arrived. add() wakes it through the condition variable after each append.
 */
#pragma once

#include "core/ui/JobReports.h"
#include "core/ui/StatusIndicator.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace rv::test {

// Plays every window a job reports to and records the reports as short texts in arrival
// order ("search 3 1", "ended", "pane 0 5164", ...), so that one vector shows the protocol.
class JobRecorder final : public TransferReceiver,
                          public PresenceReceiver,
                          public SearchReceiver,
                          public ModuleReadReceiver,
                          public CommandReceiver,
                          public MeasuredDataReceiver,
                          public StatusIndicator {
public:
    void recomputeModified() override { add("recompute"); }
    void transferEnded() override { add("ended"); }
    void presenceChecked(int result) override { add("presence " + std::to_string(result)); }
    void moduleSearched(std::uint8_t m, bool answered) override
    {
        add("search " + std::to_string(m) + (answered ? " 1" : " 0"));
    }
    void searchFinished() override { add("search finished"); }
    void moduleReadFinished(bool ok) override { add(ok ? "read 1" : "read 0"); }
    void commandExecuted() override { add("command"); }
    void allCommandsExecuted() override { add("all commands"); }
    void measuredReport(MeasuredReport r) override
    {
        add("report " + std::to_string(static_cast<int>(r)));
    }
    void acquisitionEnded(MeasuredReport r) override
    {
        add("final " + std::to_string(static_cast<int>(r)));
    }
    // Calls for any pane but 0 leave no event, so tests can count the ids shown in pane 0 alone.
    void showPane(int pane, int id) override
    {
        if (pane == 0) // the link lights the module name, TXD and RXD on every telegram
            add("pane " + std::to_string(pane) + " " + std::to_string(id));
    }
    // Clears of panes 0 and 1 are recorded; higher panes leave no event.
    void clearPane(int pane) override
    {
        if (pane < 2)
            add("clear " + std::to_string(pane));
    }

    // Returns a copy taken under the lock, so a caller can iterate while jobs keep adding events.
    std::vector<std::string> events() const
    {
        std::lock_guard lock(m_mutex);
        return m_events;
    }
    // Filters a snapshot from events(). rfind(prefix, 0) == 0 is a starts-with test: "report"
    // matches "report 4" but not "final 4".
    std::vector<std::string> eventsStartingWith(const std::string& prefix) const
    {
        std::vector<std::string> found;
        for (const auto& e : events())
            if (e.rfind(prefix, 0) == 0)
                found.push_back(e);
        return found;
    }
    // Waits (generously) until an event with this prefix has arrived `count` times.
    bool waitFor(const std::string& prefix, size_t count = 1)
    {
        // The predicate recounts all matching events on each wake-up. After 30 seconds without
        // enough of them it returns false, which the tests turn into a failed assertion.
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] {
            size_t n = 0;
            for (const auto& e : m_events)
                n += e.rfind(prefix, 0) == 0;
            return n >= count;
        });
    }
    // Lets a test drop the events of a preparatory run before the run it checks.
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_events.clear();
    }

private:
    // Notifies after the lock is released, so a woken waitFor() can take the mutex at once. It
    // notifies all waiters because each one waits for its own prefix.
    void add(std::string event)
    {
        {
            std::lock_guard lock(m_mutex);
            m_events.push_back(std::move(event));
        }
        m_changed.notify_all();
    }

    // Mutable so that the const readers can lock it.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

} // namespace rv::test
