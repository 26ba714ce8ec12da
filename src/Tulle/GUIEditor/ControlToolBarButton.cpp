#include "Tulle/GUIEditor/ControlToolBarButton.h"

#include "Tulle/PropSystem/Reflection.h"

void CControlToolBarButton::Register()
{
    RegisterClass<CControlToolBarButton>(Palette::None, ClassFlag::Control);
}
