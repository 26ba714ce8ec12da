// Ending Design Mode and Reduce Gamma before a stretch's windows are closed.
#include "host/random/Player.h"

#include "host/Expectation.h"
#include "host/Program.h"
#include "host/services/Engine.h"
#include "shared/system/Format.h"

#include <algorithm>

namespace host::randomplayer
{

void CRandomPlayer::BeginDesignCheck()
{
    m_eDesignCheck = EDesignCheck::LeaveGameMenus;
    m_nDesignWait = FramesToOpenMenu;
    m_nDesignTries = DesignModeTries;
}

void CRandomPlayer::EndDesignMode()
{
    if (--m_nDesignWait > 0)
    {
        if (m_eDesignCheck == EDesignCheck::LeaveGameMenus && m_nDesignWait % FramesBetweenEscapes == 0)
            Resume();
        return;
    }
    switch (m_eDesignCheck)
    {
    case EDesignCheck::LeaveGameMenus:
        // A tool that failed to open, or one closed by its entry, may have taken the desk top away.
        m_Program.Execute("cl_show_ui_editor 1");
        m_eDesignCheck = EDesignCheck::ReadMenu;
        m_nDesignWait = FramesToOpenMenu;
        return AimAlong({DesignModeMenu});
    case EDesignCheck::ReadMenu:
        return ReadDesignMode();
    case EDesignCheck::Done:
        return;
    }
}

void CRandomPlayer::ReadDesignMode()
{
    const bool shown = FindWritten(m_Engine, Va("%s %s", ToolsFont, DesignModeEntry)).has_value();
    const bool designing = shown && IsTicked(DesignModeEntry);
    const bool dimmed = shown && IsTicked(ReduceGammaEntry);
    if (shown && !designing && !dimmed)
    {
        m_eDesignCheck = EDesignCheck::Done;
        return AimAlong({DesignModeMenu}); // closes the menu again
    }
    if (--m_nDesignTries <= 0)
    {
        Tell(shown && !designing ? "Reduce Gamma may be left on" : "Design Mode may be left on");
        m_eDesignCheck = EDesignCheck::Done;
        return shown ? AimAlong({DesignModeMenu}) : void();
    }
    // Ticked: its entry turns it off, Design Mode first, and the menu is read again. Not shown: the menu did not
    // open, for the game's menus or a window on top, such as a message box, held the click; that window is closed,
    // and the menu is opened again once the game's menus are left.
    m_eDesignCheck = shown ? EDesignCheck::ReadMenu : EDesignCheck::LeaveGameMenus;
    m_nDesignWait = FramesToOpenMenu;
    if (shown)
        return AimAlong({designing ? DesignModeEntry : ReduceGammaEntry, DesignModeMenu});
    if (const std::optional<TCloseAim> aim = FindCloseAim(); aim && !aim->pullTo)
    {
        m_Engine.windows.m_Pointer = aim->point;
        m_bAimed = true; // the click follows in the next frame
        m_nAimWait = 1;
    }
}

bool CRandomPlayer::IsTicked(std::string_view entry)
{
    const int tick = m_Engine.draw2D.FindTexture(TickPicture);
    if (tick == NoHandle)
        return false;
    for (const TWrittenLine& line : ListWritten(m_Engine, ToolsFont))
    {
        if (line.text != entry)
            continue;
        return std::ranges::any_of(m_Engine.frame.sprites, [&](const TSprite& sprite) {
            return sprite.texture == tick && sprite.x >= line.left - RowReachLeft && sprite.x <= line.left &&
                   sprite.y >= line.top - RowReachDown && sprite.y <= line.bottom + RowReachDown;
        });
    }
    return false;
}

} // namespace host::randomplayer
