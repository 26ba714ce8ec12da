#pragma once

#include "Tulle/PropSystem/WeakRef.h"

#include <cstdint>

class CBaseForm;
class CCSysObjInspForm;
class CEditorForm;
class CGUIEditorMainForm;
class CMenuItem;

namespace DeskTopCommand
{
/// The developer menu's commands, carried in its items' `event_code`. A derived desk top acts on those that the base
/// leaves alone: the File items and Lan Menu.
enum ECode : int32_t
{
    None = -1,
    File = 0,
    New = 1,
    Open = 2,
    Save = 3,
    SaveAs = 4,
    SaveAll = 5,
    Exit = 6,
    LanMenu = 7,
    Edit = 8,
    DesignMode = 9,
    GUIEditor = 10,
    GameEditor = 11,
    Debug = 12,
    DebugGUI = 13, ///< Toggles the debug overlay of a derived desk top.
    SysObjInsp = 15,
};
} // namespace DeskTopCommand

/// The classes of the tool forms that the menu opens. The desk top makes them by name and knows them by their bases.
namespace DeskTopTool
{
constexpr const char* FormEditor = "CGUIEditorMainForm";
constexpr const char* ObjectInspector = "CCSysObjInspForm";
} // namespace DeskTopTool

/// A tool form that the desk top makes by name. The desk top uses it as a `Base`; its property names the `Tool` class,
/// of which a declaration is enough here.
template <class Base, class Tool>
class TToolFormRef : public TWeakRef<Base>
{
public:
    using TWeakRef<Base>::TWeakRef;
};

/// The developer menu's items, and the tool forms that it opens. The forms are made on first use, then only shown and
/// hidden.
struct TDeskTopMenuState
{
    TWeakRef<CMenuItem> mi_file;
    TWeakRef<CMenuItem> mi_file_new;
    TWeakRef<CMenuItem> mi_file_open;
    TWeakRef<CMenuItem> mi_file_save;
    TWeakRef<CMenuItem> mi_file_save_as;
    TWeakRef<CMenuItem> mi_file_save_all;
    TWeakRef<CMenuItem> mi_file_exit;
    TWeakRef<CMenuItem> mi_edit;
    TWeakRef<CMenuItem> mi_edit_design_mode;
    TWeakRef<CMenuItem> mi_edit_gui_editor;
    TWeakRef<CMenuItem> mi_edit_game_editor;
    TWeakRef<CMenuItem> mi_debug;
    TWeakRef<CMenuItem> mi_debug_gui;
    TWeakRef<CMenuItem> mi_debug_spare; ///< Never filled.
    TWeakRef<CMenuItem> mi_debug_sys_obj_insp;
    TWeakRef<CMenuItem> mi_windows;                           ///< Hidden; its sub-menu lists the desk top's forms.
    TToolFormRef<CEditorForm, CGUIEditorMainForm> gui_editor; ///< The form editor.
    TToolFormRef<CBaseForm, CCSysObjInspForm> sys_obj_insp;   ///< The system objects inspector.
};
