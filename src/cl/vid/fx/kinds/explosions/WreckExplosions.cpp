// Machines that blow up: at once, or burst by burst.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

/// Now and then a blast somewhere inside its owner. Aux: the age at the last one.
struct CLFX_RandomExplosions : TOwnedEffectKind<EEffect::RandomExplosions>
{
    static void Precache()
    {
        PrecacheKinds({EEffect::SimpleExplosion, EEffect::DirectExplosion, EEffect::GrenadeExplosion});
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        // Storing the age at each blast spaces them by a little over a second, depending on the
        // frame that notices it. One call makes one blast at most, however long the frame was.
        if (fx.m_fAge - fx.m_fAux > 1)
        {
            const XBBox box = fx.m_pOwner->WorldBBox();
            // Each axis gets its own random share of the box, so the point can lie anywhere in its
            // volume and not just on a diagonal.
            Explode(fx, box.min + Scale(box.Size(), {FloatRand(), FloatRand(), FloatRand()}));
            fx.m_fAux = fx.m_fAge;
        }
        return true;
    }

    static void Explode(const XCLEffect& fx, const XVec3& origin)
    {
        switch (Rand() % 3)
        {
        case 0:
            SpawnFireball(fx, {.m_vOrigin = origin, .m_fSize = FloatRandRng(2000, 3000)});
            break;
        case 1:
            // The origin is a point in the world, so no owner is handed on: with one,
            // DirectExplosion would take it for an offset. The life given may be close to zero,
            // because DirectExplosion adds two seconds to it when there is no heavy smoke.
            SpawnChild(fx, EEffect::DirectExplosion,
                       {.m_vOrigin = origin,
                        .m_vDir = Fling(RandUpwardVector() * 1000, 0.5f, 0.5f),
                        .m_Angles = {FloatRandRng(1000, 1000), 0, FloatRand()},
                        .m_nParam = FlameParam::Smokeless | FlameParam::ThirdSprite,
                        .m_nParam2 = 0x80808080});
            break;
        default:
            SpawnChild(fx, EEffect::GrenadeExplosion, {.m_vOrigin = origin, .m_nParam = Rand() & 1});
            break;
        }
    }
};

/// Bursts of fire, sparks and debris out of the owner's front: again and again, or with Param set just once.
///
/// Aux: the age at the last burst. The first of the Angles: the wait from that one to the next.
struct CLFX_DirectSparks : TEffectKind<EEffect::DirectSparks>
{
    static void Precache()
    {
        PrecacheKinds({EEffect::Firework, EEffect::EarthPiece3, EEffect::FireDust, EEffect::SimpleExplosion,
                       EEffect::MetalSpark, EEffect::ExplosionTrail});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        fx.m_fEndTime = Forever;
        // A repeating effect waits up to 15 seconds before its first burst, so that several wrecks
        // don't go off together. The -1 is below any time since the last burst, so a single burst
        // comes with the first Update.
        fx.m_Angles[0] = fx.m_nParam == 0 ? FloatRand() * 15 : -1;
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        const bool repeats = fx.m_nParam == 0;
        const float shakeTime = repeats ? 0.5f : 1;
        const float sinceBurst = fx.m_fAge - fx.m_fAux;
        // m_fAux stays at zero until a burst has happened, which keeps the ground still during the
        // first wait. The shake then falls evenly to nothing: from 500 in half a second when
        // repeating, from 3000 in one second when single.
        if (sinceBurst < shakeTime && fx.m_fAux > 0)
            EarthQuake(fx.m_pOwner->m_vOrigin, (repeats ? 1000 : 3000) * (shakeTime - sinceBurst), 30000);

        if (sinceBurst > fx.m_Angles[0])
        {
            // The next wait is never shorter than shakeTime, so one shake has died away before
            // another burst starts the next.
            fx.m_Angles[0] = FloatRandRng(shakeTime, 5);
            Burst(fx, *fx.m_pOwner);
            fx.m_fAux = fx.m_fAge;
        }
        // A single burst keeps the effect alive for its second of shaking; a repeating one goes on
        // until the owner is gone.
        return repeats || sinceBurst < shakeTime;
    }

