// The form editor's marks over its design surface: the selected controls, the rubber band and the grid.

#include "Tulle/GUIEditor/GUIEditorMainForm.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "shared/system/Format.h"

namespace
{

/// How far into a selected control its mark reaches.
constexpr int MarkWidth = 30;
constexpr TColor32 VerticalGridColor = 0x37FFFFFF;
constexpr TColor32 HorizontalGridColor = 0x3FFFFFFF;

bool IsGridShown()
{
    return g_dwDeskTopStateFlags.HasAll({EDeskTopState::GridSnap, EDeskTopState::GridDraw});
}

} // namespace

void CGUIEditorMainForm::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    if (wrapper)
    {
        wrapper->Reset();
        wrapper->SetClipRect(clip, false);
        for (CBaseControl* control : m_Selection)
            wrapper->DrawRectSelection(TRect2D::At(ScreenOrigin(*control), control->size), MarkWidth);
        if (m_Mouse.rubber_band_dragged)
        {
            const TRect2D& band = m_Mouse.rubber_band;
            const TRect2D shown = TRect2D::Between(band.TopLeft(), band.BottomRight()).Move(ScreenOrigin(*this));
            wrapper->DrawRectSelection(shown, MarkWidth);
            wrapper->DrawTextA(shown.TopLeft(), &text,
                               Va("Rect (%d:%d)-(%d:%d), Size(%dx%d)", shown.left, shown.top, shown.right, shown.bottom,
                                  shown.Width(), shown.Height()));
        }
    }
    CEditorForm::DrawToSurface(origin, clip, wrapper);
}

void CGUIEditorMainForm::DrawWindowChildWindows(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    const CBaseControl* root = m_pSelectionRoot;
    const bool underControls = root && root->parent == this;
    if (underControls)
        DrawGrid(wrapper);
    CEditorForm::DrawWindowChildWindows(origin, clip, wrapper);
    if (root && !underControls)
        DrawGrid(wrapper);
}

void CGUIEditorMainForm::DrawGrid(CRendererWrapper* wrapper)
{
    CBaseControl* root = m_pSelectionRoot;
    CBaseControl* container = root ? root->parent : nullptr;
    if (!wrapper || !container || !IsGridShown())
        return;
    // The lines lie where the container's children snap to: from the corner of its client area, which they stay in.
    const int step = std::max(g_guied_controls_align, 1);
    const TPoint2D extent = container->size;
    TRect2D client;
    container->GetWindowClientRect(client, ClientRect::Client);
    wrapper->SetDeltaOffset(ScreenOrigin(*container) + client.TopLeft());
    wrapper->SetClipRect(TRect2D::At({}, client.Size()), true);
    for (int i = 0; i < extent.x / step; ++i)
    {
        wrapper->MoveTo({i * step, 0});
        wrapper->LineTo({i * step, extent.y}, VerticalGridColor);
    }
    for (int j = 0; j < extent.y / step; ++j)
    {
        wrapper->MoveTo({0, j * step});
        wrapper->LineTo({extent.x, j * step}, HorizontalGridColor);
    }
}
