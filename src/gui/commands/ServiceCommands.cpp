/*
 * Hooks the four "Service" menu commands into the main frame's command handlers and unhooks them
 * on destruction. Both calibrations first pass an access check for the Service right and then open
 * their dialog modally over the frame with the document and the link. The serial-number dialog
 * opens without that check. The module-address dialog starts from the stored mode and writes its
 * choice back only on OK.
 */
#include "gui/commands/ServiceCommands.h"

#include "core/access/AccessCheck.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/PasswordEntryPrompt.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/service/CConverterCalibrationDlg.h"
#include "gui/service/CModuleAddressDlg.h"
#include "gui/service/CRefFrequencyCalibrationDlg.h"
#include "gui/service/CSerialNumberDlg.h"

namespace rv::gui {

ServiceCommands::ServiceCommands(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
{
    // Each handler captures this, so the destructor must clear all four before the object goes.
    frame.setCommandHandler(cmd::ReferenceCalibration, [this] { OnReferenceCalibration(); });
    frame.setCommandHandler(cmd::AnalogOutputCalibration, [this] { OnAnalogOutputCalibration(); });
    frame.setCommandHandler(cmd::SerialNumber, [this] { OnSerialNumber(); });
    frame.setCommandHandler(cmd::ModuleAddress, [this] { OnModuleAddress(); });
}

ServiceCommands::~ServiceCommands()
{
    // An empty handler replaces each lambda, so a later menu command cannot call into a destroyed
    // object.
    for (int id : {cmd::ReferenceCalibration, cmd::AnalogOutputCalibration, cmd::SerialNumber,
                   cmd::ModuleAddress})
        m_frame.setCommandHandler(id, {});
}

// A fresh password prompt and access check each time; SetOwner parents any password or refusal box
// to the frame. Returns whether the Service right was granted.
bool ServiceCommands::mayCalibrate()
{
    PasswordEntryPrompt passwords(m_app.prompter());
    CAccessCheck access(m_app.Document(), m_app.prompter(), passwords);
    access.SetOwner(&m_frame);
    return access.CheckRight(right::Service);
}

void ServiceCommands::OnReferenceCalibration()
{
    if (!mayCalibrate())
        return;
    CRefFrequencyCalibrationDlg dialog(&m_frame, m_app.Document(), m_app.Link());
    dialog.exec();
}

void ServiceCommands::OnAnalogOutputCalibration()
{
    if (!mayCalibrate())
        return;
    CConverterCalibrationDlg dialog(&m_frame, m_app.Document(), m_app.Link());
    dialog.exec();
}

void ServiceCommands::OnSerialNumber()
{
    // Unlike the calibrations, no right is checked before this dialog.
    CSerialNumberDlg dialog(&m_frame, m_app.Document(), m_app.Link());
    dialog.exec();
}

void ServiceCommands::OnModuleAddress()
{
    // The dialog opens on the current mode, kIndividualAddress until a first OK; Cancel keeps it
    // unchanged.
    CModuleAddressDlg dialog(&m_frame, m_moduleAddressMode);
    if (dialog.exec() == QDialog::Accepted)
        m_moduleAddressMode = dialog.selection();
}

} // namespace rv::gui
