// Coordinates: the walk between a control and the screen, client rectangles and the renderer's set-up.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/Sys/Imports.h"

void CBaseControl::ClientToScreen(TPoint2D&) {}

void CBaseControl::ScreenToClient(TPoint2D&) {}

void CBaseControl::CalcScreenAndClientDifference(TPoint2D& offset, const CBaseControl*) const
{
    offset = {};
}

void CBaseControl::LocalRectToScreenRect(TRect2D&, const TPoint2D&) {}

void CBaseControl::GetWindowClientRect(TRect2D& rect, TClientRectFlags)
{
    rect = {};
}

CRendererWrapper* CBaseControl::GetRendererWrapper(bool)
{
    return g_GUIImports.pRendererWrapper;
}

bool CBaseControl::SetUpRendererWrapper(CRendererWrapper*, const TRect2D&, EControlArea, TRect2D*, TRect2D*)
{
    return false;
}
