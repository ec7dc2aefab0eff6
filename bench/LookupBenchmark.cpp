// The lookup's cost per call. The message's language comes from the process's locale,
// and its benchmarks are named after it (see run-lookup, which runs one per language).
#include "ErrorCodeReader.h"
#include "MessageTable.h"
#include "MessageText.h"

#include <windows.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ReadCode(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ErrorCodeFromText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void Compose(benchmark::State& state, std::int32_t code)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeMessageText(code));
}

// Every code from 0 to 15999, found or not, as a user trying codes would meet them.
void ComposeSweep(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::int32_t code = 0; code < 16000; ++code)
            benchmark::DoNotOptimize(ComposeMessageText(code));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 16000);
}

}

int main(int argc, char** argv)
{
    const std::string language = tarnwick::win32::LanguageTag(GetUserDefaultUILanguage());
    benchmark::RegisterBenchmark("BM_ErrorCodeFromText_OneDigit", ReadCode, std::string("5"));
    benchmark::RegisterBenchmark("BM_ErrorCodeFromText_64Bytes", ReadCode, std::string(60, ' ') + "1603");
    benchmark::RegisterBenchmark("BM_ErrorCodeFromText_1MiB", ReadCode, std::string(1 << 20, '7') + "1603");
    benchmark::RegisterBenchmark(("BM_ComposeMessageText_Code2/" + language).c_str(), Compose, 2);
    benchmark::RegisterBenchmark(("BM_ComposeMessageText/" + language).c_str(), Compose, 5);
    benchmark::RegisterBenchmark(("BM_ComposeMessageText_Unknown/" + language).c_str(), Compose, 99999);
    benchmark::RegisterBenchmark(("BM_ComposeMessageText_Sweep/" + language).c_str(), ComposeSweep);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
