#include "Tulle/Controls/ToolBarToolButton.h"

#include "Tulle/Controls/ToolBar.h"
#include "Tulle/PropSystem/Reflection.h"

void CToolBarToolButton::Register()
{
    RegisterClass<CToolBarToolButton>(Palette::Additional, ClassFlag::Control);
}

THandlerResult CToolBarToolButton::ThisControlMouseDown(CMouseEvent* event)
{
    if (auto* toolBar = Cast<CToolBar>(parent))
    {
        const TControlWatch self(this);
        toolBar->HandleToolButtonClick(this, event);
        if (self.Lost())
            return THandlerResult::Handled;
    }
    return CFlatButton::ThisControlMouseDown(event);
}
