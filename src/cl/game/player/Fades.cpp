// The fades of the whole screen: the server's, and that of a level that has just begun.
#include "cl/game/ClEntManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Layout.h"
#include "shared/engine/Main.h"
#include "shared/system/Color.h"
#include "shared/system/PackedBits.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Scalar.h"

namespace
{
using enum EFadeFlag;

constexpr uint32_t Clear = 255;

/// A brightness of 0 is black.
void Darken(const TFadeState& fade, uint32_t brightness)
{
    const int grey = static_cast<int>(brightness);
    gm->pDraw2D->DrawSpriteEx(fade.m_hTexture, LayoutWidth / 2, LayoutHeight / 2, LayoutWidth, LayoutHeight,
                              PackARGB(0, grey, grey, grey));
}

/// True in the frame that ends the hold.
bool HoldBlack(TFadeState& fade, uint32_t now)
{
    Darken(fade, 0);
    // The unsigned difference stays correct even when the millisecond clock wraps.
    if (now - fade.m_dwFadeStart <= fade.m_dwFadeHoldTime)
        return false;

    // The hold's end becomes the start of the next ramp. With FromBlack, Active stays set and Ramp
    // brightens the screen from the next frame on; without it, the fade is over.
    fade.m_dwFadeStart = now;
    fade.m_dwFadeFlags.Clear(Holding);
    if (!fade.m_dwFadeFlags.Has(FromBlack))
        fade.m_dwFadeFlags.Clear(Active);
    return true;
}

// A fade to black with HoldAtEnd stays Active and passes to HoldBlack, its start reset so that the
// hold counts from now. In the other cases Active goes, and Fade draws the server's fade no more.
void FinishRamp(TFadeState& fade, uint32_t now)
{
    TFlags<EFadeFlag>& flags = fade.m_dwFadeFlags;
    if (flags.Has(HoldAtEnd))
    {
        flags.Set(Holding);
        fade.m_dwFadeStart = now;
    }
    if (!flags.Has(HoldAtEnd) || flags.Has(FromBlack))
        flags.Clear(Active);
}

void Ramp(TFadeState& fade, uint32_t now)
{
    const uint32_t elapsed = now - fade.m_dwFadeStart;
    // A duration of 0 counts as finished at once, which also spares the division below.
    const bool finished = fade.m_dwFadeDuration == 0 || elapsed > fade.m_dwFadeDuration;
    // Multiplies first, as integer division would otherwise give 0 until the end. After 250 of
    // 1000 ms this is 63: the brightness when coming from black, or 192 when going to it.
    const uint32_t progress = finished ? Clear : Clear * elapsed / fade.m_dwFadeDuration;
    if (finished)
        FinishRamp(fade, now);
    Darken(fade, fade.m_dwFadeFlags.Has(FromBlack) ? progress : Clear - progress);
}

void FadeLevelIn(const TFadeState& fade, uint32_t now)
{
    // Past the end the unsigned difference below would wrap.
    if (now >= fade.m_dwLevelFadeEnd || fade.m_dwLevelFadeDuration == 0)
        return;

    const float left = static_cast<float>(fade.m_dwLevelFadeEnd - now) / static_cast<float>(fade.m_dwLevelFadeDuration);
    // The square keeps the start dark: halfway through, the brightness is only a quarter.
    Darken(fade, static_cast<uint32_t>(UnitToChannel(Square(1 - left))));
}
} // namespace

void CClEntManager::Fade()
{
    const uint32_t now = g_Timer->m_dwTime;
    const TFlags<EFadeFlag> flags = m_Fade.m_dwFadeFlags;
    // The frame that ends a hold is already drawn black, so neither the ramp nor the level's fade
    // follows in it.
    if (flags.HasAll({Active, HoldAtEnd, Holding}) && HoldBlack(m_Fade, now))
        return;
    if (flags.Has(Active) && !flags.Has(Holding))
        Ramp(m_Fade, now);

    FadeLevelIn(m_Fade, now);
}

// Packs two times into `fx.extra`: the duration in the low word, the hold time in the high one.
// Each Keep flag leaves the earlier value in force, while the flags themselves are replaced as a
// whole, Active and Holding included.
void CClEntManager::FadeControlFX(const CClientFX& fx)
{
    const auto flags = TFlags<EFadeFlag>::FromBits(static_cast<uint32_t>(fx.param));
    m_Fade.m_dwFadeFlags = flags;
    if (!flags.Has(KeepDuration))
        m_Fade.m_dwFadeDuration = LowWord(fx.extra);
    if (!flags.Has(KeepStart))
        m_Fade.m_dwFadeStart = g_Timer->m_dwTime;
    if (!flags.Has(KeepHoldTime))
        m_Fade.m_dwFadeHoldTime = HighWord(fx.extra);
}
