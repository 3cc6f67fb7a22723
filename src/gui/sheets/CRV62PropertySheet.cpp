/*
 * Runs a modal tabbed dialog over up to sixteen module pages, one slot per module address, with a
 * tab only for each installed module. LoadPages and StorePages walk the installed pages in address
 * order. Every tab change goes through onCurrentChanged, which asks the page being left to let go
 * and switches back when it refuses. m_reverting marks tab moves made by the code itself, so those
 * skip the leave check and activation. OK runs the active page's leave check and then OnOk;
 * closeAccepted skips both.
 */
#include "gui/sheets/CRV62PropertySheet.h"

#include "core/entry/InputCheck.h"
#include "core/model/RV6200_Document.h"
#include "gui/dialogs/DialogButtons.h"
#include "gui/help/HelpLauncher.h"
#include "gui/platform/UiText.h"
#include "gui/sheets/CRV62PropertyPage.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace rv::gui {

namespace {
constexpr int kApplyId = 12321;
}

CRV62PropertySheet::CRV62PropertySheet(int captionId, QWidget* parent, int initialPage,
                                       std::uint16_t installedModules, CInputCheck* inputCheck)
    : QDialog(parent)
    , m_installedModules(installedModules)
    , m_initialPage(initialPage)
{
    setWindowTitle(uiText(captionId));
    setModal(true);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("sheetTabs"));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                     | QDialogButtonBox::Apply | QDialogButtonBox::Help);
    m_ok = box->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("ctl1"));
    m_cancel = box->button(QDialogButtonBox::Cancel);
    m_cancel->setObjectName(QStringLiteral("ctl2"));
    m_apply = box->button(QDialogButtonBox::Apply);
    // Gives the Apply button the object name "ctl12321", following the same "ctl<id>" naming as
    // the other controls.
    m_apply->setObjectName(QStringLiteral("ctl%1").arg(kApplyId));
    m_apply->setEnabled(false); // no parameter page ever reports itself modified
    m_help = box->button(QDialogButtonBox::Help);
    m_help->setObjectName(QStringLiteral("ctl%1").arg(DialogButtons::kHelpId));
    connect(m_ok, &QPushButton::clicked, this, &CRV62PropertySheet::accept);
    // Cancel rejects only while the sheet is enabled, so a sheet with a job running stays open. It
    // calls QDialog::reject directly, so the closeCommandAllowed check in reject() does not apply
    // to the button.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (isEnabled())
            QDialog::reject();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
    connect(m_help, &QPushButton::clicked, this, [this] { ShowHelp(m_helpTopic, this); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(box);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CRV62PropertySheet::onCurrentChanged);

    // Error boxes of the entry checks belong to the sheet that is open now.
    if (inputCheck)
        inputCheck->SetOwner(this);
}

CRV62PropertySheet::~CRV62PropertySheet()
{
    // Deleting the pages moves the current tab; that is no page change of the person's.
    disconnect(m_tabs, nullptr, this, nullptr);
}

void CRV62PropertySheet::AddModulePage(std::unique_ptr<CRV62PropertyPage> page,
                                       std::uint8_t module)
{
    // Module numbers of 16 and above, and null pages, are dropped. A second page for the same
    // module replaces the first, and the first is destroyed.
    if (module >= m_pages.size() || !page)
        return;
    CRV62PropertyPage* shown = page.get();
    m_pages[module] = std::move(page);
    // A page of a module that is not installed is still owned, parented to the sheet and hidden,
    // but gets no tab. Tab indices therefore count installed modules only.
    if (!CRV6200_Document::IsInstalled(m_installedModules, module)) {
        shown->setParent(this);
        shown->hide();
        return;
    }
    m_reverting = true; // adding the first tab is no page change
    m_tabs->addTab(shown, shown->tabCaption());
    m_reverting = false;
}

void CRV62PropertySheet::LoadPages(CRV6200_Document& document)
{
    // Each page loads its parameters first and then its device info, in ascending module order.
    // Records of skipped modules are not touched.
    for (std::uint8_t m = 0; m < m_pages.size(); ++m) {
        if (!m_pages[m] || !CRV6200_Document::IsInstalled(m_installedModules, m))
            continue;
        m_pages[m]->LoadFromParameters(document.CConfig[m], document.CProcess[m]);
        m_pages[m]->LoadFromDeviceInfo(document.DeviceInfo[m]);
    }
}

