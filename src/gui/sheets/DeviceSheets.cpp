/*
 * Builds the about, status and command sheets, whose pages read from or send to one module through
 * background jobs. A page's startRead marks the page as reading and queues a job that reports back
 * to it. The sheet is disabled while the job runs. The report comes back through
 * moduleReadFinished, which, by way of WindowMessenger, clears the reading flag, lets the page
 * fill its controls from the document and emits readFinished. The command sheet stores its pages
 * into the document and runs the command job either for the active module (Execute) or for every
 * module (OK), and closes itself once the all-modules job reports.
 */
#include "gui/sheets/DeviceSheets.h"

#include "core/access/AccessCheck.h"
#include "core/entry/DisplayFormat.h"
#include "core/jobs/DeviceInfoText.h"
#include "core/jobs/JobStrings.h"
#include "core/jobs/ModuleJobs.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/platform/UiText.h"
#include "gui/platform/WindowMessenger.h"
#include "gui/sheets/SheetStrings.h"
#include "gui/mainwin/MainWinStrings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace rv::gui {

namespace t = sheet_text;

namespace {

// Adds a captioned group box to the given layout; the caller gives the box its inner layout.
QGroupBox* groupBox(QWidget* parent, int captionId, QLayout* into)
{
    auto* box = new QGroupBox(uiText(captionId), parent);
    into->addWidget(box);
    return box;
}

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// The device sheets close by their buttons only: the title bar offers no close.
void withoutCloseButton(QDialog* sheet)
{
    // CustomizeWindowHint is set so that Qt honours dropping WindowCloseButtonHint.
    sheet->setWindowFlag(Qt::CustomizeWindowHint, true);
    sheet->setWindowFlag(Qt::WindowCloseButtonHint, false);
}

} // namespace

DevicePage::DevicePage(SheetContext& context, DeviceSheetServices& services, std::uint8_t module)
    : CRV62PropertyPage(context, module)
    , m_services(services)
{
}

QLineEdit* DevicePage::addField(QFormLayout* form, int labelId, int groupId, int controlId)
{
    // Every device field is read-only, because the pages only show what the module reports.
    auto* edit = new QLineEdit(this);
    edit->setReadOnly(true);
    edit->setObjectName(QStringLiteral("ctl%1").arg(controlId));
    // With a group, the accessible name is the group text, a space and the label text, so the same
    // label in two groups reads differently. With group 0 it is the bare label.
    edit->setAccessibleName(groupId ? uiText(groupId) + QLatin1Char(' ') + uiText(labelId)
                                    : uiText(labelId));
    auto* label = new QLabel(uiText(labelId), this);
    label->setBuddy(edit);
    form->addRow(label, edit);
    return edit;
}

void DevicePage::startRead(JobBody body)
{
    RV6200_App& app = m_services.app;
    auto p = std::make_unique<ModuleJobParams>();
    // The page is both the target window and the read receiver, so the job's completion arrives at
    // this page's moduleReadFinished.
    p->TargetWindow = this;
    p->ReadTarget = this;
    p->StatusWindow = &app.statusIndicator();
    p->ModuleAddress = module();
    p->Lock = &app.Link().LinkLock;
    // Set before the job is queued, so an activation during the read sees isReading and starts no
    // second read.
    m_reading = true;
    app.jobs().start(JobPriority::Normal,
                     [env = app.jobEnvironment(), body, p = std::move(p)]() mutable {
                         body(env, std::move(p));
                     });
}

void DevicePage::moduleReadFinished(bool success)
{
    // The reading flag is cleared before readDone, so a readDone that starts another read is not
    // stopped by isReading.
    WindowMessenger::send(this, [this, success] {
        m_reading = false;
        readDone(success);
        emit readFinished(success);
    });
}

// ---- About ------------------------------------------------------------------------------

