/*
 * Shows a grenade going off as one of two blasts, for hard surfaces or soft ground, and defines a
 * burning streak and a flying stone as effects of their own. The kinds have only static methods,
 * so what changes during an effect's life is kept in its XCLEffect. Precache names the assets that
 * Create then picks by slot. Create copies the spawn parameters and sets the effect up, and Update
 * advances it by a frame. Both blasts, like the streak, have no end time and last until Update
 * returns false, while the stone runs on a fixed lifetime.
 */
#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

// Shared by both blasts, which differ in the starting radius alone: 5000 on a hard surface, 10000
// on earth.
constexpr XBlastFlash GrenadeFlash(float radius)
{
    return {.m_fDuration = 0.33f,
            .m_vColor = {0.6f, 0.5f, 0.3f},
            .m_fRadius = radius,
            .m_fRadiusGrowth = 5000,
            .m_fQuake = 2000,
            .m_fQuakeRadius = 15000};
}

/// A burning streak flung out of a blast. It is born at twice its size, and slows and narrows as it flies.
///
/// Dir: the velocity. Angles: half-width, length in seconds of flight, age by which it has shrunk to size.
/// FloatParam: the flight time. Param: lighter when set.
struct CLFX_ExplosionTrail : TEffectKind<EEffect::ExplosionTrail>
{
    static void Precache() { LoadShaders({"textures/sfx/fire_trail"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param, FloatParam});
        fx.m_fEndTime = Forever;
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [halfWidth, length, shrinkTime] = fx.m_Angles;
        // Falls from 2 at birth to 1 at shrinkTime, and scales both the length and the width.
        const float swell = 1 + FadeOut(fx.m_fAge, shrinkTime);
        const float vigor = FadeOut(fx.m_fAge, fx.m_fParam);
        Move(fx, vigor);

        const XVec3& head = fx.m_vOrigin;
        // Length is in seconds, so the streak covers the path of that much flight: a velocity of
        // 6000 and a length of 0.25 give 3000 units at birth, when swell is 2 and vigor 1.
        const XVec3 tail = head - fx.m_vDir * (length * swell * vigor);
        // The length dies away entirely with vigor, but the width keeps 30 percent: at vigor 0.5
        // the factor is 0.65, at 0 it is 0.3.
        const XVec3 side = FacingSide(tail, head, ViewPosition()) * (halfWidth * swell * (0.7f * vigor + 0.3f));
        DrawRibbon(fx.m_hShaders[0], XRibbonEdge::Around(tail, side, ColorWhite, 0),
                   XRibbonEdge::Around(head, side, ColorWhite, 1));
        // The end time is Forever, so this is what ends the streak.
        return vigor > 0;
    }

    static void Move(XCLEffect& fx, float vigor)
    {
        if (fx.m_fAge > fx.m_fParam)
            fx.m_vDir = fx.m_vDir.getNormalized() * 100;
        if (fx.m_fAge >= fx.m_fParam)
            return;

        const float step = G_FrameStep();
        // Drag slows the step and not the stored velocity: at vigor 0.5 the streak moves at 0.55
        // of m_fDir's speed. Update takes the length from the unslowed velocity.
        fx.m_vOrigin += fx.m_vDir * (step * (0.9f * vigor + 0.1f));
        fx.m_vDir.y -= step * (fx.m_nParam == 0 ? 7000 : 5000);
    }
};

/// A grenade's blast on a hard surface, whose normal is Dir. Param 1 leaves out the flying pieces.
struct CLFX_GrenadeExplosion : TEffectKind<EEffect::GrenadeExplosion, EOwns::ThreeInstances>
{
    // Models are numbered in the order of the list in Precache, instances in an order of their
    // own: the boom is model 0 but instance 1. Don't use one number for the other.
    static constexpr int BoomModel = 0, PiecesModel = 1, SmokeModel = 2;
    static constexpr int Pieces = 0, Boom = 1, Smoke = 2, NumInstances = 3;

