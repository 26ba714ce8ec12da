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
    m_fLeftSize = m_Progress.m_Left.IsLoaded() ? bar.m_fLeftSize : 0;
    m_fRightSize = m_Progress.m_Right.IsLoaded() ? bar.m_fRightSize : 0;
}

void CHUDProgressBar::SetValues(int value, int max)
{
    m_nValue = value;
    if (max > 0)
        m_nMaxValue = max;
}

void CHUDProgressBar::ChangeWidth(float width)
{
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
    if (m_Background.m_Middle.IsLoaded())
        DrawBackground(corner);
    if (m_Progress.m_Middle.IsLoaded() && m_nValue >= 0 && m_nMaxValue > 0)
        DrawProgress(corner);
}

void CHUDProgressBar::DrawBackground(THUDPoint corner) const
{
    if (m_fLeftSize > 0)
        DrawPiece(m_Background.m_Left, corner.x, corner.y, m_fLeftSize, Color());
    if (m_fRightSize > 0)
        DrawPiece(m_Background.m_Right, corner.x + m_Size.width - m_fRightSize, corner.y, m_fRightSize, Color());

    // Centred on the whole bar, even between unequal caps.
    if (const float middle = m_Size.width - m_fLeftSize - m_fRightSize; middle > 0)
        DrawPiece(m_Background.m_Middle, corner.x + (m_Size.width - middle) / 2, corner.y, middle, Color());
}

/// A cap in which the fill ends is cropped, not squeezed.
void CHUDProgressBar::DrawProgress(THUDPoint corner) const
{
    const float filled = static_cast<float>(m_nValue) / static_cast<float>(m_nMaxValue) * m_Size.width;
    if (m_fLeftSize > 0)
    {
        const float cap = std::min(filled, m_fLeftSize);
        DrawPiece(m_Progress.m_Left, corner.x, corner.y, cap, m_dwProgressColor, cap / m_fLeftSize);
    }
    if (filled < m_fLeftSize)
        return;

    const float rightCapStart = m_Size.width - m_fRightSize;
    const float middle = std::min(filled, rightCapStart) - m_fLeftSize;
    DrawPiece(m_Progress.m_Middle, corner.x + m_fLeftSize, corner.y, middle, m_dwProgressColor);

    if (const float cap = filled - rightCapStart; cap >= 0 && m_fRightSize > 0)
        DrawPiece(m_Progress.m_Right, corner.x + rightCapStart, corner.y, cap, m_dwProgressColor, cap / m_fRightSize);
}

void CHUDProgressBar::DrawPiece(int texture, float left, float top, float width, uint32_t color, float shown) const
{
    DrawHUDSprite(texture, {left + width / 2, top + m_Size.height / 2}, {width, m_Size.height}, color,
                  {.rect = {.right = shown}});
}
