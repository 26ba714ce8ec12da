/*
 * Edits the modifiers of an action, kept as two parallel lists in which the same index in m_From
 * and m_To makes one pair. Opening the node builds a child for each pair, and the plus button adds
 * a pair and its child from what the row's boxes hold. For a control entry the new property is
 * cloned from one of the form's control; otherwise it is created from the chosen type and name.
 * The action owns the properties and the child nodes borrow them, so additions and removals must
 * treat lists and nodes together.
 */
#include "cl/Tulle/ui_support/ActionModifiersTreeNode.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/EventSystem/Events.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/ActionModifierTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/NodeRowParts.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/Property.h"
#include "cl/ui/base/Transition.h"
#include "cl/ui/controls/Control.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{
constexpr int ButtonWidth = 16;
constexpr TColor32 ButtonColor = 0xFFC0C07F;

/// The name of the control's type in the table of control types, searched from its last row.
const char* ControlTypeName(const CControl& control)
{
    // Where two rows have the same type, the later one gives the name. An unlisted type gives an
    // empty text.
    for (int row = CControl::GetControlsCount() - 1; row >= 0; --row)
    {
        const TRclControlInfo* info = CControl::GetControlInfo(row);
        if (info && info->m_nType == control.m_nType)
            return info->m_pTypeName;
    }
    return "";
}

/// Shows one of the node's failures in a box over the desk top.
template <class... Args>
void ShowError(const char16_t* format, const Args&... args)
{
    CStaticString<512> text;
    // The wide literal is converted to narrow text before formatting, so arguments for %s must be
    // narrow strings already.
    text.Format(Str_WideCharToMBCS(format), args...);
    xMessageBox(nullptr, text.c_str(), Str_WideCharToMBCS(u"Ошибка"), 0);
}

/// A parameter reference such as "$1" stands for a control only when the transition runs.
bool IsParameterReference(const CStaticString<128, char>& element)
{
    return !element.IsEmpty() && element.c_str()[0] == '$';
}
} // namespace

void CActionModifiersTreeNode::Register()
{
    RegisterClass<CActionModifiersTreeNode>(Palette::None, ClassFlag::Control);
}

int CActionModifiersTreeNode::InitInstance()
{
    if (const int result = CTreeNode::InitInstance())
        return result;
    CImageButton* add = inspector::AddRowButton(*this, "textures/gui/im_plus", ButtonWidth);
    if (!add)
        return -1;
    m_pAddButton = add;
    add->window_color = ButtonColor;
    add->Bind<EV_THIS_CONTROL_MOUSE_CLICK, &Self::OnClick>(this, "OnClick");
    if (!inspector::AddDummy(*this))
        return -1;

    // The boxes are optional, unlike the button: later methods test for them, and without both of
    // them HandleAddModifier does nothing.
    if (CComboBox* names = inspector::AddRowCombo(*this, false))
    {
        m_pPropertyCombo = names;
        names->AddItem("");
        names->Bind<EV_OPEN_POP_UP, &Self::OnPopUp>(this, "OnPopUp");
    }
    if (CComboBox* types = inspector::AddRowCombo(*this, true))
    {
        m_pTypeCombo = types;
        // The loop relies on the types from Bool to Font having consecutive values. The names
        // listed are the texts that HandleAddModifier later gives to CProperty::Create.
        for (int type = static_cast<int>(EPROPERTY_TYPE::Bool); type <= static_cast<int>(EPROPERTY_TYPE::Font); ++type)
            types->AddItem(CProperty::GetTypeName(static_cast<EPROPERTY_TYPE>(type)));
    }
    caption.text = "Modifiers";
    return 0;
}

void CActionModifiersTreeNode::Think()
{
    const TControlWatch self(this);
    CTreeNode::Think();
    if (self.Lost())
        return;
    // A control entry takes the type from the control's own property, so the type box is shown
    // just for the other kind.
    const bool typed = m_pAction && !m_pAction->m_bControlEntry;
    CComboBox* types = m_pTypeCombo.Get();
    if (types)
        types->ChangeState(EControlState::Hidden, !typed);

    int width = 0;
    const int reserved = m_pAddButton ? m_pAddButton->size.x : 0;
    if (!inspector::ValueColumnWidth(*this, reserved, width))
        return;
    // Two boxes share the column: a width of 201 gives 100 to each. With the type box hidden the
    // name box gets it all.
    if (typed)
        width /= 2;
    if (CComboBox* names = m_pPropertyCombo.Get())
        names->SetWindowSize({width, names->size.y});
    if (types && typed)
        types->SetWindowSize({width, types->size.y});
}

void CActionModifiersTreeNode::Expand()
{
    HandleExpanding();
    CTreeNode::Expand();
}

void CActionModifiersTreeNode::HandleExpanding()
{
    if (!m_pAction || !inspector::TakeDummy(*this))
        return;
    // Pairs added before the first opening already have nodes, and the loop below makes nodes for
    // the whole lists, so the children are cleared first.
    RemoveChilds(CTreeNode::ClassName);
    const int count = m_pAction->m_From.Count();
    // With 3 from and 2 to properties there is no telling which belong together, so no node is
    // made. The placeholder is gone by then, and opening the node again does not retry.
    if (count != m_pAction->m_To.Count())
    {
        ConPrintf("Warning ! Invalid Action Midifiers, ( from, to ) size missmatch.");
        return;
    }
    for (int i = 0; i < count; ++i)
        AddModifier(&m_pAction->m_From[i], &m_pAction->m_To[i]);
}

