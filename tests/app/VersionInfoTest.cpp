// Reads the version information back from the built executable file, as a tool would.
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Returns the bytes of the section called `wanted` in a 64-bit ELF image, or an empty string when
// no section has that name. Headers are copied out with memcpy, so the file's bytes need no
// particular alignment.
std::string SectionOf(const std::vector<char>& file, const std::string& wanted)
{
    Elf64_Ehdr header;
    std::memcpy(&header, file.data(), sizeof header);
    const auto section = [&](std::size_t index) {
        Elf64_Shdr entry;
        // Section header `index` lies e_shentsize bytes per entry past e_shoff.
        std::memcpy(&entry, file.data() + header.e_shoff + index * header.e_shentsize, sizeof entry);
        return entry;
    };
    const Elf64_Shdr names = section(header.e_shstrndx);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr entry = section(i);
        // Each section's name is the NUL-terminated string at sh_name in the section-name table.
        if (wanted == file.data() + names.sh_offset + entry.sh_name)
            return std::string(file.data() + entry.sh_offset, entry.sh_size);
    }
    return {};
}

std::map<std::string, std::string> VersionEntries()
{
    std::ifstream executable(TARNWICK_EXECUTABLE, std::ios::binary);
    // The whole executable is read into memory.
    const std::vector<char> file{std::istreambuf_iterator<char>(executable), std::istreambuf_iterator<char>()};
    EXPECT_GT(file.size(), sizeof(Elf64_Ehdr));
    // A file too short for an ELF header fails the expectation above and yields no entries, so the
    // test then reports the missing keys.
    if (file.size() <= sizeof(Elf64_Ehdr))
        return {};
    std::istringstream text(SectionOf(file, ".tarnwick.version"));
    std::map<std::string, std::string> entries;
    // Each line is key=value, split at the first '='; lines without one are skipped, and a later
    // duplicate key overwrites an earlier one.
    for (std::string line; std::getline(text, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entries;
}

// What a file's properties show of the program: its versions, its names, who made it,
// and that its strings are Japanese in code page 932.
TEST(VersionInformation, CanBeReadFromTheExecutableFile)
{
    const auto entries = VersionEntries();
    const std::map<std::string, std::string> shown = {
        {"FileVersion", TARNWICK_VERSION},
        {"ProductVersion", "1.0.0.0"},
        {"ProductName", "Tarnwick"},
        {"OriginalFilename", "tarnwick"},
        {"CompanyName", TARNWICK_AUTHOR},
        {"LegalCopyright", std::string("Copyright (C) ") + TARNWICK_AUTHOR},
        {"FileDescription", ""},
        {"Comments", ""},
        {"Translation", "0x0411,932"},
    };
    // A missing key stops the test; the values are compared one by one, so FileDescription and
    // Comments must be present and empty.
    for (const auto& [key, value] : shown) {
        ASSERT_TRUE(entries.contains(key)) << key;
        EXPECT_EQ(entries.at(key), value) << key;
    }
}

}
