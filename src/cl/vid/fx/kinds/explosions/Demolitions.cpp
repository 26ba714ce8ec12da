// Roofs, walls, rocks and houses that are blown apart.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

/// Seven bricks in ten are of the second model.
int32_t RandBrickModel()
{
    return ToUnderlying(FloatRand() > 0.7f ? EBrickModel::First : EBrickModel::Second);
}

/// A roof blown off along Dir. With Param set it is a small one.
struct CLFX_RoofExplosion : TEffectKind<EEffect::RoofExplosion>
{
    static void Precache()
    {
        PrecacheKinds(
            {EEffect::SimpleExplosion, EEffect::ExplosionHandler, EEffect::ConcreteGib, EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        // Update returns true throughout, so this value is the whole lifetime of the effect.
        fx.m_fEndTime = 1.5f;

        // A small roof differs in two ways: ThrowFire throws less and slower wreckage, and no big
        // rubble is thrown. The fireball and the metal trails are the same for both.
        const bool isLarge = fx.m_nParam == 0;
        SpawnFireball(fx, {.m_vOrigin = fx.m_vOrigin, .m_fSize = 13000});
        ThrowFire(fx, isLarge);
        SpawnGibTrails(fx, EGibTrail::Metal, 10, fx.m_vDir, 20000);
        if (isLarge)
        {
            const XFan fan{.m_vAxis = fx.m_vDir,
                           .m_fSpread = 0.5f,
                           .m_fSpeed = 20000,
                           .m_fSpeedRange = 30000,
                           .m_pfnScatter = RandCenteredVector};
            SpawnRubble(fx, ERubble::Big, 7, fan, params);
        }
        SpawnThermoBoom(fx, fx.m_vOrigin, fx.m_vDir, 1.5f);
    }

    static bool Update(XCLEffect& fx)
    {
        // The end time doubles as the length of the shaking, so changing the lifetime in Create
        // changes both.
        Rumble(fx, fx.m_fEndTime, 3000, 50000);
        return true;
    }

    static void ThrowFire(const XCLEffect& fx, bool isLarge)
    {
        const float speed = isLarge ? 3000 : 2000;
        // A large roof throws five pieces, a small one two.
        for (int left = isLarge ? 5 : 2; left > 0; --left)
        {
            // Angles are read by ExplosionHandler as shedding time, smoking time and size. A small
            // roof passes 0 for the smoking time, so its wreckage goes to the play-out of its
            // smoke as soon as its age passes 0, and the growth of the smoke is skipped. With a
            // unit Dir the quarter unit of sideways push turns a piece by less than 15 degrees.
            SpawnChild(fx, EEffect::ExplosionHandler,
                       {.m_vOrigin = fx.m_vOrigin,
                        .m_vDir = Fling(RandFlatVector().getNormalized() * 0.25f + fx.m_vDir, speed, speed),
                        .m_Angles = isLarge ? XEuler{FloatRandRng(2, 2), FloatRandRng(4, 3), FloatRandRng(1500, 1500)}
                                            : XEuler{FloatRandRng(1, 1), 0, FloatRandRng(1500, 1000)},
                        .m_nParam = WreckageSmoke::Scaled});
        }
    }
};

/// The owner, a brick wall, bursting toward its front.
struct CLFX_BrickExplosion : TEffectKind<EEffect::BrickExplosion>
{
    static void Precache()
    {
        PrecacheKinds({EEffect::SimpleExplosion, EEffect::Brick, EEffect::EarthPiece3, EEffect::DirectExplosion});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        // Only the owner is taken over. Positions and directions come from the wall itself, so
        // Origin and Dir in the parameters have no influence here.
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = 2;
        // Without an owner nothing is spawned, and the first Update then returns false and ends
        // the effect.
        if (!fx.m_pOwner)
            return;

        const CClEnt& wall = *fx.m_pOwner;
        const XVec3 forward = wall.m_eAngles.Forward();
        // The fireballs are moved 3000 out along the wall's front, so they burst before the wall
        // and not inside it.
        for (int i = 0; i < 3; ++i)
            SpawnFireball(fx, {.m_vOrigin = RandPointIn(wall) + forward * 3000, .m_fSize = 8000});
        ThrowMasonry(fx, wall, forward);
        BlowDust(fx, wall, forward);
        // The null vector is passed because this boom is given no direction, unlike the roof's,
        // which follows Dir.
        SpawnThermoBoom(fx, wall.m_vOrigin, g_vNull, 1.5f);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        // The quake fades in a straight line over the lifetime: 6000 at the start, 3000 at age 1,
        // nothing at age 2. It is centred on where the owner is now, which is why the owner is
        // tested on each update.
        EarthQuake(fx.m_pOwner->m_vOrigin, (fx.m_fEndTime - fx.m_fAge) * 3000, 50000);
        return true;
    }

    static void ThrowMasonry(const XCLEffect& fx, const CClEnt& wall, const XVec3& forward)
    {
        // Bricks and burning earth share this fan, so a change to it alters both. The scatter is a
        // lambda without captures, which lets it stand where other fans name a plain function; it
        // adds a unit vector in place of the raw random one.
        const XFan fan{.m_vAxis = forward, .m_fSpeed = 5000, .m_fSpeedRange = 15000, .m_pfnScatter = [] {
                           return RandUpwardVector().getNormalized();
                       }};
        for (int i = 0; i < 40; ++i)
        {
            SpawnChild(fx, EEffect::Brick,
                       {.m_vOrigin = RandPointIn(wall), .m_vDir = fan.Velocity(), .m_nParam = RandBrickModel()});
        }
        for (int i = 0; i < 30; ++i)
        {
            SpawnChild(fx, EEffect::EarthPiece3,
                       {.m_vOrigin = RandPointIn(wall),
                        .m_vDir = fan.Velocity(),
                        .m_Angles = {0, 0, 6},
                        .m_nParam = BurningEarth});
        }
    }

    static void BlowDust(const XCLEffect& fx, const CClEnt& wall, const XVec3& forward)
    {
        for (int i = 0; i < 15; ++i)
        {
            // The same kind serves as flame elsewhere. Here the colour in Param2 makes it dust,
            // and neither FadesIn nor Smokeless is set.
            SpawnChild(fx, EEffect::DirectExplosion,
                       {.m_vOrigin = RandPointIn(wall),
                        .m_vDir = (forward + RandCenteredVector()) * 3000,
                        .m_Angles = {FloatRandRng(1500, 1500), FloatRandRng(150, 150), FloatRandRng(4, 1)},
                        .m_nParam = FlameParam::ThirdSprite,
                        .m_nParam2 = 0x40404040});
        }
    }
};

/// The owner, a thing of concrete, crumbling in a cloud of dust.
struct CLFX_BetonDust : TEffectKind<EEffect::BetonDust, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/beton_dust2.mif"});
        PrecacheKinds({EEffect::ConcreteGib, EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        // The instance is made before the owner is tested, because the kind is declared to own one
        // in any case. Without an owner it is neither placed nor surrounded by debris, and Update
        // goes straight to the play-out.
        const CInstance dust = CreateInstance(fx, Model());
        if (!fx.m_pOwner)
            return;

        dust.Place(fx.m_pOwner->m_vOrigin);
        Crumble(fx, *fx.m_pOwner);
    }

    static bool Update(XCLEffect& fx)
    {
        // The strength falls from 2000 at birth through 1000 at age 0.25 to zero at age 0.5, so
        // the shaking stops without a jump.
        if (fx.m_pOwner && fx.m_fAge < 0.5f)
            EarthQuake(fx.m_pOwner->m_vOrigin, (0.5f - fx.m_fAge) * 4000, 50000);
        // The short circuit matters: PlayOut is not called during the first 0.4 of age while the
        // owner exists. If the owner goes away sooner, the play-out begins at once. The quake
        // above can go on for another 0.1 of age while the dust plays out.
        return (fx.m_pOwner && fx.m_fAge < 0.4f) || PlayOut(fx);
    }

    static void Crumble(const XCLEffect& fx, const CClEnt& owner)
    {
        for (int i = 0; i < 15; ++i)
        {
            // A unit direction plus the up axis cannot point below the horizon. The sum is longest
            // straight up, so the gibs that rise most steeply are also thrown hardest.
            SpawnChild(fx, EEffect::ConcreteGib,
                       {.m_vOrigin = RandPointIn(owner),
                        .m_vDir = Fling(RandDirection() + AxisY, 15000, 15000),
                        .m_Angles = {0.3f, 0, FloatRandRng(1, 2)}});
        }
        for (int i = 0; i < 30; ++i)
        {
            // With the random part halved, these pieces stay within 30 degrees of the vertical and
            // form a narrower jet than the gibs.
            SpawnChild(fx, EEffect::EarthPiece3,
                       {.m_vOrigin = RandPointIn(owner),
                        .m_vDir = Fling(RandDirection() * 0.5f + AxisY, 10000, 10000),
                        .m_Angles = {0, 0, 13}});
        }
    }
};

/// A blast in rock, along Dir. With Param set it makes no smoke.
struct CLFX_RockExplosion : TEffectKind<EEffect::RockExplosion, EOwns::OneInstance>
{
    // These are indices into the list that Precache loads, so the order of the two models there
    // has to match.
    static constexpr int SmokyModel = 0, ClearModel = 1;
    static constexpr XBlastFlash Flash{.m_fDuration = 0.5f,
                                       .m_vColor = {0.6f, 0.3f, 0.1f},
                                       .m_fRadius = 5000,
                                       .m_fRadiusGrowth = 5000,
                                       .m_fQuake = 4000,
                                       .m_fQuakeRadius = 35000};

    static void Precache()
    {
        LoadModels({"mifs/sfx/rock_boom.mif", "mifs/sfx/rock_boom_no_smoke.mif"});
        PrecacheKinds({EEffect::EarthPiece3});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        // Any Param other than 0 selects the model without smoke; nothing else in the blast
        // depends on it.
        CreateInstance(fx, Model(fx.m_nParam == 0 ? SmokyModel : ClearModel)).Aim(fx.m_vOrigin, fx.m_vDir);
        const XFan fan{.m_vAxis = fx.m_vDir,
                       .m_fSpread = 2,
                       .m_fSpeed = 6000,
                       .m_fSpeedRange = 2000,
                       .m_pfnScatter = RandCenteredVector};
        SpawnRubble(fx, ERubble::Earth, 15, fan, params);
    }

    // Show must stay on the left. It has to run on each update, and behind a playing instance the
    // short circuit would skip it. Either of the two keeps the effect alive.
    static bool Update(XCLEffect& fx) { return Flash.Show(fx) || InstanceOf(fx).IsPlaying(); }
};

/// A house blown apart along Dir. Param 0, 1 or 2: with much, little or no dust.
struct CLFX_DomExplosion : TEffectKind<EEffect::DomExplosion, EOwns::OneInstance>
{
    static constexpr XBlastFlash Flash{.m_fDuration = 1.5f,
                                       .m_vColor = {1, 0.6f, 0.4f},
                                       .m_fRadius = 30000,
                                       .m_fRadiusGrowth = 30000,
                                       .m_fQuake = 4000,
                                       .m_fQuakeRadius = 150000};

    static void Precache()
    {
        // Param is used unchanged as the index into this list, so the order of the files gives 0,
        // 1 and 2 their meaning, and a caller must stay within that range.
        LoadModels({"mifs/sfx/dom_boom.mif", "mifs/sfx/dom_boom_little_dust.mif", "mifs/sfx/dom_boom_no_dust.mif"});
        PrecacheKinds({EEffect::EarthPiece3, EEffect::Brick});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(fx.m_nParam)).Aim(fx.m_vOrigin, fx.m_vDir);

        for (int i = 0; i < 8; ++i)
        {
            // RandPiece fills in only the position and the velocity; what is particular to the
            // kind of piece is added here.
            XCLEffectParams rubble = RandPiece(fx);
            rubble.m_Angles = {0, 0, 13};
            rubble.m_nParam = ToUnderlying(ERubble::Big);
            SpawnChild(fx, EEffect::EarthPiece3, rubble);
        }
        for (int i = 0; i < 30; ++i)
        {
            XCLEffectParams brick = RandPiece(fx);
            brick.m_nParam = RandBrickModel();
            SpawnChild(fx, EEffect::Brick, brick);
        }
    }

    static bool Update(XCLEffect& fx) { return Flash.Show(fx) || InstanceOf(fx).IsPlaying(); }

    /// A piece starts out on the side that it flies to.
    static XCLEffectParams RandPiece(const XCLEffect& fx)
    {
        // Take Dir as (0, 1, 0) and a random direction of (1, 0, 0). The heading is (1, 1, 0), the
        // piece starts about 2121 to the side and 5121 above the origin, and it flies off along
        // the same diagonal. Adding Dir a second time to the starting point moves the whole cloud
        // of pieces forward.
        const XVec3 heading = RandDirection() + fx.m_vDir;
        return {.m_vOrigin = fx.m_vOrigin + (heading.getNormalized() + fx.m_vDir) * 3000,
                .m_vDir = Fling(heading, 5000, 15000)};
    }
};

} // namespace

void AddDemolitions(CKindTable& table)
{
    table.Add<CLFX_RoofExplosion, CLFX_BrickExplosion, CLFX_BetonDust, CLFX_RockExplosion, CLFX_DomExplosion>();
}
