#pragma once

#include "Tulle/Controls/PopUpMenu.h"

/// The form editor's design-mode pop-up menu, opened over a control of the edited form. Its item "Custom" holds the
/// commands that the control under the pointer adds for itself.
class CDesignPopUp : public CPopUpMenu
{
    REFLECTED_CLASS(CDesignPopUp, CPopUpMenu);
};
