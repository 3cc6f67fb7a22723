#pragma once

#include "gui/dialogs/ModuleSearchDialog.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace rv {
class ModuleSelection;
class StatusIndicator;
} // namespace rv

namespace rv::gui {

class ModuleBoxGrid;

// "Select  < Modules >": which modules and parameter groups a read or write covers. While no
// installation is defined, the button beside the boxes searches the installation instead of
// ticking it; the search runs as a job with this dialog as its target, and the dialog stays
// open (and cannot be left) until the search has ended.
class CSelectModulesDlg final : public ModuleSearchDialog {
    Q_OBJECT
public:
    static constexpr int kComment = 10065;
    static constexpr int kConfiguration = 10066;
    static constexpr int kProcess = 10067;
    static constexpr int kSelectAll = 10070;

    // Starts the installation search with this dialog as the job's target.
    using SearchStarter = std::function<void(CSelectModulesDlg&)>;

    CSelectModulesDlg(QWidget* parent, ModuleSelection& selection, StatusIndicator* status,
                      SearchStarter startSearch);

    QCheckBox* moduleBox(int module) const;
    QCheckBox* configurationBox() const { return m_configuration; }
    QCheckBox* processBox() const { return m_process; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    QLabel* commentLabel() const { return m_comment; }

    void accept() override;

private:
    void OnBoxClicked();
    void OnSelectAll();
    void showSelection();
    void updateOk();
    void setControlsEnabled(bool enabled) override;
    void applySearchResult(int address, bool answered) override;
    int searchFinishedTextId() const override;

    ModuleSelection& m_selection;
    SearchStarter m_startSearch;
    ModuleBoxGrid* m_modules = nullptr;
    QCheckBox* m_configuration = nullptr;
    QCheckBox* m_process = nullptr;
    bool m_showing = false;
    QLabel* m_comment = nullptr;
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace rv::gui
