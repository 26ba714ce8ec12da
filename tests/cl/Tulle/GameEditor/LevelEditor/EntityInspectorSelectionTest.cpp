/*
 * Checks how the entity inspector selects, edits, lists, finds, creates and destroys entities.
 * GotoEntity is the centre of it: it copies the chosen entity into the inspector's record, and on
 * leaving writes that record back if it was marked as edited. The property tree edits the record
 * and not the entity, so a change reaches the world only through that write. The tests drive the
 * handlers directly and compare the controls, the record and the world's entity. When a level goes
 * away the selection is dropped without a write.
 */
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/Controls/TreeNode.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntEditorViewedFromEditor.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/GameEditorTest.h"

#include <functional>

namespace
{

std::vector<std::string> ItemsOf(const CComboBox& box)
{
    std::vector<std::string> items;
    // Empty and repeated captions are kept in list order, so a test can compare the exact contents
    // of the box.
    for (int index = 0; index < box.ItemsCount(); ++index)
        items.emplace_back(box.GetItem(index)->caption.text.View());
    return items;
}

} // namespace

class EntityInspector : public GameEditor
{
protected:
    void SetUp() override
    {
        GameEditor::SetUp();
        // The editor form must exist first, because the inspector is opened from it.
        editor = &OpenEditor();
        inspector = &OpenInspector(*editor);
    }

    CMainGameEditorForm* editor = nullptr;
    CEntityInspectorForm* inspector = nullptr;
};

TEST_F(EntityInspector, IsBuiltWithItsButtonsStatesAndHeight)
{
    EXPECT_EQ(inspector->caption.text.View(), "Entitys Inspector");
    EXPECT_EQ(inspector->size, (TPoint2D{250, deskTop->size.y - 40}));
    EXPECT_EQ(inspector->player, player);
    EXPECT_TRUE(inspector->destroy_button->state_flags.Has(EControlState::Disabled));
    EXPECT_FALSE(inspector->apply_button->state_flags.Has(EControlState::Disabled));
    // An axis button that is down leaves its axis free to move; pressing it lets it up and holds
    // the axis fixed.
    for (CFlatButton* down : {inspector->select_button.Get(), inspector->x_button.Get(), inspector->y_button.Get(),
                              inspector->z_button.Get()})
        EXPECT_TRUE(down->state_flags.Has(EControlState::Selected)) << down->caption.text.c_str();
    EXPECT_FALSE(inspector->move_button->state_flags.Has(EControlState::Selected));
    EXPECT_EQ(ItemsOf(*inspector->type_box), (std::vector<std::string>{"trigger", "sound"}));
    // The type chosen here at the start is the one that OnEntCreateByType creates when nobody
    // touches the box.
    EXPECT_EQ(inspector->type_box->text.text.View(), "sound");
    EXPECT_EQ(inspector->mode_box->text.text.View(), "Sound");
    EXPECT_EQ(inspector->props_tree->m_dwSafeCheckFlags, 0u);
    EXPECT_EQ(inspector->skip_unnamed->check_box_state, TCheckBoxState::Checked);
    EXPECT_EQ(inspector->edit_existing->check_box_state, TCheckBoxState::Unchecked);

    // The group buttons are exclusive, the axes independent.
    Press(inspector->move_button);
    EXPECT_FALSE(inspector->select_button->state_flags.Has(EControlState::Selected));
    Press(inspector->x_button);
    EXPECT_FALSE(inspector->x_button->state_flags.Has(EControlState::Selected));
    EXPECT_TRUE(inspector->move_button->state_flags.Has(EControlState::Selected));
}

TEST_F(EntityInspector, WithoutThePlayerThereIsNoInspector)
{
    // With another name the player is not found, and the inspector's Init fails for want of it.
    world.SetEntityName(player, "someone");
    // The fixture's editor already has its inspector, so a second form is needed to see one fail
    // to open.
    CMainGameEditorForm& other = *CreateChild<CMainGameEditorForm>(deskTop);
    TakeProblems("COpenDoorsForm");
    ChooseIn(other, other.mi_entity);
    ExpectProblem("Init of control 'CEntityInspectorForm' fails");
    EXPECT_EQ(other.m_pEntityInspector, nullptr);
}

