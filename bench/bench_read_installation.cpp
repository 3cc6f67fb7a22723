// Reads every parameter of a simulated 16-module installation at the real line speed and
// compares the time taken with what the line itself allows.
//
//   bench_read_installation [MODULES] [BAUD]     (defaults: 16 modules, 2400 baud)

#include "core/jobs/JobEnvironment.h"
#include "core/jobs/LinkOperations.h"
#include "core/jobs/TransferJobs.h"
#include "core/link/AnswerLength.h"
#include "core/link/CommLink.h"
#include "core/link/LinkTiming.h"
#include "core/model/RV6200_Document.h"
#include "sim/Simulator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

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

} // namespace

int main(int argc, char** argv)
{
    const int moduleCount = argc > 1 ? std::atoi(argv[1]) : 16;
    const int baud = argc > 2 ? std::atoi(argv[2]) : rv::link::kDefaultBaud;
    if (moduleCount < 1 || moduleCount > 16 || baud < 300) {
        std::fprintf(stderr, "usage: %s [MODULES 1..16] [BAUD]\n", argv[0]);
        return 2;
    }

    rvsim::SimulatorOptions options;
    options.baud = baud;
    const char* versions[] = {"0.16", "0.17", "0.18", "0.22"};
    std::string list;
    for (int m = 0; m < moduleCount; ++m)
        list += (m ? "," : "") + std::to_string(m) + "@" + versions[m % 4];
    options.modules = *rvsim::ParseModuleList(list);
    rvsim::Simulator sim(options);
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
    const double cpuBefore = cpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::uint16_t done = 0;
    rv::JobThread::Start(rv::JobPriority::TimeCritical, [&, p = std::move(params)]() mutable {
        done = rv::ReadParametersJob(env, std::move(p));
    }).join();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuBefore;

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

    std::printf("modules read:        %d of %d%s\n", __builtin_popcount(done), moduleCount,
                done == wanted ? "" : "  (INCOMPLETE)");
    std::printf("telegrams:           %zu\n", requests.size());
    std::printf("bytes on the line:   %ld at %d baud\n", bytes, baud);
    std::printf("elapsed:             %.3f s\n", elapsed);
    std::printf("line-time bound:     %.3f s\n", bound);
    std::printf("elapsed / bound:     %.3f\n", elapsed / bound);
    std::printf("CPU time (process):  %.3f s (%.2f %% of elapsed; includes the simulator)\n", cpu,
                100.0 * cpu / elapsed);
    std::printf("message boxes:       %d\n", prompter.boxes);
    return done == wanted ? 0 : 1;
}
