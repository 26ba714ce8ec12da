/*
 * Keeps fire and smoke on burning entities and on aircraft that turn into wrecks. Each Update
 * checks the owner again: while it exists the particle instances follow it, and once it is gone
 * they finish what they have begun and the effect ends. The big aircraft blast only spawns others,
 * among them the wreck's trail, which in turn drops fireballs behind it. What must outlast a frame
 * or the owner, such as the last position, is kept in the effect's own fields.
 */
#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/kinds/Ingredients.h"
#include "shared/game/EntityNumber.h"

#include <cmath>

namespace
{

using enum EField;

// Shared by the living and the dying flame, so the light keeps its hue when the owner goes.
constexpr XVec3 FireLight{0.4f, 0.2f, 0.1f};

/// An entity on fire. The first of Angles is the age at which it was found gone, and negative until then.
struct CLFX_Flaming : TEffectKind<EEffect::Flaming>
{
    static constexpr int Flames = 0, Haze = 1;

    static void Precache() { LoadModels({"mifs/sfx/flaming.mif", "mifs/sfx/flaming_thermo.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        fx.m_nParam = NoEntity;
        // Zero would be a valid age, so a negative number marks an owner not yet found missing.
        fx.m_Angles[0] = -1;
        CreateInstance(fx, Model(Flames), Flames);
        if (cl_fx_thermoparticles->IsSet())
            CreateInstance(fx, Model(Haze), Haze);
        if (!fx.m_pOwner)
            return;

        // The scale is fixed at creation from the box's diagonal: 3400 gives 2. Later changes of
        // the box reach the emitters through Update.
        const float size = fx.m_pOwner->WorldBBox().Size().Length() / 1700;
        InstanceOf(fx, Flames).SetSize(size);
        InstanceOf(fx, Haze).SetSize(size);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance flames = InstanceOf(fx, Flames);
        // The setting is read again in each frame, so haze can be empty here even though an
        // instance was made in Create.
        const CInstance haze(cl_fx_thermoparticles->IsSet() ? fx.m_hInstances[Haze] : NoHandle);
        if (!fx.m_pOwner)
            return DieDown(fx, flames, haze);

        const XBBox box = fx.m_pOwner->WorldBBox();
        const XVec3 size = box.Size();
        // Stands the fire on the middle of the box's floor. DieDown has no owner to ask and goes
        // on using this last position.
        fx.m_vOrigin = box.Center().WithY(box.min.y);
        Flicker(fx, size);
        flames.Place(fx.m_vOrigin);
        haze.Place(fx.m_vOrigin);
        for (const CInstance& emitter : {flames, haze})
        {
            // For a box 1000 wide and 2000 high this gives a width of 1, a height of 4 and an
            // upward speed of 1.5, so taller owners get faster flames.
            emitter.Send(EInstanceCommand::SetEmitterSize, {size.x / 1000, size.y / 500, size.z / 1000});
            emitter.Send(EInstanceCommand::SetEmitterSpeed, {1, 0.5f + size.y / 2000, 1});
        }
        return true;
    }

    static void Delete(XCLEffect& fx)
    {
        FreeInstances(fx, 1);
        // Goes by the handle and not by the setting, which may have changed since Create.
        FreeInstanceIfMade(fx, Haze);
    }

    static void Flicker(const XCLEffect& fx, const XVec3& size)
    {
        // With the factor Pi, the sideways sway repeats every 0.4 seconds and the vertical one
        // about every 0.13. Sine on x and cosine on z carry the light around an ellipse instead of
        // along a line.
        const float time = fx.m_fAge * Pi;
        const XVec3 sway{0.2f * size.x * std::sin(5 * time), 0.3f * size.y * std::cos(15 * time),
                         0.2f * size.z * std::cos(5 * time)};
        // The clamp keeps tiny and huge owners within reason, and the slow sine takes the radius
        // between 80 and 100 percent: a diagonal of 1500 gives 4800 to 6000 over a cycle of four
        // seconds.
        const float radius = std::clamp(size.Length(), 1000.0f, 2000.0f) * 4 * (0.9f + 0.1f * std::sin(time / 2));
        AddLight(fx.m_vOrigin + sway, FireLight, radius);
    }

    static bool DieDown(XCLEffect& fx, const CInstance& flames, const CInstance& haze)
    {
        // A reference into the effect, so the age noted on the first call is still there on the
        // next ones.
        float& deathAge = fx.m_Angles[0];
        if (deathAge < 0)
            deathAge = fx.m_fAge;

        // Reaches 1 half a second after the owner was found gone.
        const float progress = (fx.m_fAge - deathAge) * 2;
        AddLight(fx.m_vOrigin, FireLight * FadeOut(progress), 6000);
        flames.Place(fx.m_vOrigin);
        haze.Place(fx.m_vOrigin);
        flames.StopEmitting();
        haze.StopEmitting();
        // Stays while either instance plays, and at least until the light has faded, provided that
        // there is an instance at all; with none it ends at once.
        return flames.IsPlaying() || haze.IsPlaying() || ((flames || haze) && progress <= 1);
    }
};

/// Emits along the way that the owner made between its last two server states.
void EmitBehind(const CClEnt& owner, const CInstance& smoke)
{
    smoke.EmitAlong(owner.m_Previous.origin, owner.m_Current.origin, 1000);
}

/// The trail of a burning aircraft.
struct CLFX_FireWithSmoke : TEffectKind<EEffect::FireWithSmoke, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/fire&smoke.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model());
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance smoke = InstanceOf(fx);
        // The result of PlayOut decides how long the effect remains once there is nothing left to
        // follow.
        if (!smoke || !fx.m_pOwner)
            return smoke.PlayOut();
        EmitBehind(*fx.m_pOwner, smoke);
        return true;
    }
};