TEST_F(EntityInspector, ChoosingShowsTheEntityAndEnablesItsButtons)
{
    inspector->GotoEntity(crate, true);
    EXPECT_EQ(inspector->CurrentEntity(), crate);
    // The view stops 200 units short of the crate along x, at the crate's own y and z: 0 - 200 =
    // -200.
    const XVec3 beforeTheCrate{-200, 0, 500};
    EXPECT_EQ(Of(player).origin, beforeTheCrate) << "the view has moved to the crate";
    EXPECT_EQ(inspector->names_box->text.text.View(), "crate");
    EXPECT_EQ(inspector->id_field->GetValue(), 7);
    EXPECT_FALSE(inspector->destroy_button->state_flags.Has(EControlState::Disabled));
    EXPECT_EQ(inspector->record.origin, (XVec3{0, 0, 500}));
    // The record is filled for a static entity too, as its origin shows, but the tree is given no
    // object to edit.
    EXPECT_EQ(inspector->props_tree->m_pObject, nullptr) << "a static thing has no record kind";

    CEntObj* sound = world.CreateEntity("sound");
    inspector->GotoEntity(sound, false);
    EXPECT_EQ(Of(player).origin, beforeTheCrate) << "not asked to move the view";
    // The tree points into the inspector itself, so the same address serves for each entity that
    // has a record kind.
    EXPECT_EQ(inspector->props_tree->m_pObject, &inspector->record);
    EXPECT_TRUE(inspector->props_tree->root->IsExpanded());

    // A nameless entity shows an empty name, not the one before.
    inspector->GotoEntity(nameless, false);
    EXPECT_EQ(inspector->names_box->text.text.View(), "");
    EXPECT_EQ(inspector->record.name.View(), "");

    // A null entity is a valid argument: it clears the selection, shows -1 as the ID and detaches
    // the tree from the record.
    inspector->GotoEntity(nullptr, false);
    EXPECT_EQ(inspector->id_field->GetValue(), -1);
    EXPECT_TRUE(inspector->apply_button->state_flags.Has(EControlState::Disabled));
    EXPECT_EQ(inspector->props_tree->m_pObject, nullptr);
}

TEST_F(EntityInspector, LeavingAnEntityWritesItBackOnlyWhenItWasEdited)
{
    inspector->GotoEntity(crate, false);
    // The engine moves the crate meanwhile: an untouched record must not put it back.
    world.SetEntityTransform(crate, &(const XVec3&)XVec3{0, 0, 800}, nullptr, nullptr);
    // The record still holds z 500 from the selection. Writing it back here would undo the
    // engine's move to 800.
    inspector->GotoEntity(nameless, false);
    EXPECT_EQ(Of(crate).origin, (XVec3{0, 0, 800}));

    inspector->GotoEntity(crate, false);
    inspector->record.hit_points = 42;
    // Changing the record does not mark it as edited. This event, which the tree raises when an
    // editor stores its value, does, so it is raised by hand.
    Raise(*inspector->props_tree, EV_VDE_EDITOR_TO_VALUE, static_cast<CBaseControl*>(inspector->props_tree.Get()));
    // Choosing the current entity again neither applies nor discards the pending edit: the 42 is
    // still there to be written when the selection moves on.
    inspector->GotoEntity(crate, false);
    EXPECT_EQ(Of(crate).hitPoints, 0) << "the same entity again applies nothing";
    inspector->GotoEntity(nameless, false);
    EXPECT_EQ(Of(crate).hitPoints, 42);
}

TEST_F(EntityInspector, AValueTypedIntoThePropertyTreeIsWrittenBackWhenTheSelectionMovesOn)
{
    CEntObj* sound = world.CreateEntity("sound");
    inspector->GotoEntity(sound, false);
    CPropsTreeView* tree = inspector->props_tree;
    auto* node = Cast<CTreeNode>(tree->root->FindWindowByCaption("name", "CTreeNode"));
    ASSERT_NE(node, nullptr);
    // Selecting the node creates the value editor that is read from m_pVEC below.
    tree->SelectNode(node, true);
    CUncknownVarEditorControl* editor = tree->m_pVEC.Get();
    ASSERT_NE(editor, nullptr);
    editor->GetStringValue() = "hum";
    // This stores the text in the record and also marks it as edited, with no event raised by
    // hand; otherwise leaving the sound would write nothing.
    EXPECT_EQ(editor->EditorToValue(), 0);
    EXPECT_EQ(inspector->record.name.View(), "hum");

    inspector->GotoEntity(crate, false);
    EXPECT_EQ(Of(sound).name, "hum");
}

