/*
 * Asks for the addressing mode in a modal dialog. The constructor checks the radio button that
 * matches the mode passed in, and selection() reads the choice back once the caller has run the
 * dialog. Only 0 and 1 come out.
 */
#include "gui/service/CModuleAddressDlg.h"

#include "gui/platform/UiText.h"
#include "gui/service/ServiceStrings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rv::gui {

using namespace service_text;

CModuleAddressDlg::CModuleAddressDlg(QWidget* parent, int moduleAddressMode)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CModuleAddressDlg"));
    setModal(true);
    setWindowTitle(uiText(ModuleAddressTitle));

    m_allZero = new QRadioButton(uiText(AddressZeroForAll));
    m_allZero->setObjectName(QStringLiteral("ctl9001"));
    m_individual = new QRadioButton(uiText(IndividualAddress));
    m_individual->setObjectName(QStringLiteral("ctl9002"));
    (moduleAddressMode == 0 ? m_allZero : m_individual)->setChecked(true);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ctl1"));
    box->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("ctl2"));
    // OK accepts and Cancel rejects; the dialog itself changes nothing.
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_allZero);
    layout->addWidget(m_individual);
    layout->addWidget(box);
    (m_allZero->isChecked() ? m_allZero : m_individual)->setFocus();
}

// Mode 0 means address 00 for all modules; any other mode passed in comes back as 1 if left
// unchanged.
int CModuleAddressDlg::selection() const
{
    return m_allZero->isChecked() ? 0 : 1;
}

} // namespace rv::gui
