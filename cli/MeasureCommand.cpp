/*
 * Runs the measuring loop on one module and prints one line per pass, until the asked number of
 * passes or a signal. RunMeasure builds a PassPrinter over the session's DeviceInfo for the module
 * and hands it, with a StopEvent, to StartAcquisition. It then waits for the loop's thread to end.
 * The StopEvent is shared by the printer, the signal watcher and the loop, and either of the first
 * two can end the loop by setting it. The exit code is success only when the loop's end report is
 * Stopped.
 */
#include "cli/Commands.h"
#include "cli/DeviceSession.h"
#include "cli/ExitCode.h"
#include "cli/JsonText.h"
#include "core/entry/DisplayFormat.h"
#include "core/jobs/AcquisitionLoop.h"
#include "core/jobs/StopEvent.h"

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

namespace rv::cli {

namespace {

std::string g5(double v)
{
    return FormatG5(v);
}

// Lowest bit first: byte 0x05 with count 4 gives "1010".
std::string bits(std::uint8_t byte, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += ((byte >> i) & 1u) ? '1' : '0';
    return out;
}

// Prints one line per pass; asks the loop to stop after the wanted number of passes.
class PassPrinter final : public MeasuredDataReceiver {
public:
    PassPrinter(const DeviceInfo& info, StopEvent& stop, unsigned count, bool json)
        : m_info(info), m_stop(stop), m_count(count), m_json(json)
    {
    }

    void measuredReport(MeasuredReport report) override
    {
        // A NotOperating report marks the next printed pass as one without measured values. Any
        // report other than ShowValues prints nothing. The flag is cleared after printing, so it
        // holds for one pass.
        if (report == MeasuredReport::NotOperating)
            m_notOperating = true;
        if (report != MeasuredReport::ShowValues)
            return;
        ++m_passes;
        print();
        m_notOperating = false;
        // A count of 0 means no limit. With count 3, the stop is set after the third printed pass.
        if (m_count != 0 && m_passes >= m_count)
            m_stop.Set();
    }
    // The last end report is kept. It starts as Failed, so a loop that never reports an end counts
    // as failed.
    void acquisitionEnded(MeasuredReport report) override { m_end = report; }

    MeasuredReport End() const { return m_end; }

private:
    void print() const
    {
        const DeviceInfo& d = m_info;
        // A zero mode byte prints as '?'.
        const std::string mode(1, d.ParameterMode ? d.ParameterMode : '?');
        // Relays and inputs are shown only from software version 0.22 up.
        const bool withRelays = d.SoftwareVersion >= 0.22;
        const std::uint8_t dirByte = d.StatusByte[2];
        // Bit 0x40 of status byte 2 gives Forward, else bit 0x80 gives Backward, else nothing is
        // shown; Forward wins when both are set.
        const char* direction = (dirByte & 0x40) ? "Forward" : (dirByte & 0x80) ? "Backward" : "";
        if (m_json) {
            std::string line = "{\"Pass\": " + std::to_string(m_passes) +
                               ", \"ParameterMode\": " + JsonString(mode);
            // For a module that is not operating, the JSON omits the measured fields but still
            // gives the status bytes and direction.
            if (!m_notOperating) {
                auto triple = [](const std::array<double, 3>& v) {
                    return "[" + JsonNumber(v[0]) + ", " + JsonNumber(v[1]) + ", " +
                           JsonNumber(v[2]) + "]";
                };
                line += ", \"MeasuredValue\": " + triple(d.MeasuredValue) +
                        ", \"FunctionSelection\": " + std::to_string(d.FunctionSelection) +
                        ", \"FunctionValue\": " + JsonNumber(d.FunctionValue) +
                        ", \"MaxValueSelection\": " + std::to_string(d.MaxValueSelection) +
                        ", \"MaxValue\": " + JsonNumber(d.MaxValue) +
                        ", \"AnalogOutput\": " + triple(d.AnalogOutput);
            }
            std::string status;
            for (std::size_t i = 0; i < d.StatusByte.size(); ++i)
                status += (i ? ", " : "") + std::to_string(d.StatusByte[i]);
            line += ", \"StatusByte\": [" + status + "], \"Direction\": " +
                    JsonString(direction) + "}";
            std::printf("%s\n", line.c_str());
        } else if (m_notOperating) {
            std::printf("pass %u  module in mode %s, no measured data  %s\n", m_passes,
                        mode.c_str(), direction);
        } else {
            // Analog outputs below 0.01 print as "0".
            auto analog = [](double v) { return v >= 0.01 ? g5(v) : std::string("0"); };
            std::string line = "pass " + std::to_string(m_passes) + "  A " +
                               g5(d.MeasuredValue[0]) + "  B " + g5(d.MeasuredValue[1]) +
                               "  C " + g5(d.MeasuredValue[2]);
            // Function and maximum values appear only when their selection is non-zero.
            if (d.FunctionSelection != 0)
                line += "  Function(" + std::to_string(d.FunctionSelection) + ") " +
                        g5(d.FunctionValue);
            if (d.MaxValueSelection != 0)
                line += "  Max(" + std::to_string(d.MaxValueSelection) + ") " + g5(d.MaxValue);
            line += "  Analog % " + analog(d.AnalogOutput[0]) + " " + analog(d.AnalogOutput[1]) +
                    " " + analog(d.AnalogOutput[2]);
            if (withRelays)
                line += "  Relays " + bits(d.StatusByte[4], 7) + "  Inputs " +
                        bits(d.StatusByte[5], 6);
            if (*direction)
                line += std::string("  ") + direction;
            std::printf("%s\n", line.c_str());
        }
        // Flushing makes each pass appear at once, even when stdout is a pipe.
        std::fflush(stdout);
    }

    // Held by reference, so each line shows what the session's record holds when the report
    // arrives.
    const DeviceInfo& m_info;
    StopEvent& m_stop;
    const unsigned m_count;
    const bool m_json;
    unsigned m_passes = 0;
    bool m_notOperating = false;
    MeasuredReport m_end = MeasuredReport::Failed;
};

} // namespace

int RunMeasure(DeviceSession& session, const CliArguments& args)
{
    // The command works on the one module that the arguments name.
    const std::uint8_t m = *args.SingleModule();
    StopEvent stop;
    PassPrinter printer(session.Document.DeviceInfo[m], stop, args.Count, args.Json);

    // Ctrl+C ends the loop the way the stop command does. The signals are taken by a thread of
    // their own with sigwait, so no handler runs in the middle of a telegram.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    // The mask is blocked before any thread starts, so the watcher and the acquisition thread
    // inherit it. The three signals then arrive only through sigwait.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread watcher([&] {
        int sig = 0;
        // Each SIGINT or SIGTERM sets the stop and waits again; SIGUSR1 ends the thread.
        while (sigwait(&signals, &sig) == 0 && sig != SIGUSR1)
            stop.Set();
    });

    auto p = std::make_unique<AcquisitionParams>();
    p->View = &printer;
    p->Stop = &stop;
    p->ModuleAddress = m;
    p->DisplayIntervalMs = args.IntervalMs;
    p->Lock = &session.Link.LinkLock;
    // join blocks until the loop has ended.
    StartAcquisition(session.Env, std::move(p)).join();

    // The watcher would otherwise wait for a signal forever; SIGUSR1 releases it so that it can be
    // joined.
    pthread_kill(watcher.native_handle(), SIGUSR1);
    watcher.join();
    return printer.End() == MeasuredReport::Stopped ? kSuccess : kDeviceFailed;
}

} // namespace rv::cli
