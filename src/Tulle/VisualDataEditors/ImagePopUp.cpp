/*
 * Builds a pop-up whose only own content is an image button used as a picture surface.
 * CImageEditorControl loads a file into that button's default image and then opens the pop-up.
 */
#include "Tulle/VisualDataEditors/ImagePopUp.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/PropSystem/Reflection.h"

void CImagePopUp::Register()
{
    RegisterClass<CImagePopUp>(Palette::None, ClassFlag::Control);
}

CImagePopUp::CImagePopUp()
{
    ChangeState(EControlState::Hidden); // Until the editor opens it.
}

int CImagePopUp::InitInstance()
{
    if (const int result = CPopUpWindow::InitInstance())
        return result;
    auto* button = CreateChild<CImageButton>(this);
    // Stored before the check, so a failed creation leaves the reference null as well.
    image_button = button;
    if (!button)
        return -1;
    button->AlignByHand(TAlign::Client);
    button->abilities.Clear(EControlAbility::CanClick);
    button->state_flags.Set(EControlState::ReadOnly);
    if (CImage* image = button->im_default.get())
        image->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    return 0;
}
