#pragma once

#include <QDialog>

#include <cstdint>

class QListWidget;

namespace rv::gui {

// "Setting  < Display Interval >": the pause between two passes of the live measured data,
// chosen from six intervals. No selection means no pause at all.
class DisplayIntervalDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kList = 1941;

    DisplayIntervalDialog(QWidget* parent, std::uint32_t intervalMs);

    // The interval of the selected item, 0 when none is selected.
    std::uint32_t interval() const;
    QListWidget* list() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

} // namespace rv::gui