void CRV62PropertySheet::StorePages(CRV6200_Document& document)
{
    // Mirrors LoadPages: parameters first, then device info, for the same pages.
    for (std::uint8_t m = 0; m < m_pages.size(); ++m) {
        if (!m_pages[m] || !CRV6200_Document::IsInstalled(m_installedModules, m))
            continue;
        m_pages[m]->StoreToParameters(document.CConfig[m], document.CProcess[m]);
        m_pages[m]->StoreToDeviceInfo(document.DeviceInfo[m]);
    }
}

CRV62PropertyPage* CRV62PropertySheet::activePage() const
{
    // Null when there are no tabs or when the current tab is not a module page.
    return qobject_cast<CRV62PropertyPage*>(m_tabs->currentWidget());
}

std::uint8_t CRV62PropertySheet::GetActivePageModule() const
{
    const CRV62PropertyPage* page = activePage();
    // With no active page the result is 0, the same value as module 0's page.
    return page ? page->module() : 0;
}

int CRV62PropertySheet::exec()
{
    // The initial page counts tabs, not modules. With modules 0 and 2 installed, initialPage 1
    // shows module 2. An index outside the tabs, such as 5 with three tabs, falls back to the
    // first tab.
    const int index = m_initialPage >= 0 && m_initialPage < m_tabs->count() ? m_initialPage : 0;
    // The switch is marked as the code's own, so onCurrentChanged runs neither a leave check nor
    // an activation. OnSetActive is called once below instead.
    m_reverting = true;
    m_tabs->setCurrentIndex(index);
    m_reverting = false;
    // m_activeIndex is the tab whose leave check the next change asks. It is -1 until exec.
    m_activeIndex = m_tabs->currentIndex();
    if (CRV62PropertyPage* page = activePage())
        page->OnSetActive();
    return QDialog::exec();
}

void CRV62PropertySheet::onCurrentChanged(int index)
{
    if (m_reverting)
        return;
    // previous is null while m_activeIndex is -1 or when that tab is not a module page; then no
    // leave check runs.
    auto* previous = qobject_cast<CRV62PropertyPage*>(m_tabs->widget(m_activeIndex));
    // The tab widget has already switched by the time this runs. On a refusal it is switched back
    // under m_reverting, and the refused tab never gets OnSetActive.
    if (previous && index != m_activeIndex && !previous->OnKillActive()) {
        m_reverting = true;
        m_tabs->setCurrentIndex(m_activeIndex);
        m_reverting = false;
        return;
    }
    m_activeIndex = index;
    // The result of OnSetActive is not looked at; a page that fails stays current.
    if (CRV62PropertyPage* page = activePage())
        page->OnSetActive();
}

void CRV62PropertySheet::accept()
{
    // The closeAccepted path skips the OK button state, the leave check and OnOk.
    if (m_closingAccepted) {
        QDialog::accept();
        return;
    }
    // A disabled OK blocks acceptance from any caller, not only from the button.
    if (!m_ok->isEnabled())
        return;
    // Only the active page is asked; the other pages were asked when they were left.
    if (CRV62PropertyPage* page = activePage(); page && !page->OnKillActive())
        return;
    // When OnOk returns false the sheet stays open, and a subclass may close it later through
    // closeAccepted.
    if (OnOk())
        QDialog::accept();
}

void CRV62PropertySheet::closeAccepted()
{
    m_closingAccepted = true;
    accept();
}

void CRV62PropertySheet::reject()
{
    // A disabled sheet waits for its job, which reports to its pages until it ends.
    if (!isEnabled() || !closeCommandAllowed() || !m_cancel->isEnabled())
        return;
    // Reached only when the sheet is enabled, its close command is allowed and Cancel is enabled.
    // Escape on the dialog also comes through reject().
    QDialog::reject();
}

void CRV62PropertySheet::closeEvent(QCloseEvent* event)
{
    // The title bar's close is held to the same conditions as reject(), except for the Cancel
    // button's state.
    if (!isEnabled() || !closeCommandAllowed()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace rv::gui
