/*
 * Owns the application's parts and runs its start-up and shut-down. InitInstance picks the
 * settings (the caller's store, or an overlay on it in a demo run) and opens the serial port or
 * falls back to none. It then builds the document, the link operations, the main window and the
 * command objects, and finally shows the window and wires the status panes to the link.
 * ExitInstance closes the port and stores the chosen one; the destructor drains the jobs before
 * tearing down commands, window and link.
 */
#include "gui/app/RV6200_App.h"

#include "core/jobs/LinkOperations.h"
#include "core/link/CommLink.h"
#include "core/model/RV6200_Document.h"
#include "core/ui/SettingsStore.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/InterfaceDialog.h"
#include "gui/help/HelpLauncher.h"
#include "gui/commands/DocumentFiles.h"
#include "gui/commands/CompareCommands.h"
#include "gui/commands/ModuleInstallationCommand.h"
#include "gui/commands/ParameterInitialisationCommand.h"
#include "gui/commands/PasswordCommand.h"
#include "gui/commands/ServiceCommands.h"
#include "gui/commands/PrintCommands.h"
#include "gui/live/LiveAcquisition.h"
#include "gui/commands/SheetCommands.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/commands/TransferWorkflows.h"
#include "gui/mainwin/WindowPlacement.h"
#include "gui/platform/OverlaySettingsStore.h"
#include "gui/platform/UiText.h"
#include "sim/Simulator.h"
#include "gui/app/AppStrings.h"

#include <QDialog>

// Resources of a static library are not registered on their own.
static void initResources()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, hence this file-scope helper.
    Q_INIT_RESOURCE(rv6200);
}

