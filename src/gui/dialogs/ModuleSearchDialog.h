#pragma once

#include "core/ui/JobReports.h"

#include <QDialog>

#include <cstdint>
#include <functional>

namespace rv {
class StatusIndicator;
}

namespace rv::gui {

// A dialog that can search the installation: the search job reports each address to it and
// then its end. While the search runs the controls are disabled, the main window's prompt pane
// says so, and the dialog cannot be left, since the job reports to it until it ends.
class ModuleSearchDialog : public QDialog, public SearchReceiver {
    Q_OBJECT
public:
    bool isSearching() const { return m_searching; }

    // Messages of the search job: one per address probed (sent), then the end (posted).
    void moduleSearched(std::uint8_t address, bool answered) final;
    void searchFinished() final;

    void reject() override;

signals:
    void searchEnded();

protected:
    ModuleSearchDialog(QWidget* parent, StatusIndicator* status);

    // Disables the controls, shows the search prompt and starts the job.
    void beginSearch(const std::function<void()>& startJob);
    void showPrompt(int stringId);

    virtual void setControlsEnabled(bool enabled) = 0;
    virtual void applySearchResult(int address, bool answered) = 0;
    // The prompt shown when the search has ended.
    virtual int searchFinishedTextId() const = 0;

private:
    StatusIndicator* m_status;
    bool m_searching = false;
};

} // namespace rv::gui
