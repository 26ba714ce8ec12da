// Gas bottles, barrels and extinguishers that burst, and the heat haze of all blasts.

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "cl/vid/fx/kinds/debris/GasGib.h"

namespace
{

using enum EField;

/// The heat haze of a blast along Dir. Param: the model's slot. The first of the Angles: its size.
struct CLFX_ThermoBoom : TEffectKind<EEffect::ThermoBoom>
{
    static void Precache()
    {
        // The order matters: Param picks from this list, and BottleHaze and BarrelHaze are
        // positions 1 and 2 in it.
        LoadModels({"mifs/sfx/boom_thermo.mif", "mifs/sfx/boom_balon_thermo.mif", "mifs/sfx/boom_bochka_thermo.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        // Without the setting no instance is made, which is why this kind declares no owned
        // instance and has a Delete that allows for there being none.
        if (!cl_fx_thermoparticles->IsSet())
            return;

        const CInstance haze = CreateInstance(fx, Model(fx.m_nParam));
        haze.Aim(fx.m_vOrigin, fx.m_vDir);
        // The size is read straight from the parameters, as Angles isn't among the fields copied
        // above.
        haze.SetSize(params.m_Angles[0]);
    }

    static void Delete(XCLEffect& fx) { FreeInstanceIfMade(fx); }
    static bool Update(XCLEffect& fx) { return InstanceOf(fx).IsPlaying(); }
};

constexpr int BottleHaze = 1, BarrelHaze = 2;

/// A prop shakes the view briefly, and then lets its model play out.
template <EEffect Id>
struct TPropExplosion : TEffectKind<Id, EOwns::OneInstance>
{
    static bool Update(XCLEffect& fx)
    {
        constexpr float ShakeTime = 0.33f;
        constexpr float PerShakeTime = 3.030303f; // The rounding of 1 / ShakeTime that the shake has always had.
        if (fx.m_fAge >= ShakeTime)
            return PlayOut(fx);
        // The strength falls in a straight line from 2000: at age 0.165 it is about 1000, and it
        // nears 0 at ShakeTime.
        EarthQuake(fx.m_vOrigin, (1 - fx.m_fAge * PerShakeTime) * 2000, 15000);
        return true;
    }
};

// Each piece gets its own random direction. The piece's number and the mark share one Param, so
// their bits must not overlap.
void ThrowGasGibs(const XCLEffect& fx, int count, EGasGib piece, int32_t mark)
{
    // Shards come in two looks with consecutive numbers, and a random bit picks between them. A
    // new enumerator placed directly after either shard would break that.
    const bool hasVariants = piece == EGasGib::BottleShard || piece == EGasGib::BarrelShard;
    for (int i = 0; i < count; ++i)
    {
        SpawnChild(fx, EEffect::GasGib,
                   {.m_vOrigin = fx.m_vOrigin,
                    .m_vDir = Fling(RandDirection(), 36000, 15000),
                    .m_nParam = (ToUnderlying(piece) + (hasVariants ? Rand() & 1 : 0)) | mark});
    }
}

/// A gas bottle (Param 0) or a barrel of gas (1). GasGibMark in Param is passed on to the pieces.
struct CLFX_BalonExplosion : TPropExplosion<EEffect::BalonExplosion>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/boom_balon.mif", "mifs/sfx/boom_bochka2.mif"});
        PrecacheKinds({EEffect::ThermoBoom, EEffect::GasGib});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_vDir = AxisY;
        // The mark has to be stripped before Param can serve as a model slot and tell a bottle
        // from a barrel.
        fx.m_nParam = params.m_nParam & ~GasGibMark;
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(fx.m_nParam)).Aim(fx.m_vOrigin, fx.m_vDir);
        // The haze slot is one above Param: a bottle's 0 gives 1, a barrel's 1 gives 2.
        SpawnThermoBoom(fx, fx.m_vOrigin, fx.m_vDir, 1, BottleHaze + std::min(fx.m_nParam, CAssetTable::NumSlots));

        using enum EGasGib;
        const int32_t mark = params.m_nParam & GasGibMark;
        const bool isBottle = fx.m_nParam == 0;
        // A bottle throws 15 to 22 scraps, two single parts and 30 to 44 shards; a barrel has the
        // same ranges but one single part.
        ThrowGasGibs(fx, 15 + Rand() % 8, isBottle ? Scrap : BarrelScrap, mark);
        ThrowGasGibs(fx, 1, isBottle ? BottlePart : BarrelPart, mark);
        if (isBottle)
            ThrowGasGibs(fx, 1, BottlePart2, mark);
        ThrowGasGibs(fx, 30 + Rand() % 15, isBottle ? BottleShard : BarrelShard, mark);
    }
};

/// A barrel: its scraps fly up in a cone, its staves sideways.
struct CLFX_BochkaExplosion : TPropExplosion<EEffect::BochkaExplosion>
{
    static constexpr int32_t Scrap = 0, Stave = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/boom_bochka.mif"});
        PrecacheKinds({EEffect::ThermoBoom, EEffect::BochkaGib});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_vDir = AxisY;
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
        SpawnThermoBoom(fx, fx.m_vOrigin, fx.m_vDir, 1, BarrelHaze);
        // Throws 15 to 29 scraps, then 5 to 19 staves.
        Throw(fx, 15 + Rand() % 15, Scrap);
        Throw(fx, 5 + Rand() % 15, Stave);
    }

    static void Throw(const XCLEffect& fx, int count, int32_t piece)
    {
        for (int i = 0; i < count; ++i)
        {
            // The cross product with the vertical axis has no height, which sends staves out
            // level. Scraps get an upward part added before the vector is normalised, so that it
            // changes their slope and not their speed.
            XVec3 heading = Cross(RandCenteredVector(), fx.m_vDir);
            if (piece == Scrap)
                heading.y += FloatRandRng(2.5f, 0.5f);
            SpawnChild(
                fx, EEffect::BochkaGib,
                {.m_vOrigin = fx.m_vOrigin, .m_vDir = Fling(heading.getNormalized(), 6000, 50000), .m_nParam = piece});
        }
    }
};

/// An extinguisher: shards, and no heat.
struct CLFX_ExtinguisherExplosion : TPropExplosion<EEffect::ExtinguisherExplosion>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/boom_extinguisher.mif"});
        PrecacheKinds({EEffect::GasGib});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = Forever;
        // Placed without a direction, since this kind neither copies nor sets Dir; the shards
        // choose their own headings.
        CreateInstance(fx, Model()).Place(fx.m_vOrigin);
        // Gives 10 to 24 shards. The mark is set here in every case, whereas a bottle or barrel
        // passes on the one in its Param.
        ThrowGasGibs(fx, 10 + Rand() % 15, EGasGib::BottleShard, GasGibMark);
    }
};

} // namespace

void AddPropExplosions(CKindTable& table)
{
    table.Add<CLFX_ThermoBoom, CLFX_BalonExplosion, CLFX_BochkaExplosion, CLFX_ExtinguisherExplosion>();
}
