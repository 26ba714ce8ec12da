/*
 * Draws one row of text in one of two animated styles, as several layers printed over each other.
 * Each layer's place, colour and folding is worked out anew from the progress or time passed in,
 * so nothing is kept between frames. Glows are printed first, then the under font, and the face on
 * top of it.
 */
#include "cl/vid/fx/families/CreditsText.h"

#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Drawing.h"
#include "cl/vid/fx/families/CreditsBook.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr uint32_t HalfWhite = 0x80FFFFFF;
constexpr float DecodeTime = 2.5f;
constexpr float FlashTime = 0.3f;

/// Rises from 0 to 1 and falls again as `t` goes from 0 to 1.
float Swell(float t)
{
    // 3.14 is slightly less than pi, so the result is not yet negative at t = 1.
    return std::sin(3.14f * t);
}

uint32_t Amber(float brightness)
{
    return XVec3ToColor(XVec3(1, 0.9f, 0.7f) * brightness);
}

uint32_t GlowColor(float progress)
{
    return WithAlpha(Amber(Swell(progress)), 0x13);
}

void Scramble(CStaticString<129, char16_t>& text, float decoded, float elapsed)
{
    // Characters before the decoded part stay; the others step through 90 codes from the space on,
    // 100 steps a second. With 20 characters at 1 second, decoded is 0.4, so the first 8 are plain
    // and a later 'A' shows as 'K'.
    const int shift = ToInt(100 * elapsed);
    for (int i = std::max(ToInt(static_cast<float>(text.Length()) * decoded), 0); i < text.Length(); ++i)
        text[i] = static_cast<char16_t>((text[i] - ' ' + shift) % 90 + ' ');
}

/// Faint copies that sweep over the row, ever closer as it is decoded.
void DrawGhosts(const CSkarnFont& font, const char16_t* text, float x, float y, float decoded, float rollTime)
{
    for (float i = 0; i < 8; ++i)
    {
        const float sweep = std::fmod(std::sin(rollTime + i) + 2 * rollTime + 0.125f * i, 1.0f);
        // The sweep's reach closes in as decoding goes on: up to 200 units below the row at first,
        // 100 at the halfway point. Swell(decoded) dims the copies at both ends, so they neither
        // pop in nor vanish at once.
        font.PrintXYEx(x, y + (2 * sweep - 1) * 200 * (1 - decoded), Amber(0.15f * Swell(sweep) * Swell(decoded)), 1, 1,
                       text);
    }
}

/// A grey sheet that shrinks from most of the screen onto the row.
void DrawFlash(float y, float t)
{
    gm->pDraw2D->DrawSpriteEx(g_pCLFX->BlackShader(), Lerp(320, 480, t), Lerp(240, y + 10, t), Lerp(640, 160, t),
                              Lerp(400, 24, t), Grey((1 - t) * 0.2f));
}

} // namespace

void XCreditsFonts::Load(const char* name)
{
    m_Face.FontLoad(name);
    m_Under.FontLoad(name);
}

float XCreditsFonts::WidthOf(const char16_t* text) const
{
    int width = 0;
    int height = 0;
    m_Face.GetTextSize(1, text, width, height);
    return static_cast<float>(width);
}

