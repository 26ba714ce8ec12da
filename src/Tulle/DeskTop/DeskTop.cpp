// The desk top's construction, destruction and registration, and the hooks that a derived desk top fills.

#include "Tulle/DeskTop/DeskTop.h"

#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/GUIShared/UndoRedo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/Sys/Exports.h"
#include "Tulle/Sys/Imports.h"

/// A tool form is followed to the object itself, which the tool's own class describes once it has registered.
template <class Base, class Tool>
struct reflection::TField<TToolFormRef<Base, Tool>>
{
    using Value = Tool;
    static constexpr int PtrLevel = 1;
    static void* Follow(const TToolFormRef<Base, Tool>& field)
    {
        Base* form = field.Get();
        return form ? form->GetInstance() : nullptr;
    }
};

namespace
{

/// A field of one of the desk top's state records, as its property reaches it.
template <auto Field>
auto& Menu(CDeskTop& deskTop)
{
    return deskTop.m_Menu.*Field;
}

template <auto Field>
auto& PopUps(CDeskTop& deskTop)
{
    return deskTop.m_PopUps.*Field;
}

} // namespace

void CDeskTop::Register()
{
    using M = TDeskTopMenuState;
    // Only the named items are looked for by name; the registry takes an empty name any number of times.
    RegisterClass<CDeskTop>(Palette::None, ClassFlag::Control)
        .Property<&Menu<&M::mi_file>>("mi_file")
        .Property<&Menu<&M::mi_file_new>>("")
        .Property<&Menu<&M::mi_file_open>>("")
        .Property<&Menu<&M::mi_file_save>>("")
        .Property<&Menu<&M::mi_file_save_as>>("")
        .Property<&Menu<&M::mi_file_save_all>>("")
        .Property<&Menu<&M::mi_file_exit>>("mi_file_exit")
        .Property<&Menu<&M::mi_edit>>("mi_edit")
        .Property<&Menu<&M::mi_edit_design_mode>>("mi_edit_design_mode")
        .Property<&Menu<&M::mi_edit_gui_editor>>("mi_edit_gui_editor")
        .Property<&Menu<&M::mi_edit_game_editor>>("")
        .Property<&Menu<&M::mi_debug>>("")
        .Property<&Menu<&M::mi_debug_gui>>("")
        .Property<&Menu<&M::mi_debug_spare>>("")
        .Property<&Menu<&M::mi_debug_sys_obj_insp>>("")
        .Property<&Menu<&M::mi_windows>>("mi_windows")
        .Property<&PopUps<&TDeskTopPopUpsState::hint_window>>("hint_window")
        .Property<&Menu<&M::gui_editor>>("gui_editor", "CGUIEditorMainForm*")
        .Property<&Menu<&M::sys_obj_insp>>("", "CCSysObjInspForm*");
}

CDeskTop::CDeskTop() : undo_redo(MakeUnique<CUndoRedo>(EMemoryTag::Toolkit))
{
    m_pDeskTop = this;
    draw_flags.Clear({EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent});
    abilities.Set(EControlAbility::SystemBoundary);
    m_Mouse.last_mouse_time = GetHostTime();
}

CDeskTop::~CDeskTop()
{
    // What goes with the children finds no desk top half destroyed.
    if (g_pDeskTop == this)
        g_pDeskTop = nullptr;
}

void CDeskTop::UpdateResolutionInfo() {}

void CDeskTop::ActivateMainForm(CMainForm*) {}

THandlerResult CDeskTop::HandleGameEditorToggle(CMouseEvent*)
{
    return THandlerResult::Handled;
}

THandlerResult CDeskTop::HandleExitClick(CMouseEvent*)
{
    ExitTulleProgram(0);
}

uint32_t CDeskTop::GetShiftState()
{
    return 0;
}

void CDeskTop::SetParent(CBaseControl* newParent)
{
    CMainForm::SetParent(newParent);
    m_pDeskTop = this;
}
