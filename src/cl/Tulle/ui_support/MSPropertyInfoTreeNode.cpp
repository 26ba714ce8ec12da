/*
 * Shows one property for several selected controls at once. Think passes the caption and the
 * parent's selection list to GetMSPropertyValue, which answers with the common value or with a
 * status text behind a mark character, and puts the answer into column 1.
 */
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"

#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/NodeRowKit.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/ui/base/Property.h"
#include "cl/ui/controls/Control.h"
#include "shared/system/Text.h"

namespace
{

void SetStatus(TSmartStr<255>& result, const char16_t* status)
{
    // The assignment replaces what the result held, so a status never follows the remains of a
    // value.
    result = std::string_view(&MSStatusMark, 1);
    result.Add(Str_WideCharToMBCS(status));
}

} // namespace

void CMSPropertyInfoTreeNode::Register()
{
    RegisterClass<CMSPropertyInfoTreeNode>();
}

void CMSPropertyInfoTreeNode::Think()
{
    CPropertyInfoTreeNode::Think();
    if (state_flags.Has({EControlState::Hidden, EControlState::Selected}) || m_ColumnTexts.Count() < 2)
        return;
    TSmartStr<255> value;
    if (const auto* root = Cast<CSelRootTreeNode>(parent))
    {
        GetMSPropertyValue(caption.text.c_str(), &root->m_SelectionList, value);
        // The mark only tells a status from a value, so it is cut off before the text is shown.
        if (value.Length() > 0 && value.c_str()[0] == MSStatusMark)
            value.Delete(0, 1);
    }
    inspector::SetColumnText(*this, 1, value.c_str());
}

void GetMSPropertyValue(const char* name, const TPointerList<CControl>* controls, TSmartStr<255>& result)
{
    if (!controls)
        return;
    SetStatus(result, u"недоступно");
    if (controls->Count() < 2)
    {
        SetStatus(result, u"ошибка. not multyselect");
        return;
    }
    bool first = true;
    // Runs from the last control to the first, and a control without the property ends it at once.
    // For "5", "7", "5" the result is "5", then the status for differing values; the last "5" is
    // compared with that status, which begins with the mark, so it differs again and the status
    // stays.
    for (int index = controls->Count() - 1; index >= 0; --index)
    {
        const CControl* control = controls->GetItem(index);
        const CProperty* property = control ? control->m_Props.FindProperty(name, true) : nullptr;
        if (!property)
        {
            SetStatus(result, u"property not found");
            return;
        }
        const char* value = property->GetAnsi();
        if (first)
            result = value;
        else if (result.View() != std::string_view(value))
            SetStatus(result, u"разные значения");
        first = false;
    }
}
