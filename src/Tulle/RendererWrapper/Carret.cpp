/*
 * Draws a text cursor by inverting its rectangle, and toggles it by elapsed time on the drawing
 * calls themselves.
 */
#include "Tulle/RendererWrapper/Carret.h"

#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"

namespace
{

constexpr uint32_t BlinkPeriodMs = 500;
constexpr TRect2D WholeScreen{0, 0, 1600, 2048};

} // namespace

uint32_t CCarret::GetTimerValue()
{
    return GetHostTime();
}

void CCarret::Blink()
{
    const uint32_t now = GetTimerValue();
    // Unsigned subtraction survives a wrap of the timer: from 0xFFFFFF00 to 0x100 is 512, enough
    // to toggle.
    if (now - m_dwLastToggle > BlinkPeriodMs)
    {
        m_bLit = !m_bLit;
        m_dwLastToggle = now;
    }
}

void CCarret::DrawCarret(CRendererWrapper* wrapper)
{
    if (!wrapper || !m_bShown)
        return;
    Blink();
    if (!m_bLit)
        return;

    // Saved and put back, because the cursor must ignore the clip and offset that the caller is
    // drawing with.
    const TRect2D clip = wrapper->GetClipRect();
    const TPoint2D offset = wrapper->GetDeltaOffset();
    wrapper->SetClipRect(WholeScreen, false);
    wrapper->SetDeltaOffset({});
    wrapper->InvertRect(TRect2D::At(m_Pos, m_Size));
    wrapper->SetDeltaOffset(offset);
    wrapper->SetClipRect(clip, false);
}
