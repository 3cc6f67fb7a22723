#pragma once

#include "core/model/ParameterComparison.h"
#include "gui/dialogs/SelectModulesPrompt.h"

#include <QString>

#include <functional>
#include <memory>

namespace rv {
class CRV6200_Document;
}

namespace rv::gui {

class RV6200_App;
class RV6200_MainFrame;

// "Compare with File..." and "Compare with RV6200...": the open configuration against another
// configuration file or against what the selected modules hold, shown parameter by parameter,
// with the other side's values taken over on request. Neither touches the open configuration
// unless the user takes values.
class CompareCommands {
public:
    CompareCommands(RV6200_App& app, RV6200_MainFrame& frame);
    ~CompareCommands();
    CompareCommands(const CompareCommands&) = delete;
    CompareCommands& operator=(const CompareCommands&) = delete;

    void OnCompareWithFile();
    void OnCompareWithDevice();

    // Asks for the file to compare with; an empty name cancels (tests give the name).
    void setFileChooser(std::function<QString()> chooser) { m_chooser = std::move(chooser); }

private:
    void readEnded(std::uint16_t read, std::uint16_t selected);
    void showTable(std::vector<ParameterDifference> rows, const CRV6200_Document& other,
                   const QString& title, const QString& headerA, const QString& headerB,
                   const QString& takeText);

    RV6200_App& m_app;
    RV6200_MainFrame& m_frame;
    SelectModulesPrompt m_selection;
    std::function<QString()> m_chooser;
    // The modules' parameters while a comparison read runs and its table is open.
    std::unique_ptr<CRV6200_Document> m_read;
};

} // namespace rv::gui
