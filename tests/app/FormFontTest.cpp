// The form names a Japanese face; each language gets a face that draws it: the Japanese
// one for Japanese, the desktop's own sans face for the language otherwise, at the
// form's pixel height. Each case runs in the locale its suite names.
#include "OpenWindow.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace {

QString FamilyOf(const TgrmTarnwick& form)
{
    return QFontInfo(form.Handle()->font()).family();
}

// Whether the font itself, not a fallback, has a glyph for every character.
bool DrawsEveryCharacter(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return metrics.inFont(c); });
}

// Each label's text fits the label, in the face its language gets.
class FormFont : public OpenWindow {
protected:
    void ExpectEveryLabelWhole() const
    {
        for (const TLabel* label : {form_->lblErrorCode, form_->lblCopyRight, form_->lblCompiler}) {
            const auto& widget = *static_cast<const QLabel*>(label->Handle());
            const QFontMetrics metrics(widget.font());
            EXPECT_LE(metrics.horizontalAdvance(widget.text()), widget.width()) << widget.text().toStdString();
            EXPECT_LE(metrics.height(), widget.height()) << widget.text().toStdString();
        }
    }
};
using FormFontJapanese = FormFont;
using FormFontRussian = FormFont;
using FormFontKorean = FormFont;
using FormFontChineseSimplified = FormFont;
using FormFontChineseTraditional = FormFont;

TEST_F(FormFont, IsTheDesktopsSansFaceAtTheFormsPixelHeight)
{
    EXPECT_EQ(FamilyOf(*form_), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(form_->Handle()->font()).pixelSize(), 12);
    ExpectEveryLabelWhole();
}

TEST_F(FormFontJapanese, IsTheJapaneseGothicFace)
{
    // fontconfig gives the family's English or Japanese name, by the locale.
    const QString family = FamilyOf(*form_);
    EXPECT_TRUE(family == QStringLiteral("IPAPGothic") || family == QStringLiteral("IPA Pゴシック"))
        << family.toStdString();
    EXPECT_TRUE(DrawsEveryCharacter(form_->Handle()->font(), QStringLiteral("アクセスが拒否されました。")));
    ExpectEveryLabelWhole();
}

TEST_F(FormFontRussian, DrawsCyrillicAtProportionalWidth)
{
    EXPECT_EQ(FamilyOf(*form_), QStringLiteral("DejaVu Sans"));
    const QFont font = form_->Handle()->font();
    ASSERT_TRUE(DrawsEveryCharacter(font, QStringLiteral("Доступ запрещён")));
    const QFontMetrics metrics(font);
    // Full-width Cyrillic would give every letter the same advance, as wide as the font is high.
    EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("г")), metrics.horizontalAdvance(QStringLiteral("Ж")));
    EXPECT_LT(metrics.horizontalAdvance(QStringLiteral("Доступ")), 6 * QFontInfo(font).pixelSize() * 3 / 4);
    ExpectEveryLabelWhole();
}

TEST_F(FormFontKorean, IsAHangulFace)
{
    EXPECT_EQ(FamilyOf(*form_), QStringLiteral("Noto Sans CJK KR"));
    EXPECT_TRUE(DrawsEveryCharacter(form_->Handle()->font(), QStringLiteral("액세스가 거부되었습니다.")));
    ExpectEveryLabelWhole();
}

TEST_F(FormFontChineseSimplified, IsASimplifiedChineseFace)
{
    EXPECT_EQ(FamilyOf(*form_), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_TRUE(DrawsEveryCharacter(form_->Handle()->font(), QStringLiteral("拒绝访问。请检查权限设置。")));
    ExpectEveryLabelWhole();
}

TEST_F(FormFontChineseTraditional, IsATraditionalChineseFace)
{
    EXPECT_EQ(FamilyOf(*form_), QStringLiteral("Noto Sans CJK TC"));
    EXPECT_TRUE(DrawsEveryCharacter(form_->Handle()->font(), QStringLiteral("拒絕存取。請檢查權限設定。")));
    ExpectEveryLabelWhole();
}

}
