/*
 * Implements the search, info, status and command-byte commands against the session's modules.
 * perModule, shared by info and status, gets the module set from ModulesToUse and runs a read job
 * for each module. It prints only the modules whose read succeeded, and any failure turns the exit
 * code into kDeviceFailed. The JSON form is one object keyed by module number, printed piece by
 * piece with a first flag that places the commas. RunCommandByte reads the command bytes, replaces
 * byte 1, runs the command, and judges the outcome by the prompter's box count.
 */
#include "cli/Commands.h"
#include "cli/DeviceSession.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "core/entry/DisplayFormat.h"
#include "core/jobs/DeviceInfoText.h"

#include <cstdio>

namespace rv::cli {

namespace {

std::string version(double v)
{
    // Two decimals: 0.22 gives "0.22".
    return FormatFixed(v, 2);
}

// The JSON form gives the module's and the converter's serial numbers and calibration dates as
// two-element arrays, module first. The text form prints them as separate rows. first decides
// whether a leading comma is printed.
void printInfo(const DeviceSession& s, int m, bool json, bool first)
{
    const DeviceInfo& d = s.Document.DeviceInfo[m];
    const CalibrationData& c = s.Document.CalibrationData[m];
    if (json) {
        std::printf("%s\"%d\": {\"MotherboardType\": %s, \"SoftwareVersion\": %s, "
                    "\"InputCard\": %s, \"SerialNumber\": [%u, %u], "
                    "\"CalibrationDate\": [%s, %s], \"RelayModule\": %s, \"Converter\": %s, "
                    "\"Channels\": [%s, %s, %s]}",
                    first ? "" : ", ", m, JsonString(d.MotherboardType).c_str(),
                    JsonNumber(d.SoftwareVersion).c_str(), JsonString(InputCardName(d)).c_str(),
                    c.SerialNumber[0], c.SerialNumber[1],
                    JsonString(FormatDottedNumber(c.CalibrationDate[0])).c_str(),
                    JsonString(FormatDottedNumber(c.CalibrationDate[1])).c_str(),
                    JsonString(RelayModuleName(d)).c_str(),
                    JsonString(ConverterTypeName(d)).c_str(),
                    JsonString(ChannelOutputName(d, 0)).c_str(),
                    JsonString(ChannelOutputName(d, 1)).c_str(),
                    JsonString(ChannelOutputName(d, 2)).c_str());
        return;
    }
    auto row = [](const char* label, const std::string& value) {
        std::printf("  %-28s %s\n", label, value.c_str());
    };
    std::printf("Module %d\n", m);
    row("Type", d.MotherboardType);
    row("Version", version(d.SoftwareVersion));
    row("Input Card", InputCardName(d));
    row("Serial Number", FormatLong(static_cast<std::int32_t>(c.SerialNumber[0])));
    row("Calibration Date", FormatDottedNumber(c.CalibrationDate[0]));
    row("Relay Module Type", RelayModuleName(d));
    row("Converter Type", ConverterTypeName(d));
    for (int ch = 0; ch < 3; ++ch)
        row(("Channel " + std::to_string(ch + 1)).c_str(), ChannelOutputName(d, ch));
    row("Converter Serial Number", FormatLong(static_cast<std::int32_t>(c.SerialNumber[1])));
    row("Converter Calibration Date", FormatDottedNumber(c.CalibrationDate[1]));
}

template <class Print>
int perModule(DeviceSession& session, const CliArguments& args, ModuleJobBody job, Print print)
{
    const std::uint16_t modules = session.ModulesToUse(args);
    // ModulesToUse has already explained an empty set, so only the exit code is set here.
    if (modules == 0)
        return kDeviceFailed;
    bool allOk = true;
    bool first = true;
    // The opening is printed before any read, so the object is closed even when some modules fail.
    if (args.Json)
        std::printf("{\"Modules\": {");
    for (int m = 0; m < 16; ++m) {
        if (!((modules >> m) & 1u))
            continue;
        // A failed module prints nothing and leaves first unchanged, which keeps the comma
        // placement right.
        if (!session.RunModuleRead(job, static_cast<std::uint8_t>(m))) {
            allOk = false;
            continue;
        }
        print(m, first);
        first = false;
    }
    if (args.Json)
        std::printf("}}\n");
    return allOk ? kSuccess : kDeviceFailed;
}

} // namespace

int RunSearch(DeviceSession& session, const CliArguments& args)
{
    // The answering modules are printed even when the search stopped early. The exit code then
    // reflects this: an incomplete search fails with no message of its own, and a complete one
    // that found nobody fails with a message.
    const auto found = session.Search();
    if (args.Json)
        std::printf("{\"Completed\": %s, \"Modules\": [", found.Completed ? "true" : "false");
    bool first = true;
    for (int m = 0; m < 16; ++m) {
        if (!((found.Answered >> m) & 1u))
            continue;
        const double v = session.Document.DeviceInfo[m].SoftwareVersion;
        if (args.Json)
            std::printf("%s{\"Address\": %d, \"SoftwareVersion\": %s}", first ? "" : ", ", m,
                        JsonNumber(v).c_str());
        else
            std::printf("Module %d  version %s\n", m, version(v).c_str());
        first = false;
    }
    if (args.Json)
        std::printf("]}\n");
    if (!found.Completed)
        return kDeviceFailed;
    if (found.Answered == 0) {
        Complain("no module answered on the line");
        return kDeviceFailed;
    }
    return kSuccess;
}

int RunInfo(DeviceSession& session, const CliArguments& args)
{
    return perModule(session, args, ReadDeviceInfoJob,
                     [&](int m, bool first) { printInfo(session, m, args.Json, first); });
}

int RunStatus(DeviceSession& session, const CliArguments& args)
{
    return perModule(session, args, ReadStatusJob, [&](int m, bool first) {
        const auto& bytes = session.Document.DeviceInfo[m].StatusByte;
        std::string list;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            list += (i ? (args.Json ? ", " : " ") : "") + std::to_string(bytes[i]);
        if (args.Json)
            std::printf("%s\"%d\": [%s]", first ? "" : ", ", m, list.c_str());
        else
            std::printf("Module %d  %s\n", m, list.c_str());
    });
}

int RunCommandByte(DeviceSession& session, const CliArguments& args, StderrPrompter& prompter)
{
    const std::uint8_t m = *args.SingleModule();
    // Command byte 2 keeps what the module holds: read it first.
    if (!session.RunModuleRead(ReadCommandJob, m))
        return kDeviceFailed;
    // Only byte 1 (element 0) is replaced; element 1 keeps the value just read.
    session.Document.DeviceInfo[m].CommandByte[0] = *args.CommandByte;
    // RunCommand returns nothing, so any message box shown while it runs is counted as a failure.
    const int boxesBefore = prompter.BoxCount();
    session.RunCommand(m);
    if (prompter.BoxCount() != boxesBefore)
        return kDeviceFailed;
    // The JSON form gives both command bytes as they stand after the command; the text form gives
    // only the byte sent.
    if (args.Json)
        std::printf("{\"Module\": %d, \"CommandByte\": [%u, %u]}\n", m,
                    session.Document.DeviceInfo[m].CommandByte[0],
                    session.Document.DeviceInfo[m].CommandByte[1]);
    else
        std::printf("Module %d  command byte 1 = %u executed\n", m, *args.CommandByte);
    return kSuccess;
}

} // namespace rv::cli
