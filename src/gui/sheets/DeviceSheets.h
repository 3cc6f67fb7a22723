#pragma once

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/JobParams.h"
#include "core/ui/JobReports.h"
#include "gui/sheets/CRV62PropertyPage.h"
#include "gui/sheets/CRV62PropertySheet.h"

#include <array>
#include <memory>

class QCheckBox;
class QFormLayout;
class QLineEdit;

namespace rv::gui {

class RV6200_App;

// What the device pages need besides the sheet context: the jobs that read and command
// their module, and the main window's status panes.
struct DeviceSheetServices {
    RV6200_App& app;
};

// A page that reads its module through a single-module job. While the job runs the sheet is
// disabled, so it can neither be closed nor switched, and the job's reply finds the page.
class DevicePage : public CRV62PropertyPage, public ModuleReadReceiver {
    Q_OBJECT
public:
    DevicePage(SheetContext& context, DeviceSheetServices& services, std::uint8_t module);

    bool isLoaded() const { return m_loaded; }
    bool isReading() const { return m_reading; }

    void moduleReadFinished(bool success) final;

signals:
    void readFinished(bool success);

protected:
    using JobBody = void (*)(JobEnvironment, std::unique_ptr<ModuleJobParams>);
    void startRead(JobBody body);
    virtual void readDone(bool success) = 0;

    DeviceSheetServices& services() const { return m_services; }
    QLineEdit* addField(QFormLayout* form, int labelId, int groupId, int controlId);

    bool m_loaded = false;

private:
    DeviceSheetServices& m_services;
    bool m_reading = false;
};

// The hardware identification of one module (about sheet).
class CPP_Info_Device final : public DevicePage {
    Q_OBJECT
public:
    CPP_Info_Device(SheetContext& context, DeviceSheetServices& services, std::uint8_t module);
    bool OnSetActive() override;
    QLineEdit* field(int controlId) const;

protected:
    void readDone(bool success) override;

private:
    std::array<QLineEdit*, 12> m_fields{};
    std::array<int, 12> m_ids{};
};

// The seven status bytes of one module, read anew on every activation and on "Update".
class CPP_Info_Status final : public DevicePage {
    Q_OBJECT
public:
    CPP_Info_Status(SheetContext& context, DeviceSheetServices& services, std::uint8_t module);
    bool OnSetActive() override;
    void update();
    QLineEdit* field(int k) const { return m_fields.at(static_cast<std::size_t>(k)); }

protected:
    void readDone(bool success) override;

private:
    std::array<QLineEdit*, 7> m_fields{};
};

// The command byte of one module: eight boxes that the person ticks and executes.
class CPP_Command final : public DevicePage {
    Q_OBJECT
public:
    CPP_Command(SheetContext& context, DeviceSheetServices& services, std::uint8_t module);
    bool OnSetActive() override;
    void StoreToDeviceInfo(DeviceInfo& info) override;

    bool isModified() const { return m_modified; }
    void setModified(bool modified);
    QCheckBox* box(int bit) const { return m_boxes.at(static_cast<std::size_t>(bit)); }
    std::uint8_t commandBits() const { return m_bits; }

signals:
    void modifiedChanged(bool modified);

protected:
    void readDone(bool success) override;

private:
    void boxToggled();
    void showBits();

    std::array<QCheckBox*, 8> m_boxes{};
    std::uint8_t m_bits = 0;
    bool m_modified = false;
    bool m_showing = false;
};

class CPS_Info_Device final : public CRV62PropertySheet {
    Q_OBJECT
public:
    CPS_Info_Device(QWidget* parent, int initialPage, std::uint16_t installed, CInputCheck* check);

protected:
    bool closeCommandAllowed() const override { return false; }
    void showEvent(QShowEvent* event) override;
};

class CPS_Info_Status final : public CRV62PropertySheet {
    Q_OBJECT
public:
    CPS_Info_Status(QWidget* parent, int initialPage, std::uint16_t installed, CInputCheck* check);

protected:
    bool closeCommandAllowed() const override { return false; }
    void OnApply() override;
};

class CPS_Command final : public CRV62PropertySheet, public CommandReceiver {
    Q_OBJECT
public:
    CPS_Command(QWidget* parent, int initialPage, std::uint16_t installed, CInputCheck* check,
                SheetContext& context, DeviceSheetServices& services);

    void commandExecuted() override;
    void allCommandsExecuted() override;

protected:
    bool closeCommandAllowed() const override { return false; }
    bool OnOk() override;
    void OnApply() override;

private:
    void startCommandJob(bool all);

    SheetContext& m_context;
    DeviceSheetServices& m_services;
};

} // namespace rv::gui
