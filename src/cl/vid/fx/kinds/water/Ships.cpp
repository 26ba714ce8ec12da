// War at sea: wakes, torpedo hits, and ships and submarines that blow up.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Ingredients.h"
#include "shared/engine/ClientFX.h"

namespace
{

using enum EField;

/// Looks for the sea's surface, from `depth` below a point to well above it.
TXTraceResult TraceUpToSurface(const XVec3& point, float depth = 0)
{
    // Depth lowers only the start. With the default of 0 the trace begins at the point itself, so
    // a hit means that a surface lies within 7000 above it; MoveSmoke uses this to tell that a
    // ship has sunk.
    return TraceWorld(point.Raised(-depth), point.Raised(7000), ETraceMask::Transparent);
}

/// The light that opens a blast at sea; false once it is over.
bool ShowSeaFlash(const XCLEffect& fx)
{
    if (fx.m_fAge >= 0.5f)
        return false;

    // Runs from 0 to 1 over the half second. At an age of 0.25 the colour is halved and the last
    // argument is 2500; at 0.5 the colour would reach black, so the cut-off above leaves no
    // visible jump.
    const float progress = 2 * fx.m_fAge;
    AddLight(fx.m_vOrigin, XVec3{0.7f, 0.6f, 0.6f} * (1 - progress), 500 + 4000 * progress);
    return true;
}

/// The wake of the owner, a ship. Aux counts down to the next pair of waves.
struct CLFX_ShipFX : TOwnedEffectKind<EEffect::ShipFX>
{
    static void Precache() { PrecacheKinds({EEffect::TorpedoWave}); }

    static bool Update(XCLEffect& fx)
    {
        // Waves already sent out outlive this effect: each remembers its place in the world and
        // drifts on from there without the owner.
        if (!fx.m_pOwner)
            return false;
        if (!CountDown(fx.m_fAux))
            return true;

        // The countdown restarts before the trace, so a ship with no surface in reach waits for
        // the next turn instead of tracing in every frame.
        fx.m_fAux = FloatRandRng(0.2f, 0.2f);
        // Starting 500 lower still finds the water when the ship's origin floats above it, by up
        // to that much.
        if (const TXTraceResult surface = TraceUpToSurface(fx.m_pOwner->m_vOrigin, 500); surface.IsValidHit())
        {
            const XVec3 keel = surface.m_vEnd - surface.m_vNormal * 800;
            const XVec3 left = fx.m_pOwner->m_eAngles.Left();
            SpawnWave(fx, keel, left);
            SpawnWave(fx, keel, -left);
        }
        return true;
    }

    /// The wave starts on the side that it moves away from.
    static void SpawnWave(const XCLEffect& fx, const XVec3& keel, const XVec3& side)
    {
        const XEuler& angles = fx.m_pOwner->m_eAngles;
        // The upward share lifts the wave, which starts 800 beneath the surface, while it crosses
        // to the other side.
        const XVec3 heading = side + angles.Up() * 0.35f + Fling(angles.Forward(), 0.15f, 0.15f);
        const XVec3 velocity = Fling(heading.getNormalized(), 0, 300);
        const float life = FloatRandRng(40, 5);
        const float size = FloatRandRng(3000, 3000);
        const float opacity = FloatRandRng(0.5f, 0.5f);
        // Passing the owner makes the wave keep its place and velocity in the ship's frame. The
        // third angle is left 0 because the wave stores its course there.
        SpawnChild(fx, EEffect::TorpedoWave,
                   {.m_vOrigin = keel - side * 2000,
                    .m_vDir = velocity,
                    .m_Angles = {size, opacity, 0},
                    .m_pOwner = fx.m_pOwner,
                    .m_fParam = life});
    }
};

/// A torpedo's hit. Param is the stage: 0 starts a stage 1 further along Dir, and has a negative Aux until it has.
struct CLFX_TorpedoHitFX : TEffectKind<EEffect::TorpedoHitFX, EOwns::OneInstance>
{
    static constexpr int FirstStage = 0, SecondStage = 1;