    static void Burst(const XCLEffect& fx, const CClEnt& owner)
    {
        const XVec3 forward = owner.m_eAngles.Forward();
        // About 15 bursts in 100 launch a firework.
        if (FloatRand() > 0.85f)
            LaunchFirework(fx, owner, forward);
        ThrowDebris(fx, owner, forward);
        DropEmber(fx, owner, forward);
        SpawnExplosionLine(fx, owner, forward);
        SpawnChild(fx, EEffect::SimpleExplosion,
                   {.m_vOrigin = owner.m_vOrigin - forward * 1000,
                    .m_Angles = {5000, 0, 1},
                    .m_nParam = DarkFireball,
                    .m_nParam2 = FireballGrey});
        ThrowSparks(fx, owner, forward);
    }

    // The sum is left unnormalized. With a unit forward its length lies between 0.5 and 1.5, so
    // what is flung along it differs in speed as well as in direction.
    static XVec3 RandRisingHeading(const XVec3& forward) { return RandUpwardVector().getNormalized() * 0.5f + forward; }

    static void LaunchFirework(const XCLEffect& fx, const CClEnt& owner, const XVec3& forward)
    {
        const XVec3 heading = RandRisingHeading(forward);
        SpawnChild(fx, EEffect::Firework,
                   {.m_vOrigin = RandPointIn(owner),
                    .m_vDir = Fling(heading, 15000, 5000),
                    .m_Angles = {0.1f, 0, 500},
                    .m_nParam = Rand() & 1});
    }

    static void ThrowDebris(const XCLEffect& fx, const CClEnt& owner, const XVec3& forward)
    {
        // Throws zero, one or two pieces, so some bursts have no debris.
        for (int left = Rand() % 3; left > 0; --left)
        {
            const XVec3 heading = RandRisingHeading(forward);
            SpawnChild(fx, EEffect::EarthPiece3,
                       {.m_vOrigin = RandPointIn(owner),
                        .m_vDir = Fling(heading, 1000, 25000),
                        .m_Angles = {0, 0, 6},
                        .m_nParam = BurningEarth});
        }
    }

    static void DropEmber(const XCLEffect& fx, const CClEnt& owner, const XVec3& forward)
    {
        SpawnChild(fx, EEffect::FireDust,
                   {.m_vOrigin = RandPointIn(owner),
                    .m_vDir = Fling(RandDirection() * 0.5f + forward, 500, 2000),
                    .m_Angles = {-FloatRandRng(2000, 3000), 0, FloatRandRng(4, 2)}});
    }

    /// Each explosion is larger, later and farther out than the one before.
    static void SpawnExplosionLine(const XCLEffect& fx, const CClEnt& owner, const XVec3& forward)
    {
        // There are 5 to 10 explosions, and spacing, growth and delay are divided by their count
        // so that a longer line is denser, not longer. With 6 of them, a spacing of 500, a growth
        // of 0.2 and a delay of 0.1, the first stands at the owner's origin at once, and the last
        // stands 2500 away, is twice the size and starts after half a second.
        const auto count = static_cast<float>(Rand() % 6 + 5);
        const float spacing = FloatRandRng(0.5f, 0.5f) * 3000 / count;
        const float size = owner.WorldBBox().Size().Length() * FloatRandRng(0.75f, 0.25f);
        const float growth = FloatRandRng(0.5f, 1.5f) / count;
        const float delay = 0.75f * FloatRand() / count;
        const float duration = FloatRandRng(1, 1) * 0.75f;
        const XVec3 heading = (forward + RandCenteredVector() * 0.5f).getNormalized();

        for (float i = 0; i < count; ++i)
        {
            // The points are fixed in the world when the burst happens, so the later explosions
            // don't follow an owner that moves on.
            SpawnChild(fx, EEffect::SimpleExplosion,
                       {.m_vOrigin = owner.m_vOrigin + heading * i * spacing,
                        .m_Angles = {(1 + i * growth) * size, i * delay, duration},
                        .m_nParam = BrightFireball,
                        .m_nParam2 = 0xA0A0A0A0});
        }
    }

    static void ThrowSparks(const XCLEffect& fx, const CClEnt& owner, const XVec3& forward)
    {
        constexpr XSparkLook Spark{.m_fLength = 0.03f, .m_fLife = 0.2f, .m_fHalfWidth = 20};
        const XFan fan{.m_vAxis = forward, .m_fSpread = 0.25f, .m_fSpeed = 20000, .m_fSpeedRange = 20000};
        for (int i = 0; i < 3; ++i)
        {
            // Each spark gets its own starting point and its own velocity from the shared fan.
            const XVec3 origin = RandPointIn(owner);
            SpawnChild(fx, EEffect::MetalSpark, Spark.At(origin, fan.Velocity()));
        }
    }
};

