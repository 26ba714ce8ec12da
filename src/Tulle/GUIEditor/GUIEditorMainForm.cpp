// The form editor's main form: registration, its parts, the selection and the forgetting of destroyed controls.

#include "Tulle/GUIEditor/GUIEditorMainForm.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ControlsHelperTool.h"
#include "Tulle/Controls/DesignPopUp.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/GUIEditor/ControlToolBar.h"
#include "Tulle/GUIEditor/DesignKit.h"
#include "Tulle/GUIEditor/EventsTreeView.h"
#include "Tulle/GUIEditor/GUIEditorObjectInspectorForm.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Format.h"

#include <algorithm>

void CGUIEditorMainForm::Register()
{
    RegisterClass<CGUIEditorMainForm>(Palette::None, ClassFlag::Control);
}

int CGUIEditorMainForm::InitInstance()
{
    if (const int result = CEditorForm::InitInstance())
        return result;
    if (const int result = MakeMainMenu())
        return result;

    m_pPalette = CreateChild<CControlToolBar>(this);
    m_pInspector = CreateChild<CGUIEditorObjectInspectorForm>(this);
    m_pDesignPopUp = CreateChild<CDesignPopUp>(this);
    CControlToolBar* palette = m_pPalette;
    CGUIEditorObjectInspectorForm* inspector = m_pInspector;
    CDesignPopUp* popUp = m_pDesignPopUp;
    if (!palette || !inspector || !popUp)
        return -1;

    palette->abilities.Set({EControlAbility::StaticTop, EControlAbility::StaticLeft});
    palette->AlignByHand(TAlign::Top);
    inspector->SetWindowPosition({0, 78});
    inspector->SetWindowSize({inspector->size.x, 640});
    popUp->Bind<EV_MENU_ITEM_CLICK, &CGUIEditorMainForm::DesignPopUpMenuItemClick>(this, "DesignPopUpMenuItemClick");

    PerfomBroadCast(BroadCastThunk<&CGUIEditorMainForm::BroadCastHandler>, this);
    palette->SetMode(ECTMode::Auto);
    return 0;
}

void CGUIEditorMainForm::BroadCastHandler(CBaseControl* control)
{
    if (control)
        control->abilities.Set(EControlAbility::SystemControl);
}

bool CGUIEditorMainForm::IsSelected(const CBaseControl* control) const
{
    return control && std::ranges::find(m_Selection, control) != m_Selection.end();
}

void CGUIEditorMainForm::SelectObject(CBaseControl* control)
{
    m_Selection.clear();
    if (control)
        m_Selection.push_back(control);
    UpdateSelection();
}

void CGUIEditorMainForm::UpdateSelection()
{
    const TControlWatch self(this);
    if (CGUIEditorObjectInspectorForm* inspector = m_pInspector)
        inspector->SelectionObjects(m_Selection);
    if (self.Lost())
        return;
    RebuildSelectionInfo();
    m_pSelectionRoot = CControlsHelperTool::GetRootItem(m_Selection, nullptr);

    CGUIEditorObjectInspectorForm* inspector = m_pInspector;
    CComboBox* combo = inspector ? inspector->GetObjectsCombo() : nullptr;
    if (!combo)
        return;
    if (m_Selection.size() != 1)
    {
        combo->text.text = "";
        return;
    }
    const CBaseControl& only = *m_Selection.front();
    const CClassInfo* info = only.GetClassInfoA();
    combo->text.text = Va("Object \"%s\" of class \"%s\"", only.GetObjectIDs(), info ? info->GetName().c_str() : "");
}

void CGUIEditorMainForm::RebuildSelectionInfo()
{
    m_ControlsInfo.Clear();
    for (CBaseControl* control : m_Selection)
        m_ControlsInfo.AddControl(*control);
}

THandlerResult CGUIEditorMainForm::AnyObjectOnDestroying(CBaseEvent* event)
{
    const TControlWatch self(this);
    if (CBaseControl* control = SenderControl(event); control && control != this)
        ForgetControl(*control);
    return self.Lost() ? THandlerResult::Handled : CEditorForm::AnyObjectOnDestroying(event);
}

/// The descendants go with the control without a word of their own to the form: it forgets them now.
void CGUIEditorMainForm::ForgetControl(CBaseControl& control)
{
    TControlsPtrList going;
    control.AddChildWindows(going);

    const auto isGoing = [&](const CBaseControl* selected) {
        return std::ranges::find(going, selected) != going.end();
    };
    const bool wasSelected = std::erase_if(m_Selection, isGoing) > 0;
    for (const CBaseControl* gone : going)
        m_ControlsInfo.RemoveControl(gone);

    // The inspector shows what is left, and names it in its box.
    const TControlWatch self(this);
    if (wasSelected)
        UpdateSelection();
    // Only designed controls are bound: the tools' own, such as the objects box's items, come and go by the thousand
    // and are not looked for among the bindings.
    for (CBaseControl* gone : going)
    {
        CEventsTreeView* events = self.Lost() ? nullptr : GetEventsTree();
        if (!events)
            return;
        if (!IsSystemControl(gone, this))
            events->ObjectDestroying(gone);
    }
}

CBaseControl* CGUIEditorMainForm::ActiveSystemForm()
{
    CDeskTop* deskTop = DeskTopOf(*this);
    return deskTop ? static_cast<CBaseControl*>(deskTop->GetActiveSystemForm()) : this;
}
