/*
 * Registers one handler per available sheet description and dispatches each command to a parameter
 * sheet or a device sheet. A parameter sheet gets one page per module, loads from the document
 * and, only on OK, stores back, optionally reports limit inconsistencies and tells the frame. A
 * device sheet first needs a non-empty installation, then builds an info, status or command sheet,
 * runs it, drains pending jobs and tells the frame. The single input-check object made here is
 * handed to every sheet and page.
 */
#include "gui/commands/SheetCommands.h"

#include "core/access/AccessCheck.h"
#include "core/entry/EntryStrings.h"
#include "core/entry/InputCheck.h"
#include "core/model/LimitConsistency.h"
#include "core/model/RV6200_Document.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/ModuleInstallationCommand.h"
#include "gui/dialogs/PasswordEntryPrompt.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/sheets/CRV62PropertySheet.h"
#include "gui/sheets/DeviceSheets.h"
#include "gui/sheets/SheetTable.h"

#include <QPushButton>

namespace rv::gui {

SheetCommands::SheetCommands(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
    , m_inputCheck(std::make_unique<CInputCheck>(app.prompter()))
{
    // The destructor applies the same availability test, so it clears exactly the handlers
    // registered here.
    for (const SheetDescription& sheet : SheetDescriptions()) {
        if (!IsSheetAvailable(sheet.command))
            continue;
        const int command = sheet.command;
        // command is copied into the lambda; the sheet reference belongs to the loop.
        frame.setCommandHandler(command, [this, command] { run(command); });
    }
}

SheetCommands::~SheetCommands()
{
    for (const SheetDescription& sheet : SheetDescriptions())
        if (IsSheetAvailable(sheet.command))
            m_frame.setCommandHandler(sheet.command, {});
}

void SheetCommands::run(int command)
{
    const SheetDescription* sheet = FindSheet(command);
    // An unknown or unavailable command returns without opening anything.
    if (!sheet || !IsSheetAvailable(command))
        return;
    if (sheet->kind == SheetKind::Parameters)
        runParameterSheet(*sheet);
    else
        runDeviceSheet(*sheet);
}

void SheetCommands::runParameterSheet(const SheetDescription& description)
{
    CRV6200_Document& doc = m_app.Document();
    PasswordEntryPrompt passwords(m_app.prompter());
    CAccessCheck access(doc, m_app.prompter(), passwords);
    // The context bundles the document, this sheet's access check, the shared input check and the
    // prompter for every page.
    SheetContext context{doc, access, *m_inputCheck, m_app.prompter()};

    CRV62PropertySheet sheet(description.caption, &m_frame,
                             doc.CConfig[doc.CurrentModule].InstalledRank, doc.InstalledModules,
                             m_inputCheck.get());
    sheet.setHelpTopic(QString::fromLatin1(description.helpTopic));
    // Password and refusal boxes raised while the sheet runs are parented to the sheet, not the
    // frame.
    access.SetOwner(&sheet);
    for (std::uint8_t m = 0; m < kModuleCount; ++m)
        sheet.AddModulePage(description.makePage(context, m), m);
    sheet.LoadPages(doc);
    // Cancel returns before StorePages: the document keeps its values and the frame is not
    // notified.
    if (sheet.exec() != QDialog::Accepted)
        return;

    sheet.StorePages(doc);
    // Only descriptions with consistencyAfterOk check the limits after storing.
    if (description.consistencyAfterOk)
        LimitConsistency::ReportIfInconsistent(doc, m_app.prompter(), &m_frame, true);
    // The modified flag follows the change masks; the views and commands follow it.
    m_frame.OnDocumentChanged();
}

bool SheetCommands::ensureInstallation()
{
    // A non-zero mask means at least one module is installed. Otherwise the installation dialog
    // must be accepted and must leave a non-zero mask; e.g. accepting with the mask still 0 gives
    // false.
    if (m_app.Document().EditedInstalledModules != 0)
        return true;
    return m_app.installation().RunInstallationDialog(false)
           && m_app.Document().EditedInstalledModules != 0;
}

void SheetCommands::runDeviceSheet(const SheetDescription& description)
{
    if (!ensureInstallation())
        return;
    CRV6200_Document& doc = m_app.Document();
    PasswordEntryPrompt passwords(m_app.prompter());
    CAccessCheck access(doc, m_app.prompter(), passwords);
    SheetContext context{doc, access, *m_inputCheck, m_app.prompter()};
    DeviceSheetServices services{m_app};
    // Read after ensureInstallation, so an installation just made counts.
    const std::uint16_t installed = doc.EditedInstalledModules;
    const int initial = doc.CConfig[doc.CurrentModule].InstalledRank;

    std::unique_ptr<CRV62PropertySheet> sheet;
    switch (description.kind) {
    case SheetKind::DeviceInfo:
        sheet = std::make_unique<CPS_Info_Device>(&m_frame, initial, installed, m_inputCheck.get());
        for (std::uint8_t m = 0; m < kModuleCount; ++m)
            sheet->AddModulePage(std::make_unique<CPP_Info_Device>(context, services, m), m);
        break;
    case SheetKind::DeviceStatus:
        sheet = std::make_unique<CPS_Info_Status>(&m_frame, initial, installed, m_inputCheck.get());
        for (std::uint8_t m = 0; m < kModuleCount; ++m)
            sheet->AddModulePage(std::make_unique<CPP_Info_Status>(context, services, m), m);
        break;
    case SheetKind::DeviceCommand: {
        sheet = std::make_unique<CPS_Command>(&m_frame, initial, installed, m_inputCheck.get(),
                                              context, services);
        // The command sheet's apply button acts as Execute; each page's modifiedChanged switches
        // it on or off.
        QPushButton* execute = sheet->applyButton();
        for (std::uint8_t m = 0; m < kModuleCount; ++m) {
            auto page = std::make_unique<CPP_Command>(context, services, m);
            QObject::connect(page.get(), &CPP_Command::modifiedChanged, execute,
                             &QPushButton::setEnabled);
            sheet->AddModulePage(std::move(page), m);
        }
        break;
    }
    case SheetKind::Parameters:
        // No device sheet exists for this kind; returning keeps the unbuilt sheet from being used.
        return;
    }
    sheet->setHelpTopic(QString::fromLatin1(description.helpTopic));
    access.SetOwner(sheet.get());
    sheet->exec();
    // The job of the last page may still be on its way out of the sheet's messages.
    m_app.jobs().drain();
    if (description.kind == SheetKind::DeviceCommand)
        doc.AccessLevel = kNoPasswordLevel;
    m_frame.OnDocumentChanged();
}

} // namespace rv::gui
