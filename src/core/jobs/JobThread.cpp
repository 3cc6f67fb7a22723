#include "core/jobs/JobThread.h"

#include <cerrno>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace rv {

JobThread::~JobThread()
{
    join();
}

JobThread& JobThread::operator=(JobThread&& other) noexcept
{
    if (this != &other) {
        join();
        m_thread = std::move(other.m_thread);
    }
    return *this;
}

void JobThread::join()
{
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void JobThread::detach()
{
    if (m_thread.joinable())
        m_thread.detach();
}

void RaiseThreadPriority(JobPriority priority)
{
    if (priority != JobPriority::TimeCritical)
        return;
    // A real-time class would let a stuck job starve the desktop; a better nice value of this
    // thread alone is what an ordinary user may get (with RLIMIT_NICE) and is enough to keep
    // the line timing steady. Without the permission the call fails and nothing changes.
    const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
    errno = 0;
    const int current = ::getpriority(PRIO_PROCESS, tid);
    if (errno != 0)
        return;
    for (int wanted = -10; wanted < current; wanted += 5)
        if (::setpriority(PRIO_PROCESS, tid, wanted) == 0)
            return;
}

} // namespace rv
