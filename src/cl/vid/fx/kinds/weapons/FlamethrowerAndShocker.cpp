/*
 * Draws the flamethrower's jet and pilot flame and the shocker's glows and arcs, looking up the
 * weapon's tags afresh in each update so that the visuals follow the gun. The jet places two model
 * instances at the nozzle and lets them play out where they are once the nozzle is lost. The pilot
 * flame keeps nothing between frames: a spawn draws once and ends. The shocker takes arcs from a
 * pool shared through g_pCLFX, reshapes them in each update and hands them back on deletion, so
 * its creation and deletion must agree on how many it holds.
 */
#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "cl/vid/fx/kinds/weapons/Muzzle.h"
#include "cl/vid/fx/kinds/weapons/Volumes.h"
#include "shared/system/SysTimer.h"

#include <cmath>

namespace
{

using enum EField;

/// A jet of fire and its heat haze, held at the nozzle. `m_fAux` turns negative once the nozzle is lost.
struct CLFX_ShootFlamethrower : TEffectKind<EEffect::ShootFlamethrower, EOwns::TwoInstances>
{
    // Each model is followed by its haze.
    static constexpr int SideModels = 0, HeadOnModels = 2;
    // These are instance slots and also offsets into a model pair: the head-on haze is Model(2 +
    // 1), the fourth one loaded.
    static constexpr int Flame = 0, Haze = 1;

