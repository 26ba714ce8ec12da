// The developer tools as the game reaches them: the toolkit's own desk top, which the game's will replace. Each frame
// it takes the engine's pointer, buttons and wheel; typed characters become the toolkit's keys.

#include "cl/Tulle/TulleDevTools.h"

#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/sys/DevTools.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"

#include <algorithm>
#include <utility>

namespace
{

/// A key that the shift word carries: its own bit, and the bit for either side.
struct TShiftKey
{
    EKey key;
    uint32_t bit;
    uint32_t either;
};

constexpr TShiftKey ShiftKeys[] = {
    {EKey::MouseLeft, 0x1, 0},
    {EKey::MouseRight, 0x2, 0},
    {EKey::MouseMiddle, 0x4, 0},
    {EKey::LeftControl, 0x400, Key::Ctrl},
    {EKey::RightControl, 0x800, Key::Ctrl},
    {EKey::LeftShift, 0x100, Key::Shift},
    {EKey::RightShift, 0x200, Key::Shift},
    {EKey::LeftAlt, 0x1000, Key::Alt},
    {EKey::RightAlt, 0x2000, Key::Alt},
};

/// The engine's control characters for the toolkit's keys; other characters pass as they are.
constexpr std::pair<EConsoleKey, uint32_t> TypedKeys[] = {
    {EConsoleKey::Backspace, Key::Backspace},
    {EConsoleKey::Enter, Key::Enter},
    {EConsoleKey::Home, Key::Home},
    {EConsoleKey::End, Key::End},
    {EConsoleKey::Left, Key::Left},
    {EConsoleKey::Right, Key::Right},
    {EConsoleKey::Up, Key::Up},
    {EConsoleKey::Down, Key::Down},
    {EConsoleKey::Delete, Key::Delete},
    {EConsoleKey::PageDown, Key::PageDown},
    {EConsoleKey::PageUp, Key::PageUp},
    {EConsoleKey::Insert, Key::Insert},
};

/// The mouse buttons in the low bits, the keys held above them.
uint32_t ShiftState()
{
    uint32_t state = 0;
    for (const TShiftKey& held : ShiftKeys)
    {
        if (gm->pInput->IsKeyDown(held.key))
            state |= held.bit | held.either;
    }
    return state;
}

/// A character as the engine types it, a signed byte, as the toolkit's key.
uint32_t KeyOf(char character)
{
    const auto typed = static_cast<signed char>(character);
    const auto mapped = std::ranges::find(TypedKeys, static_cast<char16_t>(typed),
                                          [](const auto& row) { return static_cast<char16_t>(row.first); });
    return mapped != std::end(TypedKeys) ? mapped->second : static_cast<uint32_t>(typed);
}

/// Tells the desk top of a game control or form, which is no toolkit object.
void Tell(TEventCode code, void* subject)
{
    if (!g_pDeskTop || !g_pEventsList)
        return;
    CBaseEvent event;
    event.event_code = code;
    event.sender = subject;
    event.target = g_pDeskTop;
    event.send_event_flags = {EProcessEvent::InterruptIfHandled, EProcessEvent::UnsafeSender};
    g_pEventsList->SendEvent(event);
}

constexpr const char* LuaDebuggerClass = "CLuaDebuggerForm";

/// A window of the tools, made by name on the desk top at (100, 100) and shown.
CBaseControl* OpenWindow(const char* className)
{
    CBaseControl* window = g_pDeskTop && g_pGUIManager ? g_pGUIManager->CreateControl(className, g_pDeskTop) : nullptr;
    if (window)
    {
        window->SetWindowPosition({100, 100});
        window->SetVisible(true);
    }
    return window;
}

class CDeskTopTools final : public IDevTools
{
public:
    void Reset() { m_pLuaDebugger = nullptr; }

    bool IsToolWindowAt(const TPoint2D& point, EToolWindows which) override
    {
        CDeskTop* deskTop = g_pDeskTop;
        if (!deskTop)
            return false;
        TFindWindowFlags flags = EFindWindow::Descend;
        if (which == EToolWindows::Drawn)
            flags.Set(EFindWindow::DrawnOnly);
        const CBaseControl* found = deskTop->FindWindowAt(point, flags);
        return found && found != deskTop;
    }

    void UpdateAndDrawDesktop() override
    {
        CDeskTop* deskTop = g_pDeskTop;
        if (!deskTop || !g_pGUIManager)
            return;
        FitToScreen(*deskTop);
        PassPointer(*deskTop);
        g_pGUIManager->Think();
        g_pGUIManager->Render();
    }

    void SendChar(char character) override
    {
        if (g_pDeskTop && character != 0)
            g_pDeskTop->HI_KeyPress(KeyOf(character), ShiftState());
    }

    /// The engine calls it whenever a script stops, so a debugger that is not made yet is no error.
    void ActivateLuaDebuggerForm(int, const char*) override
    {
        if (CBaseControl* debugger = m_pLuaDebugger)
            debugger->SetVisible(true);
        else if (g_pTypesList && g_pTypesList->FindClassInfo(LuaDebuggerClass))
            m_pLuaDebugger = OpenWindow(LuaDebuggerClass);
    }

    void OpenEntityFilters() override { OpenWindow("CEntDebugPanelEx"); }
    void OpenEntityProperties() override { OpenWindow("CEntityPropertysForm"); }

    // No inspector of the level shows anything yet.
    void OnLoadingMap() override {}
    void OnObstaclesReloaded() override {}

    void OnControlCreated(CControl& control) override { Tell(EV_UI_CONTROL_CREATED, &control); }
    void OnControlDestroying(CControl& control) override { Tell(EV_UI_CONTROL_DESTROYING, &control); }
    void OnFormCleared(CForm& form) override { Tell(EV_UI_FORM_CLEARED, &form); }
    void OnFormLoaded(CForm& form) override { Tell(EV_UI_FORM_LOADED, &form); }

private:
    /// The desk top covers the screen.
    static void FitToScreen(CDeskTop& deskTop)
    {
        const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
        deskTop.size = {static_cast<int>(screen.m_nWidth), static_cast<int>(screen.m_nHeight)};
    }

    /// A move when the pointer has moved, then a press or a release when the buttons have changed, then the wheel.
    void PassPointer(CDeskTop& deskTop)
    {
        CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr;
        if (!pointer || gm->pInput->IsSuspended())
            return;
        const TPoint2D position = pointer->GetPosition();
        const uint32_t shift = ShiftState();
        const uint32_t previous = std::exchange(deskTop.m_Mouse.prev_shift_state, shift);

        TPoint2D& mouse = deskTop.m_Mouse.mouse_pos;
        if (position != mouse)
        {
            mouse = position;
            deskTop.HI_MouseMove(position, previous);
        }
        if ((shift & MouseButtonsMask) != (previous & MouseButtonsMask))
        {
            if (shift & MouseButtonsMask)
                deskTop.HI_MouseDown(position, shift);
            else
                deskTop.HI_MouseUp(position, shift);
        }
        if (const int wheel = gm->pInput->GetDirectInputState())
            deskTop.HI_MouseWheel({wheel, 0});
    }

    TWeakRef<CBaseControl> m_pLuaDebugger;
};

constinit CDeskTopTools g_DeskTopTools;

} // namespace

void InstallDevTools()
{
    if (!g_pDeskTop)
        return;
    g_DeskTopTools.Reset();
    g_pDevTools = &g_DeskTopTools;
}

void RemoveDevTools()
{
    g_pDevTools = nullptr;
    g_DeskTopTools.Reset();
}
