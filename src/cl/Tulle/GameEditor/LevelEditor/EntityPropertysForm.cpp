/*
 * Edits the world's current entity in a window: the layout gives the controls, the world gives the
 * texts and lists, and OK writes them back. InitInstance has to succeed before Activate, because
 * it fetches the world and ties the controls to their handlers. Each step asks the world for the
 * current entity again, so no entity pointer is held between clicks. A new model or animation goes
 * to the world as soon as it is chosen, while the property text, the name and the effect wait for
 * OK. Cancel only closes the window and takes back neither of the first two.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntityPropertysForm.h"

#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Dialogs/OpenFileDialog.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Text.h"

#include <strings.h>

namespace
{

// Compared without regard to case, so "unnamed" counts as well; the placeholder is not copied into
// the name field.
constexpr const char* UnnamedEntity = "UNNAMED";

} // namespace

void CEntityPropertysForm::Register()
{
    RegisterClass<CEntityPropertysForm>();
}

void CEntityPropertysForm::ThisControlGoing()
{
    ShowGameDeskTop(false);
    CBaseForm::ThisControlGoing();
}

int CEntityPropertysForm::InitInstance()
{
    // Zero means success here and in the layout step below; another code goes straight back to the
    // caller, before any handler is bound.
    if (const int result = CBaseForm::InitInstance())
        return result;
    // Fills the weak references by control name. Only after it returns 0 may the Bind calls below
    // use them without a null test.
    if (const int result =
            LoadLayout(*this, LayoutFile, Named(m_pContainer, "BaseControl1"), Named(m_pOkButton, "OkButton"),
                       Named(m_pCancelButton, "CancelButton"), Named(m_pTextEdit, "TextAdvEdit"),
                       Named(m_pBrowseButton, "BrowseButton"), Named(m_pNameEdit, "Name"), Named(m_pAnimBox, "CBAnim"),
                       Named(m_pEffectBox, "CBEffect"), Named(m_pTestEffectBtn, "TestEffectBtn"),
                       Named(m_pStopEffectBtn, "StopEffectBtn")))
        return result;
    // May be null. The form is still made then, and the methods that need the world test it first.
    m_pWorld = EditorWorld();

    m_pBrowseButton->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnBrowseButtonClick>(this, "OnBrowseButtonClick");
    m_pCancelButton->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::CancelButtonOnMouseClick>(this,
                                                                                        "CancelButtonOnMouseClick");
    m_pOkButton->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OkButtonOnMouseClick>(this, "OkButtonOnMouseClick");
    m_pAnimBox->Bind<EV_THIS_CONTROL_ITEM_SELECTED, &Self::OnSelectAnimationName>(this, "OnSelectAnimationName");
    m_pTestEffectBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::TestEffectBtnOnMouseClick>(this,
                                                                                          "TestEffectBtnOnMouseClick");
    m_pStopEffectBtn->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::StopEffectBtnOnMouseClick>(this,
                                                                                          "StopEffectBtnOnMouseClick");

    // Without a world, or with a null caption from it, the window keeps the caption that it
    // already has.
    if (const char* title = m_pWorld ? m_pWorld->GetEntPropsCaption() : nullptr)
        caption.text = title;
    for (CComboBox* box : {m_pAnimBox.Get(), m_pEffectBox.Get()})
        box->combo_box_flags.Set({EComboBoxFlag::DropDown, EComboBoxFlag::AlphaSort});
    return 0;
}

CEntObj* CEntityPropertysForm::Entity() const
{
    // One null stands for both "no world" and "no entity", so a caller that got an entity may use
    // m_pWorld without a further test.
    return m_pWorld ? m_pWorld->GetCurrentEntity() : nullptr;
}

void CEntityPropertysForm::Activate()
{
    // Tested before anything is shown, so a form without an entity closes without turning the game
    // desk top on.
    if (!m_pWorld || !m_pWorld->HasCurrentEntity())
    {
        CloseWindow();
        return;
    }
    ShowGameDeskTop(true);
    SetVisible(true);
    if (CAdvEdit* edit = m_pTextEdit)
        edit->SetFocus(true);

    // An entity without a name of its own leaves the field as it is. OK later writes whatever the
    // field holds then.
    const char* name = m_pWorld->GetEntityName(Entity());
    if (name && strcasecmp(name, UnnamedEntity) != 0 && m_pNameEdit)
        m_pNameEdit->text.text = name;
    if (const char* props = m_pWorld->GetEntityProps(); props && m_pTextEdit)
        m_pTextEdit->text.text = props;

    // The boxes are parts: a form that went meanwhile has none to fill.
    FillList(m_pAnimBox, &IArdexWorld::GetAnimationNames);
    FillList(m_pEffectBox, &IArdexWorld::GetEffectNames);
}

// Taking the query as a member pointer lets one routine serve both the animations and the effects.
// The query fills in the array and the current name and returns the count; the box is emptied even
// when the world offers no names.
void CEntityPropertysForm::FillList(CComboBox* box, TNamesQuery query)
{
    if (!box || !m_pWorld)
        return;
    const char** names = nullptr;
    const char* current = nullptr;
    const int count = (m_pWorld->*query)(Entity(), &names, &current);
    box->Clear();
    // A null array adds nothing, whatever the count says.
    for (int i = 0; names && i < count; ++i)
        box->AddItem(names[i]);
    if (names && im)
        im->Free(names);

    CComboBoxPopUpWindow* list = box->popup;
    auto* chosen =
        list ? Cast<CComboBoxPopUpWindowItem>(list->FindWindowByCaption(current, "CComboBoxPopUpWindowItem")) : nullptr;
    // When the current name is null or matches no item, the selection stays as the filling left
    // it.
    if (chosen)
        box->SetSelected(chosen);
}

// Run after a model change, because the animation names are asked for the entity anew. The effect
// list is not refilled.
void CEntityPropertysForm::UpdateAnimList()
{
    FillList(m_pAnimBox, &IArdexWorld::GetAnimationNames);
}

THandlerResult CEntityPropertysForm::OnBrowseButtonClick(CMouseEvent*)
{
    // Has to be taken before the dialog is opened: this form can go while the dialog is being
    // shown, and then there is no object left to bind the handler to.
    const TControlWatch self(this);
    COpenFileDialog* dialog = OpenEditorFileDialog(*this, ModelMask, ModelMaskDescription);
    if (dialog && !self.Lost())
        dialog->Bind<EV_DIALOG_NOTIFICATION, &Self::OnOpenDialogCommand>(this, "OnOpenDialogCommand");
    return THandlerResult::Handled;
}

// Once the cast succeeds, this handler itself closes the dialog on each path: after Cancel, after
// an empty name and after a model was set. The exception is a dialog that is already lost.
void CEntityPropertysForm::OnOpenDialogCommand(CBaseDialog* dialog, int result)
{
    auto* files = Cast<COpenFileDialog>(dialog);
    if (!files)
        return;
    if (result != static_cast<int>(EDialogResult::Ok))
    {
        files->CloseWindow();
        return;
    }
    // Comes before the name test, so an Ok without a file name still changes the folder that the
    // next dialog opens on.
    RememberEditorFolder(*files);
    const char* name = files->GetFileNameWithOutDir();
    if (!name || !*name)
    {
        files->CloseWindow();
        return;
    }
    // The bare name served only for the empty test; the world gets the full name from the dialog.
    if (m_pWorld)
        m_pWorld->SetEntityModel(files->GetFileName());
    // Refilling the list runs control code, during which the dialog may go, so it is closed only
    // if it is still there.
    const TControlWatch watch(files);
    UpdateAnimList();
    if (!watch.Lost())
        files->CloseWindow();
}

// Applies the animation at once, from the caption of the box's selected item. With nothing
// selected the entity keeps its animation.
void CEntityPropertysForm::OnSelectAnimationName(CBaseControl*)
{
    CComboBox* box = m_pAnimBox;
    CComboBoxPopUpWindowItem* item = box ? box->GetSelected() : nullptr;
    if (item && m_pWorld)
        m_pWorld->SetAnimation(Entity(), item->caption.text.c_str());
}

void CEntityPropertysForm::SetEntProp(const char* text)
{
    if (m_pWorld)
        m_pWorld->SetEntityProps(text);
}

THandlerResult CEntityPropertysForm::OkButtonOnMouseClick(CMouseEvent*)
{
    if (m_pWorld)
    {
        // The property text goes in without an entity argument, so the world applies it to its own
        // current entity. A control that is gone counts as empty text, here and below.
        SetEntProp(m_pTextEdit ? m_pTextEdit->text.text.c_str() : "");
        CEntObj* entity = Entity();
        if (entity)
        {
            // A copy, because the world's text for the name may change with the rename that
            // follows.
            const std::string was(ViewOf(m_pWorld->GetEntityName(entity)));
            m_pWorld->SetEntityName(entity, m_pNameEdit ? m_pNameEdit->text.text.c_str() : "");
            // The name is read back instead of compared with the field, so what counts is what the
            // world took. Going from "door1" to "door2" marks the entity under "door2"; confirming
            // "door1" again marks nothing.
            if (const std::string_view name = ViewOf(m_pWorld->GetEntityName(entity)); was != name)
                MarkEntityChanged(m_pWorld->GetEntityID(entity), name);
            // Reads the box's text, not its selected item.
            m_pWorld->SetEffect(entity, m_pEffectBox ? m_pEffectBox->text.text.c_str() : "");
        }
    }
    CloseWindow();
    return THandlerResult::Handled;
}

THandlerResult CEntityPropertysForm::CancelButtonOnMouseClick(CMouseEvent*)
{
    CloseWindow();
    return THandlerResult::Handled;
}

THandlerResult CEntityPropertysForm::TestEffectBtnOnMouseClick(CMouseEvent*)
{
    // Starts the effect named in the box without calling SetEffect; that is left to OK.
    if (CEntObj* entity = Entity(); entity && m_pEffectBox)
        m_pWorld->StartEffect(entity, m_pEffectBox->text.text.c_str());
    return THandlerResult::Handled;
}

THandlerResult CEntityPropertysForm::StopEffectBtnOnMouseClick(CMouseEvent*)
{
    // The name is read from the box at this click, not remembered from the start of the test.
    if (CEntObj* entity = Entity(); entity && m_pEffectBox)
        m_pWorld->StopEffect(entity, m_pEffectBox->text.text.c_str());
    return THandlerResult::Handled;
}
