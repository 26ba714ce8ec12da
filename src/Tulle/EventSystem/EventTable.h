#pragma once

// What each event code carries. A class handler is given the event, of the class that its code names; a handler bound
// on an instance is given the arguments of the code's shape, whose declaration the form editor writes for it. A code
// that is not listed here cannot be handled or bound, and a handler that wants what its code does not carry does not
// compile.

#include "Tulle/EventSystem/EventCodes.h"
#include "Tulle/EventSystem/Handlers.h"

#include <type_traits>

class CBaseControl;
class CBaseDialog;
class CBaseEvent;
class CKeyboardEvent;
class CMouseEvent;
class CObjWithProps;
class CToolBarToolButton;
class CTreeNode;

/// How a bound handler is declared, and what it is given: pointers to objects or events, and numbers.
template <const THandlerPrototype& Declaration, class... Given>
struct THandlerShape
{
    static constexpr const THandlerPrototype& Prototype = Declaration;

private:
    template <class T>
    static constexpr bool IsNumber = std::is_integral_v<T> || std::is_enum_v<T>;

    template <class Param, class From>
    static constexpr bool TakesFrom = [] {
        if constexpr (std::is_pointer_v<Param> && std::is_pointer_v<From>)
        {
            using P = std::remove_cv_t<std::remove_pointer_t<Param>>;
            using F = std::remove_cv_t<std::remove_pointer_t<From>>;
            return std::is_base_of_v<P, F> || std::is_base_of_v<F, P>;
        }
        else
            return IsNumber<Param> && IsNumber<From>;
    }();

public:
    /// Whether a handler parameter can be filled: a pointer to a class that is related to a pointer given, or a number
    /// when one is given.
    template <class Param>
    static constexpr bool Fills = (TakesFrom<Param, Given> || ...);
};

inline constexpr THandlerPrototype ObjectPrototype{"void %s( CObjWithProps * pObj )", "PFN_EVENT_OBJECT_DESTROYING"};
inline constexpr THandlerPrototype MenuItemPrototype{"int %s( CMouseEvent * pMouseEvent )", "PFN_MOUSE_EVENT"};
inline constexpr THandlerPrototype ListBoxPrototype{"void %s( CListItem * pNode )", "PFN_LISTBOX_NOTIFICATION"};
inline constexpr THandlerPrototype ToolButtonPrototype{"int %s( CToolBarToolButton * pButton, CMouseEvent * pEvent )",
                                                       "PFN_CONTROL_NOTIFICATION"};
inline constexpr THandlerPrototype TreeNodePrototype{"void %s( CTreeNode * pNode )", "PFN_TREE_VIEW_NODE_NOTIFICATION"};
inline constexpr THandlerPrototype DialogPrototype{"void %s( CBaseDialog * pDialog, int nResult )",
                                                   "PFN_DIALOG_NOTIFICATION"};

namespace shape
{
using None = THandlerShape<DefaultPrototype>;
using Object = THandlerShape<ObjectPrototype, CObjWithProps*>;
using Control = THandlerShape<ControlPrototype, CBaseControl*>;
using Mouse = THandlerShape<MousePrototype, CMouseEvent*>;
using Keyboard = THandlerShape<KeyboardPrototype, CKeyboardEvent*>;
using MenuItem = THandlerShape<MenuItemPrototype, CMouseEvent*>;
/// The item concerned: a row of a list box, a node of a tree view, a page of a page control. The handler names the
/// item's class.
using ListItem = THandlerShape<ListBoxPrototype, CBaseControl*>;
using TreeNode = THandlerShape<TreeNodePrototype, CTreeNode*>;
using ToolButton = THandlerShape<ToolButtonPrototype, CToolBarToolButton*, CMouseEvent*>;
/// The dialog and its result.
using Dialog = THandlerShape<DialogPrototype, CBaseDialog*, int>;
/// Seen by class handlers only: nothing can be bound to it.
struct Unbound
{
};
} // namespace shape

template <TEventCode Code>
struct TEventInfo; // Only the codes below have one.

#define EVENT_INFO(Code, EventClass, HandlerShape)                                                                     \
    template <>                                                                                                        \
    struct TEventInfo<Code>                                                                                            \
    {                                                                                                                  \
        static constexpr const char* Name = #Code;                                                                     \
        using Event = EventClass;                                                                                      \
        using Shape = HandlerShape;                                                                                    \
    }

