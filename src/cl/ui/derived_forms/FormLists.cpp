/*
 * Gives the list forms a common way to fill a list, read its selection and show a preview. Filling
 * has a fixed order: SetRowCount, then the cells, then ShowRows. Previews go through SetPicture,
 * which accepts a null control, so callers can pass on the result of a lookup unchecked.
 */
#include "cl/ui/derived_forms/FormLists.h"

#include "cl/ui/base/Form.h"
#include "shared/engine/Types.h"
#include "shared/system/Print.h"
#include "shared/templates/JoinedText.h"

namespace
{

constexpr uint32_t PreviewColor = 0x80FFFFFF;

void SetPicture(CControl* picture, uint32_t color, const char* texture)
{
    if (!picture)
        return;
    picture->SetColor("color_image", color);
    picture->SetAnsi("image", texture);
}

} // namespace

void SetRowCount(CControl& list, int count)
{
    list.SetInt("permanent_rows", count);
    // A position kept from a longer list could lie beyond the end of the new one.
    list.SetInt("permanent_row_position", 0);
}

void ShowRows(CControl& list)
{
    list.Post({UIE_REBUILDLIST, 1});
}

int GetSelectedRow(const CControl* list)
{
    return list ? list->GetInt("permanent_row_selected") : NoRow;
}

bool IsLastClicked(const CForm& form, const char* name)
{
    return form.GetLastClicked() && form.GetLastClicked()->m_Name == name;
}

CControl* RequireControlNamedBy(const CForm& form, const char* formProperty)
{
    CControl* const control = form.FindControlNamedBy(formProperty);
    if (!control)
        Logf(ELogLevel::Error, "CLoadGame::ExecuteCommand : can't find control list control '%s'",
             form.GetAnsi(formProperty));
    return control;
}

void ShowPreview(CControl* picture, const char* texture)
{
    SetPicture(picture, PreviewColor, texture);
}

void ShowMapPreview(CControl* picture, const char* shot)
{
    // The shot "textures/arena" becomes "textures/arena_small".
    ShowPreview(picture, Joined<TPathText>({shot, "_small"}).c_str());
}

void HidePreview(CControl* picture)
{
    SetPicture(picture, 0, "");
}

void SetControlText(CControl* control, const char16_t* text)
{
    if (control)
        control->SetText("text", text);
}
