/*
 * Compares parameters between two configuration files, or between a file and what the
 * installation's modules hold, and reports the differences as text or JSON. RunDiff opens both
 * files and compares every module bit. RunDeviceDiff checks the asked modules against the file and
 * reads them into the session's document with a transfer. It then keeps only the differences in
 * the groups the arguments ask for. Both paths end in report, whose return value is the exit
 * status.
 */
#include "cli/Commands.h"
#include "cli/DeviceSession.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "cli/StderrPrompter.h"
#include "core/jobs/ModuleSelection.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/ParameterComparison.h"
#include "core/model/RV6200_Document.h"

#include <cstdio>
#include <memory>

namespace rv::cli {

namespace {

// diff(1)'s exit status: scripts test "identical" without parsing the output.
enum DiffStatus : int { kIdentical = 0, kDifferent = 1, kTrouble = 2 };

// Returns null when ConfigurationFile::Open fails; the callers then return kTrouble without a
// message of their own.
std::unique_ptr<CRV6200_Document> open(const std::string& path, StderrPrompter& prompter)
{
    auto doc = std::make_unique<CRV6200_Document>();
    if (!ConfigurationFile::Open(*doc, path, prompter))
        return nullptr;
    return doc;
}

// Comma-separated numbers of the set bits, lowest first: mask 0x0005 gives "0,2". Only bits below
// kModuleCount are looked at.
std::string moduleList(std::uint16_t mask)
{
    std::string out;
    for (int m = 0; m < kModuleCount; ++m)
        if ((mask >> m) & 1u)
            out += (out.empty() ? "" : ",") + std::to_string(m);
    return out;
}

// The JSON form is always one object, with an empty array when there are no rows. The text form
// prints "No differences" instead. Either way the status is 0 for no rows and 1 otherwise.
int report(const std::vector<ParameterDifference>& rows, const CliArguments& args)
{
    if (args.Json) {
        std::string out;
        for (const ParameterDifference& d : rows)
            out += std::string(out.empty() ? "" : ", ") + "{\"Module\": " +
                   std::to_string(d.Module) + ", \"Group\": " + JsonString(d.GroupCaption) +
                   ", \"Parameter\": " + JsonString(d.Key()) +
                   ", \"Caption\": " + JsonString(d.Caption) + ", \"A\": " +
                   JsonString(d.ValueA) + ", \"B\": " + JsonString(d.ValueB) + "}";
        std::printf("{\"Differences\": [%s]}\n", out.c_str());
    } else if (rows.empty()) {
        std::printf("No differences\n");
    } else {
        for (const ParameterDifference& d : rows)
            std::printf("Module %d  %s  %s: %s -> %s\n", d.Module, d.GroupCaption.c_str(),
                        d.Caption.c_str(), EscapedLine(d.ValueA).c_str(),
                        EscapedLine(d.ValueB).c_str());
    }
    return rows.empty() ? kIdentical : kDifferent;
}

} // namespace

int RunDiff(const CliArguments& args, StderrPrompter& prompter)
{
    const auto a = open(args.Files[0], prompter);
    // The second file is opened only when the first one opened.
    const auto b = a ? open(args.Files[1], prompter) : nullptr;
    if (!a || !b)
        return kTrouble;
    // Mask 0xFFFF covers every module bit, so -m plays no part in a file-to-file comparison.
    return report(CompareParameters(*a, *b, 0xFFFF), args);
}

int RunDeviceDiff(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter)
{
    const auto file = open(args.Files[0], prompter);
    if (!file)
        return kTrouble;
    // Without -m the file's installed modules are used: a file installing 0x0003 compares modules
    // 0 and 1.
    const std::uint16_t modules = args.Modules.value_or(file->InstalledModules);
    if (modules == 0) {
        Complain(args.Files[0] + " defines no installed modules");
        return kTrouble;
    }
    // A module that is asked for but not installed in the file is refused. Modules 0x0006 against
    // installed 0x0003 leave foreign 0x0004, reported as "modules 2".
    if (const auto foreign = static_cast<std::uint16_t>(modules & ~file->InstalledModules)) {
        Complain("modules " + moduleList(foreign) + " are not installed in " + args.Files[0]);
        return kTrouble;
    }

    // The modules' parameters go into a document of their own; the file's stays as it is.
    CRV6200_Document& device = session.Document;
    // The session's document is reset and its selection set to exactly the compared modules before
    // the read is started.
    device.OnNewDocument();
    device.NewConfiguration = true;
    ModuleSelection selection = ModuleSelection::ForRead(device);
    selection.SelectedMask = modules;
    selection.Confirm(device);
    const TransferChoice choice{args.WithConfiguration(), args.WithProcess(), modules};
    // false selects reading; the result is the mask of modules transferred completely.
    const std::uint16_t done = session.RunTransfer(false, choice);
    // Any module left unread stops the command before comparing, so a partial read never yields a
    // partial diff.
    if (done != modules) {
        Complain("modules " + moduleList(static_cast<std::uint16_t>(modules & ~done)) +
                 " were not read; nothing was compared");
        return kTrouble;
    }

    std::vector<ParameterDifference> rows;
    // The comparison is limited to the modules, and its rows are filtered here to the groups the
    // arguments ask for.
    for (ParameterDifference& d : CompareParameters(*file, device, modules))
        if ((d.Group == kConfigGroup && args.WithConfiguration()) ||
            (d.Group == kProcessGroup && args.WithProcess()))
            rows.push_back(std::move(d));
    return report(rows, args);
}

} // namespace rv::cli
