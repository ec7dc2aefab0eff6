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

std::string SectionOf(const std::vector<char>& file, const std::string& wanted)
{
    Elf64_Ehdr header;
    std::memcpy(&header, file.data(), sizeof header);
    const auto section = [&](std::size_t index) {
        Elf64_Shdr entry;
        std::memcpy(&entry, file.data() + header.e_shoff + index * header.e_shentsize, sizeof entry);
        return entry;
    };
    const Elf64_Shdr names = section(header.e_shstrndx);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr entry = section(i);
        if (wanted == file.data() + names.sh_offset + entry.sh_name)
            return std::string(file.data() + entry.sh_offset, entry.sh_size);
    }
    return {};
}

TEST(VersionInformation, CanBeReadFromTheExecutableFile)
{
    std::ifstream executable(TARNWICK_EXECUTABLE, std::ios::binary);
    const std::vector<char> file{std::istreambuf_iterator<char>(executable), std::istreambuf_iterator<char>()};
    ASSERT_GT(file.size(), sizeof(Elf64_Ehdr));
    std::istringstream text(SectionOf(file, ".tarnwick.version"));
    std::map<std::string, std::string> entries;
    for (std::string line; std::getline(text, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
    EXPECT_EQ(entries["FILEVERSION"], "0.0.0.1");
    EXPECT_EQ(entries["PRODUCTVERSION"], "0.0.0.1");
    EXPECT_EQ(entries["FILETYPE"], "VFT_APP");
    EXPECT_EQ(entries["Translation"], "0x0411,932");
    EXPECT_EQ(entries["FileVersion"], "0.0.0.1");
    EXPECT_EQ(entries["ProductVersion"], "1.0.0.0");
    EXPECT_EQ(entries["ProductName"], "Tarnwick");
    EXPECT_EQ(entries.at("FileDescription"), "");
    EXPECT_EQ(entries.at("Comments"), "");
    EXPECT_EQ(entries["OriginalFilename"], "tarnwick");
    EXPECT_FALSE(entries["CompanyName"].empty());
}

}
