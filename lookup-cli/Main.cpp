// tarnwick-lookup: the system message table from a terminal, for codes met in logs,
// scripts and remote machines, written the way people write them.
#include "Arguments.h"
#include "CodeReport.h"
#include "Query.h"
#include "Search.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kAllFound = 0;
constexpr int kSomeWithoutMessage = 1;
constexpr int kUsageError = 2;

int Lookup(const Arguments& arguments, LANGID language)
{
    std::vector<DWORD> codes;
    for (const std::string& query : arguments.operands) {
        const auto code = CodeOfQuery(query);
        if (!code)
            throw UsageError(query + " is not a code or a symbolic name the table knows");
        codes.push_back(*code);
    }
    int status = kAllFound;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const CodeReport report = ReportOf(codes[i], language);
        if (!report.message)
            status = kSomeWithoutMessage;
        std::cout << (arguments.json ? JsonLine(report) : (i > 0 ? "\n" : "") + TextBlock(report));
    }
    return status;
}

int Search(const Arguments& arguments, LANGID language)
{
    const std::vector<CodeReport> found = SearchCodes(arguments.operands, language);
    for (const CodeReport& report : found)
        std::cout << (arguments.json ? JsonLine(report) : SearchLine(report));
    return found.empty() ? kSomeWithoutMessage : kAllFound;
}

}

int main(int argc, char** argv)
{
    try {
        const Arguments arguments = ParseArguments({argv + std::min(argc, 1), argv + argc});
        const LANGID language = arguments.language.value_or(GetUserDefaultUILanguage());
        switch (arguments.action) {
        case Action::Help:
            std::cout << kUsage;
            return kAllFound;
        case Action::Version:
            std::cout << "tarnwick-lookup " TARNWICK_VERSION "\n";
            return kAllFound;
        case Action::Search:
            return Search(arguments, language);
        case Action::Lookup:
            return Lookup(arguments, language);
        }
    } catch (const UsageError& error) {
        std::cerr << "tarnwick-lookup: " << error.what() << "\n";
        return kUsageError;
    }
    return kAllFound;
}
