/*
 * Implements the read and write commands of the command line tool on an open device session. Read
 * starts a new document, makes the requested modules its installation, transfers from the device
 * and saves the file only when every requested module arrived. Write opens a configuration file
 * and checks the module mask against the file's installation and its limit values. It then gets
 * the write password through a prompt that hands over --password once, transfers, and reports
 * which modules were written and which were not. Both print either a JSON object or a sentence on
 * standard output and return an exit code.
 */
#include "cli/Commands.h"
#include "cli/DeviceSession.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "core/jobs/ModuleSelection.h"
#include "core/model/ConfigurationFile.h"
#include "core/ui/ModuleSelectionPrompt.h"
#include "core/ui/PasswordPrompt.h"

#include <bit>
#include <cstdio>

namespace rv::cli {

namespace {

// The password of --password, offered once: a wrong one ends the write like a cancel would.
class GivenPassword final : public PasswordPrompt {
public:
    explicit GivenPassword(std::optional<std::string> password) : m_password(std::move(password))
    {
    }
    std::optional<std::string> requestPassword(WindowRef, std::string_view) override
    {
        // Exchanging with nullopt makes any second request return nothing, so a rejected password
        // is never offered again.
        return std::exchange(m_password, std::nullopt);
    }

private:
    std::optional<std::string> m_password;
};

// Lists the set bits as comma-separated module numbers, lowest first: 0x0005 gives "0,2". A mask
// of 0 gives an empty string, which the JSON output prints as an empty array.
std::string moduleList(std::uint16_t mask)
{
    std::string out;
    for (int m = 0; m < 16; ++m)
        if ((mask >> m) & 1u)
            out += (out.empty() ? "" : ",") + std::to_string(m);
    return out;
}

} // namespace

int RunRead(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter)
{
    CRV6200_Document& doc = session.Document;
    doc.OnNewDocument();
    doc.NewConfiguration = true;

    const std::uint16_t modules = session.ModulesToUse(args);
    // With no module to use, the command ends before any transfer and before the output file is
    // touched.
    if (modules == 0)
        return kDeviceFailed;
    // A new configuration has no installation yet: the modules read become it, as when the
    // selection defines one.
    ModuleSelection selection = ModuleSelection::ForRead(doc);
    selection.SelectedMask = modules;
    selection.Confirm(doc);

    const TransferChoice choice{args.WithConfiguration(), args.WithProcess(), modules};
    // The returned mask holds the modules that were actually transferred.
    const std::uint16_t done = session.RunTransfer(false, choice);
    if (done != modules) {
        // A half-read installation in a file would pass for the real one later.
        Complain("modules " + moduleList(static_cast<std::uint16_t>(modules & ~done)) +
                 " were not read; " + args.Output + " was not written");
        return kDeviceFailed;
    }
    if (!ConfigurationFile::Save(doc, args.Output, prompter))
        return kUsageOrFile;
    if (args.Json)
        std::printf("{\"File\": %s, \"Modules\": [%s]}\n", JsonString(args.Output).c_str(),
                    moduleList(modules).c_str());
    else
        std::printf("Read modules %s into %s\n", moduleList(modules).c_str(),
                    args.Output.c_str());
    return kSuccess;
}

int RunWrite(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter)
{
    CRV6200_Document& doc = session.Document;
    if (!ConfigurationFile::Open(doc, args.Files[0], prompter))
        return kUsageOrFile;
    // Without --modules, every module the file installs is written.
    const std::uint16_t modules = args.Modules.value_or(doc.InstalledModules);
    if (modules == 0) {
        Complain(args.Files[0] + " defines no installed modules");
        return kUsageOrFile;
    }
    // Modules 0x0003 against an installation of 0x0001 leave 0x0002, so the message names module
    // 1.
    if (const auto foreign = static_cast<std::uint16_t>(modules & ~doc.InstalledModules)) {
        Complain("modules " + moduleList(foreign) + " are not installed in " + args.Files[0]);
        return kUsageOrFile;
    }
    if (doc.LimitRangeError != 0) {
        Complain(args.Files[0] + " has limit values out of range; nothing was written");
        return kUsageOrFile;
    }

    // The mask already fixes the selection, so this prompt accepts whatever selection it is handed
    // without asking.
    struct NoDialog final : ModuleSelectionPrompt {
        bool selectModules(WindowRef, ModuleSelection&) override { return true; }
    } noDialog;
    TransferCommands commands(doc, prompter, noDialog, nullptr);
    GivenPassword password(args.Password);
    if (!commands.RequestWritePassword(password, modules)) {
        // The hint appears only when no password was given; a wrong one fails silently here.
        if (!args.Password)
            Complain("writing needs a password of the modules: --password TEXT");
        return kDeviceFailed;
    }
    const TransferChoice choice{args.WithConfiguration(), args.WithProcess(), modules};
    const std::uint16_t done = session.RunTransfer(true, choice);
    if (args.Json)
        std::printf("{\"Written\": [%s], \"NotWritten\": [%s]}\n", moduleList(done).c_str(),
                    moduleList(static_cast<std::uint16_t>(modules & ~done)).c_str());
    else
        std::printf("Wrote modules %s\n", done ? moduleList(done).c_str() : "(none)");
    // A partial write returns the device failure code even though the written modules were
    // reported.
    return done == modules ? kSuccess : kDeviceFailed;
}

} // namespace rv::cli
