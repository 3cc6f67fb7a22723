#pragma once

namespace rv {

// The main window's status panes as the link sees them. Pane 1 takes a string-table id (the
// module name), pane 2 shows "TXD" and pane 3 "RXD" whatever id comes with them. Calls are
// synchronous: the caller goes on only after the pane was updated.
class StatusIndicator {
public:
    virtual ~StatusIndicator() = default;
    virtual void showPane(int pane, int stringId) = 0;
    virtual void clearPane(int pane) = 0;
};

namespace pane {
inline constexpr int Prompt = 0;
inline constexpr int ModuleName = 1;
inline constexpr int Txd = 2;
inline constexpr int Rxd = 3;
} // namespace pane

} // namespace rv
