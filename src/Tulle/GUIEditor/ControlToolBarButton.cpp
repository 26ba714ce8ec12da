/*
 * Turns a left press on a class button into the palette's choice of that class, already on mouse
 * down.
 */
#include "Tulle/GUIEditor/ControlToolBarButton.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/GUIEditor/ControlToolBar.h"
#include "Tulle/PropSystem/Reflection.h"

void CControlToolBarButton::Register()
{
    RegisterClass<CControlToolBarButton>(Palette::None, ClassFlag::Control);
}

/// A palette's button lies on a page of the palette's page control.
THandlerResult CControlToolBarButton::ThisControlMouseDown(CMouseEvent* event)
{
    const TControlWatch self(this);
    const THandlerResult result = CToolBarToolButton::ThisControlMouseDown(event);
    if (self.Lost() || !event || !IsOnlyButton(event->butons, EMouseButton::Left))
        return result;
    // Climbs from the button to its page, the page control and the palette. Anywhere else the cast
    // gives null, and the press ends with the base handling.
    CBaseControl* page = parent;
    CBaseControl* pages = page ? page->parent : nullptr;
    if (auto* palette = Cast<CControlToolBar>(pages ? pages->parent : nullptr))
        palette->ControlButtonMouseClick(this);
    return result;
}
