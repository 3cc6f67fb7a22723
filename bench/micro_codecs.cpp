// In-process figures for the code that runs once per value or per file: the exponent texts of
// the line and the configuration file's bytes. The transfer itself is measured by
// bench_read_installation against the line's own limit.

#include "core/link/TelegramCodec.h"
#include "core/model/ConfigFileCodec.h"
#include "core/model/RV6200_Document.h"

#include <benchmark/benchmark.h>

namespace {

void ExpValueRoundTrip(benchmark::State& state)
{
    rv::CTelegramCodec codec;
    double value = 1234.5678;
    for (auto _ : state) {
        codec.Cursor = 0;
        codec.PutExpValue(value);
        std::copy_n(codec.TxText, 12, codec.RxText);
        codec.Cursor = 12;
        benchmark::DoNotOptimize(value = codec.GetExpValue());
    }
}
BENCHMARK(ExpValueRoundTrip);

void ConfigurationFileOfSixteenModules(benchmark::State& state)
{
    rv::CRV6200_Document doc;
    doc.OnNewDocument();
    doc.SetInstalledModules(0xFFFF);
    doc.CommitInstallation();
    for (auto _ : state) {
        const auto bytes = rv::ConfigFileCodec::Write(doc);
        const auto read = rv::ConfigFileCodec::Read(bytes);
        benchmark::DoNotOptimize(read.Status);
        state.SetBytesProcessed(state.bytes_processed() + std::int64_t(bytes.size()));
    }
}
BENCHMARK(ConfigurationFileOfSixteenModules);

} // namespace

BENCHMARK_MAIN();
