#pragma once

#include "gui/sheets/PageTable.h"
#include "gui/sheets/TablePage.h"

#include <functional>

namespace rv::gui::pages {

// The configuration pages whose table says all: Relay Control and Switches.
extern const PageTable ConfigRelayControl;
extern const PageTable ConfigSwitches;

// System Settings: the card "Type" combos show only while their card is fitted.
class ConfigSystemSettingsPage : public TablePage {
    Q_OBJECT
public:
    ConfigSystemSettingsPage(SheetContext& context, std::uint8_t module);

protected:
    void onSelectionChanged(const ControlRow& row) override;
    void applyRules() override;
};

// System Definitions: the single and the combined fault conditions exclude each other, and
// "3 of 3" exists only for a dynamic monitor 1 under the major vote.
class ConfigSystemDefinitionsPage : public TablePage {
    Q_OBJECT
public:
    ConfigSystemDefinitionsPage(SheetContext& context, std::uint8_t module);

protected:
    void onSelectionChanged(const ControlRow& row) override;
    void applyRules() override;

private:
    void clear(int id);
};

// Calls back whenever a watched widget loses the focus.
class LeaveWatch : public QObject {
    Q_OBJECT
public:
    LeaveWatch(QObject* parent, std::function<void()> onLeave);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onLeave;
};

// Analog Outputs: leaving one time constant tidies all three.
class ConfigAnalogOutputsPage : public TablePage {
    Q_OBJECT
public:
    ConfigAnalogOutputsPage(SheetContext& context, std::uint8_t module);

private:
    void tidyTimeConstants();
    LeaveWatch* m_leaveWatch = nullptr;
};

// Limit Control: each limit shows the input its Control uses; storing re-runs the pulse rule.
class ConfigLimitControlPage : public TablePage {
    Q_OBJECT
public:
    ConfigLimitControlPage(SheetContext& context, std::uint8_t module);
    void StoreToParameters(CConfig& config, CProcess& process) override;

protected:
    void onSelectionChanged(const ControlRow& row) override;
    void applyRules() override;
};

// Limit Time Control: a limit's function, time and edge matter only while it is used.
class ConfigLimitTimeControlPage : public TablePage {
    Q_OBJECT
public:
    ConfigLimitTimeControlPage(SheetContext& context, std::uint8_t module);

protected:
    void onSelectionChanged(const ControlRow& row) override;
    void applyRules() override;
};

} // namespace rv::gui::pages
