#pragma once

#include "core/ui/JobReports.h"
#include "core/ui/StatusIndicator.h"

#include <QPointer>

namespace rv::gui {

class RV6200_MainFrame;

// The link's status panes (module name, TXD, RXD) on the main window. The link calls from
// whichever thread exchanges telegrams; each call waits until the pane was repainted.
class QtStatusIndicator final : public StatusIndicator {
public:
    explicit QtStatusIndicator(RV6200_MainFrame* frame = nullptr);
    void setFrame(RV6200_MainFrame* frame);

    void showPane(int pane, int stringId) override;
    void clearPane(int pane) override;

private:
    QPointer<RV6200_MainFrame> m_frame;
};

// The main window's two job messages: recompute the modified flag (sent) and the end of a
// transfer (posted, so the job's thread can finish without waiting for the window).
class QtFrameNotifier final : public TransferReceiver {
public:
    explicit QtFrameNotifier(RV6200_MainFrame* frame);
    void recomputeModified() override;
    void transferEnded() override;

private:
    QPointer<RV6200_MainFrame> m_frame;
};

} // namespace rv::gui
