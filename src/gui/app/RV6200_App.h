#pragma once

#include "core/jobs/JobEnvironment.h"
#include "gui/platform/JobRunner.h"
#include "gui/platform/QtStatusIndicator.h"

#include <QString>

#include <memory>
#include <string>

namespace rvsim {
class Simulator;
}

namespace rv {
class CCommLink;
class CRV6200_Document;
class LinkOperations;
class Prompter;
class SettingsStore;
} // namespace rv

namespace rv::gui {

class RV6200_MainFrame;
class ModuleInstallationCommand;
class LiveAcquisition;
class ParameterInitialisationCommand;
class PasswordCommand;
class ServiceCommands;
class PrintCommands;
class SheetCommands;
class CompareCommands;
class TransferWorkflows;

struct StartOptions {
    bool demo = false;              // run on a simulated installation mapped to COM1
    std::string demoModules = "0@0.22,3@0.18,5@0.16,7@0.17";
    QString file;                   // configuration file to open, if any
};

// The application object: the selected serial interface, the settings, the one document, the
// link and the main window, with the start-up and shut-down sequences. It takes its settings
// and its message boxes from the caller, so that tests can run it on their own.
class RV6200_App {
public:
    static constexpr const char* kProgramVersion = "1.30";
    static constexpr int kBaud = 2400;

    RV6200_App(SettingsStore& settings, Prompter& prompter);
    ~RV6200_App();
    RV6200_App(const RV6200_App&) = delete;
    RV6200_App& operator=(const RV6200_App&) = delete;

    bool InitInstance(const StartOptions& options);
    int ExitInstance();

    void OnAppAbout();
    void OnSettingsInterface();
    void ShowInterfaceError(int port);

    int CommPort() const { return m_commPort; }
    void SetCommPort(int port);
    bool IsDemo() const { return m_demo; }

    SettingsStore& Settings() { return *m_settings; }
    Prompter& prompter() { return m_prompter; }
    CCommLink& Link() { return *m_link; }
    CRV6200_Document& Document() { return *m_document; }
    const CRV6200_Document& Document() const { return *m_document; }
    RV6200_MainFrame* MainFrame() { return m_frame.get(); }

    // What the device jobs work with, and the threads they run on.
    JobEnvironment jobEnvironment();
    JobRunner& jobs() { return m_jobs; }
    // The main window's status panes as the jobs and the link see them.
    QtStatusIndicator& statusIndicator() { return m_indicator; }
    // The simulated installation of a demo run (nullptr otherwise).
    rvsim::Simulator* simulator() { return m_simulator.get(); }
    ServiceCommands* serviceCommands() { return m_service.get(); }
    // Print, preview, printer setup and PDF export (nullptr before InitInstance).
    PrintCommands* printCommands() { return m_print.get(); }
    ModuleInstallationCommand& installation() { return *m_installation; }
    CompareCommands& compare() { return *m_compare; }
    LiveAcquisition* live() { return m_live.get(); }

private:
    bool startDemo(const std::string& modules);

    SettingsStore& m_storedSettings;
    SettingsStore* m_settings;
    Prompter& m_prompter;
    std::unique_ptr<SettingsStore> m_overlay;
    std::unique_ptr<rvsim::Simulator> m_simulator;
    QtStatusIndicator m_indicator;
    std::unique_ptr<CCommLink> m_link;
    std::unique_ptr<LinkOperations> m_operations;
    std::unique_ptr<CRV6200_Document> m_document;
    std::unique_ptr<RV6200_MainFrame> m_frame;
    std::unique_ptr<TransferWorkflows> m_workflows;
    std::unique_ptr<ModuleInstallationCommand> m_installation;
    std::unique_ptr<ParameterInitialisationCommand> m_initialisation;
    std::unique_ptr<PasswordCommand> m_password;
    std::unique_ptr<ServiceCommands> m_service;
    std::unique_ptr<PrintCommands> m_print;
    std::unique_ptr<LiveAcquisition> m_live;
    std::unique_ptr<SheetCommands> m_sheets;
    std::unique_ptr<CompareCommands> m_compare;
    // Declared last: its threads end before anything they use goes.
    JobRunner m_jobs;
    int m_commPort = -1;
    bool m_demo = false;
};

} // namespace rv::gui
