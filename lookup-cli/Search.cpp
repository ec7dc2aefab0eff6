#include "Search.h"

#include "CodeReport.h"
#include "SystemMessageTable.h"
#include "TextFold.h"

#include <algorithm>

std::vector<DWORD> SearchCodes(const std::vector<std::string>& words, LANGID language)
{
    using namespace tarnwick::win32;
    std::vector<std::string> folded;
    for (const std::string& word : words)
        folded.push_back(FoldCase(word));
    std::vector<DWORD> found;
    for (std::size_t i = 0; i < SystemMessageCount(); ++i) {
        const DWORD code = SystemMessageAt(i).Id();
        const CodeReport report = ReportOf(code, language);
        std::string haystack(SystemMessageAt(i).Names());
        haystack.append("\n").append(report.message.value_or(""));
        haystack.append("\n").append(SystemMessageAt(i).Text(kEnglishColumn));
        haystack = FoldCase(haystack);
        if (std::all_of(folded.begin(), folded.end(),
                [&](const std::string& word) { return haystack.find(word) != std::string::npos; }))
            found.push_back(code);
    }
    return found;
}
