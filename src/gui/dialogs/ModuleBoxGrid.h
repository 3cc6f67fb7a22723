#pragma once

#include <QGroupBox>

#include <cstdint>

class QCheckBox;

namespace rv::gui {

// The sixteen module check boxes labelled 0..15 that the selection and the installation
// dialogs share, with the control ids of the original dialogs as object names ("ctl10068"
// for module 0, "ctl10050".."ctl10064" for modules 1..15).
class ModuleBoxGrid final : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kModuleCount = 16;
    static int controlId(int module) { return module == 0 ? 10068 : 10049 + module; }

    ModuleBoxGrid(const QString& title, QWidget* parent = nullptr);

    QCheckBox* box(int module) const { return m_boxes[module]; }
    std::uint16_t checkedMask() const;
    void setCheckedMask(std::uint16_t mask);
    void setBoxChecked(int module, bool checked);
    // Boxes outside the mask are greyed.
    void setEnabledMask(std::uint16_t mask);

signals:
    // A box was clicked by the person (not changed by the program).
    void boxClicked(int module);

private:
    QCheckBox* m_boxes[kModuleCount] = {};
    bool m_setting = false;
};

} // namespace rv::gui
