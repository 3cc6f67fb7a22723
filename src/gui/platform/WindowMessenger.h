#pragma once

#include <QObject>

#include <functional>

namespace rv::gui {

// How worker threads reach a window, as the original's window messages did. send runs the
// call on the window's thread and waits until it has run; post queues it and returns. On the
// window's own thread send runs the call at once (a blocking queue there would deadlock).
class WindowMessenger {
public:
    static void send(QObject* target, std::function<void()> call);
    static void post(QObject* target, std::function<void()> call);
};

} // namespace rv::gui
