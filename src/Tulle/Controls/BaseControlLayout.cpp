// Size, position, alignment and size limits.

#include "Tulle/Controls/BaseControl.h"

void CBaseControl::SetWindowSize(TPoint2D newSize)
{
    size = newSize;
}

void CBaseControl::SetWindowPosition(TPoint2D newPos)
{
    pos = newPos;
}

void CBaseControl::WindowMoved(CBaseControl*) {}

void CBaseControl::SetAlign(TAlign newAlign)
{
    align = newAlign;
}

void CBaseControl::SetWindowAlign(TAlign newAlign)
{
    align = newAlign;
}

void CBaseControl::ReAlignChilds() {}

CBaseControl* CBaseControl::FindNextAlignedWindow(const CBaseControl*, TAlign) const
{
    return nullptr;
}

void CBaseControl::CheckSizeLimits(TPoint2D&) {}
