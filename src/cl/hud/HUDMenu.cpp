/*
 * Runs the queue of action menus, of which only the front one shows and has its keys bound.
 * CHUD::CreateMenu takes a menu from the pool, builds its hidden slots and puts it at the back, so
 * waiting menus already hold their slots. ActionMenu passes a choice to the owner's callback and,
 * when that answers true, deletes the front menu and shows the next. A modal menu sets
 * m_bMenuLock, which makes CreateMenu refuse further menus.
 */
#include "cl/hud/HUDMenu.h"

#include "cl/hud/HUD.h"
#include "cl/hud/HUDStorage.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Main.h"
#include "shared/system/Text.h"

#include <algorithm>
#include <utility>

namespace
{

/// Between two lines, and between the lines and the background's edge.
constexpr int Margin = 5;

/// What the player sees, and what "actionmenu" takes: the tenth line is 0, as on the keyboard.
int LineNumber(int line)
{
    // Index 0 gives 1, index 9 gives 0 and index 10 goes on with 11, so no line is called 10.
    return line == 9 ? 0 : line + 1;
}

/// The name stands unquoted in a command, so it must be one plain word.
bool IsKeyName(std::string_view name)
{
    return !name.empty() && IsSafeCommandArgument(name, EArgumentForm::Word);
}

} // namespace

template <class Action>
void CHUDMenuStack::ForEachSlot(Action action)
{
    for (const TLine& line : Lines())
    {
        action(line.m_pText);
        action(line.m_pFrame);
    }
    action(m_pBackground);
}

bool CHUDMenuStack::InitMenu(const THUDMenuInfo& info, CHUD& hud)
{
    // The built-in keys cover ten lines: 12 choices without keys of their own are cut to 10, while
    // with keys all 12 stay.
    m_nLines = std::min<int>(info.m_nCount, info.m_ppKeys ? MaxLines : static_cast<int>(ms_aaMenuKeys.size()));
    m_pfnAction = info.m_pfnAction;
    m_pfnClose = info.m_pfnClose;
    m_dwUser = info.m_dwUser;

    if (!AddSlots(hud))
    {
        DeleteSlots(hud);
        return false;
    }
    Describe(info);
    LayOut(info);
    return true;
}

bool CHUDMenuStack::AddSlots(CHUD& hud)
{
    // The background is added first because slots are drawn oldest first, and the lines must lie
    // over it.
    m_pBackground = hud.AddSlot<CHUDSprite>();
    for (TLine& line : Lines())
    {
        line.m_pText = hud.AddSlot<CHUDText>();
        line.m_pFrame = hud.AddSlot<CHUDSprite>();
    }
    return m_pBackground &&
           std::ranges::all_of(Lines(), [](const TLine& line) { return line.m_pText && line.m_pFrame; });
}

void CHUDMenuStack::DeleteSlots(CHUD& hud)
{
    ForEachSlot([&](CHUDSlot* slot) { hud.DeleteSlot(slot); });
}

void CHUDMenuStack::Describe(const THUDMenuInfo& info)
{
    if (ViewOf(info.m_pszBackground).empty() || !m_pBackground->AddShader(info.m_pszBackground))
        m_pBackground->AddShader("textures/system/shade");

    for (int i = 0; i < m_nLines; ++i)
    {
        TLine& line = m_Lines[i];
        line.m_pFrame->AddShader("textures/ui/twoline");
        // The frame follows its text in place and size, so LayOut has to place only the texts.
        line.m_pFrame->LinkTo(line.m_pText);
        line.m_pFrame->SizeBy(line.m_pText);

        if (!info.m_ppKeys)
            line.m_Key = ms_aaMenuKeys[i];
        else if (IsKeyName(ViewOf(info.m_ppKeys[i])))
            line.m_Key.Format("DIK_%s", info.m_ppKeys[i]);

        const char* text = info.m_ppTexts[i];
        // With keys from the owner, the line's number need not be its key, so the text stands
        // without one.
        if (text && info.m_ppKeys)
            line.m_pText->SetSimpleText(Str_MBCSToWideChar(text));
        else if (text)
            line.m_pText->SetText(u"%d: %S", LineNumber(i), text);
    }
    SetVisible(false);
}

