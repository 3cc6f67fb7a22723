/*
 * A group box of sixteen check boxes for modules 0..15, read and set as a 16-bit mask with bit m
 * standing for module m. Changes made through setBoxChecked or setCheckedMask set m_setting around
 * the change. That keeps boxClicked for changes the person makes.
 */
#include "gui/dialogs/ModuleBoxGrid.h"

#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QCheckBox>
#include <QGridLayout>

namespace rv::gui {

ModuleBoxGrid::ModuleBoxGrid(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    auto* layout = new QGridLayout(this);
    for (int m = 0; m < kModuleCount; ++m) {
        auto* box = new QCheckBox(QString::number(m));
        // For example, module 0 is named "ctl10068" and module 5 "ctl10054".
        box->setObjectName(QStringLiteral("ctl%1").arg(controlId(m)));
        box->setAccessibleName(uiText(dialog_text::ModuleName0 + m));
        m_boxes[m] = box;
        // Two rows of eight. Module 9 goes to row 1, column 1.
        layout->addWidget(box, m / 8, m % 8);
        // toggled, not clicked: the keyboard and the accessibility action count as clicks;
        // the grid's own changes do not.
        connect(box, &QCheckBox::toggled, this, [this, m] {
            if (!m_setting)
                emit boxClicked(m);
        });
    }
}

std::uint16_t ModuleBoxGrid::checkedMask() const
{
    std::uint16_t mask = 0;
    for (int m = 0; m < kModuleCount; ++m) {
        if (m_boxes[m]->isChecked())
            mask = static_cast<std::uint16_t>(mask | (1u << m));
    }
    return mask;
}

void ModuleBoxGrid::setCheckedMask(std::uint16_t mask)
{
    for (int m = 0; m < kModuleCount; ++m)
        setBoxChecked(m, (mask >> m) & 1u);
}

void ModuleBoxGrid::setBoxChecked(int module, bool checked)
{
    // Module numbers outside 0..15 are ignored.
    if (module < 0 || module >= kModuleCount)
        return;
    m_setting = true;
    m_boxes[module]->setChecked(checked);
    m_setting = false;
}

void ModuleBoxGrid::setEnabledMask(std::uint16_t mask)
{
    for (int m = 0; m < kModuleCount; ++m)
        m_boxes[m]->setEnabled((mask >> m) & 1u);
}

} // namespace rv::gui
