/*
 * Compares the open configuration with a second one and shows the differences in
 * ParameterCompareDialog. The second configuration comes either from a configuration file or from
 * the selected modules. The file path loads into a local document and shows the table at once. The
 * device path copies the open records into m_read, points the link at that copy, runs
 * ReadParametersJob on the job queue and finishes in readEnded on the frame's thread. A non-null
 * m_read also blocks a second device comparison. Values reach the open document only through the
 * dialog's take callback, which calls TakeParameters.
 */
#include "gui/commands/CompareCommands.h"

#include "core/jobs/ModuleSelection.h"
#include "core/jobs/TransferJobs.h"
#include "core/link/CommLink.h"
#include "core/model/CompareStrings.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/dialogs/ParameterCompareDialog.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/WindowMessenger.h"
#include "res/StringTable.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <filesystem>

namespace rv::gui {

namespace {

namespace t = compare_text;

// The string-table entry as a QString, with its '&' mnemonic markers kept.
QString text(int id)
{
    return QString::fromStdString(LoadString(id));
}

// Drops every '&', so a menu-style text can serve as a window title: "&Open" becomes "Open".
QString plain(int id)
{
    return text(id).remove('&');
}

// Goes through QFile::encodeName, so std::filesystem receives the same local file-name bytes Qt
// would use. The explicit length keeps the whole encoded name.
std::filesystem::path toPath(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    return std::filesystem::path(std::string(local.constData(), size_t(local.size())));
}

} // namespace

CompareCommands::CompareCommands(RV6200_App& app, RV6200_MainFrame& frame)
    : m_app(app)
    , m_frame(frame)
    , m_selection(app)
{
    // The default chooser is the open-file dialog; setFileChooser replaces it.
    m_chooser = [this] {
        return QFileDialog::getOpenFileName(&m_frame, plain(t::CompareWithFileTitle), QString(),
                                            text(t::FileFilter));
    };
    // Both handlers capture this, so the destructor must remove them again.
    frame.setCommandHandler(cmd::CompareWithFile, [this] { OnCompareWithFile(); });
    frame.setCommandHandler(cmd::CompareWithDevice, [this] { OnCompareWithDevice(); });
}

CompareCommands::~CompareCommands()
{
    // An empty handler keeps the frame from calling into a destroyed object.
    m_frame.setCommandHandler(cmd::CompareWithFile, {});
    m_frame.setCommandHandler(cmd::CompareWithDevice, {});
}

void CompareCommands::OnCompareWithFile()
{
    // A missing chooser and a cancelled dialog both give an empty path, which does nothing.
    const QString path = m_chooser ? m_chooser() : QString();
    if (path.isEmpty())
        return;
    CRV6200_Document other;
    // other is local, so a failed open leaves the open document untouched and compares nothing.
    if (!ConfigurationFile::Open(other, toPath(path), m_app.prompter(), &m_frame))
        return;
    const CRV6200_Document& doc = m_app.Document();
    // The union of both installations also gives rows to a module installed on only one side:
    // 0x0003 | 0x0005 compares the modules of mask 0x0007.
    auto rows = CompareParameters(doc, other,
                                  static_cast<std::uint16_t>(doc.InstalledModules |
                                                             other.InstalledModules));
    showTable(std::move(rows), other, plain(t::CompareWithFileTitle) + " " +
                                          QFileInfo(path).fileName(),
              text(t::OpenConfigurationColumn), QFileInfo(path).fileName(),
              text(t::TakeFromFile));
}

void CompareCommands::OnCompareWithDevice()
{
    // Ignored while any transfer runs, and while an earlier comparison read has not reached
    // readEnded, since m_read is non-null until then.
    if (m_frame.isTransferActive() || m_read)
        return;
    CRV6200_Document& doc = m_app.Document();
    ModuleSelection selection = ModuleSelection::ForRead(doc);
    // Returning here leaves m_read null, so a later comparison can still start.
    if (!m_selection.selectModules(&m_frame, selection) || !selection.OkEnabled())
        return;

    // The read starts from the open configuration's records, so the read job's own verdict
    // ("identical") means the same as the table, and nothing of the document changes.
    m_read = std::make_unique<CRV6200_Document>();
    m_read->InstalledModules = doc.InstalledModules;
    m_read->SetInstalledModules(doc.InstalledModules);
    for (int m = 0; m < kModuleCount; ++m) {
        m_read->CConfig[std::size_t(m)] = doc.CConfig[std::size_t(m)];
        m_read->CProcess[std::size_t(m)] = doc.CProcess[std::size_t(m)];
    }
    m_read->ClearSaved();
    m_read->ClearWritten();

    auto p = std::make_unique<TransferJobParams>();
    p->TargetWindow = &m_frame;
    p->StatusWindow = &m_app.statusIndicator();
    p->WithConfiguration = selection.WithConfiguration;
    p->WithProcess = selection.WithProcess;
    p->ModuleMask = selection.SelectedMask;
    p->Lock = &m_app.Link().LinkLock;
    // The job's environment is the application's with only the document swapped for the copy;
    // link, operations and messages are shared.
    const JobEnvironment main = m_app.jobEnvironment();
    const JobEnvironment env{*m_read, main.Link, main.Operations, main.Messages};
    const std::uint16_t selected = selection.SelectedMask;

    // The telegrams fill the link's document: the separate one for as long as the read runs.
    m_app.Link().AttachDocument(m_read.get());
    m_frame.BeginTransfer();
    // p is a unique_ptr, so it is moved into a mutable lambda. The result is posted back to the
    // frame so that readEnded runs on the frame's thread, not the job's.
    m_app.jobs().start(JobPriority::TimeCritical,
                       [this, env, selected, p = std::move(p)]() mutable {
                           // The returned value is a module mask of what was read; readEnded
                           // intersects it with the selection.
                           const std::uint16_t read = ReadParametersJob(env, std::move(p));
                           WindowMessenger::post(&m_frame, [this, read, selected] {
                               readEnded(read, selected);
                           });
                       });
}

void CompareCommands::readEnded(std::uint16_t read, std::uint16_t selected)
{
    // The link is reattached before any early return, so it never keeps pointing at the copy freed
    // below.
    m_app.Link().AttachDocument(&m_app.Document());
    m_frame.OnTransferEnded();
    // Moving m_read into a local makes it null again, which allows the next comparison. The copy
    // lives until this method returns, after the modal table has closed.
    std::unique_ptr<CRV6200_Document> other = std::move(m_read);
    // A module that did not answer keeps the open configuration's values; comparing it would
    // pass for "identical". The job has already said which modules were not read.
    if (read == 0)
        return;
    // Only modules both selected and read are compared: selected 0x0006 and read 0x0002 give
    // 0x0002.
    auto rows = CompareParameters(m_app.Document(), *other,
                                  static_cast<std::uint16_t>(read & selected));
    showTable(std::move(rows), *other, text(t::DialogTitle), text(t::FileColumn),
              text(t::DeviceColumn), text(t::TakeFromDevice));
}

// The dialog runs modally. other has to outlive exec(), and both callers keep it alive across this
// call.
void CompareCommands::showTable(std::vector<ParameterDifference> rows,
                                const CRV6200_Document& other, const QString& title,
                                const QString& headerA, const QString& headerB,
                                const QString& takeText)
{
    ParameterCompareDialog::Setup setup;
    setup.title = title;
    setup.headerA = headerA;
    setup.headerB = headerB;
    setup.takeText = takeText;
    // other is captured by reference, so the callback is valid only while exec() runs. The frame
    // is told only when TakeParameters reports something taken.
    setup.take = [this, &other](const std::vector<ParameterDifference>& taken) {
        if (TakeParameters(m_app.Document(), other, taken) != 0)
            m_frame.OnDocumentChanged();
    };
    ParameterCompareDialog dialog(&m_frame, std::move(rows), std::move(setup));
    dialog.exec();
}

} // namespace rv::gui