THandlerResult CActionModifiersTreeNode::OnClick(CMouseEvent*)
{
    HandleAddModifier();
    return THandlerResult::Handled;
}

void CActionModifiersTreeNode::OnPopUp(CBaseControl*)
{
    HandlePopUp();
}

void CActionModifiersTreeNode::HandlePopUp()
{
    CComboBox* names = m_pPropertyCombo.Get();
    CComboBoxPopUpWindow* list = names ? names->popup.Get() : nullptr;
    if (!list || !m_pAction)
        return;
    const CControl* control = Get_Control(nullptr);
    // This leaves before the old items are removed, so without a control, or with one that has no
    // properties, the list stays as it was.
    if (!control || control->m_Props.Count() == 0)
        return;
    list->RemoveChilds(CComboBoxPopUpWindowItem::ClassName);
    for (const auto& property : control->m_Props)
        names->AddItem(property->GetName());
}

CControl* CActionModifiersTreeNode::Get_Control(TSmartStr<255>* name)
{
    // The name is filled in before the search, so the caller has it even when null is returned.
    if (name)
        *name = m_pAction ? m_pAction->m_ElementAsRead.c_str() : "";
    const CForm* form = inspector::FormAbove(*this);
    if (!form || !m_pAction)
        return nullptr;
    return form->FindControl(true, m_pAction->m_ElementAsRead.c_str());
}

void CActionModifiersTreeNode::HandleAddModifier()
{
    const CComboBox* types = m_pTypeCombo.Get();
    const CComboBox* names = m_pPropertyCombo.Get();
    if (!types || !names || !m_pAction)
        return;
    CControl* control = Get_Control(nullptr);
    // For a name such as "$1" there is no control to take a property from while editing, so the
    // action is switched to the other kind and the typed path below is used.
    if (IsParameterReference(m_pAction->m_ElementAsRead))
        m_pAction->m_bControlEntry = false;

    const std::string name(names->text.text.View());
    std::unique_ptr<CProperty> made;
    const CProperty* source = nullptr;
    // After this chain source points either to the new property, which made keeps until the
    // function ends, or to one that still belongs to the control. It is never owned through
    // source, and each failure leaves before the lists change.
    if (!m_pAction->m_bControlEntry)
    {
        const std::string type(types->text.text.View());
        made = CProperty::Create(type, name);
        if (!made)
        {
            ShowError(u"Не могу создать проперти типа '%s' с именем '%s'", type.c_str(), name.c_str());
            return;
        }
        source = made.get();
    }
    else if (!control)
    {
        ShowError(u"Для добавления модификаторов старого типа\nнеобходимо указать допустимое имя\nэлемента UI. Элемент "
                  u"UI с именем '%s' не найден.",
                  m_pAction->m_ElementAsRead.c_str());
        return;
    }
    else if (!(source = control->m_Props.FindProperty(name.c_str(), true)))
    {
        ShowError(u"Не валидное имя модификатора для\nэлемента UI с именем '%s' и типом '%s'", control->GetName(),
                  ControlTypeName(*control));
        return;
    }

    std::unique_ptr<CProperty> from = source->Clone();
    std::unique_ptr<CProperty> to = source->Clone();
    // Both clones must exist before either is added; a single one would leave the lists with
    // different lengths, which HandleExpanding refuses.
    if (!from || !to)
        return;
    from->SetS(source->GetWS());
    to->SetS(source->GetWS());
    // The lists take ownership here, and the node gets the addresses of the objects they hold.
    CProperty& added = m_pAction->m_From.AddObject(std::move(from));
    AddModifier(&added, &m_pAction->m_To.AddObject(std::move(to)));
}

void CActionModifiersTreeNode::AddModifier(CProperty* from, CProperty* to)
{
    auto* node = CreateChild<CActionModifierTreeNode>(this);
    // Without a node the pair still belongs to the action; it is just not shown.
    if (!node)
        return;
    node->m_pFrom = from;
    node->m_pTo = to;
    node->HandleExpanding();
}

void CActionModifiersTreeNode::RemoveModifier(CProperty* from, CProperty* to)
{
    // A refusal here leaves both the lists and the nodes untouched.
    if (!inspector::BeforeModelChange(*this))
        return;
    bool taken = false;
    for (CActionModifierTreeNode& node : TChildsOf<CActionModifierTreeNode>(*this))
    {
        // One shared side is enough for a match, since that property is about to leave its list
        // and a node must not go on showing it.
        if (node.m_pFrom != from && node.m_pTo != to)
            continue;
        // Several nodes may match, but the pair is taken out of the lists once, at the first of
        // them. If none matches, the lists stay as they are.
        if (m_pAction && !taken)
        {
            if (from)
                m_pAction->m_From.Remove(*from);
            if (to)
                m_pAction->m_To.Remove(*to);
            taken = true;
        }
        // The node drops its pointers before it is destroyed, as the properties have left the
        // lists.
        node.m_pFrom = node.m_pTo = nullptr;
        node.DeSelect();
        g_pGUIManager->DestroyControl(&node);
    }
}
