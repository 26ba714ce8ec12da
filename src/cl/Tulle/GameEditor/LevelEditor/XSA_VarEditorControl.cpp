/*
 * Ties a sample's file name, edited as text, to the engine's sample id held in the same slot. On
 * the way out the base editor stores the text first, then the id is renewed if the text names
 * another sample. The side button goes the other way: it reads the id and its owner from the slot
 * and hands them to a sample dialog. Base and dialog calls may destroy controls, so watches are
 * tested before members are used again.
 */
#include "cl/Tulle/GameEditor/LevelEditor/XSA_VarEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "cl/Tulle/GameEditor/LevelEditor/EntInfo.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "cl/Tulle/GameEditor/LevelEditor/XSAEditorForm.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/engine/Resources.h"

namespace
{

// Null when the slot has no owner link or the link holds no entity; the dialog is then given a
// null entity with the id.
CEntObj* OwnerEntity(const THXSampleInfo& slot)
{
    return slot.owner ? *slot.owner : nullptr;
}

} // namespace

void CXSA_VarEditorControl::Register()
{
    RegisterClass<CXSA_VarEditorControl>(Palette::VisualDataEditors, ClassFlag::Control);
    // The handlers cast the edited variable to THXSampleInfo unchecked, so this type name must be
    // given only to strings that lie in such a slot.
    RegisterVarEditorControl(EBaseKind::String, ClassName, "XSA_file_name");
}

int CXSA_VarEditorControl::InitInstance()
{
    if (const int result = CFileNameVarEditorControl::InitInstance())
        return result;
    CImageButton* button = AddSideButton(EditImage);
    if (!button)
        return -1;
    m_pEditButton = button;
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &CXSA_VarEditorControl::OnBtEditPorpertysClick>(this,
                                                                                              "OnBtEditPorpertysClick");
    return 0;
}

THandlerResult CXSA_VarEditorControl::OnBtEditPorpertysClick(CMouseEvent*)
{
    const TControlWatch self(this);
    if (!m_pSampleDialog)
    {
        // Made on the first click and kept through a weak reference, so later clicks reuse it and
        // a dialog that has gone is made anew.
        auto* made = CreateChild<CXSAEditorForm>(this);
        if (!made || self.Lost())
            return THandlerResult::Handled;
        m_pSampleDialog = made;
    }
    // Only the first edited variable is looked at, and an id of -1 means there is no sample to
    // show.
    const auto* slot = static_cast<const THXSampleInfo*>(GetActualVarPtr(0));
    if (!slot || slot->sample_id == -1)
        return THandlerResult::Handled;

    CXSAEditorForm* dialog = m_pSampleDialog;
    // Selecting the object may close the dialog, so it is watched separately before it is shown.
    const TControlWatch shown(dialog);
    dialog->SelectObject(OwnerEntity(*slot), slot->sample_id);
    if (!shown.Lost())
        dialog->ShowModal(GetFormA());
    return THandlerResult::Handled;
}

int CXSA_VarEditorControl::EditorToValue()
{
    const TControlWatch self(this);
    // The base must run first: the text compared below is the value it has just taken from the
    // editor.
    const int result = CFileNameVarEditorControl::EditorToValue();
    if (self.Lost())
        return result;

    auto* slot = static_cast<THXSampleInfo*>(GetActualVarPtr(0));
    IArdexWorld* world = EditorWorld();
    if (!slot || !world)
        return result;
    // Against the sample that the slot holds now, which may be one chosen earlier in this edit, and not the
    // entity's: choosing the entity's own file again after another must bring its id back.
    const char* held = world->GetSampleName(slot->sample_id);
    const XStr& edited = GetStringValue();
    // Empty text leaves the id as it was. An id without a name compares as "", so any other text
    // is then precached.
    if (!edited.IsEmpty() && edited.View() != std::string_view(held ? held : ""))
        slot->sample_id = gm->pResources->PrecacheSound(TPathText(edited.View()));
    return result;
}
