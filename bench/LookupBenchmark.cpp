// The lookup's cost per call. The language comes from the process's locale, so the
// Japanese case is meaningful only when run with a Japanese locale (see run-lookup).
#include "ErrorCodeReader.h"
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

void BM_ErrorCodeFromText_OneDigit(benchmark::State& state)
{
    ReadCode(state, "5");
}
void BM_ErrorCodeFromText_64Bytes(benchmark::State& state)
{
    ReadCode(state, std::string(60, ' ') + "1603");
}
void BM_ErrorCodeFromText_1MiB(benchmark::State& state)
{
    ReadCode(state, std::string(1 << 20, '7') + "1603");
}

void Compose(benchmark::State& state, std::int32_t code, LANGID expectedLanguage)
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) != expectedLanguage) {
        state.SkipWithError("run with a locale of this benchmark's language");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ComposeMessageText(code));
}

void BM_ComposeMessageText_English(benchmark::State& state)
{
    Compose(state, 5, LANG_ENGLISH);
}
void BM_ComposeMessageText_Japanese(benchmark::State& state)
{
    Compose(state, 5, LANG_JAPANESE);
}
void BM_ComposeMessageText_Unknown(benchmark::State& state)
{
    Compose(state, 99999, LANG_ENGLISH);
}

}

BENCHMARK(BM_ErrorCodeFromText_OneDigit);
BENCHMARK(BM_ErrorCodeFromText_64Bytes);
BENCHMARK(BM_ErrorCodeFromText_1MiB);
BENCHMARK(BM_ComposeMessageText_English);
BENCHMARK(BM_ComposeMessageText_Japanese);
BENCHMARK(BM_ComposeMessageText_Unknown);

BENCHMARK_MAIN();