void CHUDMenuStack::LayOut(const THUDMenuInfo& info)
{
    // On a wide screen each slot would shift or stay by its own place, and the menu would come apart.
    ForEachSlot([](CHUDSlot* slot) { slot->SetWidescreen(false); });

    const THUDPoint corner{static_cast<float>(info.m_nX), static_cast<float>(info.m_nY)};
    THUDSize used;
    for (int i = 0; i < m_nLines; ++i)
    {
        if (!info.m_ppTexts[i])
            continue;
        CHUDText& text = *m_Lines[i].m_pText;
        text.SetX(corner.x);
        text.SetY(corner.y + used.height);
        used.width = std::max(used.width, text.Size().width);
        used.height += text.Size().height + Margin;
    }

    // Texts start at the corner, but the sprite is placed by its centre. Two texts of 100 by 20
    // and 80 by 20 give a used size of 100 by 50, so the background is 110 by 55. With the corner
    // at (50, 60) its centre is (100, 82.5), which leaves 5 units around the block of texts.
    const THUDSize size{used.width + 2 * Margin, used.height + Margin};
    m_pBackground->SetWidth(size.width);
    m_pBackground->SetHeight(size.height);
    m_pBackground->SetX(corner.x - Margin + size.width / 2);
    m_pBackground->SetY(corner.y - Margin + size.height / 2);
}

void CHUDMenuStack::SetVisible(bool visible)
{
    ForEachSlot([visible](CHUDSlot* slot) { slot->SetVisible(visible); });
}

void CHUDMenuStack::Show()
{
    for (int i = 0; i < m_nLines; ++i)
        if (const auto& key = m_Lines[i].m_Key; !key.IsEmpty())
            gm->pCommands->Execute(Va("sbind +%s (actionmenu %d)", key.c_str(), LineNumber(i)), EExecute::Deferred);
    SetVisible(true);
}

bool CHUDMenuStack::Choose(int line) const
{
    // Here the line is an index from 0, not the number on the screen. The callback runs only for a
    // line that the menu has, and its true means that the menu is done.
    return line >= 0 && line < m_nLines && m_pfnAction(line, m_dwUser);
}

void CHUDMenuStack::Destroy(CHUD& hud)
{
    if (m_pfnClose)
        m_pfnClose(m_dwUser);
    for (const TLine& line : Lines())
        if (!line.m_Key.IsEmpty())
            gm->pCommands->Execute(Va("sbind +%s", line.m_Key.c_str()), EExecute::Deferred);
    DeleteSlots(hud);
}

bool CHUD::CreateMenu(const THUDMenuInfo* info)
{
    if (!info || m_bMenuLock || !info->m_ppTexts || !info->m_pfnAction || info->m_nCount < 1)
        return false;

    CHUDMenuStack* menu = m_pStorage->m_Menus.New();
    if (!menu)
        return false;
    if (!menu->InitMenu(*info, *this))
    {
        m_pStorage->m_Menus.Release(menu);
        return false;
    }
    m_bMenuLock = info->m_bModal;

    CHUDMenuStack** back = &m_pMenus;
    while (*back)
        back = &(*back)->m_pNext;
    *back = menu;
    if (menu == m_pMenus)
        menu->Show();
    return true;
}

void CHUD::ActionMenu(int line)
{
    if (!m_pMenus)
        return;

    // Unlocked during the callback, so that a choice can open the next menu.
    const bool wasLocked = std::exchange(m_bMenuLock, false);
    if (!m_pMenus->Choose(line))
    {
        m_bMenuLock = wasLocked;
        return;
    }

    // The old menu's unbinding has to be issued before the next menu's binding, for both may use
    // the same keys.
    DeleteFrontMenu();
    if (m_pMenus)
        m_pMenus->Show();
}

void CHUD::DestroyMenuStack()
{
    // Locked meanwhile, so that close callbacks cannot keep the queue alive.
    m_bMenuLock = true;
    while (m_pMenus)
        DeleteFrontMenu();
    m_bMenuLock = false;
}

void CHUD::DeleteFrontMenu()
{
    // The menu is unlinked before Destroy runs, so its close callback already sees the queue
    // without it.
    if (m_pMenus)
        DeleteMenu(std::exchange(m_pMenus, m_pMenus->m_pNext));
}

void CHUD::DeleteMenu(CHUDMenuStack* menu)
{
    menu->Destroy(*this);
    m_pStorage->m_Menus.Release(menu);
}
