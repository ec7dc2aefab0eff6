// The lookup's cost per call, as a plain loop that builds on Windows as well as here: the
// same source runs natively against the stand-in and, built with mingw-w64 against the
// real headers, under Wine (see run-lookup-vs-wine). It prints nanoseconds per call and
// never the texts themselves.
// Usage: compose_loop CODE|sweep [CALLS]
#include "MessageText.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: compose_loop CODE|sweep [CALLS]\n", stderr);
        return 2;
    }
    const bool sweep = std::strcmp(argv[1], "sweep") == 0;
    const auto code = static_cast<std::int32_t>(std::strtol(argv[1], nullptr, 0));
    const long calls = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 1000000;
    std::size_t checksum = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < calls; ++i)
        checksum += ComposeMessageText(sweep ? static_cast<std::int32_t>(i % 16000) : code).size();
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.1f ns per call (%zu bytes)\n", elapsed.count() / static_cast<double>(calls), checksum);
    return 0;
}
