#pragma once

#include "Tulle/PropSystem/Geometry.h"

#include <cstdint>

class CRendererWrapper;

/// The edit controls' blinking text cursor, in screen coordinates.
class CCarret
{
public:
    /// It blinks only while it is drawn.
    void DrawCarret(CRendererWrapper* wrapper);

    void SetCarretPos(const TPoint2D& pos) { m_Pos = pos; }
    TPoint2D GetCarretSize() const { return m_Size; }
    void SetCarretSize(const TPoint2D& size) { m_Size = size; }
    void ShowCarret() { m_bShown = true; }
    void HideCarret() { m_bShown = false; }

private:
    static uint32_t GetTimerValue();
    void Blink();

    TPoint2D m_Pos;
    TPoint2D m_Size{1, 14};
    bool m_bShown = false;
    bool m_bLit = false;
    uint32_t m_dwLastToggle = GetTimerValue();
};
