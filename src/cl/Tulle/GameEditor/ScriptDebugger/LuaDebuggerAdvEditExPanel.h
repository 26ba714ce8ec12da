#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/RendererWrapper/Image.h"

#include <memory>
#include <optional>

class CLuaDebugAdvEditEx;

/// The narrow strip beside the script debugger's source view. Each time it is drawn it reads the engine's breakpoints
/// and marks those of the shown script, and while the engine holds the shown script it marks the current line; the
/// marks scroll with the text. It keeps no breakpoint of its own.
class CLuaDebuggerAdvEditExPanel : public CBaseControl
{
    REFLECTED_CLASS(CLuaDebuggerAdvEditExPanel, CBaseControl);

    /// Then the two marks' images.
    int InitInstance() override;
    /// Its own content, then the marks over it in screen coordinates, cut at its edges, once the debugger form has
    /// linked the view.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    TWeakRef<CLuaDebugAdvEditEx> m_pSourceView;
    std::unique_ptr<CImage> m_pCurLineImage; ///< "textures/gui/lua_debug_break_place"
    std::unique_ptr<CImage> m_pBreakImage;   ///< "textures/gui/lua_debug_add_break"

private:
    /// Draws the image into the place, if any, moved from the gutter's client coordinates to the screen.
    void DrawMark(CRendererWrapper& wrapper, const CImage* image, std::optional<TRect2D> place);
};
