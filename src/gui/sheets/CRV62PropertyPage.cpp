/*
 * Base of every module page: the tab caption comes from the module number, the four load and store
 * steps do nothing unless a page overrides them, and activation makes the page's module the
 * document's accessed module. A page finds its sheet by walking up its parent widgets.
 */
#include "gui/sheets/CRV62PropertyPage.h"

#include "core/model/RV6200_Document.h"
#include "gui/platform/UiText.h"
#include "gui/sheets/CRV62PropertySheet.h"
#include "gui/sheets/SheetStrings.h"

namespace rv::gui {

CRV62PropertyPage::CRV62PropertyPage(SheetContext& context, std::uint8_t module)
    : m_context(context)
    , m_module(module)
{
}

QString CRV62PropertyPage::tabCaption() const
{
    // Module 3 gets string id ModuleTab0 + 3, so the sixteen tab texts must have consecutive ids.
    return uiText(sheet_text::ModuleTab0 + m_module);
}

void CRV62PropertyPage::LoadFromDeviceInfo(const DeviceInfo&) {}
void CRV62PropertyPage::LoadFromParameters(const CConfig&, const CProcess&) {}
void CRV62PropertyPage::StoreToDeviceInfo(DeviceInfo&) {}
void CRV62PropertyPage::StoreToParameters(CConfig&, CProcess&) {}

bool CRV62PropertyPage::OnSetActive()
{
    m_context.document.AccessModule = m_module;
    return true;
}

CRV62PropertySheet* CRV62PropertyPage::sheet() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<CRV62PropertySheet*>(w))
            return s;
    return nullptr;
}

} // namespace rv::gui
