// mcgen: compiles message-compiler sources into the C++ definition of a message table,
// and lists the table's languages.
// Usage: mcgen kSystemMessageTable|kNtdllMessageTable TABLE.cpp LANGUAGES INPUT.mc...
#include "MessageSource.h"
#include "TableWriter.h"

#include <fstream>
#include <iostream>

namespace {

bool Write(const char* path, const std::string& contents)
{
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output << contents;
    if (output.flush())
        return true;
    std::cerr << "mcgen: cannot write " << path << "\n";
    return false;
}

}

int main(int argc, char** argv)
{
    using namespace tarnwick::mcgen;
    if (argc < 5) {
        std::cerr << "usage: mcgen kSystemMessageTable|kNtdllMessageTable TABLE.cpp LANGUAGES INPUT.mc...\n";
        return 2;
    }
    try {
        const std::vector<MessageEntry> entries = ReadMessageSources({argv + 4, argv + argc});
        return Write(argv[2], TableSource(entries, argv[1])) && Write(argv[3], LanguageList(entries)) ? 0 : 1;
    } catch (const SourceError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
