// Painting: border, header, content and children, each clipped to what is visible.

#include "Tulle/Controls/BaseControl.h"

void CBaseControl::DrawToSurface(TPoint2D, TRect2D, CRendererWrapper*) {}
void CBaseControl::DrawWindowBorder(TPoint2D, TRect2D, CRendererWrapper*) {}
void CBaseControl::DrawWindowHeader(TPoint2D, TRect2D, CRendererWrapper*) {}
void CBaseControl::DrawWindowContext(TPoint2D, TRect2D, CRendererWrapper*) {}
void CBaseControl::DrawWindowChildWindows(TPoint2D, TRect2D, CRendererWrapper*) {}
