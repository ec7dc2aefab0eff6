#include "FontAliases.h"

#include "AsciiText.h"
#include "MessageTable.h"

#include <windows.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct JapaneseFace {
    std::array<std::string_view, 2> windowsNames; // as Japanese and as English Windows name it
    std::string_view linuxFamilies; // fontconfig <family> elements, best first
    std::string_view kind; // the generic family that stands in for it in other languages
};

constexpr std::array kFaces{
    JapaneseFace{{"ＭＳ Ｐゴシック", "MS PGothic"},
        "<family>IPAPGothic</family><family>Noto Sans CJK JP</family><family>VL PGothic</family>", "sans-serif"},
    JapaneseFace{{"ＭＳ ゴシック", "MS Gothic"},
        "<family>IPAGothic</family><family>Noto Sans Mono CJK JP</family><family>VL Gothic</family>", "monospace"},
    JapaneseFace{
        {"ＭＳ Ｐ明朝", "MS PMincho"}, "<family>IPAPMincho</family><family>Noto Serif CJK JP</family>", "serif"},
    JapaneseFace{{"ＭＳ 明朝", "MS Mincho"}, "<family>IPAMincho</family><family>Noto Serif CJK JP</family>", "serif"},
};

// The user's UI language as fontconfig names languages: the language alone ("ko"), but
// Chinese with its territory ("zh-tw"), which decides between its two scripts.
std::string UserLanguageTag()
{
    std::string tag = tarnwick::win32::LanguageTag(GetUserDefaultUILanguage());
    if (tag.empty())
        return "en";
    std::transform(tag.begin(), tag.end(), tag.begin(), [](char c) { return tarnwick::win32::AsciiLower(c); });
    return tag.starts_with("zh-") ? tag : tag.substr(0, tag.find('-'));
}

// fontconfig's best family for a generic family in a language; empty where it has none.
std::string MatchingFamily(std::string_view kind, const std::string& language)
{
    const std::string name = std::string(kind) + ":lang=" + language;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!pattern)
        return {};
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return reinterpret_cast<const char*>(family);
}

// The fontconfig <family> elements that stand in for a face, best first.
std::string StandInFamilies(const JapaneseFace& face)
{
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_JAPANESE) {
        if (const std::string family = MatchingFamily(face.kind, UserLanguageTag()); !family.empty())
            return "<family>" + family + "</family>";
    }
    return std::string(face.linuxFamilies);
}

std::string AliasConfiguration()
{
    std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const JapaneseFace& face : kFaces) {
        const std::string families = StandInFamilies(face);
        for (const std::string_view name : face.windowsNames) {
            xml.append("<alias binding=\"same\"><family>").append(name).append("</family><prefer>");
            xml.append(families).append("</prefer></alias>\n");
        }
    }
    return xml + "</fontconfig>\n";
}

}

void RegisterWindowsFontAliases()
{
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr)
        return;
    const std::string xml = AliasConfiguration();
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
}