TEST_F(EntityInspector, TheNamesListFollowsItsFilters)
{
    // Three entities made through CreateEntity join those of the level: one with a real name, one
    // left without, and one called UNNAMED, which the filter treats as having no name.
    CEntObj* made = world.CreateEntity("sound");
    world.SetEntityName(made, "hum");
    world.CreateEntity("sound");
    world.SetEntityName(world.CreateEntity("sound"), "UNNAMED");
    struct TRow
    {
        bool skipUnnamed;
        bool editExisting;
        std::vector<std::string> listed;
    };
    // With edit_existing off, just the entities made by CreateEntity are listed; turning it on
    // adds those of the level. In the last row the first empty name is the level's nameless entity
    // and the second is the unnamed sound.
    for (const TRow& row : {TRow{true, false, {"hum"}},
                            {false, false, {"hum", "", "UNNAMED"}},
                            {true, true, {"$client0", "crate", "hum"}},
                            {false, true, {"$client0", "crate", "", "hum", "", "UNNAMED"}}})
    {
        SCOPED_TRACE(testing::Message() << row.skipUnnamed << row.editExisting);
        Check(inspector->skip_unnamed, row.skipUnnamed);
        Check(inspector->edit_existing, row.editExisting);
        inspector->OnEntNamesPopUp(inspector->names_box);
        EXPECT_EQ(ItemsOf(*inspector->names_box), row.listed);
    }
    // Closing the list empties it down to one item, so the names are gathered afresh at each
    // opening.
    inspector->OnEntNamesPopUpClose(inspector->names_box);
    EXPECT_EQ(ItemsOf(*inspector->names_box), (std::vector<std::string>{""}));

    // With hum gone, the two sounds left count as unnamed and the filter drops both.
    world.DestroyEntity(made);
    Check(inspector->skip_unnamed, true);
    Check(inspector->edit_existing, false);
    inspector->OnEntNamesPopUp(inspector->names_box);
    EXPECT_EQ(ItemsOf(*inspector->names_box), (std::vector<std::string>{""})) << "nothing passes: one empty item";
}

TEST_F(EntityInspector, FindsByNameIdAndUidOrSaysWhatWasNotFound)
{
    inspector->names_box->text.text = "crate";
    CKeyboardEvent enter;
    enter.key = Key::Enter;
    EXPECT_EQ(inspector->OnEntNamesKeyPress(&enter), THandlerResult::Handled);
    EXPECT_EQ(inspector->CurrentEntity(), crate);
    // The player is put at the origin so that any move of the view by the second search would
    // show.
    Of(player).origin = {};
    EXPECT_EQ(inspector->OnEntNamesKeyPress(&enter), THandlerResult::Handled);
    EXPECT_EQ(Of(player).origin, (XVec3{})) << "the same entity again does not move the view";
    CKeyboardEvent other;
    other.key = 'a';
    // Other keys are passed on as not handled, so that typing a name still works.
    EXPECT_EQ(inspector->OnEntNamesKeyPress(&other), THandlerResult::NotHandled);

    inspector->names_box->text.text = "dragon";
    inspector->OnEntNamesGoBtClick(nullptr);
    EXPECT_EQ(TakeMessage(*inspector), "Entity with name \"dragon\" not found");
    EXPECT_EQ(inspector->CurrentEntity(), crate) << "the selection stays";

    inspector->id_field->SetValue(int64_t{1});
    inspector->OnEntIDGoBtClick(nullptr);
    EXPECT_EQ(inspector->CurrentEntity(), player);
    // A number that matches no entity, even a negative one, gives a message and not a failure.
    inspector->id_field->SetValue(int64_t{-3});
    inspector->OnEntIDGoBtClick(nullptr);
    EXPECT_EQ(TakeMessage(*inspector), "Entity with ID -3 not found");

    // The UID is a separate number from the ID: the crate has UID 70 and ID 7.
    inspector->uid_field->SetValue(int64_t{70});
    inspector->OnEntUIDGoBtClick(nullptr);
    EXPECT_EQ(inspector->CurrentEntity(), crate);
    inspector->uid_field->SetValue(int64_t{0});
    inspector->OnEntUIDGoBtClick(nullptr);
    EXPECT_EQ(TakeMessage(*inspector), "Entity with UID 0 not found");
}

TEST_F(EntityInspector, CreatesByTypeAndDestroysOnlyWhatItMayDestroy)
{
    inspector->OnEntCreateByType(nullptr);
    CEntObj* made = inspector->CurrentEntity();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(world.GetEntityType(made), TEntityType::Sound);
    // The mark as an editor entity is what lets the inspector destroy it below while edit_existing
    // is off.
    EXPECT_TRUE(world.IsEditorEntity(made));

    EXPECT_EQ(inspector->OnEntDestroy(nullptr), THandlerResult::Handled);
    EXPECT_EQ(world.Find(made), nullptr);
    // The selection must go together with the entity, or the inspector would keep a handle to
    // something destroyed.
    EXPECT_EQ(inspector->CurrentEntity(), nullptr);
    EXPECT_EQ(inspector->OnEntDestroy(nullptr), THandlerResult::NotHandled);
    EXPECT_EQ(inspector->status_bar->text.text.View(), "No Ent Selected");

    inspector->GotoEntity(crate, false);
    // The crate belongs to the level and edit_existing is off, so the call refuses with -1 and
    // leaves it in the world.
    EXPECT_EQ(inspector->DestroyEntity(crate), -1);
    EXPECT_NE(world.Find(crate), nullptr);
    EXPECT_EQ(inspector->CurrentEntity(), nullptr) << "the selection has gone all the same";
    Check(inspector->edit_existing, true);
    // The entity is passed in directly, so this works although the refusal above has already
    // cleared the selection.
    EXPECT_EQ(inspector->DestroyEntity(crate), 0);
    EXPECT_EQ(world.Find(crate), nullptr);
}

