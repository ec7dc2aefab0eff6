// mcgen: compiles the message-compiler sources into the C++ definition of the system
// message table. Usage: mcgen OUTPUT.cpp INPUT.mc...
#include "MessageSource.h"
#include "TableWriter.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace tarnwick::mcgen;
    if (argc < 3) {
        std::cerr << "usage: mcgen OUTPUT.cpp INPUT.mc...\n";
        return 2;
    }
    try {
        const std::string source = TableSource(ReadMessageSources({argv + 2, argv + argc}));
        std::ofstream output(argv[1], std::ios::binary | std::ios::trunc);
        output << source;
        if (!output.flush()) {
            std::cerr << "mcgen: cannot write " << argv[1] << "\n";
            return 1;
        }
    } catch (const SourceError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