CPP_Info_Device::CPP_Info_Device(SheetContext& context, DeviceSheetServices& services,
                                 std::uint8_t module)
    : DevicePage(context, services, module)
{
    auto* layout = new QVBoxLayout(this);
    // Three group boxes in fixed order, from top to bottom: motherboard, relay module, converter.
    auto* board = new QFormLayout(groupBox(this, t::MotherboardGroup, layout));
    auto* relay = new QFormLayout(groupBox(this, t::RelayModuleGroup, layout));
    auto* converter = new QFormLayout(groupBox(this, t::ConverterGroup, layout));
    // One field's form, label string id, group string id for the accessible name (0 for none) and
    // control id.
    struct FieldPlace {
        QFormLayout* form;
        int label;
        int group;
        int id;
    };
    // Rows are in display order, and a row's index is also its slot in m_fields and m_ids.
    // Version, input card and the three channel rows have group 0, so their accessible names are
    // the bare labels.
    const FieldPlace places[] = {
        {board, t::TypeLabel, t::MotherboardGroup, 1951},
        {board, t::VersionLabel, 0, 1952},
        {board, t::InputCardLabel, 0, 1005},
        {board, t::SerialNumberLabel, t::MotherboardGroup, 1954},
        {board, t::CalibrationDateLabel, t::MotherboardGroup, 1955},
        {relay, t::TypeLabel, t::RelayModuleGroup, 1953},
        {converter, t::TypeLabel, t::ConverterGroup, 1007},
        {converter, t::Channel1Label, 0, 10047},
        {converter, t::Channel1Label + 1, 0, 10048},
        {converter, t::Channel1Label + 2, 0, 10049},
        {converter, t::SerialNumberLabel, t::ConverterGroup, 1956},
        {converter, t::CalibrationDateLabel, t::ConverterGroup, 1957},
    };
    // The loop runs over m_fields' size of twelve, so places must have exactly twelve rows.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i] = addField(places[i].form, places[i].label, places[i].group, places[i].id);
        m_ids[i] = places[i].id;
    }
    layout->addStretch(1);
}

// A linear search over the twelve slots by control id; an unknown id gives null.
QLineEdit* CPP_Info_Device::field(int controlId) const
{
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (m_ids[i] == controlId)
            return m_fields[i];
    return nullptr;
}

bool CPP_Info_Device::OnSetActive()
{
    // The base runs first, so the module becomes the accessed one even when no read follows.
    if (!CRV62PropertyPage::OnSetActive())
        return false;
    // Identification is read once. A successful earlier load, or a read in progress, starts
    // nothing. A failed read leaves m_loaded false, so the next activation tries again.
    if (m_loaded || isReading())
        return true;
    if (CRV62PropertySheet* s = sheet()) {
        // OK and the whole sheet stay disabled until readDone enables them, whether the read
        // succeeded or not.
        s->okButton()->setEnabled(false);
        s->setEnabled(false);
    }
    // Pane 0 shows the reading text until readDone restores the ready text.
    services().app.statusIndicator().showPane(0, job_text::ReadingInformation);
    startRead(&ReadDeviceInfoJob);
    return true;
}