    static void Precache() { LoadModels({"mifs/sfx/torpedo_hit1.mif", "mifs/sfx/torpedo_hit2.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        // Param doubles as the index of the model, so it must be 0 or 1, in the order that
        // Precache loads them. Dir does not tilt the model; it only places the second stage.
        CreateInstance(fx, Model(fx.m_nParam)).Aim(fx.m_vOrigin, AxisY);
        fx.m_fAux = fx.m_nParam == FirstStage ? -1 : 1;
    }

    static bool Update(XCLEffect& fx)
    {
        const bool isFlashing = ShowSeaFlash(fx);
        // The flash alone keeps the effect alive for 0.5 seconds, so the second stage gets its
        // turn at 0.2 even if the first model is done sooner. Setting Aux to 1 makes this happen
        // once, and a second stage starts at 1, which ends the chain.
        if (fx.m_fAux < 0 && fx.m_fAge > 0.2f)
        {
            fx.m_fAux = 1;
            SpawnChild(fx, ID,
                       {.m_vOrigin = fx.m_vOrigin + fx.m_vDir * 3000, .m_vDir = fx.m_vDir, .m_nParam = SecondStage});
        }
        return isFlashing || InstanceOf(fx).IsPlaying();
    }
};

/// An explosion on a ship, along Dir. Param says what comes with it.
struct CLFX_ShipBoom : TEffectKind<EEffect::ShipBoom>
{
    // Param is cast straight to this type, so the order of the names fixes the numbers that
    // callers send.
    enum class EWith : int32_t
    {
        Fireball,
        Debris,
        Smoke ///< It follows the owner until it sinks.
    };

    static constexpr int Boom = 0, Smoke = 1;

    // Update and Delete both rely on this, so Param must keep its value after Create; otherwise
    // the number of instances to free would be wrong.
    static bool Smokes(const XCLEffect& fx) { return EWith{fx.m_nParam} == EWith::Smoke; }

    static void Precache()
    {
        LoadModels({"mifs/sfx/ship_explosion.mif", "mifs/sfx/ship_smoke.mif"});
        PrecacheKinds({EEffect::ConcreteGib, EEffect::ExplosionHandler});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        switch (EWith{fx.m_nParam})
        {
        case EWith::Fireball:
            SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin, .m_fSize = 3000});
            break;
        case EWith::Debris:
            ThrowWreckage(fx);
            ThrowDebris(fx);
            break;
        case EWith::Smoke:
            fx.m_pOwner = params.m_pOwner;
            CreateInstance(fx, Model(Smoke), Smoke).Aim(fx.m_vOrigin, fx.m_vDir);
            break;
        }
        // The explosion model plays whatever Param is, even for a value that the switch does not
        // handle.
        CreateInstance(fx, Model(Boom), Boom).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        const bool isFlashing = ShowSeaFlash(fx);
        if (Smokes(fx))
            MoveSmoke(fx);
        return isFlashing || InstanceOf(fx, Boom).IsPlaying() || (Smokes(fx) && InstanceOf(fx, Smoke).IsPlaying());
    }

    static void Delete(XCLEffect& fx) { FreeInstances(fx, Smokes(fx) ? 2 : 1); }

    static void ThrowWreckage(const XCLEffect& fx)
    {
        constexpr int32_t FadeIn = INT32_MIN, NoSmoke = 2;
        // The cross product drops whatever part of the random vector lies along Dir, so the pieces
        // start spread out sideways around the axis of the blast.
        for (int i = 0; i < 10; ++i)
            SpawnChild(fx, EEffect::ExplosionHandler,
                       {.m_vOrigin = fx.m_vOrigin + Cross(fx.m_vDir, RandCenteredVector()) * 5500,
                        .m_vDir = fx.m_vDir * 3000 * FloatRand(),
                        .m_Angles = {8, 8, 3000},
                        .m_nParam = FadeIn | NoSmoke});
    }

    static void ThrowDebris(const XCLEffect& fx)
    {
        for (int i = 0; i < 20; ++i)
        {
            // One vector serves both place and direction, so each gib flies away from the side on
            // which it starts.
            const XVec3 scatter = RandCenteredVector();
            SpawnChild(fx, EEffect::ConcreteGib,
                       {.m_vOrigin = fx.m_vOrigin + scatter * 2000,
                        .m_vDir = Fling(fx.m_vDir + scatter.getNormalized() * 0.5f, 15000, 15000),
                        .m_Angles = {2.2f, -15000, FloatRandRng(0.7f, 1.3f)},
                        .m_nParam = ToUnderlying(EGibTrail::Ship)});
        }
    }

