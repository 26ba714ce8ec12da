// What happens to the player's own view: shakes, drops on the lens, the pulse of a blow, the weapon's shift.

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/vid/fx/families/VisionMode.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "cl/vid/fx/kinds/screen/ViewBlur.h"
#include "shared/engine/Sound.h"

#include <cmath>

namespace
{

using enum EField;

/// A quake around the origin, as strong as Dir is long, that fades over Param tenths. With a negative Param it is an
/// even shake felt everywhere, and the origin holds its duration and amplitude.
struct CLFX_EarthQuake : TEffectKind<EEffect::EarthQuake>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Param});
        fx.m_fEndTime = Forever;
        const XVec3& force = params.m_vDir;
        fx.m_fAux = static_cast<float>(std::hypot(double{force.x}, double{force.y}, double{force.z}));
    }

    static bool Update(XCLEffect& fx) { return fx.m_nParam < 0 ? ShakeEverywhere(fx) : ShakeAround(fx); }

    static bool ShakeAround(const XCLEffect& fx)
    {
        const float duration = static_cast<float>(fx.m_nParam) * 0.1f;
        if (duration == 0 || fx.m_fAge > duration)
            return false;
        EarthQuake(fx.m_vOrigin, FadeOut(fx.m_fAge, duration) * fx.m_fAux, 150000);
        return true;
    }

    /// No setting switches this one off. It vanishes when the player looks straight up or down.
    static bool ShakeEverywhere(const XCLEffect& fx)
    {
        const float duration = fx.m_vOrigin.x;
        const double amplitude = fx.m_vOrigin.y;
        TViewState& view = g_pCEM->m_View;
        const double steepness = view.m_vForward.y;
        const XVec3 offset = RandSignedVector() * static_cast<float>(amplitude * (1 - steepness * steepness));
        if (offset.IsFinite())
        {
            view.m_Shake.m_vLookAt += offset;
            view.m_Shake.m_vCamera += offset;
        }
        return fx.m_fAge <= duration;
    }
};

/// A drop on the lens that runs down and fades: of water, or with Param set of blood, which shows after FloatParam.
///
/// The effect keeps the drop's place and rotation in Origin, its size in Aux, and how far it runs in the y of Dir.
struct CLFX_OnCameraWater : TEffectKind<EEffect::OnCameraWater>
{
    static constexpr int NumWaterShaders = 3, TurnedWater = 1;
    static constexpr int BigBlood = 3, SmallBlood = 4, FirstMediumBlood = 5, BigBlood2 = 8;

    static bool IsBlood(const XCLEffect& fx) { return fx.m_nParam != 0; }

    static void Precache()
    {
        LoadShaders({"textures/sfx/camera_water1", "textures/sfx/camera_water2", "textures/sfx/camera_water3",
                     "textures/sfx/camera_blood1", "textures/sfx/camera_blood2", "textures/sfx/camera_blood3",
                     "textures/sfx/camera_blood4", "textures/sfx/camera_blood5", "textures/sfx/camera_blood6"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Param, FloatParam});
        fx.m_fEndTime = IsBlood(fx) ? FloatRandRng(2.5f, 2.5f) + fx.m_fParam : FloatRandRng(3, 3);

        // The pick of a water texture also decides whether a drop of blood is turned.
        const int waterShader = Rand() % NumWaterShaders;
        if (IsBlood(fx))
            ShapeBlood(fx);
        else
            ShapeWater(fx, waterShader);
        if (waterShader == TurnedWater)
            fx.m_vOrigin.z = FloatRand() * Pi;
        FilterSound(fx, 0.25f);
    }

    static void Delete(XCLEffect& fx) { FilterSound(fx, 1); }

    static bool Update(XCLEffect& fx)
    {
        if (!IsBlood(fx))
        {
            const float progress = LifeFraction(fx);
            Draw(fx, progress, 1 - progress, ESpriteFlag::Thermal);
            return true;
        }

        FilterSound(fx, fx.m_fAge * 0.75f / fx.m_fEndTime + 0.25f);
        const float progress = SafeDivide(fx.m_fAge - fx.m_fParam, fx.m_fEndTime - fx.m_fParam);
        if (progress > 0)
            Draw(fx, progress, 1 - Square(progress), {});
        return true;
    }

    static void ShapeWater(XCLEffect& fx, int shader)
    {
        fx.m_hShaders[0] = Shader(shader);
        fx.m_vOrigin = {ViewWidth * FloatRand(), 400 * FloatRand(), 0};
        fx.m_fAux = FloatRandRng(10, 50);
        fx.m_vDir.y = FloatRandRng(20, 50);
    }

