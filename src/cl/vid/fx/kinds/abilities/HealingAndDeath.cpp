#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/system/Text.h"

#include <cmath>

namespace
{

using enum EField;

/// The owner being healed: two models at its middle, a glow on each of its bones and a pulse of grey over the screen.
///
/// FloatParam: the age at which the pulse begins. Aux is positive until the bones have been lit.
struct CLFX_Healing : TEffectKind<EEffect::Healing>
{
    static constexpr int GlowModel = 0, HazeModel = 1;

    static void Precache()
    {
        PrecacheKinds({EEffect::HealingBone});
        LoadModels({"mifs/sfx/healing.mif", "mifs/sfx/healing_thermo.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_fEndTime = 3;
        fx.m_fParam = 0.75f;
        fx.m_pOwner = params.m_pOwner;
        if (!fx.m_pOwner)
            return;

        const XVec3 center = fx.m_pOwner->WorldBBox().Center();
        SpawnShowModel(fx, Model(GlowModel), center);
        SpawnShowModel(fx, Model(HazeModel), center);
        fx.m_fAux = 1;
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        if (fx.m_fAux > 0)
        {
            fx.m_fAux = -1;
            LightBones(fx);
        }
        if (fx.m_fAge > fx.m_fParam)
        {
            const float angle = Pi * (fx.m_fAge - fx.m_fParam) / (fx.m_fEndTime - fx.m_fParam);
            g_pCLFX->QueueFlash(Translucent(0x7F7F7F, 1 - 0.75f * std::sin(angle)));
        }
        return true;
    }

    static void LightBones(const XCLEffect& fx)
    {
        IXModel* const model = OwnerModel(fx);
        for (int tag = 0; model && tag < model->GetTagCount(); ++tag)
        {
            if (ViewOf(model->GetTagName(tag)) != "tag_origin")
                SpawnChild(fx, EEffect::HealingBone, {.m_pOwner = fx.m_pOwner, .m_nParam = tag});
        }
    }
};

/// The glow on the owner's tag number Param.
struct CLFX_HealingBone : TEffectKind<EEffect::HealingBone, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/healing_bone.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        fx.m_fEndTime = Forever;
        PlaceOnBone(fx, CreateInstance(fx, Model()));
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance glow = InstanceOf(fx);
        return PlaceOnBone(fx, glow) && glow.IsPlaying();
    }

    static bool PlaceOnBone(const XCLEffect& fx, const CInstance& glow)
    {
        IXModel* const model = OwnerModel(fx);
        if (!model || !glow)
            return false;

        const XMat4 bone = TagTransform(*model, fx.m_nParam);
        glow.Aim(bone.GetTranslate(), bone.Forward());
        return true;
    }
};

/// Sparks around the chest of the owner, a dying monster. Aux counts down to the next.
struct CLFX_MonstrDeath : TOwnedEffectKind<EEffect::MonstrDeath>
{
    static void Precache() { PrecacheKinds({EEffect::SparkEmitter}); }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        if (!CountDown(fx.m_fAux))
            return true;

        fx.m_fAux = 0.2f * FloatRand();
        if (const std::optional<XMat4> chest = FindTagTransform(OwnerModel(fx), "Bip01_Spine2"))
            SpawnChild(fx, EEffect::SparkEmitter, {.m_vOrigin = chest->GetTranslate() + RandDirection() * 500});
        return true;
    }
};

/// Leaves smoke riding on a spent grenade.
struct CLFX_GrenadeSmoke : TEffectKind<EEffect::GrenadeSmoke>
{
    static void Precache() { LoadModels({"mifs/sfx/grenade_smoke.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        if (params.m_pOwner)
            SpawnChild(fx, EEffect::ShowModel, {.m_pOwner = params.m_pOwner, .m_nParam = Model()});
    }

    static bool Update(XCLEffect&) { return false; }
};

} // namespace

void AddHealingAndDeath(CKindTable& table)
{
    table.Add<CLFX_Healing, CLFX_HealingBone, CLFX_MonstrDeath, CLFX_GrenadeSmoke>();
}