    static void Precache()
    {
        // The order is fixed by SideModels and HeadOnModels: the side pair first, then the head-on
        // pair.
        LoadModels({"mifs/sfx/fire_flamethrower.mif", "mifs/sfx/fire_flamethrower_thermo.mif",
                    "mifs/sfx/fire_flamethrower_player.mif", "mifs/sfx/fire_flamethrower_player_thermo.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        fx.m_fAux = 1;
        // PointsAtViewer reads the owner, so it must not be reached without one.
        if (!fx.m_pOwner)
            return;

        // The view is judged once, here. A jet that later swings towards the viewer keeps the pair
        // it started with, and in first person it is the side pair.
        const int models = !IsFirstPerson(fx) && PointsAtViewer(fx) ? HeadOnModels : SideModels;
        for (const int slot : {Flame, Haze})
            CreateInstance(fx, Model(models + slot), slot);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance flame = InstanceOf(fx, Flame);
        const CInstance haze = InstanceOf(fx, Haze);
        // A lost nozzle is not looked for again. From then on the models stay where they were last
        // placed, and the effect lasts until both have stopped playing.
        if (fx.m_fAux >= 0)
        {
            const std::optional<XMat4> nozzle = FindNozzle(fx);
            if (!nozzle)
            {
                fx.m_fAux = -1;
                return true;
            }
            if (!flame || !haze)
                return false;

            flame.Place(*nozzle);
            haze.Place(*nozzle);
        }
        return flame.IsPlaying() || haze.IsPlaying();
    }

    // For unit vectors a dot product above 0.8 means that the jet points within about 37 degrees
    // of the line from the owner to the viewer. The owner must be set.
    static bool PointsAtViewer(const XCLEffect& fx)
    {
        return Dot(CarriedNozzle(fx).Forward(), Direction(fx.m_pOwner->m_vOrigin, ViewPosition())) > 0.8f;
    }

    // In first person the tag can be missing, which counts as losing the nozzle. In third person
    // CarriedNozzle has a fallback, so only the loss of the owner does.
    static std::optional<XMat4> FindNozzle(const XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return std::nullopt;
        if (IsFirstPerson(fx))
            return FindTagTransform(gm->pRender->GetModel(ViewWeaponSceneId), MuzzleTag);
        return CarriedNozzle(fx);
    }

    // Without the tag, the jet starts 1000 units above the owner's origin and is turned by the
    // owner's angles. The owner must be set.
    static XMat4 CarriedNozzle(const XCLEffect& fx)
    {
        if (const std::optional<XMuzzle> nozzle = FindMuzzle(fx, "tag_fire1_cl"))
            return nozzle->m_OnWeapon;

        XMat4 chest;
        chest.FromEuler(-fx.m_pOwner->m_eAngles);
        chest.SetTranslate(fx.m_pOwner->m_vOrigin.Raised(1000));
        return chest;
    }
};

/// One frame of the blue pilot flame of the view weapon.
struct CLFX_PermanentFlamethrower : TEffectKind<EEffect::PermanentFlamethrower>
{
    static constexpr int Flame = 0, Glow = 1, NumShaders = 2;

    static void Precache() { LoadShaders({"textures/sfx/lflare", "textures/sfx/flare"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        fx.m_fEndTime = 1e30f;
        TakeShaders(fx, NumShaders);
    }

    // Every path returns false, so a steady flame needs a new spawn for each frame, and the end
    // time set in Create does not limit it.
    static bool Update(XCLEffect& fx)
    {
        const std::optional<XMuzzle> igniter = IsFirstPerson(fx) ? FindMuzzle(fx, "tag_zapal") : std::nullopt;
        if (!igniter)
            return false;

        // Flicker stays within 0.5 of zero, so the size runs from 2 to 3 and the nozzle glow's
        // from 6 to 9.
        const float size = Flicker(0.5f, 50, 60) + 2.5f;
        DrawPilot(fx, igniter->m_OnWeapon, size);
        if (const std::optional<XMuzzle> nozzle = FindMuzzle(fx))
            DrawNozzleGlow(fx, nozzle->m_OnWeapon, 3 * size);
        return false;
    }

    // The product of two sines lies between -1 and 1, so the result never exceeds `depth` either
    // way. The two rates differ to keep the beat from looking regular.
    static float Flicker(float depth, float rate1, float rate2)
    {
        return depth * std::sin(rate1 * g_Timer->m_fTime) * std::sin(rate2 * g_Timer->m_fTime);
    }

    static void DrawPilot(const XCLEffect& fx, const XMat4& igniter, float size)
    {
        // The factor runs from 0.8 to 1, so the flame dims a little but never goes out.
        const uint32_t color = Faded(0xFF1E1E3C, Flicker(0.1f, 80, 100) + 0.9f);
        const XVec3 base = igniter.GetTranslate();
        G_DrawVolume3(fx.m_hShaders[Flame], base, igniter.Forward(), size, color);
        G_DrawVolume3(fx.m_hShaders[Flame], base, igniter.Forward(), 0.4f * size, 0x303030);
        DrawPlainSprite(fx.m_hShaders[Glow], base, 15, color);
    }

    static void DrawNozzleGlow(const XCLEffect& fx, const XMat4& nozzle, float size)
    {
        // The glow starts 200 units behind the nozzle tag and 30 below it.
        const XVec3 start = nozzle.GetTranslate() - nozzle.Forward() * 200 - nozzle.Up() * 30;
        G_DrawVolume4(fx.m_hShaders[Flame], start, nozzle.Forward(), size, 0xFF1E1E3F);
    }
};

/// Glows and arcs on the shocker's two electrodes: between them while it idles, to the target while it fires.
///
/// Param: firing when set. Origin: the target. Dir: how far the arc's middle wanders. The instance slots hold arcs.
struct CLFX_ShootShocker : TEffectKind<EEffect::ShootShocker>
{
    static constexpr uint32_t GlowColor = 0xFF283858;

    static bool IsFiring(const XCLEffect& fx) { return fx.m_nParam != 0; }
    // Create and Delete both loop up to this count, so Param must not change during the effect's
    // life, or arcs would be left behind.
    static int NumArcs(const XCLEffect& fx) { return IsFiring(fx) ? 1 : 3; }
    // The slots hold handles, not pointers, and the lookup can come back null, so Fire and Idle
    // test it before shaping an arc.
    static XElectroElement* Arc(const XCLEffect& fx, int slot) { return g_pCLFX->Arcs().Find(fx.m_hInstances[slot]); }

    static void Precache()
    {
        LoadShaders({"textures/sfx/flare"});
        PrecacheKinds({EEffect::Spark});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Owner, Param});
        fx.m_fEndTime = 0.25f;
        // Drawn once for the whole shock; Fire then scales it differently from moment to moment.
        fx.m_vDir = RandSignedVector() * 500;
        TakeShaders(fx);
        for (int slot = 0; slot < NumArcs(fx); ++slot)
            fx.m_hInstances[slot] = g_pCLFX->Arcs().HandleOf(g_pCLFX->ElectroOn(XElectroElement::MaxPoints));
        if (IsFiring(fx) && fx.m_pOwner)
            ThrowSparks(fx);
    }

    /// Arcs are not saved, and a shock without them is over.
    static void AfterLoad(XCLEffect& fx)
    {
        // The handles are cleared before GiveWay, so that no later lookup can use a number from
        // before the load.
        fx.m_hInstances = XCLEffect::NoHandles;
        GiveWay(fx);
    }

    static void Delete(XCLEffect& fx)
    {
        for (int slot = 0; slot < NumArcs(fx); ++slot)
            g_pCLFX->ElectroOff(Arc(fx, slot));
    }

    // Both electrodes are needed; if either tag is missing, the shock ends before its quarter of a
    // second is up.
    static bool Update(XCLEffect& fx)
    {
        const std::optional<XMuzzle> first = FindMuzzle(fx);
        const std::optional<XMuzzle> second = FindMuzzle(fx, "tag_fire2");
        if (!first || !second)
            return false;

        DrawGlow(fx, first->m_OnWeapon.GetTranslate(), GlowSize(fx));
        DrawGlow(fx, second->m_OnWeapon.GetTranslate(), GlowSize(fx));
        // Jump gives -1 to 1, so this lies between 0 and 1 and holds each value for a fifteenth of
        // a second.
        const float flicker = 0.5f + 0.5f * Jump(15, 10);
        // The firing arc starts from the electrode's place in the world, because its other end,
        // the target, is there too. The idle arcs stay on the weapon.
        if (IsFiring(fx))
            Fire(fx, first->m_OnWeapon.GetTranslate(), second->m_InWorld.GetTranslate(), flicker);
        else
            Idle(fx, first->m_OnWeapon, second->m_OnWeapon.GetTranslate(), flicker);
        return true;
    }

    // Throws five sparks from the target back towards the owner, who must be set. The mask leaves
    // only the colour channels of ArcColor.
    static void ThrowSparks(const XCLEffect& fx)
    {
        const XFan fan{.m_vAxis = Direction(fx.m_vOrigin, fx.m_pOwner->m_vOrigin) * 4000,
                       .m_fSpread = 12000,
                       .m_fSpeed = 0.7f,
                       .m_fSpeedRange = 0.7f,
                       .m_pfnScatter = RandSignedVector};
        SpawnFan(fx, EEffect::Spark, 5, fan, {.m_vOrigin = fx.m_vOrigin, .m_nParam = ArcColor & ColorRGBMask});
    }

    /// A value of -1 to 1 that jumps `rate` times a second.
    static float Jump(float rate, float stride) { return std::sin(stride * std::trunc(rate * g_Timer->m_fTime)); }

    static float GlowSize(const XCLEffect& fx) { return IsFirstPerson(fx) ? 7.0f : 21.0f; }

    static void DrawGlow(const XCLEffect& fx, const XVec3& position, float size, uint32_t color = GlowColor)
    {
        DrawPlainSprite(fx.m_hShaders[0], position, size, color);
    }

    static void Fire(const XCLEffect& fx, const XVec3& first, const XVec3& second, float flicker)
    {
        const XVec3& target = fx.m_vOrigin;
        DrawGlow(fx, first, 5 * GlowSize(fx), 0xFF204080);
        // At full flicker this is 5 * 7 * 15 = 525 in first person and 1575 otherwise; at zero
        // flicker the glow has no size.
        DrawGlow(fx, target, 5 * GlowSize(fx) * 15 * flicker);

        // Each axis jumps at its own rate, so the middle of the arc does not merely slide back and
        // forth along one line.
        const XVec3 middle = Midpoint(second, target) + Scale(fx.m_vDir, {Jump(9, 10), Jump(5, 7), Jump(7, 14)});
        const float jitter = IsFirstPerson(fx) ? 0.25f : 0.75f;
        if (XElectroElement* const arc = Arc(fx, 0))
            arc->Make(target, second, &middle, jitter, 2 * jitter, ArcColor);

        // The light dims to nothing over the shock's life while its size shrinks from 2500 to 500.
        const float fade = 1 - LifeFraction(fx);
        AddLight(target, XVec3{0.1f, 0.3f, 0.6f} * fade, 2000 * fade + 500);
    }

    // Lays three arcs around the gun, with offsets measured in the gun's own frame from the first
    // electrode. The first arc bends one way and the other two the opposite way.
    static void Idle(const XCLEffect& fx, const XMat4& gun, const XVec3& second, float flicker)
    {
        const auto lay = [&fx](int slot, const XVec3& from, const XVec3& to, const XVec3& middle) {
            if (XElectroElement* const arc = Arc(fx, slot))
                arc->Make(from, to, &middle, 0.003f, 0.015f, ArcColor);
        };
        const XVec3 first = gun.GetTranslate();
        const auto beside = [&](float x, float z) { return first + gun.Forward() * x + gun.Left() * z; };
        const XVec3 bend = gun.Left() * -100 * flicker;
        const XVec3 front = beside(173.2f, 80.6f);
        const XVec3 back = beside(-86.8f, 80.6f);

        lay(0, second, first, Midpoint(first, second) + bend);
        DrawGlow(fx, front, GlowSize(fx));
        DrawGlow(fx, back, GlowSize(fx));
        // Subtracting the bend moves the middle to the left: its sideways offset runs from -100.6
        // at no flicker to -0.6 at full flicker.
        lay(1, front, second, beside(193.2f, -100.6f) - bend);
        lay(2, back, first, beside(-106.8f, -100.6f) - bend);
    }
};

} // namespace

void AddFlamethrowerAndShocker(CKindTable& table)
{
    table.Add<CLFX_ShootFlamethrower, CLFX_PermanentFlamethrower, CLFX_ShootShocker>();
}
