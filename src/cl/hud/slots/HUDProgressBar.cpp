/*
 * Draws a horizontal bar as a background strip and a progress strip, each with a stretched middle
 * and optional end caps. SetValues sets the fill and ChangeWidth queues a new width, which Update
 * carries out over time. Render then works out the filled length from the current values and
 * width, so nothing is cached between frames.
 */
#include "cl/hud/slots/HUDProgressBar.h"

#include "cl/hud/HUDLoader.h"
#include "shared/system/Media.h"

#include <algorithm>

void CHUDProgressBar::Initialize(const CHUDSlotInfo& info, CHUD& hud)
{
    CHUDSlot::Initialize(info, hud);
    const auto& bar = static_cast<const CHUDProgressBarInfo&>(info);
    m_Size = bar.m_Size;
    m_nMaxValue = bar.m_nMaxValue;
    m_nValue = bar.m_nValue;
    m_dwProgressColor = bar.m_dwProgressColor;

    const auto load = [](const CHUDProgressBarInfo::TStrip& names) {
        return TStrip{CHUDTexture(names.m_Middle.c_str()), CHUDTexture(names.m_Left.c_str()),
                      CHUDTexture(names.m_Right.c_str())};
    };
    m_Background = load(bar.m_Background);
    m_Progress = load(bar.m_Progress);
    // A progress cap that is not loaded gets no width. The background uses the same sizes, so its
    // cap on that side is left out too.
    m_fLeftSize = m_Progress.m_Left.IsLoaded() ? bar.m_fLeftSize : 0;
    m_fRightSize = m_Progress.m_Right.IsLoaded() ? bar.m_fRightSize : 0;
}

void CHUDProgressBar::SetValues(int value, int max)
{
    m_nValue = value;
    // A maximum of zero or less keeps the old one, so a caller can change the value alone.
    if (max > 0)
        m_nMaxValue = max;
}

void CHUDProgressBar::ChangeWidth(float width)
{
    // Only records the target; the width itself changes through UpdateValues in Update.
    m_PendingWidth.SaveValue(EHUDTransitionType::ProgressWidth, m_Size.width, width);
}

void CHUDProgressBar::Archive(CMedia& media)
{
    media.ArchiveAll(m_nValue, m_nMaxValue);
    media.ArchiveAs<int32_t>(m_dwProgressColor);
}

bool CHUDProgressBar::Update()
{
    UpdateValues({&m_PendingWidth, &m_PendingSpare});
    return true;
}

void CHUDProgressBar::Render()
{
    if (!IsVisible())
        return;
    const THUDPoint corner = GetPos();
    const float centreY = corner.y + m_Size.height * 0.5f;
    if (m_Background.m_Middle.IsLoaded())
        DrawBackground(corner.x, centreY);
    // The test of the maximum also guards the division in DrawProgress.
    if (m_Progress.m_Middle.IsLoaded() && m_nValue >= 0 && m_nMaxValue > 0)
        DrawProgress(corner.x, centreY);
}

void CHUDProgressBar::DrawBackground(float x, float centreY) const
{
    const float width = m_Size.width;
    if (m_fLeftSize > 0)
        DrawPiece(m_Background.m_Left, {x + m_fLeftSize * 0.5f, centreY}, m_fLeftSize, Color());
    if (m_fRightSize > 0)
        DrawPiece(m_Background.m_Right, {x + width - m_fRightSize * 0.5f, centreY}, m_fRightSize, Color());

    // Centred on the whole bar, even between unequal caps.
    if (const float middle = width - m_fLeftSize - m_fRightSize; middle > 0)
        DrawPiece(m_Background.m_Middle, {x + width * 0.5f, centreY}, middle, Color());
}

/// A cap in which the fill ends is cropped, not squeezed.
void CHUDProgressBar::DrawProgress(float x, float centreY) const
{
    const float width = m_Size.width;
    const float left = m_fLeftSize;
    const float right = m_fRightSize;
    // A value of 30 out of 120 on a bar 200 wide fills 50.
    const float filled = static_cast<float>(m_nValue) / static_cast<float>(m_nMaxValue) * width;
    // Without a left cap this is never true, as the fill is not negative, so the division by
    // `left` cannot meet zero.
    if (filled < left)
    {
        DrawPiece(m_Progress.m_Left, {x + filled * 0.5f, centreY}, filled, m_dwProgressColor, filled / left);
        return;
    }

    if (left > 0)
        DrawPiece(m_Progress.m_Left, {x + left * 0.5f, centreY}, left, m_dwProgressColor);
    // The middle stops where the right cap begins. With a width of 200 and caps of 20, a fill of
    // 190 gives a middle of 160.
    const float middle = std::min(filled - left, width - left - right);
    DrawPiece(m_Progress.m_Middle, {x + left + middle * 0.5f, centreY}, middle, m_dwProgressColor);

    // In that example the fill passes 180 by 10, so half of the right cap is drawn.
    if (const float cap = filled - (width - right); cap >= 0 && right > 0)
        DrawPiece(m_Progress.m_Right, {x + width - right + cap * 0.5f, centreY}, cap, m_dwProgressColor, cap / right);
}

void CHUDProgressBar::DrawPiece(int texture, THUDPoint centre, float width, uint32_t color, float shown) const
{
    // `shown` is the part of the texture used, from its left edge. Callers narrow the width by the
    // same factor, which keeps a cropped cap's scale.
    DrawHUDSprite(texture, centre, {width, m_Size.height}, color, {.rect = {.right = shown}});
}
