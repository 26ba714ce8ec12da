/*
 * On activation, puts the picture of the current level into the image control that "map_shot"
 * names.
 */
#include "cl/ui/derived_forms/ConnectionForms.h"

#include "cl/game/ClEntManager.h"
#include "shared/system/Print.h"

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("map_shot", u"podlozhka"),
};

} // namespace

CFormConnected::CFormConnected(const char* name) : TGameForm(name, Properties) {}

void CFormConnected::OnActivate()
{
    CForm::OnActivate();
    LoadScreenshot();
}

void CFormConnected::LoadScreenshot()
{
    ConPrintf("CFormConnected::LoadScreenshot()");
    // The property holds the name of a control, not of a picture; without such a control nothing
    // changes.
    const TShortText name = GetAnsi("map_shot");
    if (CControl* picture = FindControl(false, name.c_str(), "image"))
        picture->SetAnsi("image", g_pCEM->m_Level.m_LevelPicture.c_str());
}
