/*
 * Draws a count as a line of equal sprites or, for a limited time, a blink that replaces that
 * line. Initialize copies the settings once, and Blink records a start time, a count and a target.
 * Render works out from the timer how old the blink is and picks the blink or the row, so no
 * animation state is carried from frame to frame. Both drawing paths step from sprite to sprite
 * through Advance.
 */
#include "cl/hud/slots/HUDRepSprite.h"

#include "cl/hud/HUDLoader.h"
#include "shared/system/SysTimer.h"
#include "shared/xmath/Scalar.h"

#include <cmath>

namespace
{

constexpr int DimmedAlpha = 0x40;

} // namespace

void CHUDRepSprite::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& row = static_cast<const CHUDRepSpriteInfo&>(info);
    m_Size = row.m_Size;
    m_fBlinkInterval = row.m_fBlinkInterval;
    m_fFlyTime = row.m_fFlyTime;
    m_fStayTime = row.m_fStayTime;
    m_nMaxCount = static_cast<int>(row.m_nMaxSprites);
    m_dwProgressColor = row.m_dwProgressColor;
    m_fStep = static_cast<float>(row.m_nStep) * (row.m_bInverse ? -1.0f : 1.0f);
    m_nFullCount = row.m_nCount;
    m_bHorizontal = row.m_bHorizontal;
    m_Background = CHUDTexture(row.m_Background.c_str());
    m_Sprite = CHUDTexture(row.m_Sprite.c_str());
    m_Glow = CHUDTexture(row.m_Glow.c_str());
}

void CHUDRepSprite::Unlink(const CHUDSlot& deleted)
{
    CHUDSlot::Unlink(deleted);
    // The blink holds a bare pointer that DrawBlink follows, so it must be cleared before the slot
    // goes. The blink then plays on at the row's own place.
    if (m_Blink && m_Blink->m_pTarget == &deleted)
        m_Blink->m_pTarget = nullptr;
}

void CHUDRepSprite::Blink(int count, const CHUDSlot* target, THUDPoint offset)
{
    m_Blink = TBlink{g_Timer->m_fTime, count, target, offset};
}

bool CHUDRepSprite::Update()
{
    UpdateValues({&m_PendingSpare[0], &m_PendingSpare[1]});
    return true;
}

void CHUDRepSprite::Render()
{
    if (!IsVisible())
        return;
    const THUDPoint first = GetPos();
    if (m_Background.IsLoaded())
        DrawHUDSprite(m_Background, first, m_Size, Color());
    if (!m_Sprite.IsLoaded())
        return;

    // Without a blink the age is -1, which fails the test below. An expired blink stays stored,
    // and its age alone keeps it from being drawn. A full count of 0 draws no row at all, not even
    // a dimmed one.
    const float age = m_Blink ? g_Timer->m_fTime - m_Blink->m_fStartTime : -1;
    if (age >= 0 && age < m_fFlyTime + m_fStayTime)
        DrawBlink(first, age);
    else if (m_nFullCount != 0)
        DrawRow(first);
}

void CHUDRepSprite::DrawRow(THUDPoint at) const
{
    // With 3 places and a count of 2, two sprites are full and the third is dimmed. A count above
    // the maximum only fills every place.
    for (int i = 0; i < m_nMaxCount; ++i, Advance(at, 0))
        DrawHUDSprite(m_Sprite, at, m_Size,
                      i < m_nFullCount ? m_dwProgressColor : WithAlpha(m_dwProgressColor, DimmedAlpha));
}

void CHUDRepSprite::DrawBlink(THUDPoint at, float age) const
{
    float spread = 0;
    if (const CHUDSlot* target = m_Blink->m_pTarget)
    {
        // The sprites leave the row for the target's place, and stand there once the flight is over.
        const float flown = age < m_fFlyTime ? age / m_fFlyTime : 1;
        // At age 0.25 of a flight of 1 the sprites are a quarter of the way there. A flight time
        // of 0 skips the division and puts them at the goal at once.
        const THUDPoint goal{target->GetXPos() + m_Blink->m_Offset.x, target->GetYPos() + m_Blink->m_Offset.y};
        at = {at.x * (1 - flown) + goal.x * flown, at.y * (1 - flown) + goal.y * flown};
        spread = m_fBlinkInterval * flown;
    }

    // Render calls this only while the age is below the sum of both times, so the divisor is above
    // 0. The glow follows half a sine wave, which peaks at phase 0.5, where the sprites stop being
    // plain white and start to fade with it.
    const float phase = age / (m_fFlyTime + m_fStayTime);
    const uint32_t glow = WithAlpha(ColorWhite, UnitToChannel(std::sin(Pi * phase)));
    for (int i = 0; i < m_Blink->m_nCount; ++i, Advance(at, spread))
    {
        DrawHUDSprite(m_Sprite, at, m_Size, phase < 0.5f ? ColorWhite : glow);
        for (const float swell : {1.0f, 1.3f, 1.5f})
            DrawHUDSprite(m_Glow, at, m_Size * swell, glow);
    }
}

void CHUDRepSprite::Advance(THUDPoint& at, float extraStep) const
{
    (m_bHorizontal ? at.x : at.y) += m_fStep + extraStep;
}
