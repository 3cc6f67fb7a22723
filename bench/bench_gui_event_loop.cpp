// How long the window's event loop stalls while device work runs: a 16-module parameter read,
// then live acquisition with the trend plot and the telegram monitor shown, against the
// simulator paced at the real line speed. A 10 ms timer notes how late it fires; the CPU
// figure is the program's own threads (the simulator runs in the process but is left out).
//
//   bench_gui_event_loop [SECONDS of acquisition] [INTERVAL ms] [BAUD]
//   (defaults: 30 s, 2500 ms, 2400 baud; run with QT_QPA_PLATFORM=offscreen or under Xvfb)

#include "core/model/RV6200_Document.h"
#include "core/ui/Prompter.h"
#include "core/ui/SettingsStore.h"
#include "gui/app/JobStarters.h"
#include "gui/app/RV6200_App.h"
#include "gui/commands/CommandIds.h"
#include "gui/live/LiveAcquisition.h"
#include "gui/mainwin/RV6200_MainFrame.h"
#include "gui/platform/QtStatusIndicator.h"
#include "sim/Simulator.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <dirent.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class CountingPrompter final : public rv::Prompter {
public:
    rv::BoxAnswer ask(rv::WindowRef, rv::BoxIcon, std::string_view caption,
                      std::string_view text, rv::BoxButtons) override
    {
        std::fprintf(stderr, "box: %.*s: %.*s\n", int(caption.size()), caption.data(),
                     int(text.size()), text.data());
        ++boxes;
        return rv::BoxAnswer::Ok;
    }
    void beep(rv::BeepKind) override {}
    std::atomic<int> boxes{0};
};

std::set<std::string> threadIds()
{
    std::set<std::string> ids;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* e = readdir(dir))
            if (e->d_name[0] != '.')
                ids.insert(e->d_name);
        closedir(dir);
    }
    return ids;
}

// User + system time of one thread of this process, in seconds.
double threadCpu(const std::string& tid)
{
    std::ifstream stat("/proc/self/task/" + tid + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const auto paren = text.rfind(')');
    if (paren == std::string::npos)
        return 0.0;
    std::istringstream fields(text.substr(paren + 2));
    std::string field;
    double ticks = 0.0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14 || i == 15)
            ticks += std::atof(field.c_str());
        if (i == 15)
            break;
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

double processCpu()
{
    double total = 0.0;
    for (const auto& tid : threadIds())
        total += threadCpu(tid);
    return total;
}

// The longest delay of a 10 ms timer beyond its period.
class StallMeter {
public:
    StallMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 late = m_clock.restart() - kPeriodMs;
            if (late > m_worst)
                m_worst = late;
            if (late > 50)
                ++m_over50;
        });
        m_timer.setTimerType(Qt::PreciseTimer);
    }
    void start()
    {
        m_worst = 0;
        m_over50 = 0;
        m_clock.start();
        m_timer.start(kPeriodMs);
    }
    void stop() { m_timer.stop(); }
    qint64 worst() const { return m_worst; }
    int over50() const { return m_over50; }

private:
    static constexpr int kPeriodMs = 10;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_worst = 0;
    int m_over50 = 0;
};

// Every change of the condition comes with an event (a job's message, a timer).
template <class Done>
void pumpUntil(Done done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
    const int interval = argc > 2 ? std::atoi(argv[2]) : 2500;
    const int baud = argc > 3 ? std::atoi(argv[3]) : 2400;
    if (seconds < 1 || interval < 0 || baud < 300) {
        std::fprintf(stderr, "usage: %s [SECONDS] [INTERVAL ms] [BAUD]\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QApplication qapp(qargc, argv);

    const auto before = threadIds();
    rvsim::SimulatorOptions options;
    options.baud = baud;
    const char* versions[] = {"0.16", "0.17", "0.18", "0.22"};
    std::string list;
    for (int m = 0; m < 16; ++m)
        list += (m ? "," : "") + std::to_string(m) + "@" + versions[m % 4];
    options.modules = *rvsim::ParseModuleList(list);
    rvsim::Simulator sim(options);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", sim.errorText().c_str());
        return 1;
    }
    std::set<std::string> simThreads;
    for (const auto& tid : threadIds())
        if (!before.count(tid))
            simThreads.insert(tid);
    auto programCpu = [&] {
        double sim = 0.0;
        for (const auto& tid : simThreads)
            sim += threadCpu(tid);
        return processCpu() - sim;
    };

    rv::InMemorySettingsStore settings;
    settings.writeString("Ports", "COM1", sim.devicePath());
    settings.writeInt("Settings", "CommPort", 1);
    CountingPrompter prompter;
    rv::gui::RV6200_App app(settings, prompter);
    if (!app.InitInstance({}))
        return 1;
    rv::gui::RV6200_MainFrame* frame = app.MainFrame();
    app.Document().SetInstalledModules(0xFFFF);
    app.Document().CommitInstallation();
    frame->OnDocumentChanged();
    frame->action(rv::gui::cmd::ViewTelegramMonitor)->trigger();
    StallMeter meter;

    // 1. Read both parameter groups of all sixteen modules.
    rv::gui::QtFrameNotifier notifier(frame);
    meter.start();
    QElapsedTimer clock;
    clock.start();
    frame->BeginTransfer();
    rv::gui::StartTransferJob(app, false, {true, true, 0xFFFF}, frame, notifier);
    pumpUntil([&] { return !frame->isTransferActive(); });
    meter.stop();
    std::printf("16-module read:      %.1f s, longest stall %lld ms, stalls over 50 ms: %d\n",
                double(clock.elapsed()) / 1000.0, static_cast<long long>(meter.worst()),
                meter.over50());

    // 2. Live acquisition of one module with the plot and the monitor shown.
    rv::gui::LiveAcquisition* live = app.live();
    live->setDisplayInterval(std::uint32_t(interval));
    int passes = 0;
    QObject::connect(live, &rv::gui::LiveAcquisition::sampleShown, frame,
                     [&](const rv::gui::MeasuredSample&) { ++passes; });
    frame->action(rv::gui::cmd::StartAcquisition)->trigger();
    pumpUntil([&] { return passes > 0; });
    meter.start();
    const double cpuBefore = programCpu();
    clock.restart();
    const int passesBefore = passes;
    bool measured = false;
    QTimer::singleShot(seconds * 1000, [&] { measured = true; });
    pumpUntil([&] { return measured; });
    const double cpu = programCpu() - cpuBefore;
    const double wall = double(clock.elapsed()) / 1000.0;
    meter.stop();
    frame->action(rv::gui::cmd::StopAcquisition)->trigger();
    pumpUntil([&] { return !live->isRunning(); });
    std::printf("acquisition:         %.1f s at %d ms interval, %d passes, longest stall %lld ms, "
                "stalls over 50 ms: %d\n",
                wall, interval, passes - passesBefore, static_cast<long long>(meter.worst()),
                meter.over50());
    std::printf("program CPU:         %.2f s = %.2f %% of one core (simulator left out)\n", cpu,
                100.0 * cpu / wall);
    // The read ends with its one summary box (identical, or what differs).
    std::printf("message boxes:       %d\n", prompter.boxes.load());
    return prompter.boxes <= 1 ? 0 : 1;
}
