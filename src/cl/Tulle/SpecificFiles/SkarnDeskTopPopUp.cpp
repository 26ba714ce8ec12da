// What the design pop-up asks of the desk top: a new control where the pop-up was opened.

#include "cl/Tulle/SpecificFiles/SkarnDeskTop.h"

#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "cl/Tulle/SpecificFiles/ToolFormLinks.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/controls/Control.h"

namespace
{

/// The size of a control that design mode makes, in form units.
constexpr TPoint2D NewControlSize{100, 20};

} // namespace

void CSkarnDeskTop::DMCreateControl(const char* typeName)
{
    CControl* control = g_pFM ? g_pFM->CreateControl(typeName, typeName, nullptr) : nullptr;
    if (!control)
        return;

    SetFormRect(*control, TRect2D::At(ToFormUnits(m_PopUpPoint), NewControlSize));
    control->AutoCorrectName();
    if (IUIEditorControl* inspector = UIEditorControl())
        inspector->Select_Control(control, nullptr, true);
}