void CPP_Info_Device::readDone(bool success)
{
    // On failure the fields keep their earlier text, but the panes are still reset and the sheet
    // is enabled again.
    m_loaded = success;
    if (success) {
        const CRV6200_Document& doc = context().document;
        // Values come from this module's records in the document.
        const DeviceInfo& info = doc.DeviceInfo[module()];
        const CalibrationData& cal = doc.CalibrationData[module()];
        field(1951)->setText(fromStd(info.MotherboardType));
        field(1952)->setText(fromStd(FormatFixed(info.SoftwareVersion, 2)));
        field(1005)->setText(fromStd(InputCardName(info)));
        // Index 0 of SerialNumber and CalibrationDate belongs to the motherboard and index 1 to
        // the converter. The serial number is formatted as a signed 32-bit long.
        field(1954)->setText(fromStd(FormatLong(static_cast<std::int32_t>(cal.SerialNumber[0]))));
        field(1955)->setText(fromStd(FormatDottedNumber(cal.CalibrationDate[0])));
        field(1953)->setText(fromStd(RelayModuleName(info)));
        field(1007)->setText(fromStd(ConverterTypeName(info)));
        // Channels 0 to 2 go to controls 10047 to 10049 in order.
        for (int k = 0; k < 3; ++k)
            field(10047 + k)->setText(fromStd(ChannelOutputName(info, k)));
        field(1956)->setText(fromStd(FormatLong(static_cast<std::int32_t>(cal.SerialNumber[1]))));
        field(1957)->setText(fromStd(FormatDottedNumber(cal.CalibrationDate[1])));
    }
    // Both status panes are reset whatever the result: pane 0 back to ready and pane 1 cleared.
    services().app.statusIndicator().showPane(0, mainwin_text::Ready);
    services().app.statusIndicator().clearPane(1);
    if (CRV62PropertySheet* s = sheet()) {
        s->okButton()->setEnabled(true);
        s->setEnabled(true);
    }
}

CPS_Info_Device::CPS_Info_Device(QWidget* parent, int initialPage, std::uint16_t installed,
                                 CInputCheck* check)
    : CRV62PropertySheet(t::AboutCaption, parent, initialPage, installed, check)
{
    // Closes only with OK: no Cancel, no Apply.
    cancelButton()->setEnabled(false);
    // With Cancel disabled, no close button and closeCommandAllowed returning false, OK is the
    // only way to close the sheet.
    withoutCloseButton(this);
}

void CPS_Info_Device::showEvent(QShowEvent* event)
{
    CRV62PropertySheet::showEvent(event);
    // OK alone in the centre of the sheet. The button box lays its buttons out (and shows
    // them) when it is shown, so they are hidden after that.
    if (auto* box = qobject_cast<QDialogButtonBox*>(okButton()->parentWidget()))
        box->setCenterButtons(true);
    // The buttons are hidden, not removed, because the base sheet keeps pointers to them and still
    // calls on them.
    cancelButton()->hide();
    applyButton()->hide();
    helpButton()->hide();
}

// ---- Status -----------------------------------------------------------------------------

CPP_Info_Status::CPP_Info_Status(SheetContext& context, DeviceSheetServices& services,
                                 std::uint8_t module)
    : DevicePage(context, services, module)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout(groupBox(this, t::StatusByteGroup, layout));
    // Seven rows, with label ids StatusByte1Label + k and control ids 10031 to 10037, each
    // qualified by the status byte group.
    for (int k = 0; k < 7; ++k)
        m_fields[static_cast<std::size_t>(k)] =
            addField(form, t::StatusByte1Label + k, t::StatusByteGroup, 10031 + k);
    layout->addStretch(1);
}

bool CPP_Info_Status::OnSetActive()
{
    if (!CRV62PropertyPage::OnSetActive())
        return false;
    // Unlike the about page, this page reads again on every activation.
    update();
    return true;
}

void CPP_Info_Status::update()
{
    // A read already running is not doubled, so an Update click during it does nothing.
    if (isReading())
        return;
    if (CRV62PropertySheet* s = sheet()) {
        // OK, Update and the sheet are disabled until readDone enables all three, whatever the
        // result.
        s->okButton()->setEnabled(false);
        s->applyButton()->setEnabled(false);
        s->setEnabled(false);
    }
    startRead(&ReadStatusJob);
}

void CPP_Info_Status::readDone(bool success)
{
    m_loaded = success;
    const DeviceInfo& info = context().document.DeviceInfo[module()];
    // On failure every field is emptied, so no earlier byte stays on show as if it were current.
    for (std::size_t k = 0; k < m_fields.size(); ++k)
        m_fields[k]->setText(success ? fromStd(FormatLong(info.StatusByte[k])) : QString());
    if (CRV62PropertySheet* s = sheet()) {
        s->okButton()->setEnabled(true);
        s->applyButton()->setEnabled(true);
        s->setEnabled(true);
    }
}

