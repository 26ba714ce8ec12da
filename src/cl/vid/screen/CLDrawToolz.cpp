/*
 * Prints debug text in one current colour, with one font for screen positions and another for
 * points in the world. Init must run before any printing: it loads both fonts and stores the
 * screen size by which world points are scaled. Release drops the fonts, so printing after it
 * needs a new Init.
 */
#include "cl/vid/screen/CLDrawToolz.h"

#include "cl/hud/SkarnFont.h"
#include "shared/engine/Main.h"
#include "shared/system/Memory.h"
#include "shared/system/Text.h"
#include "shared/xmath/Mat4.h"

#include <utility>

namespace
{

constexpr uint32_t DefaultTextColor = 0xC0FFFF00;

std::unique_ptr<CSkarnFont> LoadPixelFont(const char* file)
{
    auto font = MakeUnique<CSkarnFont>(EMemoryTag::General);
    font->FontLoad(file);
    font->SetSpriteFlags(PixelSprite);
    return font;
}

// Text beyond MaxText - 1 bytes is cut off without notice.
const char16_t* Widened(const char* text)
{
    return Str_MBCSToWideChar(ViewOf(text).substr(0, ICLDrawToolz::MaxText - 1));
}

} // namespace

XCLDrawToolz::XCLDrawToolz() = default;
XCLDrawToolz::~XCLDrawToolz() = default;

void XCLDrawToolz::Init()
{
    m_nTextColor = DefaultTextColor;
    m_Screen = gm->pDraw2D->GetScreenInfo();
    m_pSystemFont = LoadPixelFont("font/sys");
    m_pProportionalFont = LoadPixelFont("font/sysprop");
}

void XCLDrawToolz::Release()
{
    m_pSystemFont.reset();
    m_pProportionalFont.reset();
}

uint32_t XCLDrawToolz::SetTextColor(uint32_t color)
{
    // Handing back the old colour lets a caller restore it afterwards.
    return std::exchange(m_nTextColor, color);
}

int XCLDrawToolz::PrintText(int x, int y, const char* text)
{
    m_pSystemFont->PrintXY(x, y, m_nTextColor, 1, 1, Widened(text));
    return 1;
}

int XCLDrawToolz::PrintTextRel(int x, int y, const char* text)
{
    const TSpriteFlags flags = m_pSystemFont->GetSpriteFlags();
    // PrintText uses the same font, so the flag is lifted only for this call and then put back.
    m_pSystemFont->SetSpriteFlags(flags.Without(ESpriteFlag::Pixels));
    PrintText(x, y, text);
    m_pSystemFont->SetSpriteFlags(flags);
    return 1;
}

int XCLDrawToolz::Print3DText(const XVec3& position, const char* text)
{
    const XVec4 clip = XVec4(position, 1) * gm->pDraw2D->GetViewProjection();
    // Guards the division below.
    if (clip.w == 0)
        return 0;
    const float rhw = 1 / clip.w;
    const float depth = clip.z * rhw;
    if (depth >= 1)
        return 0;

    // Maps -1..1 to pixels: on a screen 1920 wide, 0.5 gives 1.5 * 960 = 1440. The next line flips
    // y, which grows downwards on the screen.
    float x = (clip.x * rhw + 1) * static_cast<float>(m_Screen.m_nWidth / 2);
    const float y = (1 - clip.y * rhw) * static_cast<float>(m_Screen.m_nHeight / 2);
    for (const char16_t code : ViewOf(Widened(text)))
        x += static_cast<float>(m_pProportionalFont->PrintCharRHW(ToInt(x), ToInt(y), m_nTextColor, code, depth, rhw));
    return 0;
}
