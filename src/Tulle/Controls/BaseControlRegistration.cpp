// The base control's types, properties, bindable events and class handlers.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/PropSystem/Interpriter.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Format.h"

namespace
{

/// The control that a script declared under its index, or null.
CBaseControl* DeclaredControl(const CBaseInterpriter& in, int index)
{
    const CBIUncknownIdentifier* declared = in.m_Identifiers.FindIdentifier(Va("_control_index_%d", index));
    const CObjectsList::Record* record =
        declared && g_pObjectsList ? g_pObjectsList->FindInfoRecForObject(declared->m_pValue) : nullptr;
    return record ? Cast<CBaseControl>(record->GetObjWithProps()) : nullptr;
}

/// A parent is written as the index of a control that the script declared before, or -1 for the desk top.
int xBaseControl_ReadParentFromInterpriter(CBaseControl& control, CBaseInterpriter& in)
{
    int index = 0;
    if (const int result = in.ExpectInteger(index))
        return result;

    CBaseControl* newParent = g_pDeskTop;
    if (index != -1)
    {
        newParent = DeclaredControl(in, index);
        if (!newParent)
        {
            in.SendMessageA(EMessageLevel::TextError, -1, "Parent '%d' not found", index);
            return -1;
        }
        if (newParent == &control)
            newParent = nullptr;
    }
    control.SetParent(newParent);
    return 0;
}

void RegisterFlagSets()
{
    RegisterSet<EControlSizeLimit>("TControlSizeLimitsFlags", {{"min_width", EControlSizeLimit::MinWidth},
                                                               {"min_height", EControlSizeLimit::MinHeight},
                                                               {"max_width", EControlSizeLimit::MaxWidth},
                                                               {"max_height", EControlSizeLimit::MaxHeight}});
    RegisterSet<EControlDraw>("TControlDrawFlags", {{"border", EControlDraw::Border},
                                                    {"header", EControlDraw::Header},
                                                    {"window_content", EControlDraw::WindowContent},
                                                    {"child_windows", EControlDraw::ChildWindows},
                                                    {"swap_caption_and_text", EControlDraw::SwapCaptionAndText},
                                                    {"include_header_area", EControlDraw::IncludeHeaderArea},
                                                    {"include_scrollbars_area", EControlDraw::IncludeScrollbarsArea},
                                                    {"include_scrollbars_area", EControlDraw::ScreenPositioned},
                                                    {"do_fill_alpha", EControlDraw::DoFillAlpha}});
    RegisterSet<EControlState>("TControlStateFlags", {{"active", EControlState::Active},
                                                      {"hidden", EControlState::Hidden},
                                                      {"disabled", EControlState::Disabled},
                                                      {"mouse_entered", EControlState::MouseEntered},
                                                      {"read_only", EControlState::ReadOnly},
                                                      {"down", EControlState::Down},
                                                      {"mouse_pressed", EControlState::MousePressed},
                                                      {"selected", EControlState::Selected},
                                                      {"minimized", EControlState::Minimized},
                                                      {"modal", EControlState::Modal},
                                                      {"auto_size", EControlState::AutoSize}});
    RegisterSet<EControlDesign>("TControlDesignFlags", {{"move_x", EControlDesign::MoveX},
                                                        {"move_y", EControlDesign::MoveY},
                                                        {"size_x", EControlDesign::SizeX},
                                                        {"size_y", EControlDesign::SizeY}});
    RegisterSet<EControlAbility>("TControlAbilities", {{"hor_move", EControlAbility::HorMove},
                                                       {"vert_move", EControlAbility::VertMove},
                                                       {"horz_size", EControlAbility::HorzSize},
                                                       {"vert_size", EControlAbility::VertSize},
                                                       {"rel_x", EControlAbility::RelX},
                                                       {"rel_y", EControlAbility::RelY},
                                                       {"rel_width", EControlAbility::RelWidth},
                                                       {"rel_height", EControlAbility::RelHeight},
                                                       {"no_accept_focus", EControlAbility::NoAcceptFocus},
                                                       {"order_change", EControlAbility::OrderChange},
                                                       {"horz_scroll_bar", EControlAbility::HorzScrollBar},
                                                       {"vert_scroll_bar", EControlAbility::VertScrollBar},
                                                       {"virtual_scrolling", EControlAbility::VirtualScrolling},
                                                       {"swap_x", EControlAbility::SwapX},
                                                       {"swap_y", EControlAbility::SwapY},
                                                       {"up_down", EControlAbility::UpDown},
                                                       {"up_next_click", EControlAbility::UpNextClick},
                                                       {"can_click", EControlAbility::CanClick},
                                                       {"static_top", EControlAbility::StaticTop},
                                                       {"static_left", EControlAbility::StaticLeft},
                                                       {"stay_on_top", EControlAbility::StayOnTop},
                                                       {"popup", EControlAbility::Popup},
                                                       {"back_align_direction", EControlAbility::BackAlignDirection},
                                                       {"back_find_direction", EControlAbility::BackFindDirection},
                                                       {"clicks_only", EControlAbility::ClicksOnly},
                                                       {"skip_hit_test", EControlAbility::SkipHitTest},
                                                       {"allow_hint", EControlAbility::AllowHint},
                                                       {"allow_dbl_click", EControlAbility::AllowDblClick},
                                                       {"part_of_another", EControlAbility::PartOfAnother}});
}

void RegisterTextInfo()
{
    RegisterStruct<TTextInfo>("TTextInfo", ETypeName::Unchecked)
        .Property<&TTextInfo::align>("align", "TStdAlign")
        .Property<&TTextInfo::text>("text", "XStr")
        .Property<&TTextInfo::font>("font", "CTulleFont");
}

} // namespace