EVENT_INFO(EV_THIS_CREATED, CBaseEvent, shape::None);
EVENT_INFO(EV_THIS_DESTROYING, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_OBJECT_DESTROYING, CBaseEvent, shape::Object);
EVENT_INFO(EV_THIS_CONTROL_GOT_FOCUS, CBaseEvent, shape::Control);
EVENT_INFO(EV_THIS_CONTROL_LOST_FOCUS, CBaseEvent, shape::Control);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_CLICK, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_DBL_CLICK, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_DOWN, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_UP, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_MOVE, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_WHEEL, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_THIS_CONTROL_KEY_DOWN, CKeyboardEvent, shape::Keyboard);
EVENT_INFO(EV_THIS_CONTROL_KEY_PRESS, CKeyboardEvent, shape::Keyboard);
EVENT_INFO(EV_THIS_CONTROL_KEY_UP, CKeyboardEvent, shape::Keyboard);
// An ancestor's view of its descendants' input: bound by code only, never offered to the form editor.
EVENT_INFO(EV_SOME_CONTROL_MOUSE_CLICK, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_SOME_CONTROL_MOUSE_DBL_CLICK, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_SOME_CONTROL_MOUSE_DOWN, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_SOME_CONTROL_MOUSE_UP, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_SOME_CONTROL_MOUSE_MOVE, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_SOME_CONTROL_MOUSE_WHEEL, CMouseEvent, shape::Mouse);
EVENT_INFO(EV_SOME_CONTROL_KEY_DOWN, CKeyboardEvent, shape::Keyboard);
EVENT_INFO(EV_SOME_CONTROL_KEY_PRESS, CKeyboardEvent, shape::Keyboard);
EVENT_INFO(EV_SOME_CONTROL_KEY_UP, CKeyboardEvent, shape::Keyboard);
EVENT_INFO(EV_THIS_CONTROL_TOP_LEFT_CHANGED, CBaseEvent, shape::Control);
EVENT_INFO(EV_THIS_CONTROL_CHECK_STATE_CHANGED, CBaseEvent, shape::Control);
EVENT_INFO(EV_THIS_CONTROL_ITEM_SELECTED, CBaseEvent, shape::Control);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_ENTER, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_THIS_CONTROL_MOUSE_LEAVE, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_CONTROL_HIDDEN, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_CONTROL_SHOWN, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_PARENT_CHANGED, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_OPEN_POP_UP, CBaseEvent, shape::Control);
EVENT_INFO(EV_CLOSE_POP_UP, CBaseEvent, shape::Control);
EVENT_INFO(EV_POP_UP_CHOOSE_ITEM, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_THIS_CONTROL_SELECT_ITEM, CBaseEvent, shape::ListItem);
EVENT_INFO(EV_THIS_CONTROL_DESELECT_ITEM, CBaseEvent, shape::ListItem);
EVENT_INFO(EV_RECREATE_IMAGES, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_SELECTED_IN_DESIGN_MODE, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_DESELECTED_IN_DESIGN_MODE, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_MENU_ITEM_CLICK, CMouseEvent, shape::MenuItem);
EVENT_INFO(EV_TREE_NODE_EXPANDED, CBaseEvent, shape::TreeNode);
EVENT_INFO(EV_TREE_NODE_COLLAPSED, CBaseEvent, shape::TreeNode);
EVENT_INFO(EV_TREE_NODE_RENAMED, CBaseEvent, shape::TreeNode);
EVENT_INFO(EV_TREE_NODE_ADDED, CBaseEvent, shape::TreeNode);
EVENT_INFO(EV_TREE_NODE_DELETING, CBaseEvent, shape::TreeNode);
EVENT_INFO(EV_SELECT_DIR_DIRECTORY_CHANGED, CBaseEvent, shape::Control);
EVENT_INFO(EV_SELECT_DIR_FILE_SELECTED, CBaseEvent, shape::Control);
EVENT_INFO(EV_SELECT_DIR_FILE_DBL_CLICK, CBaseEvent, shape::Control);
EVENT_INFO(EV_TOOL_BAR_TOOL_BUTTON_CLICK, CMouseEvent, shape::ToolButton);
EVENT_INFO(EV_DIALOG_NOTIFICATION, CBaseEvent, shape::Dialog);
EVENT_INFO(EV_VDE_EDITOR_TO_VALUE, CBaseEvent, shape::Control);
EVENT_INFO(EV_VDE_VALUE_TO_EDITOR, CBaseEvent, shape::Control);
EVENT_INFO(EV_VALUE_CHANGED, CBaseEvent, shape::Control);
// The menus' notices carry a menu object as their sender, which no instance binding could take.
EVENT_INFO(EV_UI_FORM_ACTIVATED, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_UI_CONTROL_CREATED, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_UI_CONTROL_DESTROYING, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_UI_FORM_CLEARED, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_UI_FORM_LOADED, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_UI_FORM_CONTROLS_CLEARED, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_UI_FORM_ADDED, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_UI_FORM_REMOVING, CBaseEvent, shape::Unbound);
EVENT_INFO(EV_LEVEL_LOADED, CBaseEvent, shape::Unbound);

#undef EVENT_INFO

/// Whether a method can be bound to the code on an instance.
template <TEventCode Code, class Class, class Result, class... Params>
constexpr bool BindsTo(Result (Class::*)(Params...))
{
    using Shape = typename TEventInfo<Code>::Shape;
    if constexpr (std::is_same_v<Shape, shape::Unbound>)
        return false;
    else
        return (Shape::template Fills<Params> && ...);
}

template <TEventCode Code, class Class, class Result, class... Params>
constexpr bool BindsTo(Result (Class::*)(Params...) const)
{
    return BindsTo<Code>(static_cast<Result (Class::*)(Params...)>(nullptr));
}

/// Whether a method can be a class's handler of the code: it takes at most the event, of the code's class.
template <TEventCode Code, class Class, class Result, class... Params>
constexpr bool HandlesEvent(Result (Class::*)(Params...))
{
    using Event = typename TEventInfo<Code>::Event*;
    return sizeof...(Params) <= 1 && (THandlerShape<DefaultPrototype, Event>::template Fills<Params> && ...);
}
