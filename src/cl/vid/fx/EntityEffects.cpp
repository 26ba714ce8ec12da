// The effects that entities carry, by the server's codes.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/families/AttachedModels.h"
#include "cl/vid/fx/families/Flames.h"
#include "cl/vid/fx/families/Swipes.h"
#include "cl/vid/fx/kinds/Ingredients.h"
#include "shared/engine/EntityEffect.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <iterator>

namespace
{

// Says whether a repeated request adds one more effect or restarts the running one. SpawnOwned
// hands it on as the manager's unique flag.
enum class ESpawn
{
    Always,
    Unique ///< Restarts the entity's effect of that kind, if it has one.
};

/// One effect that the entity owns. Its key is the code, unless another is named.
template <class Code>
struct TOwnedEffect
{
    Code m_eCode;
    EEffect m_eKind;
    ESpawn m_eSpawn = ESpawn::Always;
    int32_t m_nParam = 0;
    // Defaults to the row's own code, which works because m_eCode is declared, and so initialised,
    // first. A row names another key when two codes should be found under one: BodyBloodMarks2 is
    // stored under BodyBloodMarks, and its parameter 1 tells it apart.
    Code m_eKey = m_eCode;
};

// Codes may share a kind and differ in the parameter, as ShootZenitka2 is ShootZenitka with 1.
// Unique looks at kind and owner, not at the parameter: if AirplaneExplosion2 comes while the
// entity still has the effect of AirplaneExplosion, that one restarts and the 2 is dropped.
constexpr TOwnedEffect<EEntityEffect> CodedEffects[] = {
    {EEntityEffect::ShootLuger, EEffect::ShootLuger},
    {EEntityEffect::ShootSTG44, EEffect::ShootSTG44},
    {EEntityEffect::ShootK98, EEffect::ShootK98},
    {EEntityEffect::ShootMP40, EEffect::ShootMP40},
    {EEntityEffect::ShootFG42, EEffect::ShootFG42},
    {EEntityEffect::ShootWalter, EEffect::ShootWalter},
    {EEntityEffect::ShootColt, EEffect::ShootColt},
    {EEntityEffect::ShootSvt40, EEffect::ShootSvt40},
    {EEntityEffect::ShootB41, EEffect::ShootB41},
    {EEntityEffect::ShootBar, EEffect::ShootBar},
    {EEntityEffect::ShootPpsh, EEffect::ShootPpsh},
    {EEntityEffect::ShootMG45, EEffect::ShootMG45},
    {EEntityEffect::ShootZenitka, EEffect::ShootZenitka},
    {EEntityEffect::ShootZenitka2, EEffect::ShootZenitka, ESpawn::Always, 1},
    {EEntityEffect::FireWithSmoke, EEffect::FireWithSmoke, ESpawn::Unique},
    {EEntityEffect::AirplaneExplosion, EEffect::AirPlaneExplosion, ESpawn::Unique},
    {EEntityEffect::AirplaneExplosion2, EEffect::AirPlaneExplosion, ESpawn::Unique, 2},
    {EEntityEffect::AirplaneExplosionBig, EEffect::AirPlaneExplosionBig},
    {EEntityEffect::RandomExplosions, EEffect::RandomExplosions},
    {EEntityEffect::BrickExplosion, EEffect::BrickExplosion},
    {EEntityEffect::DirectSparks, EEffect::DirectSparks},
    {EEntityEffect::DirectSparks2, EEffect::DirectSparks, ESpawn::Always, 1},
    {EEntityEffect::BetonDust, EEffect::BetonDust},
    {EEntityEffect::BetonDust2, EEffect::BetonDust2},
    {EEntityEffect::ExplodeTank, EEffect::ExplodeTank},
    {EEntityEffect::Torpedo, EEffect::TorpedoFX, ESpawn::Unique},
    {EEntityEffect::Ship, EEffect::ShipFX, ESpawn::Unique},
    {EEntityEffect::Telekinetic, EEffect::TelekineticFX, ESpawn::Unique},
    {EEntityEffect::TelekineticMagic, EEffect::TelekineticMagicFX, ESpawn::Unique},
    {EEntityEffect::Healing, EEffect::Healing, ESpawn::Unique},
    {EEntityEffect::MonstrDeath, EEffect::MonstrDeath, ESpawn::Unique},
    {EEntityEffect::ElectroLoop, EEffect::ElectroLoop, ESpawn::Unique},
    {EEntityEffect::GlobeLighting, EEffect::GlobeLighting, ESpawn::Unique},
    {EEntityEffect::ShniderKnifeSparks, EEffect::ShniderKnifeSparks, ESpawn::Unique},
    {EEntityEffect::Clouds, EEffect::Clouds},
    {EEntityEffect::ShaferWater, EEffect::ShaferWater},
    {EEntityEffect::HangWater, EEffect::HangWater},
    {EEntityEffect::RandomLightings, EEffect::RandomLightings},
    {EEntityEffect::BodyBloodMarks, EEffect::BodyBloodMarks},
    {EEntityEffect::BodyBloodMarks2, EEffect::BodyBloodMarks, ESpawn::Always, 1, EEntityEffect::BodyBloodMarks},
    {EEntityEffect::DustEmitter, EEffect::DustEmitter},
};

// Looked up with the effect kind in the entity's current state, not with the code of an event, so
// the keys here are EEntityEffectKind values.
constexpr TOwnedEffect<EEntityEffectKind> StandingEffects[] = {
    {EEntityEffectKind::RocketTrail, EEffect::RocketTrail},
    {EEntityEffectKind::Torpedo, EEffect::TorpedoFX, ESpawn::Unique},
    {EEntityEffectKind::Bullet, EEffect::BulletFX},
    {EEntityEffectKind::Bullet2, EEffect::BulletFX, ESpawn::Always, 1, EEntityEffectKind::Bullet},
    {EEntityEffectKind::GrenadeSmoke, EEffect::GrenadeSmoke, ESpawn::Unique},
    {EEntityEffectKind::Statis, EEffect::StatisFX, ESpawn::Unique},
    {EEntityEffectKind::Shnider, EEffect::ShniderFX, ESpawn::Unique},
    {EEntityEffectKind::Dart, EEffect::DartFX, ESpawn::Unique},
    {EEntityEffectKind::Glasses, EEffect::Glasses, ESpawn::Unique},
};

template <class Code>
void SpawnOwned(const CClEnt* ent, const TOwnedEffect<Code>& effect)
{
    // Origin and direction stay zero; the kind gets nothing but the owner and the parameter. The
    // result is dropped, so callers do not learn whether an effect was made.
    g_pCLFX->SpawnEffect(effect.m_eKind, static_cast<uint32_t>(effect.m_eKey),
                         {.m_pOwner = ent, .m_nParam = effect.m_nParam}, effect.m_eSpawn == ESpawn::Unique);
}

/// False when the table has no such code.
template <class Code, size_t N>
bool SpawnFromTable(const CClEnt* ent, const TOwnedEffect<Code> (&table)[N], Code code)
{
    const auto row = std::ranges::find(table, code, &TOwnedEffect<Code>::m_eCode);
    if (row == std::end(table))
        return false;
    SpawnOwned(ent, *row);
    // Tells that the code is known, not that an effect lives: the manager may still refuse it when
    // effects are switched off or the pool is full.
    return true;
}

// The explosions get no owner, so the entity's death does not reach them through
// SendEntityDieMessage. They are spread by the size of its box, and their speed and first number
// grow with the diagonal: a box of 30 by 40 by 0 has a diagonal of 50, which gives factors of 25
// and 37.5.
void SpawnBoxExplosions(const CClEnt& ent)
{
    const XVec3 size = ent.WorldBBox().Size();
    const float diagonal = size.Length();
    for (int i = 0; i < 3; ++i)
    {
        g_pCLFX->SpawnEffect(
            EEffect::DirectExplosion, ToUnderlying(EEntityEffect::BoxExplosions),
            {.m_vOrigin = RandBoxPoint(ent.m_vOrigin, size),
             .m_vDir = Fling((ent.m_eAngles.Forward() + RandCenteredVector()) * (0.5f * diagonal), 1, 1),
             .m_Angles = {0.75f * diagonal * FloatRandRng(1, 1), FloatRandRng(500, 500), FloatRandRng(2, 1)},
             .m_nParam = FlameParam::Smokeless | FlameParam::ThirdSprite,
             .m_nParam2 = 0x50505050});
    }
}

} // namespace

