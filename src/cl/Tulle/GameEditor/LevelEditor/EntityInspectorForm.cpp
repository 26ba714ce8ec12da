/*
 * Builds an entity inspector out of roll-up panels, draws the boxes of the selected and hovered
 * entities, and takes edits from a property tree. InitInstance makes the controls and binds their
 * events; a missing world, player or control ends it with -1. The record links the rest: the tree
 * edits it, OnEditorToValue marks it as edited and notes whose values it holds, and DrawToSurface
 * draws its box. Messages go to the status bar through Hint, or to ShowEditorError through
 * EntityNotFound.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/FlatButton.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/RollUpControl.h"
#include "Tulle/Controls/StatusBar.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"

namespace
{

constexpr const char* Caption = "Entitys Inspector";
constexpr int PanelHeaderHeight = 14;
constexpr int FormWidth = 250;
constexpr int HeightWithoutDeskTop = 760;
constexpr int DeskTopMargin = 40;
constexpr TPoint2D GoButtonSize{20, 20};
constexpr TPoint2D SmallButtonSize{20, 20};
constexpr TPoint2D WideButtonSize{40, 20};
constexpr TPoint2D FlatButtonSize{24, 20};
constexpr int FlatButtonsGap = 2;
constexpr int GoGap = 4;
constexpr int IdRow = 30;
constexpr int UidRow = 50;
constexpr int SelectPanelHeight = 92;
constexpr int CreatePanelHeight = 50;
constexpr int OrientationPanelHeight = 50;
constexpr int OptionsPanelHeight = 62;

// Null means that the panel could not be made; callers store the result in their member and give
// up. The Inspector panel passes a height of 0, since its Client alignment fills the space that is
// left.
CRollUpControl* MakePanel(CBaseControl* form, const char* caption, int height, TAlign align)
{
    auto* panel = PlaceChild<CRollUpControl>(form, {.pos = {0, 0}, .size = {FormWidth, height}, .caption = caption});
    if (!panel)
        return nullptr;
    panel->header_height = PanelHeaderHeight;
    panel->SetAlign(align);
    return panel;
}

void OfferHint(CBaseControl& control, const char* hint)
{
    control.abilities.Set(EControlAbility::AllowHint);
    control.hint = hint;
}

// One button of the Orientation panel; kept points to the form's member that will hold it, so a
// single loop can fill eight different members.
struct TFlatButtonRow
{
    TWeakRef<CFlatButton> CEntityInspectorForm::*kept;
    const char* caption;
    const char* hint;
    int group;
    bool down;
};

// The first five share group 1, with Sel the one that starts down; the axis buttons have group -1
// and all start down. InitInstance places them in this order, left to right.
constexpr TFlatButtonRow FlatButtonRows[] = {
    {&CEntityInspectorForm::select_button, "Sel", "Select Entity", 1, true},
    {&CEntityInspectorForm::move_button, "M", "Move Entity", 1, false},
    {&CEntityInspectorForm::scale_button, "S", "Scale Entity", 1, false},
    {&CEntityInspectorForm::rotate_button, "R", "", 1, false},
    {&CEntityInspectorForm::camera_button, "Cam", "", 1, false},
    {&CEntityInspectorForm::x_button, "X", "Allow Modify X Axe", -1, true},
    {&CEntityInspectorForm::y_button, "Y", "Allow Modify Y Axe", -1, true},
    {&CEntityInspectorForm::z_button, "Z", "Allow Modify Z Axe", -1, true},
};

} // namespace

void CEntityInspectorForm::Register()
{
    RegisterClass<CEntityInspectorForm>().Handler<EV_LEVEL_LOADED, &Self::OnLoadMap>();
}

CEntityInspectorForm::CEntityInspectorForm() = default;

CEntityInspectorForm::~CEntityInspectorForm() = default;

int CEntityInspectorForm::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    world = EditorWorld();
    if (!world)
        return -1;
    // InitInstance fails when no entity is found under PlayerName, before any of the panels is
    // made.
    player = world->FindEntityByName(PlayerName, nullptr);
    if (!player)
        return -1;
    RegisterIntTypes();
    caption.text = Caption;

    CRollUpControl* select = MakePanel(this, "Select", SelectPanelHeight, TAlign::Top);
    // Assigning to the member and testing it are one step here and below; the local pointer then
    // serves for the calls that follow.
    if (!(select_panel = select))
        return -1;
    if (!(names_label = PlaceChild<CLabel>(select, {.pos = {4, 2}, .caption = "Entityes"})))
        return -1;
    CComboBox* names = PlaceChild<CComboBox>(select, {.pos = {60, 2}, .size = {150, 0}});
    if (!(names_box = names))
        return -1;
    names->AddItem("");
    names->Bind<EV_OPEN_POP_UP, &Self::OnEntNamesPopUp>(this, "OnEntNamesPopUp");
    names->Bind<EV_CLOSE_POP_UP, &Self::OnEntNamesPopUpClose>(this, "OnEntNamesPopUpClose");
    names->Bind<EV_THIS_CONTROL_KEY_PRESS, &Self::OnEntNamesKeyPress>(this, "OnEntNamesKeyPress");
    // The button follows the box's actual width: with 150 it starts at 60 + 150 + 4 = 214 and ends
    // at 234, within the form's 250.
    if (!(names_go = PlaceChild<CImageButton>(
              select, {.pos = {names->pos.x + names->size.x + GoGap, 2}, .size = GoButtonSize})))
        return -1;
    names_go->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnEntNamesGoBtClick>(this, "OnEntNamesGoBtClick");
    // The || chain stops at the first control that cannot be made, so id_go exists when its event
    // is bound below.
    if (!(id_label = PlaceChild<CLabel>(select, {.pos = {4, IdRow}, .caption = "ID"})) ||
        !(id_field = PlaceChild<CSpinEdit64>(select, {.pos = {60, IdRow}, .size = {60, 0}})) ||
        !(id_go = PlaceChild<CImageButton>(select, {.pos = {124, IdRow}, .size = GoButtonSize})))
        return -1;
    id_go->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnEntIDGoBtClick>(this, "OnEntIDGoBtClick");
    if (!(uid_label = PlaceChild<CLabel>(select, {.pos = {4, UidRow}, .caption = "UID"})) ||
        !(uid_field = PlaceChild<CSpinEdit64>(select, {.pos = {60, UidRow}, .size = {60, 0}})) ||
        !(uid_go = PlaceChild<CImageButton>(select, {.pos = {124, UidRow}, .size = GoButtonSize})))
        return -1;
    uid_go->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnEntUIDGoBtClick>(this, "OnEntUIDGoBtClick");
    // Next to the UID button, which ends at 144: Reset covers 148 to 188 and Apply 192 to 232,
    // with gaps of 4.
    if (!(reset_button =
              PlaceChild<CImageButton>(select, {.pos = {148, UidRow}, .size = WideButtonSize, .caption = "Reset"})) ||
        !(apply_button =
              PlaceChild<CImageButton>(select, {.pos = {192, UidRow}, .size = WideButtonSize, .caption = "Apply"})) ||
        !(debug_info = PlaceChild<CCheckBox>(select, {.pos = {148, IdRow}, .caption = "Debug Info"})))
        return -1;
    reset_button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnResetClick>(this, "OnResetClick");
    apply_button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnApplyClick>(this, "OnApplyClick");

    CRollUpControl* create = MakePanel(this, "Create", CreatePanelHeight, TAlign::Top);
    if (!(create_panel = create) ||
        !(type_label = PlaceChild<CLabel>(create, {.pos = {4, 6}, .caption = "Entity Type"})))
        return -1;
    CComboBox* types = PlaceChild<CComboBox>(create, {.pos = {80, 4}, .size = {90, 0}});
    if (!(type_box = types))
        return -1;
    types->combo_box_flags.Set(EComboBoxFlag::DropDown);
    BuildEntTypesList();
    if (!(create_button =
              PlaceChild<CImageButton>(create, {.pos = {174, 6}, .size = SmallButtonSize, .caption = "C"})) ||
        !(destroy_button = PlaceChild<CImageButton>(
              create, {.pos = {174 + SmallButtonSize.x, 6}, .size = SmallButtonSize, .caption = "D"})) ||
        !(viewed_from_button = PlaceChild<CImageButton>(
              create, {.pos = {174 + 2 * SmallButtonSize.x, 6}, .size = SmallButtonSize, .caption = "E"})))
        return -1;
    OfferHint(*create_button, "Create Entity");
    OfferHint(*destroy_button, "Destroy Entity");
    OfferHint(*viewed_from_button, "Edit Viewed From");
    create_button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnEntCreateByType>(this, "OnEntCreateByType");
    destroy_button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnEntDestroy>(this, "OnEntDestroy");
    viewed_from_button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnEntEditViewedFrom>(this, "OnEntEditViewedFrom");

    if (!(status_bar = CreateChild<CStatusBar>(this)))
        return -1;

    CRollUpControl* orientation = MakePanel(this, "Orientation", OrientationPanelHeight, TAlign::Top);
    if (!(orientation_panel = orientation))
        return -1;
    // Each step is 24 + 2 = 26, so the eight buttons start at 4, 30, 56 and so on to 186, and the
    // last ends at 210.
    TPoint2D at{4, 2};
    for (const TFlatButtonRow& row : FlatButtonRows)
    {
        CFlatButton* button =
            PlaceChild<CFlatButton>(orientation, {.pos = at, .size = FlatButtonSize, .caption = row.caption});
        // ->* binds tighter than =, so this stores the button in the member that the row names,
        // then tests that member.
        if (!(this->*row.kept = button))
            return -1;
        OfferHint(*button, row.hint);
        button->group_index = row.group;
        button->state_flags.Set(EControlState::Selected, row.down);
        if (row.group < 0)
            button->abilities.Set(EControlAbility::UpNextClick);
        at.x += FlatButtonSize.x + FlatButtonsGap;
    }

    CRollUpControl* options = MakePanel(this, "Options", OptionsPanelHeight, TAlign::Top);
    if (!(options_panel = options) ||
        !(edit_existing = PlaceChild<CCheckBox>(options, {.pos = {4, 2}, .caption = "Edit Existing"})) ||
        !(skip_unnamed = PlaceChild<CCheckBox>(options, {.pos = {100, 2}, .caption = "Skip UnNamed"})) ||
        !(mode_label = PlaceChild<CLabel>(options, {.pos = {4, 24}, .caption = "Editor Mode"})))
        return -1;
    // Unnamed entities are listed only on request: the box starts checked, and checked skips them.
    skip_unnamed->SetCheckState(static_cast<uint8_t>(TCheckBoxState::Checked));
    CComboBox* modes = PlaceChild<CComboBox>(options, {.pos = {100, 24}, .size = {90, 0}});
    if (!(mode_box = modes))
        return -1;
    modes->combo_box_flags.Set(EComboBoxFlag::DropDown);
    modes->AddItem("Sound");
    modes->AddItem("Script");
    // The box shows Sound before its handler is bound, so this setup does not run
    // OnSelectEditorMode.
    modes->text.text = "Sound";
    modes->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnSelectEditorMode>(this, "OnSelectEditorMode");

    CRollUpControl* inspector = MakePanel(this, "Inspector", 0, TAlign::Client);
    if (!(inspector_panel = inspector))
        return -1;
    auto* tree = CreateChild<CPropsTreeView>(inspector);
    if (!(props_tree = tree))
        return -1;
    tree->SetAlign(TAlign::Client);
    // The record is a plain structure, not an object of the toolkit.
    tree->m_dwSafeCheckFlags = 0;
    tree->Bind<EV_VDE_VALUE_TO_EDITOR, &Self::OnValueToEditor>(this, "OnValueToEditor");
    tree->Bind<EV_VDE_EDITOR_TO_VALUE, &Self::OnEditorToValue>(this, "OnEditorToValue");

    // Setup chooses no entity, so Destroy starts disabled.
    destroy_button->state_flags.Set(EControlState::Disabled);
    // A desk top 1080 high gives a form of 1040; without one the height is 760.
    SetWindowSize({FormWidth, g_pDeskTop ? g_pDeskTop->size.y - DeskTopMargin : HeightWithoutDeskTop});
    return 0;
}

// The entity's debug drawing and both boxes are issued before the base draws the form. Without a
// 2D drawer the boxes are left out, and without a wrapper their colour is 0xFFFFFFFF.
void CEntityInspectorForm::DrawToSurface(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper)
{
    IArdexDraw2D* draw = gm ? gm->pDraw2D : nullptr;
    const TColor32 color = wrapper ? wrapper->GetSelectionColor() : TColor32{0xFFFFFFFF};
    if (CEntObj* entity = record.entity; entity && world)
    {
        if (const CCheckBox* box = debug_info; box && box->check_box_state == TCheckBoxState::Checked)
            world->DrawEntityDebug(entity);
        // The box is the record's copy, so it shows what the record holds, not necessarily where
        // the entity now is.
        if (draw)
            draw->DrawBox(record.bbox, color, nullptr, 0);
    }
    // hover_box counts only while HoverValid is set, and is drawn whether or not an entity is
    // selected.
    if ((inspector_flags & HoverValid) && draw)
        draw->DrawBox(hover_box, color, nullptr, 0);
    CBaseForm::DrawToSurface(origin, clip, wrapper);
}

THandlerResult CEntityInspectorForm::OnValueToEditor(CBaseControl*)
{
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnEditorToValue(CBaseControl* tree)
{
    // The tree has written an edit into the record; a value that its row did not take says why in the status bar.
    record_edited = true;
    // record_edited is already set by now, even when the row refused the value; the refusal text
    // is held by the row's editor and shown only when it is not empty.
    const auto* view = Cast<CPropsTreeView>(tree);
    if (const CUncknownVarEditorControl* editor = view ? view->m_pVEC.Get() : nullptr;
        editor && !editor->m_Refusal.IsEmpty())
        Hint(editor->m_Refusal.c_str());
    // The ID and name say whose values the record holds; the entity itself is not written here.
    if (record.entity && world)
    {
        edited_id = world->GetEntityID(record.entity);
        edited_name = ViewOf(world->GetEntityName(record.entity));
    }
    return THandlerResult::Handled;
}

void CEntityInspectorForm::Hint(const char* text)
{
    // Null leaves the last message standing, while an empty string clears it.
    if (!text)
        return;
    if (CStatusBar* bar = status_bar)
        bar->text.text = text;
}

void CEntityInspectorForm::EntityNotFound(const char* text)
{
    // Unlike Hint, this does not write to the status bar itself but hands the text to
    // ShowEditorError with the form.
    ShowEditorError(*this, text);
}
