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
#include "Tulle/GUIManager.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Reflection.h"
#include "shared/system/Format.h"

#include <algorithm>
#include <cstdint>
#include <utility>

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
    m_ControlsInfo.Rebuild(m_Selection);
}

THandlerResult CGUIEditorMainForm::AnyObjectOnDestroying(CBaseEvent* event)
{
    const TControlWatch self(this);
    if (CBaseControl* control = SenderControl(event); control && control != this)
        ForgetControl(*control);
    return self.Lost() ? THandlerResult::Handled : CEditorForm::AnyObjectOnDestroying(event);
}

template <class Goes>
void CGUIEditorMainForm::ForgetNow(Goes goes, bool changed)
{
    changed = std::erase_if(m_Selection, goes) > 0 || changed;
    m_ControlsInfo.RemoveControlsIf(goes);
    // The inspector shows what is left, and names it in its box.
    if (changed)
        UpdateSelection();
}

/// The descendants go with the control without a word of their own to the form: it forgets them now.
void CGUIEditorMainForm::ForgetControl(CBaseControl& control)
{
    TControlsPtrList going;
    control.AddChildWindows(going);

    const TControlWatch self(this);
    if (m_Forgetting)
        EmptyPlacesOf(going);
    else
    {
        const TAddressMap<bool> gone = AddressesIn(going);
        ForgetNow([&](const CBaseControl* selected) { return gone.Find(selected) != nullptr; });
    }
    if (!self.Lost())
        ForgetBindings(going);
}

void CGUIEditorMainForm::EmptyPlacesOf(const TControlsPtrList& going)
{
    for (const CBaseControl* gone : going)
    {
        const size_t* at = m_Forgetting->m_Places.Find(gone);
        if (at && *at < m_Selection.size() && m_Selection[*at] == gone)
        {
            m_Selection[*at] = nullptr;
            m_Forgetting->m_bSelectionLost = true;
        }
    }
    // The selected go from the last to the first, so that the selection ends, as it would had each been taken out as it
    // went, with the last that is still there.
    while (!m_Selection.empty() && !m_Selection.back())
        m_Selection.pop_back();
}

void CGUIEditorMainForm::ForgetBindings(const TControlsPtrList& going)
{
    const TControlWatch self(this);
    const bool bindingsGo = m_Forgetting && m_Forgetting->m_bBindingsGo;
    // Only designed controls are bound: the tools' own, such as the objects box's items, come and go by the thousand
    // and are not looked for among the bindings.
    for (CBaseControl* gone : going)
    {
        CEventsTreeView* events = self.Lost() ? nullptr : GetEventsTree();
        if (!events)
            return;
        if (bindingsGo && gone != events->GetEditedObject())
            continue;
        if (!IsSystemControl(gone, this))
            events->ObjectDestroying(gone);
    }
}

void CGUIEditorMainForm::DestroyTogether(const TControlsPtrList& controls, bool bindingsGo)
{
    if (m_Forgetting)
    {
        DestroyDesignControls(controls, *this);
        return;
    }
    TDesignRemoval& forgetting = m_Forgetting.emplace();
    forgetting.m_bBindingsGo = bindingsGo;
    for (size_t at = 0; at < m_Selection.size(); ++at)
    {
        if (!forgetting.m_Places.Find(m_Selection[at]))
            forgetting.m_Places.Add(m_Selection[at], at);
    }

    const TControlWatch self(this);
    // The destroyed are freed once the selection and the inspector no longer show them.
    const TDispatchScope destroying;
    DestroyDesignControls(controls, *this);
    if (self.Lost())
        return;
    const bool selectionLost = std::exchange(m_Forgetting, std::nullopt)->m_bSelectionLost;
    // Also what a handler selected on the way and then went: until the scope ends none of them is freed.
    ForgetNow([](const CBaseControl* control) { return !control || !control->GetLifeToken(); }, selectionLost);
}

CBaseControl* CGUIEditorMainForm::ActiveSystemForm()
{
    CDeskTop* deskTop = DeskTopOf(*this);
    return deskTop ? static_cast<CBaseControl*>(deskTop->GetActiveSystemForm()) : this;
}