// Codes that depend on the viewer, on param or on mode have their own case, and the rest go to the
// table. The answer is whether the code was recognised, so it is true even where nothing is
// spawned.
bool XCLFXManager::SpawnEffect(const CClEnt* ent, EEntityEffect code, int param, EEntityMode mode)
{
    const bool firstPerson = ent && ent->IsLocalPlayer();
    switch (code)
    {
    // The local player gets no effect from this code, yet it counts as handled.
    case EEntityEffect::PanzerSmoke:
        if (!firstPerson)
            SpawnOwned<EEntityEffect>(ent, {code, EEffect::PanzerAssSmoke});
        return true;

    case EEntityEffect::Flamethrower:
        if (ent)
            const_cast<CClEnt*>(ent)->FlameRequest(); // It keeps the time of its last puff.
        return true;

    // Repeated requests stack for the local player, but restart the one effect of another entity.
    // Both variants use Flaming as their key, by which SendEntityDieMessage recognises a fire that
    // may burn on.
    case EEntityEffect::Flaming:
        if (firstPerson)
            SpawnOwned<EEntityEffect>(ent, {code, EEffect::SelfFlaming});
        else
            SpawnOwned<EEntityEffect>(ent, {code, EEffect::Flaming, ESpawn::Unique});
        return true;

    // The one case that passes param to the effect; elsewhere the parameter comes from a table row
    // or stays 0.
    case EEntityEffect::ShootFlak:
        SpawnOwned<EEntityEffect>(ent, {code, EEffect::ShootFlak, ESpawn::Always, param});
        return true;

    case EEntityEffect::BoxExplosions:
        if (ent)
            SpawnBoxExplosions(*ent);
        return true;

    case EEntityEffect::Die:
        SendEntityDieMessage(ent, EEntityMode::Killed);
        return true;

    // Each mode but Start takes the entity's effects from it. The mode is passed on because
    // Suspended spares the flames.
    case EEntityEffect::Own:
        if (mode == EEntityMode::Start)
            return StartOwnEffect(ent);
        SendEntityDieMessage(ent, mode);
        return true;

    default:
        return SpawnFromTable(ent, CodedEffects, code);
    }
}

bool XCLFXManager::StartOwnEffect(const CClEnt* ent)
{
    return ent && SpawnFromTable(ent, StandingEffects, ent->m_Current.EffectKind());
}

// Cuts the ties to an entity without deleting its effects, which live on with a null owner until
// they end by themselves. All live effects have to be visited, as one entity can own several, and
// the families that keep entities of their own are told as well.
void XCLFXManager::SendEntityDieMessage(const CClEnt* ent, EEntityMode mode)
{
    if (!ent)
        return;

    for (XCLEffect& fx : *m_pEffects)
    {
        // With Suspended, an effect under the Flaming key keeps its owner; with Killed it loses it
        // like the others.
        const bool burnsOn = mode == EEntityMode::Suspended && fx.m_nKey == ToUnderlying(EEntityEffect::Flaming);
        if (fx.m_pOwner == ent && !burnsOn)
            fx.m_pOwner = nullptr;
    }
    m_pSwipes->ForgetEntity(ent);
    m_pAttachedModels->ForgetEntity(ent);
    m_pFlames->ForgetEntity(ent);
}
