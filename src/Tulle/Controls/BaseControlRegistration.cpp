// The base control's types, properties, bindable events and class handlers.

#include "Tulle/Controls/BaseControl.h"

#include "Tulle/DeskTop/DeskTop.h"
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
    RegisterSet<EControlSizeLimit>({{"min_width", EControlSizeLimit::MinWidth},
                                    {"min_height", EControlSizeLimit::MinHeight},
                                    {"max_width", EControlSizeLimit::MaxWidth},
                                    {"max_height", EControlSizeLimit::MaxHeight}});
    RegisterSet<EControlDraw>({{"border", EControlDraw::Border},
                               {"header", EControlDraw::Header},
                               {"window_content", EControlDraw::WindowContent},
                               {"child_windows", EControlDraw::ChildWindows},
                               {"swap_caption_and_text", EControlDraw::SwapCaptionAndText},
                               {"include_header_area", EControlDraw::IncludeHeaderArea},
                               {"include_scrollbars_area", EControlDraw::IncludeScrollbarsArea},
                               {"include_scrollbars_area", EControlDraw::ScreenPositioned},
                               {"do_fill_alpha", EControlDraw::DoFillAlpha}});
    RegisterSet<EControlState>({{"active", EControlState::Active},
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
    RegisterSet<EControlDesign>({{"move_x", EControlDesign::MoveX},
                                 {"move_y", EControlDesign::MoveY},
                                 {"size_x", EControlDesign::SizeX},
                                 {"size_y", EControlDesign::SizeY}});
    RegisterSet<EControlAbility>({{"hor_move", EControlAbility::HorMove},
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
    RegisterStruct<TTextInfo>(ETypeName::Unchecked)
        .Property<&TTextInfo::align>("align")
        .Property<&TTextInfo::text>("text")
        .Property<&TTextInfo::font>("font");
}

} // namespace

void TControlSizeLimits::Register()
{
    RegisterStruct<TControlSizeLimits>()
        .Property<&TControlSizeLimits::min>("min")
        .Property<&TControlSizeLimits::max>("max")
        .Property<&TControlSizeLimits::Flags>("Flags");
}

void CBaseControl::Register()
{
    TControlSizeLimits::Register();
    RegisterFlagSets();
    RegisterTextInfo();

    constexpr TPropertyFlags hidden = EProperty::NotInTree;
    RegisterClass<CBaseControl>(Palette::Standart, ClassFlag::Control)
        .Property<&Self::pos>("pos")
        .Property<&Self::size>("size")
        .Property<&Self::size_limits>("size_limits")
        .Property<&Self::caption>("caption")
        .Property<&Self::text>("text")
        .Property<&Self::border_size>("border_size")
        .Property<&Self::header_height>("header_height")
        .Property<&Self::draw_flags>("draw_flags")
        .Property<&Self::state_flags>("state_flags")
        .Property<&Self::abilities>("abilities")
        .Property<&Self::active_caption_color>("active_caption_color", "TColor32")
        .Property<&Self::inactive_caption_color>("inactive_caption_color", "TColor32")
        .Property<&Self::border_color>("border_color", "TColor32")
        .Property<&Self::window_color>("window_color", "TColor32")
        .Property<&Self::border_draw_flags>("border_draw_flags", "TDrawBorderFlags", hidden)
        .Property<&Self::align>("align")
        .Property<&Self::mouse_pointer>("mouse_pointer", hidden)
        .Property<&Self::top_left>("top_left", hidden)
        .Property<&Self::tag>("tag")
        .Property<&Self::design_mode_flags>("design_mode_flags", hidden)
        .Property<&Self::hint>("hint")
        .ScriptedProperty<&Self::parent, xBaseControl_ReadParentFromInterpriter>("parent", hidden)
        .Event<EV_THIS_CONTROL_GOT_FOCUS>("OnSetFocus")
        .Event<EV_THIS_CONTROL_LOST_FOCUS>("OnLostFocus")
        .Event<EV_THIS_CONTROL_MOUSE_DOWN>("OnMouseDown")
        .Event<EV_THIS_CONTROL_MOUSE_MOVE>("OnMouseMove")
        .Event<EV_THIS_CONTROL_MOUSE_UP>("OnMouseUp")
        .Event<EV_THIS_CONTROL_MOUSE_CLICK>("OnMouseClick")
        .Event<EV_THIS_CONTROL_MOUSE_DBL_CLICK>("OnMouseDblClick")
        .Event<EV_THIS_CONTROL_MOUSE_WHEEL>("OnMouseWheel")
        .Event<EV_THIS_CONTROL_KEY_DOWN>("OnKeyDown")
        .Event<EV_THIS_CONTROL_KEY_PRESS>("OnKeyPress")
        .Event<EV_THIS_CONTROL_KEY_UP>("OnKeyUp")
        .Handler<EV_OBJECT_DESTROYING, &Self::AnyObjectOnDestroying>()
        .Handler<EV_THIS_CONTROL_MOUSE_DBL_CLICK, &Self::ThisControlMouseDblClick>()
        .Handler<EV_THIS_CONTROL_MOUSE_CLICK, &Self::ThisControlMouseClick>()
        .Handler<EV_THIS_CONTROL_MOUSE_DOWN, &Self::ThisControlMouseDown>()
        .Handler<EV_THIS_CONTROL_MOUSE_UP, &Self::ThisControlMouseUp>()
        .Handler<EV_THIS_CONTROL_MOUSE_MOVE, &Self::ThisControlMouseMove>()
        .Handler<EV_THIS_CONTROL_MOUSE_WHEEL, &Self::ThisControlMouseWheel>()
        .Handler<EV_THIS_CONTROL_KEY_DOWN, &Self::ThisControlKeyDown>()
        .Handler<EV_THIS_CONTROL_KEY_PRESS, &Self::ThisControlKeyPress>()
        .Handler<EV_THIS_CONTROL_KEY_UP, &Self::ThisControlKeyUp>()
        .Handler<EV_SOME_CONTROL_MOUSE_DBL_CLICK, &Self::SomeControlMouseDblClick>()
        .Handler<EV_SOME_CONTROL_MOUSE_CLICK, &Self::SomeControlMouseClick>()
        .Handler<EV_SOME_CONTROL_MOUSE_DOWN, &Self::SomeControlMouseDown>()
        .Handler<EV_SOME_CONTROL_MOUSE_UP, &Self::SomeControlMouseUp>()
        .Handler<EV_SOME_CONTROL_MOUSE_MOVE, &Self::SomeControlMouseMove>()
        .Handler<EV_SOME_CONTROL_MOUSE_WHEEL, &Self::SomeControlMouseWheel>()
        .Handler<EV_SOME_CONTROL_KEY_DOWN, &Self::SomeControlKeyDown>()
        .Handler<EV_SOME_CONTROL_KEY_PRESS, &Self::SomeControlKeyPress>()
        .Handler<EV_SOME_CONTROL_KEY_UP, &Self::SomeControlKeyUp>()
        .Handler<EV_RECREATE_IMAGES, &Self::ThisControlReCreateImages>()
        .Handler<EV_SELECTED_IN_DESIGN_MODE, &Self::ThisControlSelectedInDesignMode>()
        .Handler<EV_DESELECTED_IN_DESIGN_MODE, &Self::ThisControlDeSelectedInDesignMode>()
        .Handler<EV_PARENT_CHANGED, &Self::ChangeParentNotification>()
        .Handler<EV_THIS_CONTROL_MOUSE_ENTER, &Self::ThisControlMouseEnter>()
        .Handler<EV_THIS_CONTROL_MOUSE_LEAVE, &Self::ThisControlMouseLeave>();
}
