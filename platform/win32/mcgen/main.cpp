// mcgen: compiles the message-compiler sources into the C++ definition of the system
// message table, and lists the table's languages. Usage: mcgen TABLE.cpp LANGUAGES INPUT.mc...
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
    if (argc < 4) {
        std::cerr << "usage: mcgen TABLE.cpp LANGUAGES INPUT.mc...\n";
        return 2;
    }
    try {
        const std::vector<MessageEntry> entries = ReadMessageSources({argv + 3, argv + argc});
        return Write(argv[1], TableSource(entries)) && Write(argv[2], LanguageList(entries)) ? 0 : 1;
    } catch (const SourceError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
