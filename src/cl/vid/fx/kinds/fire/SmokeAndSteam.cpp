#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/common/LoopingChannel.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

/// A cloud of dust that stays on its owner, and settles when the owner is gone.
struct CLFX_BetonDust2 : TEffectKind<EEffect::BetonDust2, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/beton_dust3.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model());
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance dust = InstanceOf(fx);
        if (!dust || !fx.m_pOwner)
            return dust.PlayOut();
        dust.Place(fx.m_pOwner->m_vOrigin);
        return true;
    }
};

/// The model Param, set on the ground under its owner. It burns there until the owner is gone.
struct CLFX_Fire : TEffectKind<EEffect::Fire>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        if (!fx.m_pOwner)
            return;

        CopyFields(fx, params, Param);
        if (const CInstance fire = CreateInstance(fx, fx.m_nParam))
        {
            const XVec3 position = fx.m_pOwner->m_Current.origin.Raised(50);
            const TXTraceResult ground = TraceWorld(position, position.Raised(-500), ETraceMask::Debris);
            fire.Aim(position, ground.IsValidHit() ? ground.m_vNormal : AxisY);
        }
    }

    static void Delete(XCLEffect& fx) { FreeInstanceIfMade(fx); }
    static bool Update(XCLEffect& fx) { return fx.m_pOwner || PlayOut(fx); }
};

/// A wreck's column of smoke, or with Param set its fire alone. It lasts as long as the level.
struct CLFX_TankSmoke : TEffectKind<EEffect::TankSmoke, EOwns::OneInstance>
{
    static constexpr int SmokeModel = 0, FireModel = 1;

    static void Precache() { LoadModels({"mifs/sfx/tank_smoke.mif", "mifs/sfx/tank_fire_only.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(fx.m_nParam == 0 ? SmokeModel : FireModel)).Aim(fx.m_vOrigin, AxisY);
    }

    static bool Update(XCLEffect&) { return true; }
};

/// One puff of smoke.
struct CLFX_SimpleSmoke : TEffectKind<EEffect::SimpleSmoke, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/simple_smoke.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Place(fx.m_vOrigin);
    }

    static bool Update(XCLEffect& fx) { return InstanceOf(fx).IsPlaying(); }
};

/// Lets the effect's smoke emit up to an age, and then die out.
bool SmokeUntil(const XCLEffect& fx, float age)
{
    const CInstance smoke = InstanceOf(fx);
    return smoke && (fx.m_fAge <= age || smoke.PlayOut());
}

/// Thick smoke along Dir. Param: how long it emits, in tenths.
struct CLFX_HeavySmoke : TEffectKind<EEffect::HeavySmoke, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/heavy_smoke.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx) { return SmokeUntil(fx, static_cast<float>(fx.m_nParam) * 0.1f); }
};

/// A ring of smoke around Dir.
struct CLFX_RingSmoke : TEffectKind<EEffect::RingSmoke, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/ring_smoke.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx) { return SmokeUntil(fx, 0.1f); }
};

/// A hissing jet. Origin and Dir are in the owner's frame; the effect keeps its sound channel in Param.
struct CLFX_Steam : TEffectKind<EEffect::Steam>
{
    static void Precache() { LoadModels({"mifs/sfx/steam.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Owner});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model());
        if (!fx.m_pOwner)
            return;

        const XVec3 nozzle = PlaceOnOwner(fx);
        fx.m_nParam = CLoopingChannel::Start(g_pCLFX->Sounds()[EEffectSound::Steam], &nozzle);
    }

    static void Delete(XCLEffect& fx)
    {
        Silence(fx);
        FreeInstances(fx, 1);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!InstanceOf(fx))
            return false;
        if (!fx.m_pOwner)
        {
            Silence(fx);
            return PlayOut(fx);
        }
        CLoopingChannel(fx.m_nParam).Move(PlaceOnOwner(fx));
        return true;
    }

    /// Returns where the nozzle is in the world.
    static XVec3 PlaceOnOwner(const XCLEffect& fx)
    {
        const XMat4 frame = OwnerFrame(fx);
        const XVec3 nozzle = frame.MultiplyVector(fx.m_vOrigin);
        InstanceOf(fx).Aim(nozzle, frame.RotateVector(fx.m_vDir));
        return nozzle;
    }

    static void Silence(XCLEffect& fx)
    {
        CLoopingChannel(fx.m_nParam).Stop();
        fx.m_nParam = NoChannel;
    }
};

} // namespace

void AddSmokeAndSteam(CKindTable& table)
{
    table.Add<CLFX_BetonDust2, CLFX_Fire, CLFX_TankSmoke, CLFX_SimpleSmoke, CLFX_HeavySmoke, CLFX_RingSmoke,
              CLFX_Steam>();
}
