#include "gui/dialogs/ModuleBoxGrid.h"

#include <QCheckBox>
#include <QGridLayout>

namespace rv::gui {

ModuleBoxGrid::ModuleBoxGrid(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
    auto* layout = new QGridLayout(this);
    for (int m = 0; m < kModuleCount; ++m) {
        auto* box = new QCheckBox(QString::number(m));
        box->setObjectName(QStringLiteral("ctl%1").arg(controlId(m)));
        m_boxes[m] = box;
        layout->addWidget(box, m / 8, m % 8);
        connect(box, &QCheckBox::clicked, this, [this, m] { emit boxClicked(m); });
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
        m_boxes[m]->setChecked((mask >> m) & 1u);
}

void ModuleBoxGrid::setEnabledMask(std::uint16_t mask)
{
    for (int m = 0; m < kModuleCount; ++m)
        m_boxes[m]->setEnabled((mask >> m) & 1u);
}

} // namespace rv::gui