    static void Precache()
    {
        LoadShaders({"textures/marks/explosion"});
        LoadModels({"mifs/sfx/boom.mif", "mifs/sfx/boom_piece.mif", "mifs/sfx/boom_smoke.mif"});
        PrecacheKinds({EEffect::GrenadePiece, EEffect::ExplosionTrail, EEffect::ThermoBoom});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        fx.m_fEndTime = Forever;
        Scorch(Shader(), fx.m_vOrigin, fx.m_vDir);
        // With Param 1 the Pieces slot stays empty, yet Update still passes all three slots to
        // PlayOut.
        if (fx.m_nParam != 1)
            CreateInstance(fx, Model(PiecesModel), Pieces).Aim(fx.m_vOrigin, fx.m_vDir);
        CreateInstance(fx, Model(BoomModel), Boom).Aim(fx.m_vOrigin, fx.m_vDir);
        CreateInstance(fx, Model(SmokeModel), Smoke).Aim(fx.m_vOrigin, fx.m_vDir);
        SpawnThermoBoom(fx, fx.m_vOrigin, fx.m_vDir);
        PlayEffectSound(EEffectSound::GrenadeBlast, fx.m_vOrigin);
        AddBlastGust(fx.m_vOrigin);
    }

    // PlayOut isn't reached until Show returns false, so the flash is over before the models are
    // told to finish.
    static bool Update(XCLEffect& fx) { return GrenadeFlash(5000).Show(fx) || PlayOut(fx, NumInstances); }
};

/// A stone on a short ballistic flight.
struct CLFX_GrenadePiece : TEffectKind<EEffect::GrenadePiece, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/sfx_stone02.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = 0.25f;
        CreateInstance(fx, Model()).Place(fx.m_vOrigin);
    }

    static bool Update(XCLEffect& fx)
    {
        // The model is placed before the move, so the first frame shows the stone at its origin.
        // Update never ends the effect; the end time of 0.25 does.
        InstanceOf(fx).Place(fx.m_vOrigin);
        Fly(fx, 20000);
        return true;
    }
};

/// A grenade's blast on soft ground, with a spray of clods.
struct CLFX_GrenadeExplosionOnEarth : TEffectKind<EEffect::GrenadeExplosionOnEarth, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadShaders({"textures/marks/explosion"});
        LoadModels({"mifs/sfx/earth_boom.mif"});
        PrecacheKinds({EEffect::EarthPiece, EEffect::EarthPiece2, EEffect::ThermoBoom});
    }

    // The origin is raised last because the model, the scorch mark, the clods, the haze and the
    // sound all need the point that was struck.
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
        Scorch(Shader(), fx.m_vOrigin, fx.m_vDir);
        SprayClods(fx, params);
        SpawnThermoBoom(fx, fx.m_vOrigin, fx.m_vDir);
        PlayEffectSound(EEffectSound::GrenadeBlastOnEarth, fx.m_vOrigin);

        // The light and the shake come from above the ground.
        fx.m_vOrigin.y += 500;
    }

    static bool Update(XCLEffect& fx) { return GrenadeFlash(10000).Show(fx) || PlayOut(fx); }

    static void SprayClods(const XCLEffect& fx, const XCLEffectParams& params)
    {
        const XFan fan{.m_vAxis = fx.m_vDir,
                       .m_fSpread = 0.5f,
                       .m_fSpeed = 10000,
                       .m_fSpeedRange = 2000,
                       .m_pfnScatter = RandCenteredVector};
        // Gives 2 to 9 clods.
        SpawnRubble(fx, ERubble::Earth, Rand() % 8 + 2, fan, params);
    }
};

} // namespace

void AddGrenadeExplosions(CKindTable& table)
{
    table.Add<CLFX_ExplosionTrail, CLFX_GrenadeExplosion, CLFX_GrenadePiece, CLFX_GrenadeExplosionOnEarth>();
}
