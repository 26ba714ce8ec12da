// The pages that teach the controls, and the names of keys within texts.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/Handlers.h"
#include "cl/game/messages/MessageState.h"
#include "cl/hud/HUD.h"
#include "cl/sys/Cvars.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/system/Format.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{
constexpr std::u16string_view CommandOpen = u"<$";
constexpr std::u16string_view CommandClose = u"$>";

/// The pages' names in reading order, between blanks.
std::string_view PageList()
{
    return cl_tutorial_list->GetString();
}

/// The first name from a place in the list on.
const char* PageAt(size_t place)
{
    // The place may also be the blank before a name, which is what the paging methods pass.
    return Str_GetFirstToken(cl_tutorial_list->GetString() + place);
}

// The furthest page that the player may turn to: the one hinted at last, or the default until a
// first hint has come.
std::string_view LastReachablePage(const TTutorialState& tutorial)
{
    return tutorial.m_LatestTutorial.IsEmpty() ? cl_tutorial_default_active->GetString()
                                               : tutorial.m_LatestTutorial.View();
}

void SetHint(const CClEntManager& manager, const char16_t* text)
{
    CHUD::ms_pHUD->SetText((*manager.m_pHUDSlots)[EHUDBinding::TutorialDesc], text);
}

void ShowButton(const CForm& form, const char* name, bool visible)
{
    if (CControl* const button = form.FindControl(false, name))
        button->SetBool("visible", visible);
}

// Goes from the command to its key, and from there to the key's display name in capitals. A key
// without a display name yields the text for an unknown binding.
const char16_t* BoundKeyName(const CClEntManager& manager, std::u16string_view command)
{
    TShortText name, displayName;
    const EKey key = gm->pInput->GetKeyForCommand(Str_WideCharToMBCS(command), EKeyEvent::Press);
    gm->pInput->GetKeyName(key, &name, &displayName);
    if (displayName.IsEmpty())
        return manager.GetMessageA("SYS_UnknownBind");

    std::ranges::transform(displayName, displayName.begin(), ToUpper<char>);
    return Str_MBCSToWideChar(displayName.View());
}

/// Takes what precedes the mark, and the mark, off the text's front; all of it when there is no mark.
std::u16string_view TakeUntil(std::u16string_view& text, std::u16string_view mark)
{
    const std::u16string_view taken = text.substr(0, text.find(mark));
    // Without a mark, `taken` is the whole text and adding the mark's length would overshoot. The
    // limit matters because removing more than the view holds is undefined.
    text.remove_prefix(std::min(taken.size() + mark.size(), text.size()));
    return taken;
}
} // namespace

void ShowTutorialHint(CClEntManager& manager, const CClientFX& fx)
{
    if (!cl_usetutorial->IsSet())
        return;

    TTutorialState& tutorial = manager.m_HUD.m_Tutorial;
    // An empty name only takes the hint down. m_LatestTutorial stays, so the page remains within
    // reach.
    if (fx.text.IsEmpty())
    {
        tutorial.m_fTutorialHintTime = 0;
        return SetHint(manager, u"");
    }

    tutorial.m_LatestTutorial = fx.text;
    tutorial.m_fTutorialHintTime = gm->pTimerSource->m_fTime;
    SetHint(manager, TranslatedText(manager, Va("TUTORIAL_%s_short_desc", fx.text)));
}

void CClEntManager::ShowTutorial()
{
    // Works as a toggle: a call while the page is open deactivates it instead of opening it again.
    if (g_pFM->IsFormCurrent(TutorialForm))
        return g_pFM->Activate(nullptr);
    if (g_pFM->HasCurrentForm() || m_PlayerState.IsCutScene() || g_pCLFX->CreditsState() != ECreditsState::None)
        return;

    const TShortText& latest = m_HUD.m_Tutorial.m_LatestTutorial;
    ShowTutorial(latest.IsEmpty() ? PageAt(0) : latest.c_str());
    // The hint has served its purpose once the page is open.
    SetHint(*this, u"");
}