    static void MoveSmoke(XCLEffect& fx)
    {
        const CInstance smoke = InstanceOf(fx, Smoke);
        if (!smoke)
            return;

        const bool hasSunk = TraceUpToSurface(fx.m_vOrigin).IsValidHit();
        // FollowOwner comes last and must succeed before the owner's angles are read. Once
        // emission stops, Update still keeps the effect until the smoke no longer plays.
        if (!hasSunk && fx.m_fAge < 140 && FollowOwner(fx))
            smoke.Place(fx.m_vOrigin, fx.m_pOwner->m_eAngles);
        else
            smoke.StopEmitting();
    }
};

/// A lasting source of rings on water whose normal is Dir. Aux counts down to the next.
struct CLFX_WaterWaves : TEffectKind<EEffect::WaterWaves>
{
    static void Precache() { PrecacheKinds({EEffect::RadialWave}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        // Neither the end time nor Update ends this effect, so it sends out rings until something
        // else removes it.
        fx.m_fEndTime = Forever;
    }

    static bool Update(XCLEffect& fx)
    {
        if (!CountDown(fx.m_fAux))
            return true;

        fx.m_fAux = FloatRandRng(0.3f, 0.3f);
        // The third angle, the fade time, is 0, so FloatParam is the ring's whole life. Without
        // Param the ring grows evenly and darkens with the square of its progress: halfway
        // through, its brightness is 0.75.
        SpawnChild(fx, EEffect::RadialWave,
                   {.m_vOrigin = fx.m_vOrigin,
                    .m_vDir = fx.m_vDir,
                    .m_Angles = {FloatRandRng(2000, 2000), FloatRandRng(5000, 4000), 0},
                    .m_fParam = FloatRandRng(3, 3)});
        return true;
    }
};

/// A submarine breaking up along Dir: one great ring and a burst of burning pieces.
struct CLFX_SubmarinePiece : TEffectKind<EEffect::SubmarinePiece>
{
    static void Precache() { PrecacheKinds({EEffect::RadialWave}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        // Any nonzero Param selects the eased ring. This one lives 0.5 + 6 = 6.5 seconds and, by
        // the eighth root, has half its growth after 1/256 of that, about 0.025 seconds. Its
        // brightness stays at 0.25 for half a second, then climbs to 0.5 at an age of 2.
        constexpr int Leaping = 1;
        fx.m_vOrigin = params.m_vOrigin;
        // ThrowPiece mixes Dir with a random vector at a fixed weight, so its length must be 1 for
        // the lean to stay the same.
        fx.m_vDir = params.m_vDir.getNormalized();
        fx.m_fEndTime = Forever;
        SpawnChild(fx, EEffect::RadialWave,
                   {.m_vOrigin = fx.m_vOrigin.Raised(-300),
                    .m_vDir = fx.m_vDir,
                    .m_Angles = {FloatRandRng(2000, 2000), FloatRandRng(8000, 7000), 6},
                    .m_nParam = Leaping,
                    .m_fParam = 0.5f});
        for (int i = 0; i < 15; ++i)
            ThrowPiece(fx);
    }

    // All the work is done in Create; the ring and the pieces are effects of their own and need
    // nothing more from this one.
    static bool Update(XCLEffect&) { return false; }

    static void ThrowPiece(const XCLEffect& fx)
    {
        // The pieces count as an aircraft's, whatever this effect's key is.
        constexpr uint32_t PieceKey = ToUnderlying(EClientFX::AirplaneDebris);
        constexpr int SubmarineTrail = 1;
        // Place and velocity share this direction, so the pieces burst straight out from the
        // origin, with a lean towards Dir.
        const XVec3 outward = (RandCenteredVector() + fx.m_vDir * 0.5f).getNormalized();
        // SpawnChild is given no key, so the call goes to g_pCLFX directly.
        g_pCLFX->SpawnEffect(EEffect::AirplaneExplosionAux, PieceKey,
                             {.m_vOrigin = fx.m_vOrigin + Fling(outward, 1000, 5000),
                              .m_vDir = Fling(outward, 5000, 5000),
                              .m_nParam = SubmarineTrail,
                              .m_fParam = FloatRandRng(3, 2)});
    }
};

} // namespace

void AddShips(CKindTable& table)
{
    table.Add<CLFX_ShipFX, CLFX_TorpedoHitFX, CLFX_ShipBoom, CLFX_WaterWaves, CLFX_SubmarinePiece>();
}
