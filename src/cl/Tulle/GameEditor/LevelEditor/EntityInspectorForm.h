#pragma once

#include "Tulle/Forms/BaseForm.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntInfo.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>
#include <string>
#include <string_view>

class CCheckBox;
class CComboBox;
class CFlatButton;
class CImageButton;
class CKeyboardEvent;
class CLabel;
class CPropsTreeView;
class CRollUpControl;
class CSpinEdit64;
class CStatusBar;
class IArdexWorld;
struct XViewer;

/// The ray from the viewer through a point of a screen of that size, in world space and not normalised; the camera's
/// position goes to `origin` when that is given.
XVec3 GetTraceDirection(const XViewer* viewer, const TPoint2D& point, const TPoint2D& screenSize, XVec3* origin);

/// The level editor's entity window. It finds an entity of the running level by name, number or unique id, or takes
/// the one clicked in the game view; shows its values in a property tree over an edit record and writes them back on
/// Apply, or by itself before the selection moves on; creates and destroys entities, switches the engine's editor
/// mode and draws the selected entity's box.
///
/// Its duties have a source each: EntityInspectorForm.cpp the layout and drawing, EntityInspectorFormTypes.cpp the
/// record types and the entity file, EntityInspectorFormRecord.cpp the record exchange with the engine,
/// EntityInspectorFormSelection.cpp finding and choosing entities, EntityInspectorFormPicking.cpp the mouse over the
/// game view.
class CEntityInspectorForm : public CBaseForm
{
    REFLECTED_CLASS(CEntityInspectorForm, CBaseForm);

    /// What a left drag over the game view does.
    enum EDragMode : int32_t
    {
        DragNone = 0,
        DragCamera = 1,
        DragMove = 3,
        DragScale = 4,
    };
    /// Bits of `inspector_flags`.
    static constexpr uint32_t Selecting = 0x2;  ///< A selection change is in progress.
    static constexpr uint32_t HoverValid = 0x4; ///< The hover box is drawn.

    /// The name that the player's entity has.
    static constexpr const char* PlayerName = "$client0";

    CEntityInspectorForm();
    ~CEntityInspectorForm() override;

    /// Takes the world and the player, registers the record types and builds the panels; -1 without a world, without
    /// the player or for a child that cannot be made, else the base's non-zero result or 0.
    int InitInstance() override;
    /// The selected entity's debug drawing and box, and the hover box, under the form.
    void DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    // Selection.
    /// Makes the entity current (null: none), writing the previous one's edits back first when they were edited;
    /// the same entity again, or a call inside a change, does nothing.
    void GotoEntity(CEntObj* entity, bool moveView);
    void SelectEntity(CEntObj* entity) { GotoEntity(entity, false); }
    /// Lets the entity go when it is the current one.
    void EntityDestroyig(CEntObj* entity);
    /// 0 when destroyed; -1 when refused (a map entity while "Edit Existing" is unchecked).
    int DestroyEntity(CEntObj* entity);
    [[nodiscard]] CEntObj* CurrentEntity() const { return record.entity; }

    // Record exchange; a null record is the form's own.
    /// Re-centres the box on the origin and writes the record to its entity.
    void ApplyChanges(CEntInfo* info = nullptr);
    /// Reloads the record from its entity.
    void UndoChanges(CEntInfo* info = nullptr);

    // Types and the entity file.
    static void RegisterIntTypes();
    static const char* GetInfoClassName(const char* typeName);
    /// Null when "TEntityType" is not an enumeration holding the entity's type.
    const char* GetInfoClassName(CEntObj* entity) const;
    /// Fills the type box with the names of the types that have a record kind.
    void BuildEntTypesList();
    const char* GetEntsFileName() const;
    /// Has the engine save the editor entities; the name is not used. 0; 1 when entities hold work not saved and the
    /// file still holds what it held, for the engine left it as it was and told why; or -1 while no level is running,
    /// when the engine is not asked and the console is told why. The console is told of an entity whose record holds
    /// values typed and not applied: the engine saves what it holds, without them.
    int SaveEditorEnts(const char* name);
    /// Forms the file name and reads nothing: the engine loads the editor entities with the map. 0.
    int LoadEditorEnts(const char* name);
    void ClearEditorEnts() { GotoEntity(nullptr, false); }

    /// Shows the text in the status bar; null leaves it.
    void Hint(const char* text);
    /// A message box with the text, titled "ERROR !".
    void EntityNotFound(const char* text);

