#include "cl/Tulle/GameEditor/LuaDebuggerAdvEditExPanel.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/Tulle/GameEditor/LuaDebugAdvEditEx.h"
#include "cl/Tulle/GameEditor/LuaDebuggerForm.h"
#include "shared/engine/GameState.h"
#include "shared/system/Text.h"

#include <limits>

namespace
{

constexpr const char* CurrentLineImage = "textures/gui/lua_debug_break_place";
constexpr const char* BreakImage = "textures/gui/lua_debug_add_break";

/// Both marks span these columns of the gutter.
constexpr int MarkLeft = 3;
constexpr int MarkRight = 19;

/// A line further from the top than this lies in no view, and its mark's pixels would not fit an int: the engine
/// takes any line that the console gives it.
constexpr int MaxMarkedLine = std::numeric_limits<int>::max() / (4 * CLuaDebugAdvEditEx::LineHeight);

bool IsMarkable(int line)
{
    return line >= -MaxMarkedLine && line <= MaxMarkedLine;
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

TRect2D CLuaDebuggerAdvEditExPanel::BreakMarkPlace(int line)
{
    const int top = CLuaDebugAdvEditEx::LineHeight * (line - 1);
    return {MarkLeft, top, MarkRight, top + 19};
}

TRect2D CLuaDebuggerAdvEditExPanel::CurrentLineMarkPlace(int line)
{
    const int top = CLuaDebugAdvEditEx::LineHeight * (line - 1);
    return {MarkLeft, top + 2, MarkRight, top + 17};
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
        if (IsMarkable(breakpoint.m_nLine) && EqualsNoCase(ViewOf(breakpoint.m_szFile), form->m_FileName.View()))
            DrawMark(*wrapper, m_pBreakImage.get(), BreakMarkPlace(breakpoint.m_nLine), scroll);
        entry = breakpoint.m_nNext;
    }

    const int current = view->m_nCurrentLine;
    if (current != -1 && world->IsInBreak() && current >= 0 && current < view->GetLinesCount())
        DrawMark(*wrapper, m_pCurLineImage.get(), CurrentLineMarkPlace(current), scroll);
}

void CLuaDebuggerAdvEditExPanel::DrawMark(CRendererWrapper& wrapper, const CImage* image, TRect2D place, int scroll)
{
    if (!image)
        return;
    TPoint2D screen{0, 0};
    ClientToScreen(screen);
    place.Move({screen.x, screen.y - scroll});
    wrapper.DrawImage(image, place, image->color, WholeImage);
}