CPS_Info_Status::CPS_Info_Status(QWidget* parent, int initialPage, std::uint16_t installed,
                                 CInputCheck* check)
    : CRV62PropertySheet(t::StatusCaption, parent, initialPage, installed, check)
{
    // Apply starts disabled in the base sheet. A status page's readDone enables it, so Update
    // becomes usable after the first read ends.
    cancelButton()->setEnabled(false);
    applyButton()->setText(uiText(t::Update));
    withoutCloseButton(this);
}

void CPS_Info_Status::OnApply()
{
    // Only the active page reads again; the other pages read when they are next activated.
    if (auto* page = qobject_cast<CPP_Info_Status*>(activePage()))
        page->update();
}

// ---- Commands ---------------------------------------------------------------------------

CPP_Command::CPP_Command(SheetContext& context, DeviceSheetServices& services,
                         std::uint8_t module)
    : DevicePage(context, services, module)
{
    auto* layout = new QVBoxLayout(this);
    // The first command byte's eight boxes are the ones the person edits, with controls 2651 to
    // 2658 for bits 0 to 7.
    auto* first = new QVBoxLayout(groupBox(this, t::CommandByte1Group, layout));
    for (int k = 0; k < 8; ++k) {
        auto* box = new QCheckBox(uiText(t::CommandBit0 + k), this);
        box->setObjectName(QStringLiteral("ctl%1").arg(2651 + k));
        box->setAccessibleName(uiText(t::CommandBit0 + k));
        // toggled, not clicked: the keyboard and the accessibility action count as clicks.
        connect(box, &QCheckBox::toggled, this, [this] { boxToggled(); });
        first->addWidget(box);
        m_boxes[static_cast<std::size_t>(k)] = box;
    }
    // The second command byte is shown for completeness; the PC never sets it.
    auto* second = new QGroupBox(uiText(t::CommandByte2Group), this);
    auto* secondLayout = new QHBoxLayout(second);
    // These boxes, controls 2659 to 2666, are not kept in m_boxes and are not connected, so
    // nothing is stored from them.
    for (int k = 0; k < 8; ++k) {
        auto* box = new QCheckBox(uiText(t::Bit0Label + k), second);
        box->setObjectName(QStringLiteral("ctl%1").arg(2659 + k));
        box->setAccessibleName(uiText(t::CommandByte2Group) + QLatin1Char(' ')
                               + uiText(t::Bit0Label + k));
        secondLayout->addWidget(box);
    }
    // Disabling the group disables all eight of its boxes.
    second->setEnabled(false);
    layout->addWidget(second);
    layout->addStretch(1);
}

bool CPP_Command::OnSetActive()
{
    if (!CRV62PropertyPage::OnSetActive())
        return false;
    // The command byte is read once per page; after a failed read the next activation tries again.
    if (m_loaded || isReading())
        return true;
    // Only the sheet is disabled; readDone enables it again.
    if (CRV62PropertySheet* s = sheet())
        s->setEnabled(false);
    startRead(&ReadCommandJob);
    return true;
}

void CPP_Command::readDone(bool success)
{
    m_loaded = success;
    // On failure m_bits keeps its last value (0 at first), and the boxes show that value.
    if (success)
        m_bits = context().document.DeviceInfo[module()].CommandByte[0];
    showBits();
    if (CRV62PropertySheet* s = sheet())
        s->setEnabled(true);
}

void CPP_Command::showBits()
{
    // setChecked raises toggled; m_showing makes boxToggled return early, so showing the bits
    // neither checks rights nor marks the page modified.
    m_showing = true;
    for (int k = 0; k < 8; ++k)
        m_boxes[static_cast<std::size_t>(k)]->setChecked((m_bits >> k) & 1U);
    m_showing = false;
}

