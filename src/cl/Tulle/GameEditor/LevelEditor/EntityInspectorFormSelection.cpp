// The entity inspector's finding, choosing, making and destroying of entities.

#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/ReEntryGuard.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntityWalk.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorLinks.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "shared/system/Format.h"
#include "shared/system/Text.h"

#include <string_view>

namespace
{

/// The name that the engine gives an entity without one.
constexpr std::string_view UnnamedName = "UNNAMED";

bool IsChecked(const CCheckBox* box)
{
    return box && box->check_box_state == TCheckBoxState::Checked;
}

// Works on the Disabled bit, hence the negation; a control that does not exist is skipped.
void Enable(CBaseControl* control, bool enabled)
{
    if (control)
        control->state_flags.Set(EControlState::Disabled, !enabled);
}

// The pointer leads into the control's own text, so a caller that needs the text beyond a change
// of the control must copy it.
const char* TextOf(const CBaseControl* control)
{
    return control ? control->text.text.c_str() : "";
}

/// Empties the list of the box; its text, which may be the name just chosen, stays.
void ClearList(CComboBox& box)
{
    const XStr text = box.text.text;
    box.Clear();
    box.text.text = text;
}

} // namespace

// The order matters: the old record is written back while it still names the old entity, then the
// controls are set, and only then is the record pointed at the new entity, loaded and given to the
// tree.
void CEntityInspectorForm::GotoEntity(CEntObj* entity, bool moveView)
{
    if (entity == record.entity)
        return;
    // Setting the controls below may raise events that lead back here; the Selecting bit turns
    // such nested calls away until this one returns.
    const TReEntryGuard guard(inspector_flags, Selecting);
    if (!guard.Entered())
        return;

    // Only an edited record is written back: the engine may have moved the entity since it was read.
    if (record.entity && record_edited)
        ApplyChanges();

    Enable(destroy_button, entity != nullptr);
    Enable(reset_button, entity != nullptr);
    Enable(apply_button, entity != nullptr);
    if (moveView && world)
        world->MoveViewToEntity(entity);
    if (CSpinEdit64* id = id_field; id && world)
        id->SetValue(static_cast<int64_t>(world->GetEntityID(entity)));
    if (CComboBox* names = names_box)
    {
        if (!entity)
            names->text.text = "";
        else if (const char* name = world ? world->GetEntityName(entity) : nullptr)
            names->text.text = name;
        else
            names->text.text = "";
    }

    // UndoChanges finds its entity through the record, so this has to come before the reload. The
    // edit flag is cleared with it, or the old entity's edits would count as the new one's.
    record.entity = entity;
    record_edited = false;
    CPropsTreeView* tree = props_tree;
    if (!entity)
    {
        if (tree)
            tree->SelectObject(nullptr, nullptr);
        return;
    }
    UndoChanges();
    const char* kind = GetInfoClassName(entity);
    const CBaseVariableType* type = kind && g_pTypesList ? g_pTypesList->FindVariableType(kind) : nullptr;
    // The record is already loaded at this point, so dragging the entity works even without a
    // tree.
    if (!tree)
        return;
    // The tree is given the form's own record, not a copy made here, so the record has to hold the
    // new entity's values before this call.
    tree->SelectObject(&record, type);
    if (CTreeNode* root = tree->root; root && !root->IsExpanded())
        root->Expand();
}

// Must be called while the entity still exists: letting it go through GotoEntity writes pending
// edits back to it.
void CEntityInspectorForm::EntityDestroyig(CEntObj* entity)
{
    if (entity && entity == record.entity)
        GotoEntity(nullptr, false);
}

// The selection is let go before the checks, so an entity whose destruction is then refused is no
// longer selected either, and its pending edits have been written.
int CEntityInspectorForm::DestroyEntity(CEntObj* entity)
{
    if (entity && entity == record.entity)
        GotoEntity(nullptr, false);
    if (!world || !entity)
        return -1;
    if (!IsChecked(edit_existing) && !world->IsEditorEntity(entity))
        return -1;
    // Number and name are copied first, since the entity cannot be asked once it is destroyed, and
    // the unsaved-work record needs both.
    const int32_t id = world->GetEntityID(entity);
    const std::string name(ViewOf(world->GetEntityName(entity)));
    world->DestroyEntity(entity);
    MarkEntityDestroyed(id, name);
    return 0;
}

// Two independent filters: "Skip unnamed" hides entities whose name is empty or "UNNAMED", and
// without "Edit Existing" only editor entities pass. Needs `world` to be set.
bool CEntityInspectorForm::PassesNameFilters(CEntObj* entity) const
{
    const std::string_view name = ViewOf(world->GetEntityName(entity));
    if (IsChecked(skip_unnamed) && (name.empty() || name == UnnamedName))
        return false;
    return IsChecked(edit_existing) || world->IsEditorEntity(entity);
}

// The list is built anew from the level's entities each time it opens. When nothing passes the
// filters, one blank entry keeps it from being empty.
THandlerResult CEntityInspectorForm::OnEntNamesPopUp(CBaseControl*)
{
    CComboBox* names = names_box;
    if (!names)
        return THandlerResult::Handled;
    ClearList(*names);
    int added = 0;
    ForEachEntity(world, [&](CEntObj* entity) {
        if (!PassesNameFilters(entity))
            return;
        names->AddItem(Va("%s", ViewOf(world->GetEntityName(entity))));
        ++added;
    });
    if (added == 0)
        names->AddItem("");
    return THandlerResult::Handled;
}

