#pragma once

#include "gui/dialogs/ModuleSearchDialog.h"

#include <cstdint>
#include <functional>

class QCheckBox;
class QPushButton;

namespace rv {
class CRV6200_Document;
class StatusIndicator;
} // namespace rv

namespace rv::gui {

class ModuleBoxGrid;

// "Configuration  < Modules Installed >": which module addresses exist. Every change of the
// boxes, by hand or by a search of the line, first asks the guard (the right to change the
// installation); a refused click leaves the boxes as they were. OK hands the mask to the
// document's working installation; committing it is the caller's step.
class CModulesInstalledDlg final : public ModuleSearchDialog {
    Q_OBJECT
public:
    static constexpr int kSearch = 10071;

    using Guard = std::function<bool()>;
    using SearchStarter = std::function<void(CModulesInstalledDlg&)>;

    struct Setup {
        std::uint16_t installedMask = 0;
        bool portOpen = false;
        Guard mayChange;
        SearchStarter startSearch;
    };

    CModulesInstalledDlg(QWidget* parent, CRV6200_Document& document, StatusIndicator* status,
                         Setup setup);

    std::uint16_t installedMask() const { return m_installedMask; }
    QCheckBox* moduleBox(int module) const;
    QPushButton* searchButton() const { return m_search; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

    void accept() override;

private:
    void OnBoxClicked();
    void OnSearch();
    void setControlsEnabled(bool enabled) override;
    void applySearchResult(int address, bool answered) override;
    int searchFinishedTextId() const override;

    CRV6200_Document& m_document;
    Setup m_setup;
    std::uint16_t m_installedMask = 0;
    ModuleBoxGrid* m_modules = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace rv::gui
