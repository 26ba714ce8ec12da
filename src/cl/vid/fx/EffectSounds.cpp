/*
 * Turns fixed tables of sound paths into ids and stream handles for a level, and plays the sounds
 * at points of the world. Precache fills both and has to run before Play, since until then the ids
 * read as NoHandle. Unload releases streams by path, not by handle, and leaves the stored ids and
 * handles as they were.
 */
#include "cl/vid/fx/EffectSounds.h"

#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "shared/engine/Main.h"
#include "shared/engine/Resources.h"
#include "shared/engine/Sound.h"

#include <iterator>

namespace
{

// In the order of EEffectSound: Precache puts the id of name i into slot i, and the lookup uses
// the enumerator as the index. TankBoom is 3, so the fourth name has to be its sound.
constexpr const char* SoundNames[] = {
    "waves/weapons/sfx/brass/bounce",
    "waves/weapons/grenade/fire",
    "waves/weapons/grenade/fire_ground",
    "waves/weapons/explosions/tank_boom",
    "waves/weapons/sfx/tank",
    "waves/items/hole_glass",
    "waves/items/steklo",
    "waves/weapons/explosions/expl_big",
    "waves/weapons/explosions/steam",
    "waves/items/tornado",
    "waves/items/small_splash_water",
    "waves/players/sfx/1_headshot",
    "waves/players/sfx/3_headshot",
    "waves/players/sfx/3_knife",
    "waves/physic/water_splash_1_flyaga_",
    "waves/physic/water_splash_1_monitor_",
    "waves/physic/water_splash_1_telo_",
    "waves/items/big_splash_water",
    "waves/players/common/fly_by/fly_by",
    "waves/players/sfx/dart",
};
// Catches a missing or an extra name, but not two that have changed places.
static_assert(std::size(SoundNames) == static_cast<size_t>(EEffectSound::Count));

constexpr const char* HeartStream = "waves/players/SFX/effect_hearless";
constexpr const char* SniperLoop = "waves/players/sfx/loop_sniper";

} // namespace

void XEffectSounds::Precache()
{
    for (size_t i = 0; i < m_hSounds.size(); ++i)
        m_hSounds[i] = gm->pResources->PrecacheSound(SoundNames[i]);

    m_hHeartStream = gm->pSound->LoadStream(HeartStream);
    m_hSniperLoop = gm->pSound->LoadStream(SniperLoop);
    m_hSniperStart = gm->pResources->PrecacheSound("waves/players/sfx/start_sniper");
    m_hSniperEnd = gm->pResources->PrecacheSound("waves/players/sfx/end_sniper");
    if (IsMultiplayer())
        m_hZornDocLoop = gm->pSound->LoadStream("waves/players/sfx/loop_zorndoc");
}

void XEffectSounds::Unload() const
{
    gm->pSound->FreeStream(HeartStream);
    gm->pSound->FreeStream(SniperLoop);
}

void XEffectSounds::Play(EEffectSound sound, const XVec3& position, float volume) const
{
    gm->pSound->PlaySound3D((*this)[sound], &position, ESoundFlags::World, volume);
}
