// The two Zorn abilities, as their user sees them and as others do.

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/families/VisionMode.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/engine/Sound.h"

#include <array>
#include <cmath>

namespace
{

/// An ability of the player's own. It runs once, for as long as a variable says.
template <EEffect Id>
struct TOwnAbility : TSingleEffectKind<Id>
{
    /// False when the effect has only restarted the running one.
    static bool StartOrRestart(XCLEffect& fx, const CVar& seconds)
    {
        const bool started = TOwnAbility::Claim(fx);
        XCLEffect& running = *TOwnAbility::Running();
        running.m_fAge = 0;
        running.m_fEndTime = 2 * seconds.GetFloat();
        return started;
    }
};

/// A pulsing overlay and a looping sound.
struct CLFX_ZornDoc : TOwnAbility<EEffect::ZornDoc>
{
    static int Loop() { return g_pCLFX->Sounds().m_hZornDocLoop; }

    static void Precache() { LoadShaders({"textures/UI/zorndoc"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams&)
    {
        if (!StartOrRestart(fx, *game_cfg_zorndoc_max_time))
            return;

        TakeShaders(fx);
        gm->pSound->PlayStream(Loop(), true);
    }

    static void AfterLoad(XCLEffect& fx)
    {
        if (Reclaim(fx))
            gm->pSound->PlayStream(Loop(), true);
    }

    static void Delete(XCLEffect& fx)
    {
        if (IsRunning(fx))
            gm->pSound->StopStream(Loop());
    }

    static bool Update(XCLEffect& fx)
    {
        if (g_pCEM->IsPlayerDead())
            return false;

        const float pulse = 0.6f + 0.3f * std::sin(2 * fx.m_fAge) + 0.3f * std::sin(4 * (fx.m_fAge + 5));
        const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
        gm->pDraw2D->DrawSprite(fx.m_hShaders[0], ViewWidth / 2, ViewHeight / 2,
                                static_cast<float>(screen.m_nLayoutWidth), static_cast<float>(screen.m_nLayoutHeight),
                                Translucent(ColorWhite, Saturate(pulse)));
        return true;
    }
};

/// The tint of rage. Param2 and FloatParam keep `r_vision_mode` and `r_pe_param4` as it found them.
struct CLFX_ZornDamage : TOwnAbility<EEffect::ZornDamage>
{
    static void Create(XCLEffect& fx, const XCLEffectParams&)
    {
        if (!StartOrRestart(fx, *game_cfg_zorndamage_max_time))
            return;

        fx.m_fParam = r_pe_param4->GetFloat();
        fx.m_nParam2 = static_cast<uint32_t>(r_vision_mode->GetInt());
        g_pCLFX->Vision().Hold(EVisionHolder::ZornDamage);
        g_pCLFX->SetRage(ERage::ZornDamage);
    }

    /// The manager restores the rage itself.
    static void AfterLoad(XCLEffect& fx)
    {
        if (Reclaim(fx))
            g_pCLFX->Vision().Hold(EVisionHolder::ZornDamage);
    }

    static void Delete(XCLEffect& fx)
    {
        if (!IsRunning(fx))
            return;

        g_pCLFX->ClearRage(ERage::ZornDamage);
        g_pCLFX->Vision().Release(EVisionHolder::ZornDamage);
        r_pe_param4->m_fValue = fx.m_fParam;
    }

    static bool Update(XCLEffect&) { return !g_pCEM->IsPlayerDead(); }
};

// Markers show an ability on a character, one for each character and mode. They are spawned with an Origin of mode,
// duration and whether to switch off, and keep the mode in Param and their light's colour in Param2.

constexpr int NumModes = 2;
using ModeColors = std::array<uint32_t, NumModes>;

constexpr bool IsMode(int mode)
{
    return mode >= 0 && mode < NumModes;
}

/// False when the spawn has only renewed or switched off a marker, or had none to switch off.
bool StartMarker(XCLEffect& fx, const XCLEffectParams& params, const ModeColors& colors)
{
    const int mode = ToInt(params.m_vOrigin.x);
    const float duration = params.m_vOrigin.y;
    const bool off = ToInt(params.m_vOrigin.z) != 0;

    XCLEffect* const running = g_pCLFX->FindEffectExt(fx.m_nKey, params.m_pOwner->m_Current.number, mode);
    if (running)
    {
        running->m_fAge = 0;
        running->m_fEndTime = duration;
        if (off)
            running->m_pOwner = nullptr;
    }
    if (running || off)
    {
        GiveWay(fx);
        return false;
    }

    fx.m_pOwner = params.m_pOwner;
    fx.m_fEndTime = duration;
    fx.m_nParam = mode;
    fx.m_nParam2 = IsMode(mode) ? colors[mode] : 0;
    return true;
}

/// A light above and ahead of a character.
struct CLFX_ZornHighlight : TEffectKind<EEffect::ZornHighlight>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        if (params.m_pOwner)
            StartMarker(fx, params, {0xFF0000, 0x0000FF});
    }

    static bool Update(XCLEffect& fx)
    {
        const CClEnt* const owner = fx.m_pOwner;
        if (!owner)
            return false;

        const XVec3 facing = owner->m_eAngles.Forward().getNormalized();
        AddLight(owner->m_vOrigin.Raised(2000) + facing * 600, ColorToXVec3(fx.m_nParam2), 3000);
        return true;
    }
};

/// Particles on another character, and a light that circles above it. The mode numbers model and instance slot.
struct CLFX_ZornFX : TEffectKind<EEffect::ZornFX>
{
    static void Precache() { LoadModels({"mifs/sfx/sfx_zorndamagefx.mif", "mifs/sfx/sfx_zorndocfx.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        if (!params.m_pOwner || params.m_pOwner->Number() == static_cast<int>(g_pCEM->m_PlayerState.entity))
            return;
        if (StartMarker(fx, params, {0xFFF3EC00, 0xFFFF0000}) && IsMode(fx.m_nParam))
            CreateInstance(fx, Model(fx.m_nParam), fx.m_nParam);
    }

    static void Delete(XCLEffect& fx)
    {
        if (IsMode(fx.m_nParam))
            FreeInstanceIfMade(fx, fx.m_nParam);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!IsMode(fx.m_nParam))
            return false;

        const CInstance particles = InstanceOf(fx, fx.m_nParam);
        if (!particles || !fx.m_pOwner)
            return particles.PlayOut();

        const XVec3& origin = fx.m_pOwner->m_vOrigin;
        const XEuler& angles = fx.m_pOwner->m_eAngles;
        particles.Aim(origin, angles.Up());

        const XMat4 orbit = XMat4::RotateAxis(angles.Up().getNormalized(), DegToRad(150 * fx.m_fAge));
        const XVec3 light = origin + orbit.RotateVector(angles.Forward()).getNormalized() * 400;
        AddLight(light.Raised(1600 + 400 * std::sin(0.3f * fx.m_fAge)), ColorToXVec3(fx.m_nParam2), 1000);
        return particles.IsPlaying();
    }
};

} // namespace

void AddZorn(CKindTable& table)
{
    table.Add<CLFX_ZornDoc, CLFX_ZornDamage, CLFX_ZornHighlight, CLFX_ZornFX>();
}
