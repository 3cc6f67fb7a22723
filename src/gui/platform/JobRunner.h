#pragma once

#include "core/jobs/JobThread.h"

#include <atomic>
#include <memory>
#include <vector>

namespace rv::gui {

// Owns the worker threads the window starts. No window ever waits for a job: a thread is
// joined only once its body has returned, the next time a job starts, and at shut-down after
// the jobs still running were allowed to finish their calls into the windows.
class JobRunner {
public:
    JobRunner() = default;
    ~JobRunner();
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    template <class Body>
    void start(JobPriority priority, Body body)
    {
        reap();
        auto done = std::make_shared<std::atomic<bool>>(false);
        JobThread thread = JobThread::Start(
            priority, [done, run = std::move(body)]() mutable {
                run();
                finished(*done);
            });
        m_jobs.push_back({std::move(thread), std::move(done)});
    }

    bool idle() const;
    // Serves the event loop (the jobs' sent messages and boxes need it) until every job has
    // ended, then joins them.
    void drain();

private:
    struct Job {
        JobThread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    static void finished(std::atomic<bool>& done);
    void reap();

    std::vector<Job> m_jobs;
};

} // namespace rv::gui
