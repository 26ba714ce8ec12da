#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerAdvEditExPanel.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebugAdvEditEx.h"
#include "cl/Tulle/GameEditor/ScriptDebugger/LuaDebuggerForm.h"
#include "shared/engine/GameState.h"
#include "shared/system/Text.h"

#include <cstdint>
#include <optional>

namespace
{

constexpr const char* CurrentLineImage = "textures/gui/lua_debug_break_place";
constexpr const char* BreakImage = "textures/gui/lua_debug_add_break";

/// Both marks span these columns of the gutter.
constexpr int MarkLeft = 3;
constexpr int MarkRight = 19;

/// A mark's top and bottom edges below its line's top, in pixels.
struct TMarkRows
{
    int top;
    int bottom;
};
constexpr TMarkRows BreakMarkRows{0, 19};
constexpr TMarkRows CurrentLineMarkRows{2, 17};

/// The mark of a line counted from 1, in the gutter's client coordinates with the view scrolled; none when it lies
/// wholly outside the gutter. The engine takes any line that the console names and the view may be scrolled anywhere,
/// so the place is worked out wider than an int.
std::optional<TRect2D> MarkPlace(int line, TMarkRows rows, int scroll, int height)
{
    const int64_t top = int64_t{CLuaDebugAdvEditEx::LineHeight} * (int64_t{line} - 1) - scroll;
    if (top + rows.bottom <= 0 || top + rows.top >= height)
        return std::nullopt;
    return TRect2D{MarkLeft, static_cast<int>(top + rows.top), MarkRight, static_cast<int>(top + rows.bottom)};
}

/// A fresh host image holding the picture; none when the host makes none, and then the mark is not drawn.
void LoadImage(std::unique_ptr<CImage>& image, const char* file)
{
    if (g_GUIImports.ReCreateImage && g_GUIImports.ReCreateImage(image, g_pRendererWrapper) && image)
        image->LoadFromFile(file);
}

} // namespace

void CLuaDebuggerAdvEditExPanel::Register()
{
    RegisterClass<CLuaDebuggerAdvEditExPanel>(Palette::None, ClassFlag::Control);
}

int CLuaDebuggerAdvEditExPanel::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    LoadImage(m_pCurLineImage, CurrentLineImage);
    LoadImage(m_pBreakImage, BreakImage);
    return 0;
}

void CLuaDebuggerAdvEditExPanel::DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    CBaseControl::DrawWindowContext(origin, clip, wrapper);
    CLuaDebugAdvEditEx* view = m_pSourceView;
    CLuaDebuggerForm* form = view ? view->m_pForm.Get() : nullptr;
    IArdexWorld* world = form ? form->m_pWorld : nullptr;
    if (!wrapper || !world)
        return;

    wrapper->Reset();
    // The marks of lines scrolled out of the view are cut at the gutter's edges rather than drawn over the tool bar
    // and the watches.
    TPoint2D corner{0, 0};
    ClientToScreen(corner);
    wrapper->SetClipRect(TRect2D::At(corner, size), false);
    const int scroll = view->top_left.y;
    const TLuaBreakpointList& list = world->GetBreakpoints();
    for (int entry = list.m_pBreakpoints ? list.m_nFirst : -1; entry != -1;)
    {
        const TLuaBreakpoint& breakpoint = list.m_pBreakpoints[entry];
        if (EqualsNoCase(ViewOf(breakpoint.m_szFile), form->m_FileName.View()))
            DrawMark(*wrapper, m_pBreakImage.get(), MarkPlace(breakpoint.m_nLine, BreakMarkRows, scroll, size.y));
        entry = breakpoint.m_nNext;
    }

    const int current = view->m_nCurrentLine;
    const bool heldShown = EqualsNoCase(form->m_HeldFileName.View(), form->m_FileName.View());
    if (current != -1 && heldShown && world->IsInBreak() && current >= 0 && current < view->GetLinesCount())
        DrawMark(*wrapper, m_pCurLineImage.get(), MarkPlace(current, CurrentLineMarkRows, scroll, size.y));
}

void CLuaDebuggerAdvEditExPanel::DrawMark(CRendererWrapper& wrapper, const CImage* image, std::optional<TRect2D> place)
{
    if (!image || !place)
        return;
    TPoint2D screen{0, 0};
    ClientToScreen(screen);
    place->Move(screen);
    wrapper.DrawImage(image, *place, image->color, WholeImage);
}