void CClEntManager::ShowTutorial(const char* name)
{
    // Copied first, because `name` may come from PageAt, which is called again below for the
    // comparison.
    const TShortText page = name;
    if (page.IsEmpty())
        return;

    g_pFM->Activate(TutorialForm);
    if (const CForm* const form = g_pFM->FindForm(TutorialForm))
    {
        if (CControl* const notes = form->FindControlNamedBy("notes"))
            notes->SetText("text", TranslatedText(*this, Va("TUTORIAL_%s_desc", page)));
        ShowButton(*form, "prev", page != PageAt(0));
        // Both buttons follow from the ends of the reachable range, so "next" vanishes at the
        // latest hint even if the list goes on.
        ShowButton(*form, "next", page != LastReachablePage(m_HUD.m_Tutorial));
    }
    // ShowNextTutorial and ShowPrevTutorial start from this name.
    m_HUD.m_Tutorial.m_ShownTutorial = page;
}

// Compares places in the list's text. With "move jump duck" and "duck" as the limit, at 10, the
// blank after "move" is at 4, so PageAt(4) gives "jump". From "duck" no blank follows, `gap` is
// npos, and nothing happens. If the shown page is not in the list, the first one opens; if the
// limit is not, the call does nothing.
void CClEntManager::ShowNextTutorial()
{
    const std::string_view list = PageList();
    const size_t limit = list.find(LastReachablePage(m_HUD.m_Tutorial));
    const size_t shown = list.find(m_HUD.m_Tutorial.m_ShownTutorial.View());
    if (limit == list.npos)
        return;

    if (shown == list.npos)
        ShowTutorial(PageAt(0));
    else if (const size_t gap = list.find(' ', shown); gap < limit)
        ShowTutorial(PageAt(gap));
}

void CClEntManager::ShowPrevTutorial()
{
    const std::string_view list = PageList();
    const size_t shown = list.find(m_HUD.m_Tutorial.m_ShownTutorial.View());
    // Everything before the shown page, or nothing if it is not in the list, which leads to the
    // first page.
    const std::string_view before = list.substr(0, shown == list.npos ? 0 : shown);
    const size_t end = before.find_last_not_of(' ');
    // Steps back over the blanks and then over one name. For "duck" in "move jump duck", `before`
    // is "move jump ", its last letter is at 8 and the blank before that name at 4, so PageAt(4)
    // gives "jump".
    const size_t gap = end == before.npos ? end : before.rfind(' ', end);
    ShowTutorial(PageAt(gap == before.npos ? 0 : gap));
}

// Replaces each command between the marks with the name of its key: "Press <$use$>" becomes "Press
// " and the key bound to `use`. The result lives in a buffer that the next call overwrites, so a
// caller who needs it longer has to copy it.
const char16_t* CClEntManager::TranslateMessage(const char16_t* text) const
{
    if (!text)
        return u"(null)";

    // An earlier result may be given again, and is then copied onto itself.
    auto& result = m_pMessages->m_Translated;
    size_t length = 0;
    const auto append = [&](std::u16string_view part) {
        // Keeps one place free for the closing zero; text beyond 16383 characters is cut off.
        const size_t count = std::min(part.size(), result.size() - 1 - length);
        // `move` allows source and target to overlap, which `copy` does not.
        std::char_traits<char16_t>::move(result.data() + length, part.data(), count);
        length += count;
    };

    std::u16string_view rest = text;
    while (rest.find(CommandOpen) != rest.npos)
    {
        append(TakeUntil(rest, CommandOpen));
        // If the closing mark is absent, the whole remainder counts as the command and the loop
        // ends.
        append(BoundKeyName(*this, TakeUntil(rest, CommandClose)));
    }
    append(rest);
    result[length] = 0;
    return result.data();
}
