#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIManager.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"

/// A screen-sized root with chains of windows in it, each `Depth` deep: a window of 150 by 290, and in each window but
/// the innermost one a window aligned to the top of its client area. The chains overlap, but the innermost window of
/// the first lies alone under `Pointer` once they are laid out.
class CChains
{
public:
    static constexpr int Depth = 8;
    static constexpr TRect2D Screen{0, 0, 640, 480};
    static constexpr TPoint2D Pointer{20, 150};

    explicit CChains(int chains)
    {
        root = g_pGUIManager->CreateControl("CBaseControl");
        root->size = Screen.Size();
        root->draw_flags = EControlDraw::ChildWindows;
        for (int chain = 0; chain < chains; ++chain)
        {
            CBaseControl* window = MakeWindow(root.get(), {150, 290});
            if (chain > 0)
                window->pos = {40 + chain % 8 * 60, 20 + chain / 8 % 4 * 40};
            for (int level = 1; level < Depth; ++level)
            {
                window = MakeWindow(window, {10, 290 - 30 * level});
                window->align = TAlign::Top;
            }
            if (chain == 0)
                innermost = window;
        }
        count = chains * Depth + 1;
    }

    /// Children think before their parents, so each frame lays out one more level.
    void LayOut() const
    {
        for (int frame = 0; frame < Depth; ++frame)
            root->MegaThink();
    }

    /// One frame's painting of the whole tree.
    void Paint(CRendererWrapper& wrapper) const
    {
        wrapper.BeginFrame();
        wrapper.Reset();
        root->DrawToSurface({}, Screen, &wrapper);
        wrapper.EndFrame();
    }

    TControlPtr root;
    const CBaseControl* innermost = nullptr;
    int count = 0; ///< Of the windows and the root.

private:
    static CBaseControl* MakeWindow(CBaseControl* parent, TPoint2D size)
    {
        CBaseControl* window = g_pGUIManager->CreateControl("CBaseControl", parent);
        window->size = size;
        window->caption.text = "Window";
        return window;
    }
};
