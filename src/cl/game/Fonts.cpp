// The entity manager's own fonts, for what it prints itself and for the menus' message boxes.
#include "cl/game/ClEntManager.h"
#include "cl/hud/SkarnFont.h"
#include "shared/engine/Layout.h"

#include <array>
#include <memory>

namespace
{

/// A font and the one that draws its shadow.
struct TFontFiles
{
    const char* m_pText;
    const char* m_pShadow;
};

/// By font number.
constexpr std::array<TFontFiles, CClEntManager::NumFonts> FontFiles{{
    {"font/kbfsmf", "font/kbfsmf"},
    {"font/consolea", "font/consoleb"},
}};

std::unique_ptr<CSkarnFont> LoadFont(const char* file)
{
    auto font = MakeUnique<CSkarnFont>(EMemoryTag::General);
    font->FontLoad(file);
    return font;
}

} // namespace

// Fills both arrays at the same index, so that a number GetFont accepts also has a shadow font.
// Print relies on that without a check.
void CClEntManager::LoadFonts()
{
    for (int font = 0; font < NumFonts; ++font)
    {
        m_apFonts[font] = LoadFont(FontFiles[font].m_pText);
        m_apShadowFonts[font] = LoadFont(FontFiles[font].m_pShadow);
    }
}

CSkarnFont* CClEntManager::GetFont(int font) const
{
    return font >= 0 && font < NumFonts ? m_apFonts[font].get() : nullptr;
}

float CClEntManager::Print(int font, float x, float y, uint32_t color, float scale, bool center, const char16_t* text,
                           bool shadow) const
{
    const CSkarnFont* const face = GetFont(font);
    if (!face)
        return 0;

    const float width = face->GetTextWidth(scale, text);
    // Replaces the caller's x: a text 200 wide starts 100 to the left of the layout's middle.
    if (center)
        x = (LayoutWidth - width) * 0.5f;
    // The shadow goes first, one unit to the right and down, so that the text is drawn over it.
    if (shadow)
        m_apShadowFonts[font]->PrintXYEx(x + 1, y + 1, color, scale, scale, text);
    face->PrintXYEx(x, y, color, scale, scale, text);
    return width;
}

void CClEntManager::GetTextSizeEx(int font, float scale, const char16_t* text, float& width, float& height) const
{
    // Set before the lookup, so that a number without a font gives 0 by 0 and not whatever the
    // caller's variables held.
    width = height = 0;
    if (const CSkarnFont* const face = GetFont(font))
        face->GetTextSizeEx(scale, scale, text, width, height);
}
