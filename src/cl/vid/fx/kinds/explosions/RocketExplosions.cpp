/*
 * Draws three blasts that are set up once in Create and then redrawn from their age. Create stores
 * the origin, starts the model instances and takes two textures. Update turns m_fAge into a fade
 * that drives sprite sizes, colours and light, and it writes nothing back to the effect's fields.
 * It also returns true in all three kinds, which leaves the end to the m_fEndTime chosen in
 * Create.
 */
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

constexpr int BlastSprite = 0, BlastRing = 1;

/// A blue electric blast. Dir's x and y are the reach and the rate of its discharge.
struct CLFX_GrenadeHiTechExplosion : TEffectKind<EEffect::GrenadeHiTechExplosion, EOwns::OneInstance>
{
    static constexpr int Ring = 0, Flare = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/dolphin_splash.mif"});
        // The order here gives the slots: Ring is 0 and Flare is 1, so list and constants must
        // change together.
        LoadShaders({"textures/sfx/shockblue", "textures/sfx/flare"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = 2.5f;
        CreateInstance(fx, Model()).Place(fx.m_vOrigin);
        TakeShaders(fx, 2);
        // Only the origin was copied into fx, so the reach, the rate and the owner have to be
        // passed on from params here.
        SpawnChild(
            fx, EEffect::Electro1,
            {.m_vOrigin = fx.m_vOrigin, .m_vDir = {params.m_vDir.x, params.m_vDir.y, 0}, .m_pOwner = params.m_pOwner});
    }

    static bool Update(XCLEffect& fx)
    {
        const float fade = FadeOut(fx.m_fAge);
        // The ring widens as it dims. At a fade of 1 its size is 1600 and its grey 0.1875; at 0.75
        // they are 4800 and 0, so it goes without a jump.
        if (fade > 0.75f)
            DrawPlainSprite(fx, Ring, 1600 + 12800 * (1 - fade), Grey(0.75f * (fade - 0.75f)));
        if (fade > 0.6f && fade < 0.85f)
        {
            // The window is 0.25 wide, so echo falls from 1 to 0 with the fade. The second ring
            // starts small and at its brightest, 200 and 0.15, and has grown to 2700 when it
            // vanishes.
            const float echo = 4 * (fade - 0.6f);
            DrawPlainSprite(fx, Ring, 200 + 2500 * (1 - echo), Grey(0.15f * echo));
        }
        if (fade > 0.5f)
            DrawPlainSprite(fx, Flare, 4000, XVec3ToColor(XVec3{0.9f, 1.2f, 1.5f} * (fade - 0.5f)));
        AddLight(fx.m_vOrigin, XVec3{0.1f, 0.3f, 0.6f} * fade, 500 + 4000 * fade);
        return true;
    }
};

/// A rocket's blast: fireball, shock ring, light, flare and shake.
struct CLFX_RocketExplosion : TEffectKind<EEffect::RocketExplosion, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/rocket_smoke1.mif"});
        LoadShaders({"textures/sfx/expl01", "textures/sfx/shockwave2"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = 2;
        fx.m_fAux = RandRotation();
        CreateInstance(fx, Model()).Place(fx.m_vOrigin);
        TakeShaders(fx, 2);
        AddBlastGust(fx.m_vOrigin);
    }

    static bool Update(XCLEffect& fx)
    {
        const float fade = FadeOut(fx.m_fAge);
        DrawAnimatedSprite(fx, BlastSprite, 4000, Grey(0.5f * fade));
        if (fade > 0.75f)
            DrawPlainSprite(fx, BlastRing, 2000 + 16000 * (1 - fade), Grey(0.75f * (fade - 0.75f)));
        AddLight(fx.m_vOrigin, XVec3{0.8f, 0.6f, 0.4f} * fade, 3000 + 1500 * fade);
        g_pCLFX->SpawnLenzFlare(fx.m_vOrigin, fade, 100);
        EarthQuake(fx.m_vOrigin, 2000 * fade, 10000);
        return true;
    }
};

/// A small fire blast with two models that fade away. It has no assets of its own.
struct CLFX_FirekickerExplosion : TEffectKind<EEffect::FirekickerExplosion, EOwns::TwoInstances>
{
    static constexpr int Core = 0, Spray = 1;

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = FloatRandRng(4.5f, 2);
        fx.m_fAux = RandRotation();
        CreateInstance(fx, Model(Core), Core).Place(fx.m_vOrigin);
        TakeShaders(fx, 2);
        // The search for an open direction costs ten traces, so it is made only if there is an
        // instance to aim. Subtracting AxisY tips the spray downward: an open way along x gives
        // about (0.71, -0.71, 0), and no open way at all gives straight down.
        if (const CInstance spray = CreateInstance(fx, Model(Spray), Spray))
            spray.Aim(fx.m_vOrigin, (OpenDirection(fx.m_vOrigin) - AxisY).getNormalized());
    }

    static bool Update(XCLEffect& fx)
    {
        const float fade = FadeOut(fx.m_fAge);
        DrawAnimatedSprite(fx, BlastSprite, 700, Grey(0.5f * fade));
        if (fade > 0.75f)
            DrawPlainSprite(fx, BlastRing, 1000 + 12000 * (1 - fade), Grey(0.5f * (fade - 0.75f)));
        AddLight(fx.m_vOrigin, XVec3{0.8f, 0.4f, 0.1f} * fade, 500 + 500 * fade);
        EarthQuake(fx.m_vOrigin, 100 * fade, 10000);

        // With an end at 5 seconds, the core fades from 3.5 to 5, while the spray fades from 2.5
        // over 2 seconds and is gone at 4.5, half a second before the effect.
        if (fx.m_fAge > 3.5f)
            InstanceOf(fx, Core).Send(EInstanceCommand::FadeMesh, FadeOut(fx.m_fAge - 3.5f, fx.m_fEndTime - 3.5f));
        if (fx.m_fAge > 2.5f)
            InstanceOf(fx, Spray).Send(EInstanceCommand::FadeParticles, FadeOut(fx.m_fAge - 2.5f, fx.m_fEndTime - 3));
        return true;
    }

    /// The mean of some random rays that meet nothing nearby; zero when all of them do.
    static XVec3 OpenDirection(const XVec3& origin)
    {
        XVec3 sum;
        for (int i = 0; i < 10; ++i)
        {
            const XVec3 ray = RandDirection();
            // Blocked rays are left out, not subtracted, so the sum leans toward the open side.
            if (!IsDistantHit(TraceWorld(origin, origin + ray * 1000, ETraceMask::Solid)))
                sum += ray;
        }
        return sum.getNormalized();
    }
};

} // namespace

void AddRocketExplosions(CKindTable& table)
{
    table.Add<CLFX_GrenadeHiTechExplosion, CLFX_RocketExplosion, CLFX_FirekickerExplosion>();
}
