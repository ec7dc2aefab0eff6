// LCIDToLocaleName: the language tag of a locale identifier, with Windows' conventions
// for the size: 0 asks for the size needed, and the count includes the terminator.
#include "Languages.h"

#include <algorithm>

int WINAPI LCIDToLocaleName(LCID Locale, LPWSTR lpName, int cchName, DWORD dwFlags)
{
    const std::string tag
        = Locale > 0xFFFF ? std::string() : tarnwick::win32::LanguageTagOf(static_cast<LANGID>(Locale));
    if (tag.empty() || dwFlags != 0 || cchName < 0 || (cchName > 0 && lpName == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int needed = static_cast<int>(tag.size()) + 1;
    if (cchName == 0)
        return needed;
    if (cchName < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(tag.begin(), tag.end(), lpName);
    lpName[tag.size()] = u'\0';
    return needed;
}
