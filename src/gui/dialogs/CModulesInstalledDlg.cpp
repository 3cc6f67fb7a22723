/*
 * Edits a working installation mask, m_installedMask, kept apart from the box grid and started
 * from the setup. Hand clicks and line-search results update it; the guard may refuse a click and
 * reset the grid from the mask. OK is enabled only for a non-zero mask, and accept writes it to
 * the document. Searches go through the base class's beginSearch, which reports each address to
 * applySearchResult.
 */
#include "gui/dialogs/CModulesInstalledDlg.h"

#include "core/jobs/JobStrings.h"
#include "core/model/RV6200_Document.h"
#include "gui/dialogs/ModuleBoxGrid.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/help/HelpTopics.h"
#include "gui/commands/CommandIds.h"
#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace rv::gui {

CModulesInstalledDlg::CModulesInstalledDlg(QWidget* parent, CRV6200_Document& document,
                                           StatusIndicator* status, Setup setup)
    : ModuleSearchDialog(parent, status)
    , m_document(document)
    , m_setup(std::move(setup))
    , m_installedMask(m_setup.installedMask)
{
    setObjectName(QStringLiteral("dlg10080"));
    setModal(true);
    setWindowTitle(uiText(dialog_text::ModulesInstalledTitle));

    m_modules = new ModuleBoxGrid(uiText(dialog_text::ModulesInstalledGroup));
    m_modules->setCheckedMask(m_installedMask);
    m_search = new QPushButton(uiText(dialog_text::SearchInstallation));
    m_search->setObjectName(QStringLiteral("ctl%1").arg(kSearch));
    m_search->setAutoDefault(false);

    const DialogButtons buttons(this, QLatin1String(help::ModulesInstalled));
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_modules);
    layout->addWidget(m_search, 0, Qt::AlignLeft);
    layout->addWidget(buttons.box);

    connect(m_modules, &ModuleBoxGrid::boxClicked, this, [this] { OnBoxClicked(); });
    connect(m_search, &QPushButton::clicked, this, [this] { OnSearch(); });
    setControlsEnabled(true);
}

QCheckBox* CModulesInstalledDlg::moduleBox(int module) const
{
    return m_modules->box(module);
}

void CModulesInstalledDlg::setControlsEnabled(bool enabled)
{
    // 0xFFFF sets every bit of the 16-bit mask and 0 clears all, so the grid is wholly on or off.
    m_modules->setEnabledMask(enabled ? 0xFFFF : 0);
    m_cancel->setEnabled(enabled);
    // Search stays disabled without an open port even when everything else is enabled.
    m_search->setEnabled(enabled && m_setup.portOpen);
    // e.g. mask 0 leaves OK grey even while the controls are enabled.
    m_ok->setEnabled(enabled && m_installedMask != 0);
}

void CModulesInstalledDlg::OnBoxClicked()
{
    // No guard means changes are allowed; a refusal redraws the grid from the unchanged mask.
    if (m_setup.mayChange && !m_setup.mayChange()) {
        m_modules->setCheckedMask(m_installedMask);
        return;
    }
    m_installedMask = m_modules->checkedMask();
    m_ok->setEnabled(m_installedMask != 0);
}

void CModulesInstalledDlg::OnSearch()
{
    if (!m_setup.portOpen || !m_setup.startSearch)
        return;
    // A refused guard starts no search and changes nothing.
    if (m_setup.mayChange && !m_setup.mayChange())
        return;
    beginSearch([this] { m_setup.startSearch(*this); });
}

void CModulesInstalledDlg::applySearchResult(int address, bool answered)
{
    // Out-of-range addresses are dropped before the shift.
    if (address < 0 || address >= ModuleBoxGrid::kModuleCount)
        return;
    // e.g. address 3 gives bit 0x0008: an answer sets it, no answer clears it.
    const auto bit = static_cast<std::uint16_t>(1u << address);
    m_installedMask = answered ? static_cast<std::uint16_t>(m_installedMask | bit)
                               : static_cast<std::uint16_t>(m_installedMask & ~bit);
    m_modules->setBoxChecked(address, answered);
}

int CModulesInstalledDlg::searchFinishedTextId() const
{
    return m_installedMask != 0 ? job_text::SearchFoundModules : job_text::SearchFoundNothing;
}

void CModulesInstalledDlg::accept()
{
    // The same test as the OK button also stops the Enter key mid-search or with no module.
    if (isSearching() || m_installedMask == 0)
        return;
    m_document.SetInstalledModules(m_installedMask);
    showPrompt(job_text::Ready);
    QDialog::accept();
}

} // namespace rv::gui
