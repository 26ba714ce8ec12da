/*
 * Drives the briefing form while a map loads: `LoadingBriefing` fills it from the map's entry and
 * shows it, then `LoadingProgress` moves its bar and changes its prompt when loading is complete.
 * Both look the form up by name at each call and do nothing without it. Saved state is passed on
 * to the entity manager and the HUD from here as well.
 */
#include "cl/sys/Client.h"

#include "cl/game/ClEntManager.h"
#include "cl/hud/HUD.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/StandardForms.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "cl/ui/derived_forms/FormFactories.h"
#include "shared/engine/Books.h"
#include "shared/engine/Main.h"
#include "shared/engine/MapEntry.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

/// The progress bar is one of the images prbar0 to prbar14.
constexpr int LastProgressImage = 14;

void DescribeMap(CForm& form, const CMapEntry& map)
{
    form.SetText("brief_msg", Str_UTF8ToWideChar(map.briefingKey));
    form.SetBool("auto_deactivate", (map.flags & CMapEntry::AutoDeactivate) != 0);

    form.SetFloat("content_back_left", map.contentBack.left);
    form.SetFloat("content_back_right", map.contentBack.right);
    form.SetFloat("content_back_top", map.contentBack.top);
    form.SetFloat("content_back_bottom", map.contentBack.bottom);
    form.SetColor("content_back_color", map.contentBack.color);

    form.SetFloat("content_back_help_left", map.helpBack.left);
    form.SetFloat("content_back_help_right", map.helpBack.right);
    form.SetFloat("content_back_help_top", map.helpBack.top);
    form.SetFloat("content_back_help_bottom", map.helpBack.bottom);
    form.SetColor("content_back_help_color", map.helpBack.color);

    form.SetFloat("brief_text_xpos", map.briefingX);
    form.SetFloat("brief_text_ypos", map.briefingY);
    form.SetFloat("brief_text_help_xpos", map.helpX);
    form.SetFloat("brief_text_help_ypos", map.helpY);
}

} // namespace

bool InitialLogo(CSysTimer*)
{
    return false;
}

void LoadingBriefing(const CMapEntry& map)
{
    CForm* const form = g_pFM->FindForm(BriefingForm);
    if (!form)
        return;
    // A briefing that is still current is closed first, so that the activation below opens it
    // afresh with the new map's values.
    if (g_pFM->IsFormCurrent(BriefingForm))
        g_pFM->Activate(nullptr);

    DescribeMap(*form, map);
    SetBriefingHelpKeys(*form, map.helpKeys.c_str());
    g_pFM->Activate(BriefingForm);

    // The form may lack either control; its picture or text is then skipped.
    if (CControl* const shot = form->FindControlNamedBy("level_shot"))
        shot->SetAnsi("image", map.shot.c_str());
    if (CControl* const description = form->FindControlNamedBy("mission_desc_control"))
        description->SetText("text", g_pCEM->GetMessageA(map.descriptionKey.c_str()));
    form->SetBool("load_complete", false);
}

void LoadingProgress(float fraction)
{
    CForm* const form = g_pFM->FindForm(BriefingForm);
    if (!form)
        return;

    // The clamp keeps the number within the images that exist: a fraction of 0.5 gives 0.5 * 14 =
    // 7, and 1.2 gives 16.8, which is held to 14.
    const int image = std::clamp(ToInt(fraction * LastProgressImage), 0, LastProgressImage);
    if (CControl* const bar = form->FindControlNamedBy("progress_bar"))
        bar->SetText("image", Va(u"textures/ui/prbar%d", image));

    // Only exactly 1 counts as complete: at 0.999 the prompt still shows "SYS_loading".
    const bool complete = fraction == 1;
    CControl* const prompt = form->FindControlNamedBy("anykey");
    // When loading completes into a start scene the prompt keeps its last text, yet
    // "load_complete" is set below all the same.
    if (prompt && !(complete && g_pCEM->IsLoadingStartScene()))
    {
        const char* const key = complete ? "SYS_loaded" : "SYS_loading";
        prompt->SetText("text", gm->LOC_GetBook()->GetMessage(key, IBookManager::BookType::Any));
    }
    form->SetBool("load_complete", complete);
}

void Archive(CMedia& archive)
{
    // The order is part of the archive's layout: the HUD's data follows the entity manager's.
    g_pCEM->Archive(archive);
    CHUD::ms_pHUD->Archive(archive);
}
