// Reads every parameter of a simulated installation at the real line speed and compares the
// time taken with what the line itself allows.
//
//   bench_read_installation [MODULES] [BAUD] [--turnaround MS] [--load]
//
// Defaults: 16 modules, 2400 baud, modules that answer 5 ms after the echo. --load keeps
// every core busy with a spinning process for the length of the run, as a loaded desktop
// would; a late wake-up must then cost neither a repeated request nor more than a little time.

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/JobThread.h"
#include "core/jobs/LinkOperations.h"
#include "core/jobs/TransferJobs.h"
#include "core/link/AnswerLength.h"
#include "core/link/CommLink.h"
#include "core/link/LinkTiming.h"
#include "core/model/RV6200_Document.h"
#include "sim/Simulator.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

class CountingPrompter final : public rv::Prompter {
public:
    rv::BoxAnswer ask(rv::WindowRef, rv::BoxIcon, std::string_view caption,
                      std::string_view text, rv::BoxButtons) override
    {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
        ++boxes;
        return rv::BoxAnswer::Ok;
    }
    void beep(rv::BeepKind) override {}
    int boxes = 0;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One spinning process per core, ended when this goes.
class CoreLoad {
public:
    CoreLoad()
    {
        const long cores = sysconf(_SC_NPROCESSORS_ONLN);
        for (long i = 0; i < cores; ++i) {
            const pid_t pid = fork();
            if (pid == 0) {
                for (;;)
                    asm volatile("" ::: "memory");
            }
            if (pid > 0)
                m_children.push_back(pid);
        }
    }
    ~CoreLoad()
    {
        for (pid_t pid : m_children)
            kill(pid, SIGKILL);
        for (pid_t pid : m_children)
            waitpid(pid, nullptr, 0);
    }
    std::size_t size() const { return m_children.size(); }

private:
    std::vector<pid_t> m_children;
};

// A request sent again right after itself: an exchange that failed and was repeated.
std::size_t repeatedRequests(const std::vector<rvsim::RequestRecord>& requests)
{
    std::size_t repeats = 0;
    for (std::size_t i = 1; i < requests.size(); ++i) {
        const auto& a = requests[i - 1];
        const auto& b = requests[i];
        repeats += a.address == b.address && a.code == b.code && a.payload == b.payload;
    }
    return repeats;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    int turnaroundMs = 5;
    bool load = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--load") == 0)
            load = true;
        else if (std::strcmp(argv[i], "--turnaround") == 0 && i + 1 < argc)
            turnaroundMs = std::atoi(argv[++i]);
        else
            positional.emplace_back(argv[i]);
    }
    const int moduleCount = positional.size() > 0 ? std::atoi(positional[0].c_str()) : 16;
    const int baud = positional.size() > 1 ? std::atoi(positional[1].c_str()) : rv::link::kDefaultBaud;
    if (moduleCount < 1 || moduleCount > 16 || baud < 300 || turnaroundMs < 0 || positional.size() > 2) {
        std::fprintf(stderr, "usage: %s [MODULES 1..16] [BAUD] [--turnaround MS] [--load]\n", argv[0]);
        return 2;
    }

    rvsim::SimulatorOptions options;
    options.baud = baud;
    options.turnaroundMs = turnaroundMs;
    const char* versions[] = {"0.16", "0.17", "0.18", "0.22"};
    std::string list;
    for (int m = 0; m < moduleCount; ++m)
        list += (m ? "," : "") + std::to_string(m) + "@" + versions[m % 4];
    options.modules = *rvsim::ParseModuleList(list);
    rvsim::Simulator sim(options);
    // The simulator stands in for modules, which are never late; give its thread (it inherits
    // this one's nice value) the same standing as the program's job, where the system allows it.
    rv::RaiseThreadPriority(rv::JobPriority::TimeCritical);
    if (!sim.start()) {
        std::fprintf(stderr, "simulator: %s\n", sim.errorText().c_str());
        return 1;
    }

