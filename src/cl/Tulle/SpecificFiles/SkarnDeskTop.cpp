// The game desk top's registration, construction and children, the debugger form, and the two commands that nothing
// registers.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/Forms/BaseForm.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/sys/Cvars.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Main.h"
#include "shared/system/Print.h"

namespace
{

constexpr const char* LuaDebuggerClass = "CLuaDebuggerForm";

/// Whether this build has the class at all. The debugger's form is left out of the desk top while its class is not
/// written; one that is registered and cannot be made is a failure.
bool IsRegistered(const char* className)
{
    return g_pTypesList && g_pTypesList->FindClassInfo(className);
}

} // namespace

void CSkarnDeskTop::Register()
{
    RegisterClass<CSkarnDeskTop>(Palette::None, ClassFlag::Control);
}

CSkarnDeskTop::CSkarnDeskTop() = default;

CSkarnDeskTop::~CSkarnDeskTop() = default;

int CSkarnDeskTop::InitInstance()
{
    m_pDeskTop = this;
    // A starting size only; UpdateResolutionInfo later follows the engine's screen.
    SizeByHand({640, 480});
    if (CMousePointerEx* pointer = g_pRendererWrapper ? g_pRendererWrapper->GetMousePointer() : nullptr)
        pointer->SetWindowHandle(static_cast<platform::THWindow>(gm->SYS_GetWindowInfo()->m_hWindow));

    // A nonzero result from the base ends the set-up before any of the tool windows below is made.
    if (const int result = CDeskTop::InitInstance())
        return result;

    m_pStatusPanel = CreateChild<CDebugDeskTopStatusPanel>(this);
    CDebugDeskTopStatusPanel* panel = m_pStatusPanel;
    if (!panel)
        return -1;
    panel->SetWindowAlign(TAlign::Bottom);
    panel->SetWindowSize({0, 24});
    panel->ChangeState(EControlState::Minimized);

    m_pDesignPopUp = CreateChild<CSkarnDesignUIPopUp>(this);
    CSkarnDesignUIPopUp* popUp = m_pDesignPopUp;
    if (!popUp)
        return -1;
    // The menu announces its opening to the desk top, which then fills the Select and Destroy
    // sub-menus for the controls under the pointer.
    popUp->Bind<EV_OPEN_POP_UP, &CSkarnDeskTop::OnOpenDesignPopUp>(this, "OnOpenDesignPopUp");

    if (IsRegistered(LuaDebuggerClass))
    {
        // A debugger whose form cannot be made, its layout damaged say, takes no other tool with it.
        m_pLuaDebuggerForm = CreateChild<CBaseForm>(this, LuaDebuggerClass);
        if (CBaseForm* debugger = m_pLuaDebuggerForm)
            debugger->SetVisible(false);
        else
            ConPrintf("The script debugger's form could not be made: the desk top goes on without it");
    }
    return 0;
}

ILuaDebuggerForm* CSkarnDeskTop::LuaDebuggerForm() const
{
    // The cast gives null both for a missing form and for a form whose class does not implement
    // the interface, so callers need one test for either case.
    return dynamic_cast<ILuaDebuggerForm*>(m_pLuaDebuggerForm.Get());
}

IUIEditorForm* CSkarnDeskTop::UIEditorForm() const
{
    return dynamic_cast<IUIEditorForm*>(m_pUIEditorForm.Get());
}

IUIEditorControl* CSkarnDeskTop::UIEditorControl() const
{
    IUIEditorForm* form = UIEditorForm();
    return form ? form->GetEditorControl() : nullptr;
}

void CSkarnDeskTop::ShowUIEditorForm(bool shown)
{
    CBaseForm* inspector = m_pUIEditorForm;
    // Tested before the console variable is touched, so without a form the variable keeps its
    // value.
    if (!inspector)
        return;
    if (cl_show_vkl_ui_inspector)
        cl_show_vkl_ui_inspector->SetInt(shown ? 1 : 0);
    inspector->ChangeState(EControlState::Hidden, !shown);
}

void CSkarnDeskTop::ActivateLuaDebuggerForm(bool show, int line, const char* file)
{
    CBaseForm* form = m_pLuaDebuggerForm;
    // The form is null when its class is not registered as well as when making it failed. A
    // request to hide is then already met and stays silent.
    if (!form)
    {
        if (show)
            ConPrintf("The script debugger cannot be shown: its form could not be made at start-up");
        return;
    }
    if (!show)
    {
        form->SetVisible(false);
        return;
    }
    form->DeskTopCenter();
    form->SetVisible(true);
    ILuaDebuggerForm* debugger = LuaDebuggerForm();
    // A line of 0 is accepted; a line of -1 or a null file just shows the form. The file is loaded
    // first because the mark belongs to a line of the file on display.
    if (debugger && line >= 0 && file)
    {
        debugger->LoadFile(file, false);
        debugger->SetBreakPlace(line);
    }
}

THandlerResult CSkarnDeskTop::HandleMouseClick(CMouseEvent*)
{
    return THandlerResult::NotHandled;
}

CSkarnDeskTop* GetSkarnDeskTop()
{
    return Cast<CSkarnDeskTop>(g_pDeskTop);
}

void Cmd_vkl_ui_inspector_toggle_visibility()
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    // Whether the form is hidden now is passed as whether to show it, which makes this a toggle.
    if (CBaseForm* inspector = deskTop ? deskTop->m_pUIEditorForm.Get() : nullptr)
        deskTop->ShowUIEditorForm(inspector->state_flags.Has(EControlState::Hidden));
}

void Cmd_Tulle_toggle_allow_execution()
{
    CSkarnDeskTop* deskTop = GetSkarnDeskTop();
    if (!deskTop)
        return;
    if (cl_show_ui_editor->GetInt())
    {
        gm->pCvars->SetInt("cl_show_ui_editor", 0);
        // The setting is saved before the next line overwrites it with 0. Starting with the editor
        // at 1 and execution disabled at 1, the first call stores 1 and sets both to 0; the second
        // sets the editor to 1 and puts the stored 1 back.
        deskTop->nVKL_UI_Disabled = cl_disable_vkl_ui_execution->GetInt();
        gm->pCvars->SetInt("cl_disable_vkl_ui_execution", 0);
    }
    else
    {
        gm->pCvars->SetInt("cl_show_ui_editor", 1);
        // If the editor was off from the start, nothing has been stored yet and the field's
        // initial 0 is written.
        gm->pCvars->SetInt("cl_disable_vkl_ui_execution", deskTop->nVKL_UI_Disabled);
    }
}
