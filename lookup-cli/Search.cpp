#include "Search.h"

#include "MessageTable.h"
#include "TextFold.h"

#include <algorithm>

std::vector<CodeReport> SearchCodes(const std::vector<std::string>& words, LANGID language)
{
    using namespace tarnwick::win32;
    std::vector<std::string> folded;
    for (const std::string& word : words)
        folded.push_back(FoldCase(word));
    std::vector<CodeReport> found;
    for (std::size_t i = 0; i < SystemMessageCount(); ++i) {
        const SystemMessage entry = SystemMessageAt(i);
        CodeReport report = ReportOf(entry.Id(), language);
        std::string haystack(entry.Names());
        haystack.append("\n").append(report.message.value_or(""));
        haystack.append("\n").append(entry.Utf8Text(kEnglishColumn));
        haystack = FoldCase(haystack);
        if (std::all_of(folded.begin(), folded.end(),
                [&](const std::string& word) { return haystack.find(word) != std::string::npos; }))
            found.push_back(std::move(report));
    }
    return found;
}
