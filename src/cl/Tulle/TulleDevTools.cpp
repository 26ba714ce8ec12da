// The developer tools as the game reaches them: the game desk top, which takes the engine's input and draws the tools
// each frame, and the tool windows that it opens.

#include "cl/Tulle/TulleDevTools.h"

#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/EventSystem/EventsList.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/GUIManager.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Imports.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityPropertysForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/MainGameEditorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/RoomsInspectorForm.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"

namespace
{

/// Tells the desk top of a game control or form, which is no toolkit object; the desk top passes it to its forms.
void Tell(TEventCode code, void* subject, TProcessEventFlags flags)
{
    if (!g_pDeskTop || !g_pEventsList)
        return;
    CBaseEvent event;
    event.event_code = code;
    event.sender = subject;
    event.target = g_pDeskTop;
    event.send_event_flags = flags;
    g_pEventsList->SendEvent(event);
}

constexpr TProcessEventFlags ToForms{EProcessEvent::SendToChilds, EProcessEvent::SendToFormsOnly,
                                     EProcessEvent::UnsafeSender};
constexpr TProcessEventFlags ToChilds{EProcessEvent::SendToChilds, EProcessEvent::UnsafeSender};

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

/// Whether the desk top's keys go to a shown control that takes typed text and has the focus: an edit, or a value
/// editor's.
bool EditHasKeys(CDeskTop& deskTop)
{
    const CBaseControl* control = deskTop.active_control;
    return control && control->state_flags.Has(EControlState::Active) && !control->HasParentWithStateFlags(NotShown) &&
           deskTop.GUI_IsAcceptibleInput(Key::Escape);
}

/// Each call that may reach a handler is a dispatch of its own, the news of the menus through the events they send:
/// what a handler destroys stays in memory, detached, until the game's call returns.
class CDeskTopTools final : public IDevTools
{
public:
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
        const TDispatchScope fromGame;
        CSkarnDeskTop* deskTop = GetSkarnDeskTop();
        if (!deskTop)
            return;
        const TControlWatch watch(deskTop);
        deskTop->UpdateFrame();
        if (!watch.Lost())
            deskTop->DrawToSurface({0, 0}, TRect2D::At({0, 0}, deskTop->size), g_pRendererWrapper);
    }

    void SendChar(char character) override
    {
        const TDispatchScope fromGame;
        if (CSkarnDeskTop* deskTop = GetSkarnDeskTop())
            deskTop->SendChar(character);
    }

    bool TakesEscape() override
    {
        CDeskTop* deskTop = g_pDeskTop;
        return deskTop && cl_show_ui_editor->IsSet() && (deskTop->HasActivePopUps() || EditHasKeys(*deskTop));
    }

    bool ActivateLuaDebuggerForm(int line, const char* file) override
    {
        const TDispatchScope fromGame;
        CSkarnDeskTop* deskTop = GetSkarnDeskTop();
        if (!deskTop)
            return false;
        deskTop->ActivateLuaDebuggerForm(true, line, file);
        return deskTop->m_pLuaDebuggerForm.Get() != nullptr;
    }

    void OpenEntityFilters() override
    {
        const TDispatchScope fromGame;
        OpenWindow("CEntDebugPanelEx");
    }
    void OpenEntityProperties() override
    {
        const TDispatchScope fromGame;
        CBaseControl* made =
            g_pDeskTop && g_pGUIManager ? g_pGUIManager->CreateControl("CEntityPropertysForm", g_pDeskTop) : nullptr;
        if (auto* form = Cast<CEntityPropertysForm>(made))
        {
            form->SetWindowPosition({100, 100});
            form->Activate();
        }
    }
    /// The level's tool windows drop what they show of the old map, and rebuild from the new one.
    void OnLoadingMap() override
    {
        const TDispatchScope fromGame;
        CRoomsInspectorForm::RegisterIntDataLow();
        Tell(EV_LEVEL_LOADED, nullptr, ToForms);
    }
    void OnLevelEnded() override
    {
        const TDispatchScope fromGame;
        CSkarnDeskTop* deskTop = GetSkarnDeskTop();
        auto* editor = deskTop ? Cast<CMainGameEditorForm>(deskTop->m_pGameEditorForm.Get()) : nullptr;
        if (CEntityInspectorForm* inspector = editor ? editor->m_pEntityInspector.Get() : nullptr)
            inspector->DropLevel();
        TellUnsavedLevelWork();
    }
    void OnObstaclesReloaded() override
    {
        const TDispatchScope fromGame;
        CRoomsInspectorForm::ReloadObstacles();
    }

    void OnControlCreated(CControl& control) override { Tell(EV_UI_CONTROL_CREATED, &control, ToForms); }
    void OnControlDestroying(CControl& control) override { Tell(EV_UI_CONTROL_DESTROYING, &control, ToChilds); }
    void OnFormCleared(CForm& form) override { Tell(EV_UI_FORM_CLEARED, &form, ToForms); }
    void OnFormLoaded(CForm& form) override { Tell(EV_UI_FORM_LOADED, &form, ToForms); }
    void OnFormAdded(CForm& form) override { Tell(EV_UI_FORM_ADDED, &form, ToForms); }
    void OnFormRemoving(CForm& form) override { Tell(EV_UI_FORM_REMOVING, &form, ToForms); }
};

constinit CDeskTopTools g_DeskTopTools;

} // namespace

void InstallDevTools()
{
    if (GetSkarnDeskTop())
        g_pDevTools = &g_DeskTopTools;
}

void RemoveDevTools()
{
    g_pDevTools = nullptr;
}