/// The owner, a tank, blowing up. The smoke that it leaves is an effect of its own.
struct CLFX_ExplodeTank : TEffectKind<EEffect::ExplodeTank, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/tank_boom.mif"});
        PrecacheKinds({EEffect::MetalExplosion, EEffect::ExplosionTrail, EEffect::TankSmoke});
    }

    // All the parts are spawned here, once; Update only lights the scene and waits for the
    // fireball to finish.
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        // Without an owner nothing is made, and the first Update ends the effect.
        if (!fx.m_pOwner)
            return;

        const CClEnt& tank = *fx.m_pOwner;
        const XVec3& center = tank.m_vOrigin;
        SpawnChild(fx, EEffect::MetalExplosion,
                   {.m_vOrigin = center, .m_Angles = {0, 1, 0}, .m_nParam = MetalBlast::WithoutFire});
        ThrowChunks(fx, center);
        ThrowSparks(center);

        // The fireball stands before the hull, which would hide it.
        CreateInstance(fx, Model()).Place(center + Direction(center, ViewPosition()) * 2500, tank.m_eAngles);
        SpawnChild(fx, EEffect::TankSmoke, {.m_vOrigin = SmokePosition(tank)});
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        // The flash lasts half a second and spreads while it dims: at an age of 0.25 the colour is
        // halved and the radius is 12500, on its way from 5000 to 20000.
        if (const float progress = 2 * fx.m_fAge; progress < 1)
            AddLight(fx.m_pOwner->m_vOrigin, XVec3{1, 0.6f, 0.3f} * (1 - progress), 5000 + 15000 * progress);
        return InstanceOf(fx).IsPlaying();
    }

    static void ThrowChunks(const XCLEffect& fx, const XVec3& center)
    {
        // Picks slots 4 to 6 of the models that ConcreteGib has loaded, so these numbers depend on
        // the order of that kind's list.
        constexpr int FirstModel = 4, NumModels = 3;
        for (int i = 0; i < 15; ++i)
        {
            // Raising the vector tilts the chunks upward. Its length still varies and scatters the
            // starting points, but the throw uses it normalized, so the speed doesn't depend on
            // it: (0.6, 0.2, 0) becomes (0.6, 0.7, 0) and starts 2100 to the side and 3450 above
            // the center.
            const XVec3 outward = RandUpwardVector().Raised(0.5f);
            SpawnChild(fx, EEffect::ConcreteGib,
                       {.m_vOrigin = center.Raised(1000) + outward * 3500,
                        .m_vDir = Fling(outward.getNormalized(), 15000, 10000),
                        .m_Angles = {1.5f, -20000, FloatRandRng(0.75f, 0.75f)},
                        .m_nParam = FirstModel + Rand() % NumModels});
        }
    }

    static void ThrowSparks(const XVec3& center)
    {
        for (int i = 0; i < 45; ++i)
        {
            XCLEffectParams spark{.m_nParam2 = 250, .m_vParam = {18000, 0, 0}};
            // The sparks start in the upper half of a box around the center, since y alone has no
            // negative share, and fly straight away from that center.
            spark.m_vOrigin = center + XVec3{FloatRand_bx2(), FloatRand(), FloatRand_bx2()} * 2500;
            spark.m_vDir = Fling(Direction(center, spark.m_vOrigin), 15000, 7000);
            spark.m_fParam = 0.5f + 0.2f * FloatRand_bx2();
            spark.m_Angles = {FloatRandRng(15, 20), FloatRandRng(0.02f, 0.03f), 0.2f};
            g_pCLFX->SpawnEffect(EEffect::NewMetalSpark, ClientEffectKey, spark);
        }
    }

    static XVec3 SmokePosition(const CClEnt& tank)
    {
        // A model without the tag gets its smoke at three quarters of the box's height above the
        // origin, so 3000 up for a tank 4000 high.
        if (const auto tag = FindTagTransform(tank.Instance(), "tag_tank_smoke"))
            return tag->GetTranslate();
        return tank.m_vOrigin.Raised(0.75f * tank.WorldBBox().Size().y);
    }
};

} // namespace

void AddWreckExplosions(CKindTable& table)
{
    table.Add<CLFX_RandomExplosions, CLFX_DirectSparks, CLFX_ExplodeTank>();
}