namespace rv::gui {

namespace {
constexpr const char* kSettings = "Settings";
constexpr const char* kCommPort = "CommPort";
} // namespace

RV6200_App::RV6200_App(SettingsStore& settings, Prompter& prompter)
    : m_storedSettings(settings)
    , m_settings(&settings)
    , m_prompter(prompter)
{
    initResources();
    SetHelpPrompter(&m_prompter);
}

RV6200_App::~RV6200_App()
{
    // A job still running may be waiting for a window; it ends before the windows go.
    m_jobs.drain();
    // The help window may be open on top of the program's windows; it goes with them.
    CloseSharedHelpWindow();
    SetHelpPrompter(nullptr);
    // The window refers to the document and the link: it goes first.
    m_compare.reset();
    m_service.reset();
    m_print.reset();
    m_live.reset();
    m_sheets.reset();
    m_initialisation.reset();
    m_password.reset();
    m_installation.reset();
    m_workflows.reset();
    m_frame.reset();
    m_link.reset();
    m_simulator.reset();
}

bool RV6200_App::InitInstance(const StartOptions& options)
{
    // Common controls and OLE are Windows start-up steps with nothing to do here.
    m_demo = options.demo;
    if (m_demo) {
        // In a demo run every settings access goes through an overlay built on the stored settings
        // with the section set {"Ports"}. The demo's Ports/COM1 entry is written through it.
        m_overlay = std::make_unique<OverlaySettingsStore>(
            m_storedSettings, std::set<std::string, std::less<>>{"Ports"});
        m_settings = m_overlay.get();
    }
    m_link = std::make_unique<CCommLink>(&m_prompter, nullptr, m_settings);

    // A demo run uses port 1 if the simulator started and no port otherwise. A normal run uses the
    // stored port, or 0 when none is stored.
    if (m_demo)
        m_commPort = startDemo(options.demoModules) ? 1 : 0;
    else
        m_commPort = int(m_settings->readInt(kSettings, kCommPort, 0));
    // A negative stored value is treated as no interface; port 0 means none selected throughout.
    if (m_commPort < 0)
        m_commPort = 0;
    // Port 0 is never opened. A port that fails to open is reported and dropped to 0, so the
    // program still starts without a link.
    if (m_commPort >= 1 && !m_link->Port().Reopen(m_commPort, false, kBaud)) {
        ShowInterfaceError(m_commPort);
        m_commPort = 0;
    }
    m_link->Port().SetPortInUse(m_commPort);

    // The document is created after the link and then attached to it. Every command object takes
    // the finished window, so the window is built before them.
    m_document = std::make_unique<CRV6200_Document>(*m_settings);
    m_link->AttachDocument(m_document.get());
    m_operations = std::make_unique<LinkOperations>(*m_link);
    m_frame = std::make_unique<RV6200_MainFrame>(*this);
    m_workflows = std::make_unique<TransferWorkflows>(*this, *m_frame);
    m_installation = std::make_unique<ModuleInstallationCommand>(*this, *m_frame);
    m_initialisation = std::make_unique<ParameterInitialisationCommand>(*this, *m_frame);
    m_password = std::make_unique<PasswordCommand>(*this, *m_frame);
    m_service = std::make_unique<ServiceCommands>(*this, *m_frame);
    m_print = std::make_unique<PrintCommands>(*this, *m_frame);
    m_live = std::make_unique<LiveAcquisition>(*this, *m_frame);
    m_sheets = std::make_unique<SheetCommands>(*this, *m_frame);
    m_compare = std::make_unique<CompareCommands>(*this, *m_frame);

    if (options.file.isEmpty()) {
        m_frame->files().NewDocument();
    } else {
        // A new document is made first even when a file is named. If that file cannot be opened,
        // InitInstance fails and main exits with 1.
        m_frame->files().NewDocument();
        if (!m_frame->files().OpenDocumentFile(options.file, false))
            return false;
    }

    m_frame->ActivateFrame(WindowPlacement::ShowNormal);
    m_frame->setAcceptDrops(true);
    // The status panes and the link's notifications are connected only once the window exists.
    m_indicator.setFrame(m_frame.get());
    m_link->SetNotifyWindow(&m_indicator);
    return true;
}

int RV6200_App::ExitInstance()
{
    // Only a port above 0 was ever opened.
    if (m_commPort > 0 && m_link)
        m_link->Port().Close();
    // The demo's port exists only for this run; the user's choice stays as it was.
    if (!m_demo && m_commPort >= 0)
        m_settings->writeInt(kSettings, kCommPort, m_commPort);
    return 0;
}

bool RV6200_App::startDemo(const std::string& modules)
{
    // A module list that cannot be parsed is reported with the list text itself as the error.
    auto list = rvsim::ParseModuleList(modules);
    std::string error;
    if (list) {
        rvsim::SimulatorOptions options;
        options.modules = *list;
        m_simulator = std::make_unique<rvsim::Simulator>(options);
        if (m_simulator->start()) {
            // The simulator's device path is stored under Ports/COM1, so the demo's port 1 leads
            // to the simulated installation.
            m_settings->writeString("Ports", "COM1", m_simulator->devicePath());
            return true;
        }
        error = m_simulator->errorText();
        m_simulator.reset();
    } else {
        error = modules;
    }
    // The box has no owner because the main window is not built yet at this point of InitInstance.
    m_prompter.beepAndAsk(nullptr, BeepKind::Stop, BoxIcon::Stop, LoadString(app_text::InterfaceErrorCaption),
                          FormatString(app_text::DemoFailed, {error}));
    return false;
}

JobEnvironment RV6200_App::jobEnvironment()
{
    // The environment refers to the document, link and operations built in InitInstance, so it is
    // usable only after that.
    return JobEnvironment{*m_document, *m_link, *m_operations, m_prompter};
}

void RV6200_App::SetCommPort(int port)
{
    m_commPort = port;
    // Both pointers are checked so the call also works before InitInstance has built the link and
    // the window. The window's command states then follow the new port.
    if (m_link)
        m_link->Port().SetPortInUse(port);
    if (m_frame)
        m_frame->updateCommandStates();
}

void RV6200_App::ShowInterfaceError(int port)
{
    // The message joins three string-table texts; the middle one has its "%d" replaced by the
    // port, so port 3 puts "3" there.
    const std::string text = LoadString(app_text::InterfaceErrorStart)
                             + ReplaceFirst(LoadString(app_text::InterfaceErrorPort), "%d",
                                            std::to_string(port))
                             + LoadString(app_text::InterfaceErrorEnd);
    m_prompter.beepAndAsk(m_frame.get(), BeepKind::Stop, BoxIcon::Stop,
                          LoadString(app_text::InterfaceErrorCaption), text);
}

void RV6200_App::OnSettingsInterface()
{
    InterfaceDialog dialog(m_frame.get(), *this);
    // Only an accepted dialog changes the port; the new value is written to the settings at exit.
    if (dialog.exec() == QDialog::Accepted)
        SetCommPort(dialog.selection());
}

void RV6200_App::OnAppAbout()
{
    AboutDialog dialog(m_frame.get());
    dialog.exec();
}

} // namespace rv::gui