// Drops the names once the list closes, as entities may come and go before the next opening, and
// leaves a single blank entry.
THandlerResult CEntityInspectorForm::OnEntNamesPopUpClose(CBaseControl*)
{
    if (CComboBox* names = names_box)
    {
        ClearList(*names);
        names->AddItem("");
    }
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnEntNamesKeyPress(CKeyboardEvent* event)
{
    if (!event || event->key != Key::Enter)
        return THandlerResult::NotHandled;
    OnEntNamesGoBtClick(nullptr);
    return THandlerResult::Handled;
}

// Looks up the text as it stands in the box, whether chosen from the list or typed. The handler
// does not use its event, so the Enter key can call it with null.
THandlerResult CEntityInspectorForm::OnEntNamesGoBtClick(CMouseEvent*)
{
    const XStr name = TextOf(names_box);
    CEntObj* entity = world ? world->FindEntityByName(name.c_str(), nullptr) : nullptr;
    if (entity)
        GotoEntity(entity, true);
    else
        EntityNotFound(Va("Entity with name \"%s\" not found", name.View()));
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnEntIDGoBtClick(CMouseEvent*)
{
    const CSpinEdit64* field = id_field;
    // The 64-bit field is cut to 32 bits, so 4294967301 would look up entity 5; without a field,
    // number 0 is looked up.
    const auto id = static_cast<int32_t>(field ? field->GetValue() : 0);
    CEntObj* entity = world ? world->FindEntityByID(id) : nullptr;
    if (entity)
        GotoEntity(entity, true);
    else
        EntityNotFound(Va("Entity with ID %d not found", id));
    return THandlerResult::Handled;
}

// On success GotoEntity refreshes the name and number boxes to match the entity found, but not
// this unique id field.
THandlerResult CEntityInspectorForm::OnEntUIDGoBtClick(CMouseEvent*)
{
    const CSpinEdit64* field = uid_field;
    const auto uid = static_cast<int32_t>(field ? field->GetValue() : 0);
    CEntObj* entity = world ? world->FindEntityByUID(uid) : nullptr;
    if (entity)
        GotoEntity(entity, true);
    else
        EntityNotFound(Va("Entity with UID %d not found", uid));
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnEntCreateByType(CMouseEvent*)
{
    if (!world)
        return THandlerResult::Handled;
    const XStr type = TextOf(type_box);
    // A type the engine cannot create gives null, and the selection stays. A new entity counts as
    // unsaved work even before any edit, so it is marked before it is selected.
    if (CEntObj* entity = world->CreateEntity(type.c_str()))
    {
        MarkEntityChanged(world->GetEntityID(entity), ViewOf(world->GetEntityName(entity)));
        GotoEntity(entity, false);
    }
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnEntDestroy(CMouseEvent*)
{
    if (!record.entity)
    {
        Hint("No Ent Selected");
        return THandlerResult::NotHandled;
    }
    DestroyEntity(record.entity);
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnEntEditViewedFrom(CMouseEvent*)
{
    CEntObj* entity = record.entity;
    if (!entity)
        return THandlerResult::Handled;
    // The editor is made on first use and then kept: closing only hides it, so the weak reference
    // stays set and the next click shows the same form again.
    if (!viewed_from_editor)
    {
        if (auto* made = CreateChild<CBaseForm>(this, "CEntEditorViewedFromEditor"))
        {
            made->close_action = TBaseFormCloseAction::Hide;
            viewed_from_editor = made;
        }
    }
    CBaseForm* editor = viewed_from_editor;
    if (!editor)
        return THandlerResult::Handled;
    // SelectEntity may lead to the editor's destruction; the watch notices that, and the form is
    // then not touched again.
    const TControlWatch watch(editor);
    if (auto* rooms = dynamic_cast<IViewedFromEditor*>(editor))
        rooms->SelectEntity(entity);
    if (watch.Lost())
        return THandlerResult::Handled;
    editor->DeskTopCenter();
    editor->ShowModal(this);
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnSelectEditorMode(CBaseControl*)
{
    // Deselecting first writes pending edits back while the engine is still in the old mode.
    GotoEntity(nullptr, false);
    const std::string_view mode = TextOf(mode_box);
    if (!world)
        return THandlerResult::Handled;
    // Any other text in the mode box leaves the engine's mode as it is.
    if (mode == "Sound")
        world->SetEditorMode(EEditorMode::Sound);
    else if (mode == "Script")
        world->SetEditorMode(EEditorMode::Script);
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnLoadMap(CBaseEvent*)
{
    DropLevel();
    return THandlerResult::Handled;
}

void CEntityInspectorForm::DropLevel()
{
    // The old map's entities are gone: nothing is written back, and the boxes keep the name and number last shown.
    // What was typed and not applied is lost with them, which the console tells.
    if (record.entity && record_edited)
        TellUnapplied(edited_id, edited_name);
    // The pointer is cleared by hand so that GotoEntity below finds nothing to change and returns
    // at once, without calling ApplyChanges on an entity that is gone. For the same reason the
    // tree has to be emptied here.
    record.entity = nullptr;
    record_edited = false;
    inspector_flags &= ~HoverValid;
    GotoEntity(nullptr, false);
    if (CPropsTreeView* tree = props_tree)
        tree->SelectObject(nullptr, nullptr);
}