void CPP_Command::boxToggled()
{
    if (m_showing)
        return;
    // Without the commands right the boxes are reset to m_bits, which undoes the tick. The reset
    // runs under m_showing, so it does not come back here.
    if (!context().access.CheckRight(right::Commands)) {
        showBits();
        return;
    }
    // The byte is rebuilt from all eight boxes: boxes 1 and 3 ticked give 0x0A.
    std::uint8_t bits = 0;
    for (int k = 0; k < 8; ++k)
        if (m_boxes[static_cast<std::size_t>(k)]->isChecked())
            bits |= static_cast<std::uint8_t>(1U << k);
    m_bits = bits;
    // Every accepted toggle marks the page modified, even one that brings back the earlier byte.
    setModified(true);
}

void CPP_Command::setModified(bool modified)
{
    m_modified = modified;
    // modifiedChanged is emitted even when the flag keeps its value.
    emit modifiedChanged(modified);
}

// Only byte 0 is written; CommandByte[1] of the record keeps its value.
void CPP_Command::StoreToDeviceInfo(DeviceInfo& info)
{
    // A page never shown holds no boxes ticked, and sends none.
    info.CommandByte[0] = m_bits;
}

CPS_Command::CPS_Command(QWidget* parent, int initialPage, std::uint16_t installed,
                         CInputCheck* check, SheetContext& context,
                         DeviceSheetServices& services)
    : CRV62PropertySheet(t::CommandsCaption, parent, initialPage, installed, check)
    , m_context(context)
    , m_services(services)
{
    // Apply is relabelled Execute and sends only the active module's command byte; OK sends the
    // command bytes of every installed module.
    applyButton()->setText(uiText(t::Execute));
    withoutCloseButton(this);
}

void CPS_Command::OnApply()
{
    auto* page = qobject_cast<CPP_Command*>(activePage());
    if (!page)
        return;
    // Only the active page's byte goes into the document before the single-module job. Ticks on
    // other pages stay on those pages.
    page->StoreToDeviceInfo(m_context.document.DeviceInfo[page->module()]);
    startCommandJob(false);
}

bool CPS_Command::OnOk()
{
    // All three buttons are disabled, so no second command job can be started while the commands
    // go out.
    okButton()->setEnabled(false);
    cancelButton()->setEnabled(false);
    applyButton()->setEnabled(false);
    // Writes every installed page, including pages never shown, whose m_bits is 0.
    StorePages(m_context.document);
    startCommandJob(true);
    return false; // closes when the commands of every module have gone out
}

void CPS_Command::startCommandJob(bool all)
{
    RV6200_App& app = m_services.app;
    // The sheet stays disabled until commandExecuted or allCommandsExecuted enables it again.
    setEnabled(false);
    auto p = std::make_unique<ModuleJobParams>();
    p->TargetWindow = this;
    p->CommandTarget = this;
    p->StatusWindow = &app.statusIndicator();
    // ModuleAddress is the active page's module, for the all-modules job as well.
    p->ModuleAddress = GetActivePageModule();
    p->Lock = &app.Link().LinkLock;
    app.jobs().start(JobPriority::Normal,
                     [env = app.jobEnvironment(), all, p = std::move(p)]() mutable {
                         // all is captured by value, and the job to run is chosen when the lambda
                         // runs.
                         if (all)
                             ExecuteAllCommandsJob(env, std::move(p));
                         else
                             ExecuteCommandJob(env, std::move(p));
                     });
}

void CPS_Command::commandExecuted()
{
    WindowMessenger::send(this, [this] {
        // After a single execute, the active page is marked unmodified and Execute is disabled
        // before the sheet is enabled again.
        if (auto* page = qobject_cast<CPP_Command*>(activePage()))
            page->setModified(false);
        applyButton()->setEnabled(false);
        setEnabled(true);
    });
}

void CPS_Command::allCommandsExecuted()
{
    WindowMessenger::post(this, [this] {
        setEnabled(true);
        // closeAccepted sets m_closingAccepted so that accept closes at once. Without it, accept
        // would stop at the OK button, which OnOk disabled.
        closeAccepted();
    });
}

} // namespace rv::gui
