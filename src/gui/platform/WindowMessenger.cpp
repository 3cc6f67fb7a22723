/*
 * Runs a call on a target object's thread, either waiting for it (send) or queuing it (post). A
 * null target or an empty call is ignored.
 */
#include "gui/platform/WindowMessenger.h"

#include <QThread>

namespace rv::gui {

void WindowMessenger::send(QObject* target, std::function<void()> call)
{
    if (!target || !call)
        return;
    if (QThread::currentThread() == target->thread()) {
        call();
        return;
    }
    // The caller blocks until the target thread's event loop has run the call.
    QMetaObject::invokeMethod(target, std::move(call), Qt::BlockingQueuedConnection);
}

void WindowMessenger::post(QObject* target, std::function<void()> call)
{
    if (!target || !call)
        return;
    QMetaObject::invokeMethod(target, std::move(call), Qt::QueuedConnection);
}

} // namespace rv::gui
