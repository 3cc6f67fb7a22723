#pragma once

#include <utility>
#include <thread>

namespace rv {

enum class JobPriority { Normal, TimeCritical };

// Raises the calling thread's priority as far as the system allows without privileges.
// Refusal is not an error: the job then runs at the normal priority.
void RaiseThreadPriority(JobPriority priority);

// The worker thread of one job. The job itself never waits for anyone; the handle lets the
// owner of the objects the job uses wait for its end before they go. Destroying a handle that
// is still joinable joins it, so a job can never outlive a test's fixtures.
class JobThread {
public:
    JobThread() = default;
    ~JobThread();
    JobThread(JobThread&&) noexcept = default;
    JobThread& operator=(JobThread&& other) noexcept;
    JobThread(const JobThread&) = delete;
    JobThread& operator=(const JobThread&) = delete;

    // The body may be move-only: it carries the job's parameter block into the thread.
    template <class Body>
    static JobThread Start(JobPriority priority, Body body)
    {
        JobThread job;
        job.m_thread = std::thread(
            [priority](Body run) mutable {
                RaiseThreadPriority(priority);
                run();
            },
            std::move(body));
        return job;
    }

    bool joinable() const { return m_thread.joinable(); }
    void join();
    // For a starter that lives as long as the process and never waits.
    void detach();

private:
    std::thread m_thread;
};

} // namespace rv
