#pragma once

#include <QWidget>

#include <cstdint>

namespace rv {
class CAccessCheck;
class CConfig;
class CInputCheck;
class CProcess;
class CRV6200_Document;
class Prompter;
struct DeviceInfo;
} // namespace rv

namespace rv::gui {

class CRV62PropertySheet;

// What every page of a sheet works with while the sheet is open.
struct SheetContext {
    CRV6200_Document& document;
    CAccessCheck& access;
    CInputCheck& input;
    Prompter& prompter;
};

// One module's page of a sheet. The page keeps its own copies of what it shows and touches
// the records only in the load and store operations, so Cancel leaves the records alone.
class CRV62PropertyPage : public QWidget {
    Q_OBJECT
public:
    CRV62PropertyPage(SheetContext& context, std::uint8_t module);

    std::uint8_t module() const { return m_module; }
    // "Module 0" ... "Module 15".
    QString tabCaption() const;

    virtual void LoadFromDeviceInfo(const DeviceInfo& info);
    virtual void LoadFromParameters(const CConfig& config, const CProcess& process);
    virtual void StoreToDeviceInfo(DeviceInfo& info);
    virtual void StoreToParameters(CConfig& config, CProcess& process);

    // The page became the active one: its module is the one whose rights count from now on.
    // A page that adds to this calls the base first and stops when it fails.
    virtual bool OnSetActive();
    // The page is about to be left (another tab, OK): false keeps the user on the page.
    virtual bool OnKillActive() { return true; }

protected:
    SheetContext& context() const { return m_context; }
    CRV62PropertySheet* sheet() const;

private:
    SheetContext& m_context;
    std::uint8_t m_module;
};

} // namespace rv::gui
