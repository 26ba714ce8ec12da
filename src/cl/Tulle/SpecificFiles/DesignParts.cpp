/*
 * Works out from one text property which controls of a form belong together. Each query reads the
 * property and looks the name up in the control's own form again, so a renamed or removed plate
 * takes effect at once. Collecting parts goes the other way: it walks the forms of the selection
 * and asks each control for its plate.
 */
#include "cl/Tulle/SpecificFiles/DesignParts.h"

#include "Tulle/GUIShared/AddressMap.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "shared/templates/StaticString.h"

namespace
{

/// The name in "redirect_mouse", empty when there is none; quiet, as every control has the property.
CStaticString<128, char> RedirectionOf(const CControl& control)
{
    const CProperty* property = control.m_Props.FindProperty("redirect_mouse", true);
    return property ? CStaticString<128, char>(property->GetAnsi()) : CStaticString<128, char>();
}

} // namespace

CControl* PlateOf(const CControl& control)
{
    const CStaticString<128, char> name = RedirectionOf(control);
    if (name.IsEmpty() || name.View() == FormOwnWord || !control.m_pForm)
        return nullptr;
    CControl* plate = control.m_pForm->FindControl(true, name.c_str());
    // A control that names itself is a whole and not its own part.
    return plate != &control ? plate : nullptr;
}

CControl* WholeOf(CControl& control)
{
    CControl* plate = PlateOf(control);
    return plate ? plate : &control;
}

bool IsBackdrop(const CControl& control)
{
    return RedirectionOf(control).View() == FormOwnWord;
}

void CollectParts(const TPointerList<CControl>& selection, TPointerList<CControl>& parts)
{
    parts.Clear();
    // Membership is asked for every part found, so the selection is first turned into a map by
    // address.
    TAddressMap<bool> selected;
    for (const CControl* control : selection)
    {
        if (!control || selected.Find(control))
            continue;
        selected.Add(control, true);
    }

    // Each form once, and only those of the selection: a caption follows a plate of its own form.
    TAddressMap<bool> visited;
    for (const CControl* plate : selection)
    {
        const CForm* form = plate ? plate->m_pForm : nullptr;
        if (!form || visited.Find(form))
            continue;
        visited.Add(form, true);
        for (CControl* control : form->m_Controls)
        {
            const CControl* owner = PlateOf(*control);
            // Only the direct plate counts: if A names B and B names C, selecting C collects B but
            // not A. A part that is selected itself is left out, so no control stands in both
            // lists.
            if (owner && selected.Find(owner) && !selected.Find(control))
                parts.AddItem(control);
        }
    }
}
