/*
 * Edits the caller's ModuleSelection directly through a reference, so every click changes it at
 * once. The check boxes mirror the selection: a click copies every box into it, then the grid is
 * redrawn from it, so modules it refuses untick again. The lower button either selects all
 * installed modules or starts a line search through the base class, depending on SearchOffered.
 * The OK button and accept use the same OkEnabled test, and both refuse while a search runs.
 */
#include "gui/dialogs/CSelectModulesDlg.h"

#include "core/jobs/JobStrings.h"
#include "core/jobs/ModuleSelection.h"
#include "gui/dialogs/ModuleBoxGrid.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/help/HelpTopics.h"
#include "gui/commands/CommandIds.h"
#include "gui/platform/UiText.h"
#include "gui/dialogs/DialogStrings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rv::gui {

namespace {

QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CSelectModulesDlg::CSelectModulesDlg(QWidget* parent, ModuleSelection& selection,
                                     StatusIndicator* status, SearchStarter startSearch)
    : ModuleSearchDialog(parent, status)
    , m_selection(selection)
    , m_startSearch(std::move(startSearch))
{
    setObjectName(QStringLiteral("dlg2800"));
    setModal(true);
    // An empty caption or comment falls back to the stock text.
    setWindowTitle(m_selection.Caption.empty() ? uiText(dialog_text::SelectModulesTitle)
                                               : fromStd(m_selection.Caption));

    auto* groups = new QGroupBox(uiText(dialog_text::ParameterGroup));
    auto* groupsLayout = new QVBoxLayout(groups);
    m_configuration = new QCheckBox(uiText(dialog_text::ConfigurationBox));
    m_configuration->setObjectName(QStringLiteral("ctl%1").arg(kConfiguration));
    m_process = new QCheckBox(uiText(dialog_text::ProcessBox));
    m_process->setObjectName(QStringLiteral("ctl%1").arg(kProcess));
    groupsLayout->addWidget(m_configuration);
    groupsLayout->addWidget(m_process);

    m_comment = new QLabel(m_selection.Comment.empty() ? uiText(dialog_text::CommentDefault)
                                                       : fromStd(m_selection.Comment));
    m_comment->setObjectName(QStringLiteral("ctl%1").arg(kComment));
    m_comment->setWordWrap(true);

    m_modules = new ModuleBoxGrid(uiText(dialog_text::CompactModuleGroup));
    // The SearchOffered test that picks this text also picks the action in OnSelectAll.
    m_selectAll = new QPushButton(uiText(m_selection.SearchOffered()
                                             ? dialog_text::SearchInstallationGerman
                                             : dialog_text::SelectAllInstalled));
    m_selectAll->setObjectName(QStringLiteral("ctl%1").arg(kSelectAll));
    m_selectAll->setAutoDefault(false);

    const DialogButtons buttons(this, QLatin1String(help::SelectModules));
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;

    auto* top = new QHBoxLayout;
    top->addWidget(groups);
    top->addWidget(m_comment, 1);
    auto* moduleRow = new QVBoxLayout;
    moduleRow->addWidget(m_modules);
    moduleRow->addWidget(m_selectAll, 0, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(moduleRow);
    layout->addWidget(buttons.box);

    // toggled, not clicked: the keyboard and the accessibility action count as clicks.
    for (QCheckBox* box : {m_configuration, m_process})
        connect(box, &QCheckBox::toggled, this, [this] {
            // m_showing blocks feedback during showSelection: setting the configuration box fires
            // toggled, and OnBoxClicked would then copy the process box and grid, not yet updated,
            // back into the selection.
            if (!m_showing)
                OnBoxClicked();
        });
    connect(m_modules, &ModuleBoxGrid::boxClicked, this, [this] { OnBoxClicked(); });
    connect(m_selectAll, &QPushButton::clicked, this, [this] { OnSelectAll(); });

    // The boxes show the selection before the enable pass computes OK from it.
    showSelection();
    setControlsEnabled(true);
}

QCheckBox* CSelectModulesDlg::moduleBox(int module) const
{
    return m_modules->box(module);
}

void CSelectModulesDlg::showSelection()
{
    m_showing = true;
    m_configuration->setChecked(m_selection.WithConfiguration);
    m_process->setChecked(m_selection.WithProcess);
    m_modules->setCheckedMask(m_selection.SelectedMask);
    m_showing = false;
}

void CSelectModulesDlg::updateOk()
{
    m_ok->setEnabled(m_selection.OkEnabled());
}

void CSelectModulesDlg::setControlsEnabled(bool enabled)
{
    m_configuration->setEnabled(enabled);
    m_process->setEnabled(enabled);
    m_selectAll->setEnabled(enabled);
    m_cancel->setEnabled(enabled);
    if (enabled) {
        // Only modules the selection enables can be clicked; e.g. modules 0 and 2 give 0x0005.
        std::uint16_t selectable = 0;
        for (int m = 0; m < ModuleBoxGrid::kModuleCount; ++m) {
            if (m_selection.ModuleEnabled(m))
                selectable = static_cast<std::uint16_t>(selectable | (1u << m));
        }
        m_modules->setEnabledMask(selectable);
        // Also after a search OK needs a group as well as a module: with both groups cleared
        // a read would transfer nothing and still report the file as identical.
        updateOk();
    } else {
        // Disabled during a search: no box, group or OK can change the selection.
        m_modules->setEnabledMask(0);
        m_ok->setEnabled(false);
    }
}

void CSelectModulesDlg::OnBoxClicked()
{
    m_selection.WithConfiguration = m_configuration->isChecked();
    m_selection.WithProcess = m_process->isChecked();
    const std::uint16_t ticked = m_modules->checkedMask();
    for (int m = 0; m < ModuleBoxGrid::kModuleCount; ++m)
        m_selection.SetModule(m, (ticked >> m) & 1u);
    // A box the selection refused (not installed) goes back to what the selection holds.
    m_modules->setCheckedMask(m_selection.SelectedMask);
    updateOk();
}

void CSelectModulesDlg::OnSelectAll()
{
    // Without a search offered, the installed modules are selected at once and the boxes redrawn.
    if (!m_selection.SearchOffered()) {
        m_selection.SelectAllInstalled();
        showSelection();
        updateOk();
        return;
    }
    // With search offered but no starter, the button does nothing.
    if (!m_startSearch)
        return;
    beginSearch([this] { m_startSearch(*this); });
}

void CSelectModulesDlg::applySearchResult(int address, bool answered)
{
    // The selection gets every result; the grid only in-range addresses, so a bad address cannot
    // index a missing box.
    m_selection.ApplySearchResult(address, answered);
    if (address >= 0 && address < ModuleBoxGrid::kModuleCount)
        m_modules->setBoxChecked(address, answered);
}

int CSelectModulesDlg::searchFinishedTextId() const
{
    return m_selection.SearchFinishedTextId();
}

void CSelectModulesDlg::accept()
{
    // Returns without closing in the same cases the OK button is disabled.
    if (isSearching() || !m_selection.OkEnabled())
        return;
    QDialog::accept();
}

} // namespace rv::gui