void TControlSizeLimits::Register()
{
    RegisterStruct<TControlSizeLimits>("TControlSizeLimits")
        .Property<&TControlSizeLimits::min>("min", "TPoint2D")
        .Property<&TControlSizeLimits::max>("max", "TPoint2D")
        .Property<&TControlSizeLimits::Flags>("Flags", "TControlSizeLimitsFlags");
}

void CBaseControl::Register()
{
    TControlSizeLimits::Register();
    RegisterFlagSets();
    RegisterTextInfo();

    constexpr TPropertyFlags hidden = EProperty::NotInTree;
    RegisterClass<CBaseControl>(Palette::Standart, ClassFlag::Control)
        .Property<&Self::pos>("pos", "TPoint2D")
        .Property<&Self::size>("size", "TPoint2D")
        .Property<&Self::size_limits>("size_limits", "TControlSizeLimits")
        .Property<&Self::caption>("caption", "TTextInfo")
        .Property<&Self::text>("text", "TTextInfo")
        .Property<&Self::border_size>("border_size", "int")
        .Property<&Self::header_height>("header_height", "int")
        .Property<&Self::draw_flags>("draw_flags", "TControlDrawFlags")
        .Property<&Self::state_flags>("state_flags", "TControlStateFlags")
        .Property<&Self::abilities>("abilities", "TControlAbilities")
        .Property<&Self::active_caption_color>("active_caption_color", "TColor32")
        .Property<&Self::inactive_caption_color>("inactive_caption_color", "TColor32")
        .Property<&Self::border_color>("border_color", "TColor32")
        .Property<&Self::window_color>("window_color", "TColor32")
        .Property<&Self::border_draw_flags>("border_draw_flags", "TDrawBorderFlags", hidden)
        .Property<&Self::align>("align", "TAlign")
        .Property<&Self::mouse_pointer>("mouse_pointer", "TMousePointerID", hidden)
        .Property<&Self::top_left>("top_left", "TPoint2D", hidden)
        .Property<&Self::tag>("tag", "int")
        .Property<&Self::design_mode_flags>("design_mode_flags", "TControlDesignFlags", hidden)
        .Property<&Self::hint>("hint", "XStr")
        .ScriptedProperty<&Self::parent, xBaseControl_ReadParentFromInterpriter>("parent", "CBaseControl*", hidden)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_GOT_FOCUS), "OnSetFocus", ControlPrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_LOST_FOCUS), "OnLostFocus", ControlPrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_MOUSE_DOWN), "OnMouseDown", MousePrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_MOUSE_MOVE), "OnMouseMove", MousePrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_MOUSE_UP), "OnMouseUp", MousePrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_MOUSE_CLICK), "OnMouseClick", MousePrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_MOUSE_DBL_CLICK), "OnMouseDblClick", MousePrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_MOUSE_WHEEL), "OnMouseWheel", MousePrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_KEY_DOWN), "OnKeyDown", KeyboardPrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_KEY_PRESS), "OnKeyPress", KeyboardPrototype)
        .Event(NAMED_EVENT(EV_THIS_CONTROL_KEY_UP), "OnKeyUp", KeyboardPrototype)
        .Handler<&Self::AnyObjectOnDestroying>(EV_OBJECT_DESTROYING)
        .Handler<&Self::ThisControlMouseDblClick>(EV_THIS_CONTROL_MOUSE_DBL_CLICK)
        .Handler<&Self::ThisControlMouseClick>(EV_THIS_CONTROL_MOUSE_CLICK)
        .Handler<&Self::ThisControlMouseDown>(EV_THIS_CONTROL_MOUSE_DOWN)
        .Handler<&Self::ThisControlMouseUp>(EV_THIS_CONTROL_MOUSE_UP)
        .Handler<&Self::ThisControlMouseMove>(EV_THIS_CONTROL_MOUSE_MOVE)
        .Handler<&Self::ThisControlMouseWheel>(EV_THIS_CONTROL_MOUSE_WHEEL)
        .Handler<&Self::ThisControlKeyDown>(EV_THIS_CONTROL_KEY_DOWN)
        .Handler<&Self::ThisControlKeyPress>(EV_THIS_CONTROL_KEY_PRESS)
        .Handler<&Self::ThisControlKeyUp>(EV_THIS_CONTROL_KEY_UP)
        .Handler<&Self::SomeControlMouseDblClick>(EV_SOME_CONTROL_MOUSE_DBL_CLICK)
        .Handler<&Self::SomeControlMouseClick>(EV_SOME_CONTROL_MOUSE_CLICK)
        .Handler<&Self::SomeControlMouseDown>(EV_SOME_CONTROL_MOUSE_DOWN)
        .Handler<&Self::SomeControlMouseUp>(EV_SOME_CONTROL_MOUSE_UP)
        .Handler<&Self::SomeControlMouseMove>(EV_SOME_CONTROL_MOUSE_MOVE)
        .Handler<&Self::SomeControlMouseWheel>(EV_SOME_CONTROL_MOUSE_WHEEL)
        .Handler<&Self::SomeControlKeyDown>(EV_SOME_CONTROL_KEY_DOWN)
        .Handler<&Self::SomeControlKeyPress>(EV_SOME_CONTROL_KEY_PRESS)
        .Handler<&Self::SomeControlKeyUp>(EV_SOME_CONTROL_KEY_UP)
        .Handler<&Self::ThisControlReCreateImages>(EV_RECREATE_IMAGES)
        .Handler<&Self::ThisControlSelectedInDesignMode>(EV_SELECTED_IN_DESIGN_MODE)
        .Handler<&Self::ThisControlDeSelectedInDesignMode>(EV_DESELECTED_IN_DESIGN_MODE)
        .Handler<&Self::ChangeParentNotification>(EV_PARENT_CHANGED)
        .Handler<&Self::ThisControlMouseEnter>(EV_THIS_CONTROL_MOUSE_ENTER)
        .Handler<&Self::ThisControlMouseLeave>(EV_THIS_CONTROL_MOUSE_LEAVE);
}
