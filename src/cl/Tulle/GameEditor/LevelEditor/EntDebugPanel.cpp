/*
 * Keeps no copy of the filter: an edit reads the console variable, changes it and writes it back,
 * and the type boxes are only a view that RefreshTypes brings into line. InitInstance builds the
 * fixed controls and calls RefreshTypes once; later calls come from Think on its timer and from
 * OnMouseClick. A click on a type box ends in OnCheckBoxStateChanged, which relies on the Updating
 * flag to tell a user's change from one that RefreshTypes makes itself.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntDebugPanel.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ReEntryGuard.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/EnumTypes.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/GameState.h"
#include "shared/engine/Main.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

namespace
{

constexpr const char* EntityTypeName = "TEntityType";
constexpr int TypeColumns = 4;
constexpr TPoint2D TypeBoxStep{90, 18};
constexpr TPoint2D FirstTypeBox{10, 50};

/// The enumeration of the entity types, when it is registered as one.
const CNamedValuesType* EntityTypes()
{
    CBaseVariableType* type = g_pTypesList ? g_pTypesList->FindVariableType(EntityTypeName) : nullptr;
    // A missing registry, an unknown name and a type of another kind all give null; RefreshTypes
    // then makes no boxes and tries again on its next call.
    if (!type || type->GetBaseKind() != EBaseKind::Enum)
        return nullptr;
    return dynamic_cast<const CNamedValuesType*>(type);
}

IArdexCvars* Cvars()
{
    return gm ? gm->pCvars : nullptr;
}

int Filter()
{
    IArdexCvars* cvars = Cvars();
    return cvars ? cvars->GetInt(CEntDebugPanel::FilterVariable) : 0;
}

void SetFilter(int filter)
{
    if (IArdexCvars* cvars = Cvars())
        cvars->SetInt(CEntDebugPanel::FilterVariable, filter, ECVarSet::Normal);
}

} // namespace

void CEntDebugPanel::Register()
{
    RegisterClass<CEntDebugPanel>();
}

CButton* CEntDebugPanel::AddButton(const char* caption, int x, EFilterButton tag)
{
    auto* button = CreateChild<CButton>(this);
    if (!button)
        return nullptr;
    button->caption.text = caption;
    button->SetWindowPosition({x, 8});
    // Narrowed by 30 from the width it was created with; InitInstance places the next button from
    // the resulting size.
    button->SetWindowSize({button->size.x - 30, button->size.y});
    button->tag = tag;
    button->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnMouseClick>(this, "OnMouseClick");
    return button;
}

int CEntDebugPanel::InitInstance()
{
    if (const int result = CBaseForm::InitInstance())
        return result;
    IArdexWorld* world = EditorWorld();
    if (!world)
        return -1;
    if (!world->IsEditorAllowed())
        world->EnableEditor();

    close_action = TBaseFormCloseAction::Hide;
    SetWindowSize({440, 240});
    SetWindowPosition({10, 100});
    caption.text = "Game Debug Draw Entitiyes Control";

    if (auto* show = CreateChild<CCvarCheckBox>(this))
    {
        m_pShowBox = show;
        show->SetWindowPosition({10, 10});
        show->caption.text = "Show Debug Entities";
        show->cvar = ShowVariable;
    }
    // Each button stands 10 beyond the right edge of the one before: at a width of 60 they start
    // at 160, 230 and 300. One that cannot be made leaves out those after it, and InitInstance
    // still returns 0.
    if (CButton* all = m_pSelAllBtn = AddButton("Sel All", 160, SelectAll))
    {
        if (CButton* none = m_pDeSelAllBtn = AddButton("DeSel All", all->pos.x + all->size.x + 10, DeselectAll))
            m_pToggleAllBtn = AddButton("Toggle All", none->pos.x + none->size.x + 10, ToggleAll);
    }
    RefreshTypes();
    return 0;
}

void CEntDebugPanel::RefreshTypes()
{
    const TReEntryGuard guard(m_dwFlags, Updating);
    if (!guard.Entered())
        return;
    const CNamedValuesType* types = EntityTypes();
    if (!types)
        return;
    const int filter = Filter();
    int slot = 0;
    for (const CEnumVariableTypeEnumRecord& member : types->m_Members)
    {
        if (slot >= MaxTypes)
            break;
        TWeakRef<CCheckBox>& kept = m_aTypeBoxes[size_t(slot)];
        // Caption, tag and handler are set only here, so a slot must go on standing for the same
        // member; later passes change just the check mark.
        if (!kept)
        {
            auto* box = CreateChild<CCheckBox>(this);
            if (!box)
                return;
            kept = box;
            // Slot 5 lands in column 1 of row 1, at (1 * 90 + 10, 1 * 18 + 50) = (100, 68).
            box->SetWindowPosition({(slot % TypeColumns) * TypeBoxStep.x + FirstTypeBox.x,
                                    (slot / TypeColumns) * TypeBoxStep.y + FirstTypeBox.y});
            box->SetWindowSize({TypeBoxStep.x, box->size.y});
            box->caption.text = member.m_Name;
            box->tag = member.m_nValue;
            box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &Self::OnCheckBoxStateChanged>(this,
                                                                                          "OnCheckBoxStateChanged");
        }
        const TControlWatch self(this);
        // A type is checked when it shares at least one bit with the filter: value 4 is checked
        // under filter 5 and unchecked under 3.
        kept->SetCheckState(static_cast<uint8_t>((member.m_nValue & filter) != 0 ? TCheckBoxState::Checked
                                                                                 : TCheckBoxState::Unchecked));
        if (self.Lost())
            return;
        ++slot;
    }
}

void CEntDebugPanel::Think()
{
    // The throttle is asked only while the panel is shown, as the test for NotShown comes first.
    if (!state_flags.Has(NotShown) && m_Refresh.Due(g_Timer ? g_Timer->m_fTime : 0.0f))
    {
        const TControlWatch self(this);
        RefreshTypes();
        if (self.Lost())
            return;
    }
    CBaseForm::Think();
}

THandlerResult CEntDebugPanel::OnMouseClick(CMouseEvent* event)
{
    const auto* button = Cast<CButton>(SenderControl(event));
    if (!button)
        return THandlerResult::NotHandled;
    switch (button->tag)
    {
    case SelectAll:
        SetFilter(-1);
        break;
    case DeselectAll:
        SetFilter(0);
        break;
    case ToggleAll:
        // Inverts every bit, those without a type box included: 0 becomes -1, the value that Sel
        // All writes.
        SetFilter(~Filter());
        break;
    default:
        break;
    }
    RefreshTypes();
    return THandlerResult::Handled;
}

void CEntDebugPanel::OnCheckBoxStateChanged(CBaseControl* box)
{
    // RefreshTypes sets the marks to match the filter; flipping bits for those changes would undo
    // the very state being shown.
    if ((m_dwFlags & Updating) || !box)
        return;
    // Exclusive or flips the type's bits and keeps the others: filter 5 with tag 4 gives 1, and
    // with tag 2 gives 7.
    SetFilter(Filter() ^ box->tag);
}
