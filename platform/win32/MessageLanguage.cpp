#include "MessageLanguage.h"

#include "CodePages.h"

namespace tarnwick::win32 {
namespace {

bool HasText(const std::optional<SystemMessage>& message)
{
    return message && !message->Text(kEnglishColumn).empty();
}

}

std::optional<SystemMessage> FindMessageWithText(DWORD id)
{
    if (auto message = FindSystemMessage(id); HasText(message))
        return message;
    if (IsWin32Hresult(id)) {
        if (auto win32 = FindSystemMessage(Win32CodeOf(id)); HasText(win32))
            return win32;
    }
    return std::nullopt;
}

std::optional<ServedText> ServeMessageText(SystemMessage message, LANGID language, bool userDefault, UINT codePage)
{
    const auto english = [&]() -> std::optional<ServedText> {
        return ServedText{
            Utf8ToCodePage(message.Text(kEnglishColumn), codePage).bytes, SystemMessageLanguages()[kEnglishColumn]};
    };
    const auto column = ColumnServing(language);
    if (!column || message.Text(*column).empty())
        return userDefault ? english() : std::nullopt;
    EncodedText encoded = Utf8ToCodePage(message.Text(*column), codePage);
    if (encoded.usedDefaultChar && userDefault)
        return english();
    return ServedText{std::move(encoded.bytes), SystemMessageLanguages()[*column]};
}

}
