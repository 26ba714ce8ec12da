#pragma once

#include "Tulle/PropSystem/TypeName.h"

#include <cstdint>

/// What an event tells. The `EV_THIS_` events go to the control concerned, the `EV_SOME_` ones to its ancestors.
enum TEventCode : int32_t
{
    EV_NONE = -1,
    EV_THIS_CREATED = 1,
    EV_THIS_DESTROYING = 2,
    EV_OBJECT_DESTROYING = 5,
    EV_THIS_CONTROL_GOT_FOCUS = 6,
    EV_THIS_CONTROL_LOST_FOCUS = 7,
    EV_THIS_CONTROL_MOUSE_CLICK = 8,
    EV_THIS_CONTROL_MOUSE_DBL_CLICK = 9,
    EV_THIS_CONTROL_MOUSE_DOWN = 10,
    EV_THIS_CONTROL_MOUSE_UP = 11,
    EV_THIS_CONTROL_MOUSE_MOVE = 12,
    EV_THIS_CONTROL_MOUSE_WHEEL = 13,
    EV_THIS_CONTROL_KEY_DOWN = 14,
    EV_THIS_CONTROL_KEY_PRESS = 15,
    EV_THIS_CONTROL_KEY_UP = 16,
    EV_SOME_CONTROL_MOUSE_CLICK = 17,
    EV_SOME_CONTROL_MOUSE_DBL_CLICK = 18,
    EV_SOME_CONTROL_MOUSE_DOWN = 19,
    EV_SOME_CONTROL_MOUSE_UP = 20,
    EV_SOME_CONTROL_MOUSE_MOVE = 21,
    EV_SOME_CONTROL_MOUSE_WHEEL = 22,
    EV_SOME_CONTROL_KEY_DOWN = 23,
    EV_SOME_CONTROL_KEY_PRESS = 24,
    EV_SOME_CONTROL_KEY_UP = 25,
    EV_THIS_CONTROL_TOP_LEFT_CHANGED = 26,
    EV_THIS_CONTROL_CHECK_STATE_CHANGED = 27,
    EV_THIS_CONTROL_ITEM_SELECTED = 28,
    EV_THIS_CONTROL_MOUSE_ENTER = 29,
    EV_THIS_CONTROL_MOUSE_LEAVE = 30,
    EV_CONTROL_HIDDEN = 31,
    EV_CONTROL_SHOWN = 32,
    EV_PARENT_CHANGED = 33,
    EV_OPEN_POP_UP = 34,
    EV_CLOSE_POP_UP = 35,
    EV_POP_UP_CHOOSE_ITEM = 38, ///< A drop-down list is to pass the event's sender on as chosen; class handlers only.
    EV_THIS_CONTROL_SELECT_ITEM = 39,
    EV_THIS_CONTROL_DESELECT_ITEM = 40,
    EV_RECREATE_IMAGES = 41,
    EV_SELECTED_IN_DESIGN_MODE = 42,
    EV_DESELECTED_IN_DESIGN_MODE = 43,
    EV_MENU_ITEM_CLICK = 44,
    // A tree view's news of its nodes, bound by code only.
    EV_TREE_NODE_EXPANDED = 45,
    EV_TREE_NODE_COLLAPSED = 46,
    EV_TREE_NODE_RENAMED = 47,
    EV_TREE_NODE_ADDED = 48,
    EV_TREE_NODE_DELETING = 49, ///< Before the node goes.
    EV_SELECT_DIR_DIRECTORY_CHANGED = 50,
    EV_SELECT_DIR_FILE_SELECTED = 51,
    EV_SELECT_DIR_FILE_DBL_CLICK = 52, ///< A browser's file opened by a double click: bound by code only.
    EV_DIALOG_NOTIFICATION = 60, ///< How a dialog ended: bound by the code that opened it, never by a form script.
    EV_TOOL_BAR_TOOL_BUTTON_CLICK = 61,
    EV_VDE_EDITOR_TO_VALUE = 62,
    EV_VDE_VALUE_TO_EDITOR = 63,
    EV_VALUE_CHANGED = 64,

    // The game's: what its menus tell the inspector, and what the level editor listens for.
    EV_UI_FORM_ACTIVATED = 65,
    EV_UI_CREATE_CONTROL = 66,  ///< A menu item asks the game desk top for a control of the type in its caption.
    EV_UI_SELECT_CONTROL = 67,  ///< A menu item asks the game desk top to select the control that it stands for.
    EV_UI_DESTROY_CONTROL = 68, ///< A menu item asks the game desk top to destroy its control, or the selection.
    EV_UI_CONTROL_CREATED = 69,
    EV_UI_CONTROL_DESTROYING = 70,
    EV_UI_FORM_CLEARED = 71,
    EV_UI_FORM_LOADED = 72,
    EV_UI_FORM_CONTROLS_CLEARED = 73,
    EV_UI_BLOCK_COMMANDS_CLEARING = 75, ///< The inspector is about to clear a command block; nothing listens for it.
    EV_UI_SEARCH_BY_TEXT = 77,          ///< The search dialog asks the game desk top to search.
    EV_UI_OPEN_SEARCH = 78,             ///< Opens the search dialog on the game desk top.
    EV_LEVEL_LOADED = 79,
    EV_UI_FORM_ADDED = 80,    ///< The form manager took a form into its list.
    EV_UI_FORM_REMOVING = 81, ///< A form leaves the form manager's list, or is destroyed; it is still whole.
};

TYPE_NAME(TEventCode, "TEventCode");

/// The code under which the ancestors of an input event's target see it when the target leaves it alone: 17 to 25
/// for 8 to 16. `EV_NONE` for any other code, which goes no further.
constexpr TEventCode SeenByAncestors(TEventCode code)
{
    if (code < EV_THIS_CONTROL_MOUSE_CLICK || code > EV_THIS_CONTROL_KEY_UP)
        return EV_NONE;
    return static_cast<TEventCode>(code + EV_SOME_CONTROL_MOUSE_CLICK - EV_THIS_CONTROL_MOUSE_CLICK);
}

/// What a handler, or a delivery, gives: `NotHandled` for an event that it left alone; anything else means that it was
/// handled, mostly `Handled`, or a value that the sender reads.
enum class THandlerResult : int32_t
{
    NotHandled = -1,
    Handled = 0,
};

constexpr bool IsHandled(THandlerResult result)
{
    return result != THandlerResult::NotHandled;
}