    /// The bigger a drop, the nearer to the middle it lands.
    static void ShapeBlood(XCLEffect& fx)
    {
        struct XSplatter
        {
            int m_nShader;
            float m_fSpreadX, m_fCenterY, m_fSpreadY, m_fSize, m_fSizeRange;
        };

        const float pick = FloatRand();
        const XSplatter drop = pick > 0.9f   ? XSplatter{Rand() & 1 ? BigBlood : BigBlood2, 100, 200, 60, 60, 150}
                               : pick > 0.5f ? XSplatter{FirstMediumBlood + Rand() % 3, 300, 200, 100, 60, 100}
                                             : XSplatter{SmallBlood, 300, 160, 200, 50, 50};
        fx.m_hShaders[0] = Shader(drop.m_nShader);
        fx.m_vOrigin.x = ViewWidth / 2 + drop.m_fSpreadX * FloatRand_bx2();
        fx.m_vOrigin.y = drop.m_fCenterY + drop.m_fSpreadY * FloatRand_bx2();
        fx.m_fAux = FloatRandRng(drop.m_fSize, drop.m_fSizeRange);
        fx.m_vDir.y = FloatRandRng(25, 50);
    }

    static void Draw(const XCLEffect& fx, float progress, float alpha, TSpriteFlags flags)
    {
        const auto [x, y, rotation] = fx.m_vOrigin;
        const float run = fx.m_vDir.y * progress;
        gm->pDraw2D->DrawSprite(fx.m_hShaders[0], x, y + run, fx.m_fAux, fx.m_fAux + run,
                                Translucent(ColorWhite, alpha), rotation, flags);
    }

    /// While a demo plays, blood muffles the sound; 1 leaves it clear.
    static void FilterSound(const XCLEffect& fx, float level)
    {
        if (IsBlood(fx) && IsDemoPlaying())
            gm->pSound->SetMasterFilter(level);
    }
};

/// A pulse of blur when the player is struck in close combat. Aux: the base of the blur's first parameter.
struct CLFX_MeleeDamage : TSingleEffectKind<EEffect::MeleeDamage>
{
    static void Create(XCLEffect& fx, const XCLEffectParams&)
    {
        if (MustBlurGiveWay())
            return GiveWay(fx);
        if (!Claim(fx))
            return;

        fx.m_fEndTime = 1;
        g_pCLFX->Vision().Hold(EVisionHolder::MeleePulse);
        CVisionMode::SetMode(EVision::Blur);
        r_pe_param1->m_fValue = 0;
        r_pe_param2->m_fValue = 0.5f;
    }

    /// The look that it replaced is not in the save, so it ends and leaves the present one alone.
    static void AfterLoad(XCLEffect& fx) { GiveWay(fx); }

    static void Delete(XCLEffect& fx)
    {
        if (IsRunning(fx))
            g_pCLFX->Vision().Release(EVisionHolder::MeleePulse);
    }

    static bool Update(XCLEffect& fx)
    {
        if (IsBlurCutShort())
            return false;

        const float progress = LifeFraction(fx);
        const bool isRising = progress < 0.2f;
        const float strength = isRising ? 5 * progress : 1 - Square((progress - 0.2f) * 1.25f);
        r_pe_param1->m_fValue = Lerp(fx.m_fAux, isRising ? 0.002f : 0.004f, strength);
        r_pe_param2->m_fValue = 0.3f * strength;
        r_pe_param3->m_nValue = 1;
        return true;
    }
};

/// Slides the weapon in the player's hands to the offset Origin within FloatParam. The effect keeps the offset that it
/// set out from in Dir. A second request redirects the running one.
struct CLFX_DoWeaponOffset : TSingleEffectKind<EEffect::DoWeaponOffset>
{
    static XVec3& WeaponOffset() { return g_pCEM->m_Weapon.m_vOffset; }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        Claim(fx);
        XCLEffect& move = *Running();
        move.m_fAge = 0;
        move.m_fEndTime = std::max(0.0f, params.m_fParam);
        move.m_vOrigin = params.m_vOrigin;
        move.m_vDir = WeaponOffset();
    }

    static void Delete(XCLEffect& fx)
    {
        if (IsRunning(fx) && g_pCEM)
            WeaponOffset() = fx.m_vOrigin;
    }

    static bool Update(XCLEffect& fx)
    {
        WeaponOffset() = Lerp(fx.m_vDir, fx.m_vOrigin, LifeFraction(fx));
        return true;
    }
};

} // namespace

void AddViewEffects(CKindTable& table)
{
    table.Add<CLFX_EarthQuake, CLFX_OnCameraWater, CLFX_MeleeDamage, CLFX_DoWeaponOffset>();
}