constexpr int32_t SmokelessFlame = FlameParam::Smokeless | FlameParam::SecondSprite;

/// The variants of a wreck, which are its model slots too.
constexpr int LargeWreck = 0, DyingWreck = 1;

/// A wreck that trails smoke and a string of fireballs. Param: the variant. Aux: seconds since the last fireball.
struct CLFX_AirPlaneExplosion : TEffectKind<EEffect::AirPlaneExplosion, EOwns::OneInstance>
{
    static void Precache()
    {
        // The variant picks the slot, so the first model is listed again for variant 2. Param is
        // used as it comes and must lie between 0 and 2.
        LoadModels({"mifs/sfx/expl_smoke.mif", "mifs/sfx/expl_smoke2.mif", "mifs/sfx/expl_smoke.mif"});
        PrecacheKinds({EEffect::SimpleExplosion});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        fx.m_fEndTime = Forever;
        const CInstance smoke = CreateInstance(fx, Model(fx.m_nParam));
        if (!fx.m_pOwner)
            return;
        smoke.Place(fx.m_pOwner->m_vOrigin);
        SpawnFireball(fx, {.m_fSize = 20000, .m_pOwner = fx.m_pOwner});
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance smoke = InstanceOf(fx);
        if (!smoke || !fx.m_pOwner)
            return smoke.PlayOut();

        const CClEnt& owner = *fx.m_pOwner;
        // Shrinks the smoke to half its size in 30 seconds, with 0.75 at 15; after that the last
        // size set remains.
        if (fx.m_nParam == DyingWreck && fx.m_fAge < 30)
            smoke.SetSize(1 - 0.5f * fx.m_fAge / 30);
        smoke.Place(owner.m_vOrigin, owner.m_Current.angles);
        EmitBehind(owner, smoke);
        DropFireballs(fx, owner.m_vOrigin);
        return true;
    }

    static void DropFireballs(XCLEffect& fx, const XVec3& position)
    {
        const bool large = fx.m_nParam == LargeWreck;
        const bool dying = fx.m_nParam == DyingWreck;
        const float burnTime = dying ? 10 : Forever;
        // Adds up frame time, and the reset below drops any excess, so there is one fireball per
        // call at most. With steps of 0.02 seconds a dying wreck drops one in every third frame,
        // the others in every second.
        fx.m_fAux += G_FrameStep();
        if (fx.m_fAge >= burnTime || fx.m_fAux <= (dying ? 0.05f : 0.033f))
            return;

        const float size = large ? 8000 : dying ? 5000 : 4000;
        // A dying wreck's fireballs start at half opacity, are at 0.25 after 5 seconds and would
        // reach zero at 10, just where burnTime stops them.
        const uint32_t color = large ? 0x80FFFFFF : Translucent(ColorWhite, 0.5f - 0.5f * fx.m_fAge / burnTime);
        // Without an owner the fireball stays where it was dropped, which is what draws the string
        // behind the wreck.
        SpawnChild(fx, EEffect::DirectExplosion,
                   {.m_vOrigin = position,
                    .m_Angles = {FloatRandRng(1, 0.5f) * size, 0, FloatRandRng(0.5f, 0.75f)},
                    .m_nParam = SmokelessFlame,
                    .m_nParam2 = color});
        fx.m_fAux = 0;
    }
};

/// The blast that turns its owner into a wreck.
struct CLFX_AirPlaneExplosionBig : TEffectKind<EEffect::AirPlaneExplosionBig>
{
    static void Precache()
    {
        PrecacheKinds({EEffect::SimpleExplosion, EEffect::DirectExplosion, EEffect::AirPlaneExplosion});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        if (!fx.m_pOwner)
            return;

        for (int i = 0; i < 3; ++i)
        {
            // With an owner set, the origin is an offset from it, so the owner's position must not
            // be added.
            SpawnFireball(fx, {.m_vOrigin = RandCenteredVector() * 7000,
                               .m_fSize = FloatRandRng(20000, 5000),
                               .m_fDelay = 0.25f * FloatRand(),
                               .m_pOwner = fx.m_pOwner});
        }
        for (int i = 0; i < 5; ++i)
        {
            // These fly relative to the owner and so keep up with a moving aircraft.
            SpawnChild(fx, EEffect::DirectExplosion,
                       {.m_vDir = Fling(RandDirection(), 7500, 7500),
                        .m_Angles = {FloatRandRng(7500, 7500), 0, FloatRandRng(1.5f, 1)},
                        .m_pOwner = fx.m_pOwner,
                        .m_nParam = SmokelessFlame,
                        .m_nParam2 = ColorWhite});
        }
        SpawnChild(fx, EEffect::AirPlaneExplosion, {.m_pOwner = fx.m_pOwner, .m_nParam = DyingWreck});
    }

    // Create has done everything, so the effect ends at its first update, and what it spawned
    // carries on.
    static bool Update(XCLEffect&) { return false; }
};

} // namespace

void AddBurningEntities(CKindTable& table)
{
    table.Add<CLFX_Flaming, CLFX_FireWithSmoke, CLFX_AirPlaneExplosion, CLFX_AirPlaneExplosionBig>();
}
