#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>

namespace rv::test {

// Answers modal dialogs from a script: each dialog that is shown gets the next step, run from
// inside its own event loop. No timers poll for the dialog: the show event hands it over.
class DialogDriver final : public QObject {
public:
    using Step = std::function<void(QDialog*)>;

    DialogDriver() { qApp->installEventFilter(this); }
    ~DialogDriver() override { qApp->removeEventFilter(this); }

    void then(Step step) { m_steps.push_back(std::move(step)); }
    int shown() const { return m_shown; }
    bool finished() const { return m_steps.empty(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isModal()) {
                ++m_shown;
                if (!m_steps.empty()) {
                    Step step = std::move(m_steps.front());
                    m_steps.pop_front();
                    QTimer::singleShot(0, dialog, [dialog, step] { step(dialog); });
                }
            }
        }
        return false;
    }

private:
    std::deque<Step> m_steps;
    int m_shown = 0;
};

// Serves the event loop until the condition holds or the (generous) limit has passed. Jobs
// post their end to a window, so every change of the condition comes with an event.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(60))
{
    bool expired = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] { expired = true; });
    deadline.start(limit);
    while (!done() && !expired)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace rv::test
