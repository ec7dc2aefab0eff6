#include "FontAliases.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <string>
#include <string_view>

namespace {

struct JapaneseFace {
    std::array<std::string_view, 2> windowsNames; // as Japanese and as English Windows name it
    std::string_view linuxFamilies; // fontconfig <family> elements, best first
};

constexpr std::array kFaces{
    JapaneseFace{{"ＭＳ Ｐゴシック", "MS PGothic"},
        "<family>IPAPGothic</family><family>Noto Sans CJK JP</family><family>VL PGothic</family>"},
    JapaneseFace{{"ＭＳ ゴシック", "MS Gothic"},
        "<family>IPAGothic</family><family>Noto Sans Mono CJK JP</family><family>VL Gothic</family>"},
    JapaneseFace{{"ＭＳ Ｐ明朝", "MS PMincho"}, "<family>IPAPMincho</family><family>Noto Serif CJK JP</family>"},
    JapaneseFace{{"ＭＳ 明朝", "MS Mincho"}, "<family>IPAMincho</family><family>Noto Serif CJK JP</family>"},
};

std::string AliasConfiguration()
{
    std::string xml = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const JapaneseFace& face : kFaces) {
        for (const std::string_view name : face.windowsNames) {
            xml.append("<alias binding=\"same\"><family>").append(name).append("</family><prefer>");
            xml.append(face.linuxFamilies).append("</prefer></alias>\n");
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
