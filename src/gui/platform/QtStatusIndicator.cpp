/*
 * Forwards link status and job notices to the main frame through WindowMessenger. Pane updates and
 * the modified-flag recompute are sent, so the calling thread waits for the frame. The end of a
 * transfer is posted. Both classes hold the frame through a QPointer, so a destroyed frame reads
 * as null.
 */
#include "gui/platform/QtStatusIndicator.h"

#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/WindowMessenger.h"

namespace rv::gui {

QtStatusIndicator::QtStatusIndicator(RV6200_MainFrame* frame)
    : m_frame(frame)
{
}

void QtStatusIndicator::setFrame(RV6200_MainFrame* frame)
{
    m_frame = frame;
}

void QtStatusIndicator::showPane(int pane, int stringId)
{
    // Read once. The pointer is null when no frame is set or the frame was destroyed, and send
    // then returns without calling.
    RV6200_MainFrame* frame = m_frame.data();
    WindowMessenger::send(frame, [frame, pane, stringId] { frame->OnShowPane(pane, stringId); });
}

void QtStatusIndicator::clearPane(int pane)
{
    RV6200_MainFrame* frame = m_frame.data();
    WindowMessenger::send(frame, [frame, pane] { frame->OnClearPane(pane); });
}

QtFrameNotifier::QtFrameNotifier(RV6200_MainFrame* frame)
    : m_frame(frame)
{
}

void QtFrameNotifier::recomputeModified()
{
    RV6200_MainFrame* frame = m_frame.data();
    WindowMessenger::send(frame, [frame] { frame->OnRecomputeModified(); });
}

void QtFrameNotifier::transferEnded()
{
    // The QPointer itself is captured, not the raw pointer: the frame may be destroyed before the
    // queued call runs, and the check inside then skips the call.
    QPointer<RV6200_MainFrame> frame = m_frame;
    WindowMessenger::post(frame.data(), [frame] {
        if (frame)
            frame->OnTransferEnded();
    });
}

} // namespace rv::gui
