/*
 * Switches the engine to single mode when the main menu opens, and lets the Up and Down keys
 * change the music volume for as long as the menu thinks.
 */
#include "cl/ui/derived_forms/MainMenu.h"

#include "cl/ui/derived_forms/FormFactories.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Cvars.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/system/SysTimer.h"

#include <algorithm>

namespace
{

constexpr const char* MusicVolume = "snd_music_vol";
constexpr float VolumePerSecond = 0.5f;

void AdjustMusicVolume()
{
    IArdexCvars& cvars = *gm->pCvars;
    // Scaled by the length of the frame, so the speed does not depend on the frame rate: 0.02
    // seconds change the volume by 0.01, and the whole range takes two seconds.
    const float step = VolumePerSecond * gm->pTimerSource->m_fFrameTime;
    if (gm->pInput->IsKeyDown(EKey::Up))
        cvars.SetFloat(MusicVolume, std::min(cvars.GetFloat(MusicVolume) + step, 1.0f));
    if (gm->pInput->IsKeyDown(EKey::Down))
        cvars.SetFloat(MusicVolume, std::max(cvars.GetFloat(MusicVolume) - step, 0.0f));
}

} // namespace

void CMainMenu::OnActivate()
{
    CForm::OnActivate();
    gm->pCommands->Execute("changemode single", EExecute::Deferred);
}

bool CMainMenu::Think()
{
    AdjustMusicVolume();
    return CForm::Think();
}

std::unique_ptr<CForm> CreateCMainMenu(const char* name)
{
    return MakeUnique<CMainMenu>(EMemoryTag::General, name);
}

std::unique_ptr<CForm> CreateCInGameMenu(const char* name)
{
    return MakeUnique<CInGameMenu>(EMemoryTag::General, name);
}
