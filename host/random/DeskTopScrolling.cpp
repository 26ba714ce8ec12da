// Scrolling the desk top back before a stretch's tools and windows are closed.
#include "host/random/Player.h"

#include "host/services/Engine.h"
#include "shared/system/Numeric.h"

#include <cmath>
#include <utility>

namespace host::randomplayer
{

void CRandomPlayer::BeginScrollingHome()
{
    m_nHomingFrames = 8; // four for each scroll bar
    m_bHomeAimed = false;
}

void CRandomPlayer::ScrollDeskTopHome()
{
    --m_nHomingFrames;
    const bool horizontal = m_nHomingFrames >= 4;
    switch (m_nHomingFrames % 4)
    {
    case 3:
        if (const std::optional<platform::TPointerPosition> thumb = FindDeskTopThumb(horizontal))
        {
            m_Engine.windows.m_Pointer = *thumb;
            m_bHomeAimed = true;
        }
        else
            m_bHomeAimed = false;
        return;
    case 2:
        return m_bHomeAimed ? m_Engine.input.Press(MouseLeft) : void();
    case 1:
        // A thumb moves as far as the pointer, and stops at its track's start.
        if (m_bHomeAimed)
            (horizontal ? m_Engine.windows.m_Pointer.x : m_Engine.windows.m_Pointer.y) = 0;
        return;
    default:
        if (std::exchange(m_bHomeAimed, false))
            m_Engine.input.Release(MouseLeft);
        return;
    }
}

std::optional<platform::TPointerPosition> CRandomPlayer::FindDeskTopThumb(bool horizontal)
{
    const int arrow = m_Engine.draw2D.FindTexture(horizontal ? ScrollLeftPicture : ScrollUpPicture);
    const int grip = m_Engine.draw2D.FindTexture(horizontal ? HorzGripPicture : VertGripPicture);
    if (arrow == NoHandle || grip == NoHandle)
        return std::nullopt;
    const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
    const float width = static_cast<float>(screen.m_nWidth);
    const float height = static_cast<float>(screen.m_nHeight);
    const std::vector<TSprite>& sprites = m_Engine.frame.sprites;
    // The desk top's bars are drawn after what it holds: the last arrow at the corner is its own.
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite)
    {
        const bool atCorner = horizontal ? sprite->x < ScrollCornerReach && sprite->y > height - ScrollCornerReach
                                         : sprite->x > width - ScrollCornerReach && sprite->y < ScrollCornerReach;
        if (sprite->texture != arrow || !atCorner)
            continue;
        // Its thumb lies on the same row or column.
        for (const TSprite& thumb : sprites)
        {
            const float off = horizontal ? std::abs(thumb.y - sprite->y) : std::abs(thumb.x - sprite->x);
            if (thumb.texture == grip && off <= 2)
            {
                const platform::TPointerPosition point{ToInt(thumb.x), ToInt(thumb.y)};
                if (IsOnScreen(point))
                    return point;
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace host::randomplayer
