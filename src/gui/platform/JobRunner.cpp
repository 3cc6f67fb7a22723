#include "gui/platform/JobRunner.h"

#include <QCoreApplication>
#include <QThread>

namespace rv::gui {

JobRunner::~JobRunner()
{
    drain();
}

void JobRunner::finished(std::atomic<bool>& done)
{
    done = true;
    // Wakes a drain() waiting in the event loop; the flag is set first, so the waiter that
    // wakes up sees it.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
}

bool JobRunner::idle() const
{
    for (const Job& job : m_jobs) {
        if (!*job.done)
            return false;
    }
    return true;
}

void JobRunner::reap()
{
    std::erase_if(m_jobs, [](Job& job) {
        if (!*job.done)
            return false;
        job.thread.join();
        return true;
    });
}

void JobRunner::drain()
{
    QCoreApplication* app = QCoreApplication::instance();
    const bool canServe = app && QThread::currentThread() == app->thread();
    while (!idle()) {
        if (!canServe)
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    for (Job& job : m_jobs)
        job.thread.join();
    m_jobs.clear();
}

} // namespace rv::gui