    // Control handlers.
    THandlerResult OnEntNamesPopUp(CBaseControl* box);
    THandlerResult OnEntNamesPopUpClose(CBaseControl* box);
    THandlerResult OnEntNamesKeyPress(CKeyboardEvent* event);
    THandlerResult OnEntNamesGoBtClick(CMouseEvent* event);
    THandlerResult OnEntIDGoBtClick(CMouseEvent* event);
    THandlerResult OnEntUIDGoBtClick(CMouseEvent* event);
    THandlerResult OnResetClick(CMouseEvent* event);
    THandlerResult OnApplyClick(CMouseEvent* event);
    THandlerResult OnEntCreateByType(CMouseEvent* event);
    THandlerResult OnEntDestroy(CMouseEvent* event);
    THandlerResult OnEntEditViewedFrom(CMouseEvent* event);
    THandlerResult OnSelectEditorMode(CBaseControl* box);
    THandlerResult OnValueToEditor(CBaseControl* tree);
    THandlerResult OnEditorToValue(CBaseControl* tree);
    /// A map starts loading: the selection and the hover box are dropped without writing anything back.
    THandlerResult OnLoadMap(CBaseEvent* event);
    /// The level's entities are gone (it ended, or a map loads): the inspector shows no entity, and writes nothing
    /// back; values typed and not applied are told on the console.
    void DropLevel();
    /// Tells on the console that the entity holds values typed and not applied, which are not saved.
    static void TellUnapplied(int32_t id, std::string_view name);

    // The mouse over the game view.
    CEntObj* FindEntity();
    XVec3 GetTraceSrcPos() const;
    static XBBox GetTraceBBox();
    void HandleGameEditorFormMouseDown(CMouseEvent* event);
    void HandleGameEditorFormMouseUp(CMouseEvent* event);
    void HandleGameEditorFormMouseMove(CMouseEvent* event);
    void HandleGameEditorFormMouseWheel(CMouseEvent* event);
    /// The step of a drag in world units, along the free axes; the last mouse point follows the event.
    XVec3 CalcDelta(CMouseEvent* event);
    void HandleMoveEnt(CMouseEvent* event);
    void HandleScaleEnt(CMouseEvent* event);
    void HandleCameraCtrl(CMouseEvent* event);
    void HandleUnownedMouseMove(CMouseEvent* event);
    const char* GetEntDescription(CEntObj* entity) const;

    int32_t drag_mode = DragNone;
    uint32_t inspector_flags = 0;
    IArdexWorld* world = nullptr;
    CEntInfo record;
    /// Whether the record differs from its entity: set by a property edit, cleared by a reload or a write.
    bool record_edited = false;
    /// The number and name of the entity when its record was last edited: the level's end, which the entity does not
    /// outlive, still tells what was not applied.
    int32_t edited_id = 0;
    std::string edited_name;
    CEntObj* player = nullptr;
    XBBox hover_box{};
    TPoint2D last_mouse_point{};

    TWeakRef<CRollUpControl> select_panel;
    TWeakRef<CLabel> names_label;
    TWeakRef<CComboBox> names_box;
    TWeakRef<CImageButton> names_go;
    TWeakRef<CLabel> id_label;
    TWeakRef<CSpinEdit64> id_field;
    TWeakRef<CImageButton> id_go;
    TWeakRef<CLabel> uid_label;
    TWeakRef<CSpinEdit64> uid_field;
    TWeakRef<CImageButton> uid_go;
    TWeakRef<CCheckBox> debug_info;
    TWeakRef<CImageButton> reset_button;
    TWeakRef<CImageButton> apply_button;
    TWeakRef<CRollUpControl> inspector_panel;
    TWeakRef<CPropsTreeView> props_tree;
    TWeakRef<CRollUpControl> create_panel;
    TWeakRef<CLabel> type_label;
    TWeakRef<CComboBox> type_box;
    TWeakRef<CImageButton> create_button;
    TWeakRef<CImageButton> destroy_button;
    TWeakRef<CImageButton> viewed_from_button;
    TWeakRef<CRollUpControl> orientation_panel;
    TWeakRef<CFlatButton> select_button;
    TWeakRef<CFlatButton> move_button;
    TWeakRef<CFlatButton> scale_button;
    TWeakRef<CFlatButton> rotate_button;
    TWeakRef<CFlatButton> camera_button;
    TWeakRef<CFlatButton> x_button;
    TWeakRef<CFlatButton> y_button;
    TWeakRef<CFlatButton> z_button;
    TWeakRef<CRollUpControl> options_panel;
    TWeakRef<CCheckBox> edit_existing;
    TWeakRef<CCheckBox> skip_unnamed;
    TWeakRef<CLabel> mode_label;
    TWeakRef<CComboBox> mode_box;
    TWeakRef<CStatusBar> status_bar;
    TWeakRef<CBaseForm> viewed_from_editor; ///< A "CEntEditorViewedFromEditor".

private:
    /// Whether the names list shows the entity.
    bool PassesNameFilters(CEntObj* entity) const;
};