    CountingPrompter prompter;
    rv::CRV6200_Document doc;
    rv::CCommLink link(&prompter);
    if (link.Port().OpenDevice(sim.devicePath(), false, baud) != 1) {
        std::fprintf(stderr, "cannot open %s\n", sim.devicePath().c_str());
        return 1;
    }
    link.AttachDocument(&doc);
    rv::LinkOperations operations(link);
    const rv::JobEnvironment env{doc, link, operations, prompter};

    auto params = std::make_unique<rv::TransferJobParams>();
    params->WithConfiguration = true;
    params->WithProcess = true;
    params->ModuleMask = static_cast<std::uint16_t>((1u << moduleCount) - 1u);
    params->Lock = &link.LinkLock;
    const std::uint16_t wanted = params->ModuleMask;

    sim.clearRequests();
    std::unique_ptr<CoreLoad> coreLoad;
    if (load)
        coreLoad = std::make_unique<CoreLoad>();
    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::uint16_t done = 0;
    rv::JobThread::Start(rv::JobPriority::TimeCritical, [&, p = std::move(params)]() mutable {
        done = rv::ReadParametersJob(env, std::move(p));
    }).join();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuBefore;
    const std::size_t loaders = coreLoad ? coreLoad->size() : 0;
    coreLoad.reset();

    // The line's own limit: every request frame and every answer frame at 10 bits a byte,
    // and the quiet time the link keeps before each request.
    long bytes = 0;
    const auto requests = sim.requests();
    for (const auto& r : requests) {
        bytes += static_cast<long>(r.payload.size()) + 9;
        const char selector = r.payload.empty() ? '\0' : r.payload[0];
        const int answer = rv::ExpectedAnswerLength(r.code, selector);
        if (answer >= 0)
            bytes += answer + 8;
    }
    const double bound = double(bytes) * 10.0 / baud +
                         double(requests.size()) * rv::link::kLineSilenceMs / 1000.0;

    std::printf("answer turnaround:   %d ms; cores kept busy: %zu\n", turnaroundMs, loaders);
    std::printf("modules read:        %d of %d%s\n", __builtin_popcount(done), moduleCount,
                done == wanted ? "" : "  (INCOMPLETE)");
    std::printf("telegrams:           %zu\n", requests.size());
    std::printf("bytes on the line:   %ld at %d baud\n", bytes, baud);
    std::printf("elapsed:             %.3f s\n", elapsed);
    std::printf("line-time bound:     %.3f s\n", bound);
    std::printf("elapsed / bound:     %.3f\n", elapsed / bound);
    std::printf("CPU time (process):  %.3f s (%.2f %% of elapsed; includes the simulator)\n", cpu,
                100.0 * cpu / elapsed);
    // Time between two requests beyond the bytes of the first exchange and the quiet time:
    // what wake-ups and turnarounds cost per exchange.
    double excessSum = 0, excessMax = 0;
    for (std::size_t i = 1; i < requests.size(); ++i) {
        const auto& r = requests[i - 1];
        const char selector = r.payload.empty() ? '\0' : r.payload[0];
        const int answer = rv::ExpectedAnswerLength(r.code, selector);
        const long exchangeBytes = static_cast<long>(requests[i].payload.size()) + 9 + (answer >= 0 ? answer + 8 : 0);
        const double gap = std::chrono::duration<double>(requests[i].receivedAt - r.receivedAt).count();
        const double excess = gap - double(exchangeBytes) * 10.0 / baud - rv::link::kLineSilenceMs / 1000.0;
        excessSum += excess;
        excessMax = std::max(excessMax, excess);
    }
    if (requests.size() > 1)
        std::printf("excess per exchange: %.1f ms mean, %.1f ms largest\n",
                    1000.0 * excessSum / double(requests.size() - 1), 1000.0 * excessMax);
    std::printf("repeated requests:   %zu\n", repeatedRequests(requests));
    std::printf("message boxes:       %d\n", prompter.boxes);
    return done == wanted ? 0 : 1;
}
