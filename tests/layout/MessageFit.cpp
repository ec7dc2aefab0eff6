// tarnwick-message-fit: lists the message texts whose display text the main window's
// result box cannot show whole. Each text of the user's UI language in the given
// message-compiler sources is composed as the window composes it and shown in the real
// window, with the font that language gets; a text fits when the code line ends inside
// the box. Run it in the locale of the language to check.
// Usage: tarnwick-message-fit FILE.mc...   Exit status: 0 all fit, 1 some do not, 2 error.
#include "Main.h"
#include "MessageSource.h"
#include "MessageText.h"
#include "TextOverflow.h"

#include <windows.h>

#include <QPlainTextEdit>
#include <QTest>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The text in the ANSI code page, as FormatMessageA hands it to the window.
std::string InAnsiCodePage(const std::string& utf8)
{
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::u16string wide(static_cast<std::size_t>(wideLength), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), wideLength);
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, bytes.data(), length, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

int CheckSources(int count, char** paths)
{
    using namespace tarnwick::mcgen;
    const std::vector<MessageEntry> entries = ReadMessageSources({paths, paths + count});
    Application->Title = "Tarnwick";
    TgrmTarnwick* form = nullptr;
    Application->CreateForm<TgrmTarnwick>(&form);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Handle())) {
        std::cerr << "tarnwick-message-fit: the window was never shown\n";
        return 2;
    }
    auto& box = *static_cast<QPlainTextEdit*>(form->memMessage->Handle());

    const LANGID language = GetUserDefaultUILanguage();
    int checked = 0;
    int failed = 0;
    for (const MessageEntry& entry : entries) {
        const std::string* text = entry.TextIn(language);
        if (text == nullptr)
            continue;
        ++checked;
        const std::string display = DisplayText(InAnsiCodePage(*text).c_str(), static_cast<std::int32_t>(entry.id));
        form->memMessage->SetText(display);
        if (const int overflow = TextOverflow(box); overflow > 0) {
            ++failed;
            std::cout << Hex(entry.id, 8) << " " << entry.symbolicName << ": the code line ends " << overflow
                      << " px below the box\n";
        }
    }
    std::cout << failed << " of " << checked << " texts in language " << Hex(language, 4) << " do not fit\n";
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: tarnwick-message-fit FILE.mc...\n";
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TApplication application;
    Application = &application;
    application.Initialize();
    int status = 2;
    try {
        status = CheckSources(argc - 1, argv + 1);
    } catch (const tarnwick::mcgen::SourceError& error) {
        std::cerr << "tarnwick-message-fit: " << error.what() << "\n";
    }
    Application = nullptr;
    return status;
}