void DrawTypedText(const XCreditsFonts& fonts, const char16_t* text, float left, float y, float progress)
{
    constexpr float Scale = 0.8f;
    constexpr float FoldStart = 0.97f;

    // Negative, so subtracting it moves the text to the right. Long texts move less: a width of
    // 299 at progress 0.5 gives -4500 / 300 = -15. The 1 keeps a text without width from dividing
    // by zero.
    const float drift = 300 * (-30 * progress) / (fonts.WidthOf(text) + 1);
    fonts.m_Face.PrintXYEx(left + 250 - 2 * drift, y - 2, GlowColor(progress), 1.2f, 0.5f, text);
    fonts.m_Face.PrintXYEx(left + 330 + 1.8f * drift, y + 2, GlowColor(progress), 1.1f, 0.6f, text);

    const float x = left + 300 - drift;
    if (progress <= FoldStart)
    {
        constexpr auto Appear = CSkarnFont::EPrintMode::Appear;
        // Typing is done at progress 0.4 and held at 1.01 from then on; progress 0.2 gives 0.5.
        const float typed = 2.5f * progress > 1 ? 1.01f : 2.5f * progress;
        fonts.m_Under.PrintXYEx(x - 1, y + 1, ColorWhite, Scale, Scale, text, 1, 1, Appear, typed);
        fonts.m_Face.PrintXYEx(x, y, HalfWhite, Scale, Scale, text, 1, 1, Appear, typed);
        return;
    }

    // Maps the last 3 percent of the time to 0 to 1. At progress 0.985 fold is 0.5, so the text's
    // two factors are 11 and 0.5, while the last layer folds the opposite way with 0.5 and 21.
    const float fold = (progress - FoldStart) * 33.33336f;
    fonts.m_Under.PrintXYEx(x - 1, y + 1, ColorWhite, Scale, Scale, text, 20 * fold + 1, 1 - fold);
    fonts.m_Face.PrintXYEx(x, y, HalfWhite, Scale, Scale, text, 20 * fold + 1, 1 - fold);
    fonts.m_Face.PrintXYEx(x, y, WithAlpha(Grey(1 - fold), 0x09), Scale, Scale, text, 1 - fold, 40 * fold + 1);
}

void DrawDecodedText(const XCreditsFonts& fonts, const TextEntry& row, float rollTime)
{
    const float elapsed = rollTime - row.m_fStart;
    const float progress = SafeDivide(elapsed, row.m_fDuration);
    const float drift = -30 * progress;
    const float width = fonts.WidthOf(row.m_szText.c_str());
    // The right edge starts at 590 whatever the width, and slides 30 units to the left over the
    // row's time.
    const float x = 590 - width + drift;
    const float y = row.m_fY;

    // A copy, because scrambling must not touch the book's text. The pointer below looks into the
    // copy, so all later prints show the scrambled characters.
    auto shown = row.m_szText;
    const char16_t* const text = shown.c_str();
    if (elapsed < DecodeTime)
    {
        // Reaches 1 just as DecodeTime runs out; a change to either number needs the other changed
        // too, or the last characters would snap into place.
        const float decoded = 0.4f * elapsed;
        Scramble(shown, decoded, elapsed);
        DrawGhosts(fonts.m_Face, text, x, y, decoded, rollTime);
    }

    const uint32_t halo = Translucent(ColorWhite, 0.1875f * Swell(progress));
    fonts.m_Face.PrintXYEx(520 - width + 2.5f * drift, y - 5, GlowColor(progress), 1.3f, 1.3f, text);
    fonts.m_Face.PrintXYEx(530 - width + drift, y + 1, GlowColor(progress), 1.2f, 1.2f, text);
    fonts.m_Under.PrintXYEx(550 - width - 2 * drift, y - 5, halo, 1.2f, 1.2f, text);
    fonts.m_Under.PrintXYEx(500 - width - 3 * drift, y + 1, halo, 1.4f, 1.4f, text);

    // It unfolds in the first twentieth of its time, and folds away in the last.
    const float fold = std::max({1 - 20 * progress, (progress - 0.95f) * 19.999996f, 0.0f});
    // At progress 0.025 or 0.975 fold is 0.5: the under font has alpha 0.5, the face 0.25, and the
    // factors are 16 and 0.5.
    const float alpha = 1 - fold;
    fonts.m_Under.PrintXYEx(x + 1, y + 1, Translucent(ColorWhite, alpha), 1, 1, text, 30 * fold + 1, 1 - fold);
    fonts.m_Face.PrintXYEx(x, y, Translucent(ColorWhite, alpha / 2), 1, 1, text, 30 * fold + 1, 1 - fold);

    if (elapsed < FlashTime)
        DrawFlash(y, elapsed / FlashTime);
}