TEST_F(EntityInspector, ViewedFromOpensOneModalEditorOverTheInspectorForTheSelectedEntity)
{
    inspector->OnEntEditViewedFrom(nullptr);
    EXPECT_EQ(inspector->viewed_from_editor, nullptr) << "nothing while no entity is selected";

    inspector->GotoEntity(crate, false);
    EXPECT_EQ(inspector->OnEntEditViewedFrom(nullptr), THandlerResult::Handled);
    auto* viewed = Cast<CEntEditorViewedFromEditor>(inspector->viewed_from_editor.Get());
    ASSERT_NE(viewed, nullptr);
    EXPECT_EQ(viewed->parent, inspector);
    // Hiding on close keeps the window alive, which is what allows the second call below to use it
    // again.
    EXPECT_EQ(viewed->close_action, TBaseFormCloseAction::Hide);
    EXPECT_EQ(viewed->m_pEntity, crate);
    // It is centred on the desk top, although its parent is the inspector.
    EXPECT_EQ(viewed->pos, (TPoint2D{(deskTop->size.x - viewed->size.x) / 2, (deskTop->size.y - viewed->size.y) / 2}));
    const TModalWindowsRec* modal = deskTop->GetModalOwnerRecFor(viewed);
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->m_pOwner, inspector);

    viewed->CloseWindow();
    inspector->GotoEntity(nameless, false);
    inspector->OnEntEditViewedFrom(nullptr);
    EXPECT_EQ(inspector->viewed_from_editor.Get(), viewed) << "made once";
    EXPECT_EQ(viewed->m_pEntity, nameless);
    EXPECT_FALSE(viewed->state_flags.Has(EControlState::Hidden));
    // The reused window has to be entered as modal again, besides being shown and given the new
    // entity.
    EXPECT_NE(deskTop->GetModalOwnerRecFor(viewed), nullptr);
}

TEST_F(EntityInspector, TheModeBoxSetsTheEnginesModeAndClearsTheSelection)
{
    // The box starts on Sound, so Script goes first and each round is a real change of mode.
    for (const auto& [text, mode] : {std::pair{"Script", EEditorMode::Script}, {"Sound", EEditorMode::Sound}})
    {
        inspector->GotoEntity(crate, false);
        inspector->mode_box->text.text = text;
        // The handler reads the mode from the text of the box, so the text has to be set before
        // the call.
        inspector->OnSelectEditorMode(inspector->mode_box);
        EXPECT_EQ(world.m_eEditorMode, mode);
        EXPECT_EQ(inspector->CurrentEntity(), nullptr);
    }
}

TEST_F(EntityInspector, AMapLoadOrTheLevelsEndDropsTheSelectionAndTheHoverBoxWithoutWritingBack)
{
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a map loads", [this] { BeginLevel(); }},
        // Nothing of the tools is drawn meanwhile.
        {"the level ends, the desk top hidden",
         [this] {
             // The selection must be dropped even when no drawing of the tools takes place that
             // could notice the end of the level.
             Command("cl_show_ui_editor 0");
             StopLevel();
             Command("cl_show_ui_editor 1");
         }},
    };
    for (const auto& [how, end] : ends)
    {
        SCOPED_TRACE(how);
        BeginLevel();
        inspector->GotoEntity(crate, false);
        // A pending edit is set up on purpose: an ordinary change of selection would write the 9
        // to the crate, and the end of a level must not.
        inspector->record.hit_points = 9;
        Raise(*inspector->props_tree, EV_VDE_EDITOR_TO_VALUE, static_cast<CBaseControl*>(inspector->props_tree.Get()));
        // The hover flag is set by hand, as no pointer moves here. Left standing, it would keep a
        // box of the old level on show.
        inspector->inspector_flags |= CEntityInspectorForm::HoverValid;
        end();
        TakeProblems("");
        EXPECT_EQ(inspector->CurrentEntity(), nullptr);
        EXPECT_EQ(inspector->inspector_flags & CEntityInspectorForm::HoverValid, 0u);
        EXPECT_EQ(inspector->props_tree->m_pObject, nullptr);
        EXPECT_EQ(inspector->names_box->text.text.View(), "crate") << "kept, to be looked for again";
        EXPECT_EQ(Of(crate).hitPoints, 0);
    }
}
