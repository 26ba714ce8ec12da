// The messages that need no more than a row of a table.

#include "cl/vid/fx/messages/MessageHandler.h"

#include "cl/vid/fx/kinds/Ingredients.h"
#include "shared/system/Flags.h"

#include <algorithm>
#include <iterator>

namespace
{

/// What goes from a message into the parameters, besides `pos` as the origin.
enum class ETake : uint32_t
{
    Vec = 0x1,      ///< As the direction.
    // Writes the same field as Vec, and later, so it would win in a row that had both.
    UnitVec = 0x2,  ///< The same, normalised.
    EndPoint = 0x4, ///< `vec` as the vector parameter.
    // As the integer parameter. Model writes the same field afterwards, so a row can use only one
    // of them to effect.
    Param = 0x8,
    Life = 0x10,        ///< `param` as the float parameter.
    Values = 0x20,      ///< As the angles.
    Owner = 0x40,       ///< `entity`.
    // Competes with Owner for the one owner field and is applied after it.
    SecondOwner = 0x80, ///< `extra`.
    Model = 0x100,      ///< `entity` as the integer parameter.
};
using enum ETake;

/// A message that stands for one effect, whatever the circumstances.
struct XPlainMessage
{
    EClientFX m_eType;
    EEffect m_eKind;
    TFlags<ETake> m_Takes{};
    // Fixed values laid down first. The origin is always overwritten by `pos`, the other fields
    // only where m_Takes names them.
    XCLEffectParams m_Params{};
    // A row names another type to share its key, as FuelExplosionMedium does with
    // FuelExplosionBig.
    EClientFX m_eKey = m_eType;
};

// Each type needs a single row, since the search stops at the first match. This table is consulted
// before the switches in MessageHandler.cpp, so adding a type here takes it away from them. A row
// with only two columns, such as SparkEmitter, passes on nothing but the position.
constexpr XPlainMessage PlainMessages[] = {
    {EClientFX::SimpleExplosion,
     EEffect::SimpleExplosion,
     {},
     {.m_Angles = {7000, 0, 1}, .m_nParam = DarkFireball, .m_nParam2 = FireballGrey}},
    {EClientFX::FuelExplosionBig, EEffect::FuelExplosionBig, {}, {.m_Angles = {5000, 0, 0}}},
    {EClientFX::FuelExplosionMedium, EEffect::FuelExplosionMedium, {}, {}, EClientFX::FuelExplosionBig},
    {EClientFX::FuelExplosion, EEffect::FuelExplosion, Param, {.m_Angles = {3000, 0, 20}}},
    {EClientFX::FuelExplosion2, EEffect::FuelExplosion2, {}, {.m_vDir = AxisY, .m_Angles = {6000, 0, 10}}},
    {EClientFX::GrenadeExplosion, EEffect::GrenadeExplosion, UnitVec},
    {EClientFX::GrenadeExplosionOnEarth, EEffect::GrenadeExplosionOnEarth, UnitVec},
    {EClientFX::HitSandBig, EEffect::HitSandBig, UnitVec},
    {EClientFX::HitConcreteBig, EEffect::HitConcreteBig, UnitVec},
    {EClientFX::BigBombExplosion, EEffect::BigBombBoom},
    {EClientFX::MetalExplosion, EEffect::MetalExplosion, Vec},
    {EClientFX::AirplaneExplosion, EEffect::AnotherAirplaneExplosion, Vec},
    {EClientFX::RoofExplosion, EEffect::RoofExplosion, {Vec, Param}},
    {EClientFX::HiTechExplosion, EEffect::GrenadeHiTechExplosion, {}, {.m_vDir = {20000, 5, 0}}},
    {EClientFX::RockExplosion, EEffect::RockExplosion, {UnitVec, Param}},
    {EClientFX::HouseExplosion, EEffect::DomExplosion, {UnitVec, Param}, {}, EClientFX::RockExplosion},
    {EClientFX::ExtinguisherExplosion, EEffect::ExtinguisherExplosion},
    {EClientFX::ThermoExplosion, EEffect::ThermoBoom, {}, {.m_Angles = {1, 0, 0}}},
    {EClientFX::StationaryGunExplosion, EEffect::ExplodeStationaryGun, Vec},
    {EClientFX::TankRocketOnEarth, EEffect::TankRocketExplosionOnEarth, Vec},
    {EClientFX::TankRocketOnConcrete, EEffect::TankRocketExplosionOnConcrete, Vec},
    {EClientFX::SparkEmitter, EEffect::SparkEmitter},
    {EClientFX::Fire, EEffect::Fire, {Param, SecondOwner}},
    {EClientFX::SimpleSmoke, EEffect::SimpleSmoke},
    {EClientFX::HitSandFly, EEffect::HitSandFly, Param, {.m_vDir = AxisY}},
    {EClientFX::TankSmoke, EEffect::TankSmoke, Param},
    {EClientFX::RingSmoke, EEffect::RingSmoke, UnitVec},
    {EClientFX::HeavySmoke, EEffect::HeavySmoke, {UnitVec, Param}},
    {EClientFX::EarthQuake, EEffect::EarthQuake, {Vec, Param}, {.m_fParam = 150000}},
    {EClientFX::SomeSparks, EEffect::SomeSparks, {UnitVec, Param}},
    {EClientFX::FireWall, EEffect::FireWall, Vec},
    {EClientFX::FastGib, EEffect::FastGib, {Vec, Model, Life}},
    {EClientFX::ParticleTrail, EEffect::PTrail, {Vec, Model, Life}},
    {EClientFX::TorpedoHit, EEffect::TorpedoHitFX, Vec},
    {EClientFX::ShipExplosion, EEffect::ShipBoom, {Vec, Param, Owner}},
    {EClientFX::WaterWaves, EEffect::WaterWaves, Vec},
    {EClientFX::SubmarinePiece, EEffect::SubmarinePiece, Vec},
    {EClientFX::FinalExplosion, EEffect::FinalExplosion, UnitVec},
    {EClientFX::DynamicLight, EEffect::DynamicLight, {Vec, Values}},
    {EClientFX::RedExplosion, EEffect::RedExplosion, UnitVec},
    {EClientFX::TwoPointLightning, EEffect::LightingTwoPoint, {EndPoint, Param}},
    {EClientFX::ZornDoc, EEffect::ZornDoc},
    {EClientFX::ZornDamage, EEffect::ZornDamage},
    {EClientFX::RainSplashFog, EEffect::RainSplashRangeFog, {Vec, Owner}, {.m_nParam = 1}},
};

} // namespace

// Finds the row by type, overlays the message's fields on the row's preset and spawns the result.
// The answer says only that a row exists; whether the effect was really spawned is not reported.
bool XCLFXManager::CMessageHandler::SpawnPlainEffect() const
{
    const auto row = std::ranges::find(PlainMessages, m_Message.type, &XPlainMessage::m_eType);
    if (row == std::end(PlainMessages))
        return false;

    // A copy, because the table is constant. What the message does not overwrite survives:
    // EarthQuake takes `pos`, `vec` and `param` from the message but keeps its preset float of
    // 150000.
    XCLEffectParams params = row->m_Params;
    params.m_vOrigin = m_Message.pos;
    if (row->m_Takes.Has(Vec))
        params.m_vDir = m_Message.vec;
    if (row->m_Takes.Has(UnitVec))
        params.m_vDir = m_Message.vec.getNormalized();
    if (row->m_Takes.Has(EndPoint))
        params.m_vParam = m_Message.vec;
    if (row->m_Takes.Has(Param))
        params.m_nParam = m_Message.param;
    // Used together with Model, which leaves `param` free for the float: a FastGib with entity 12
    // and param 3 gets the integer 12 and the float 3.
    if (row->m_Takes.Has(Life))
        params.m_fParam = static_cast<float>(m_Message.param);
    // Only DynamicLight asks for this.
    if (row->m_Takes.Has(Values))
        params.m_Angles = XEuler(m_Message.values);
    if (row->m_Takes.Has(Owner))
        params.m_pOwner = m_pEntity;
    // Only Fire takes its owner from `extra`.
    if (row->m_Takes.Has(SecondOwner))
        params.m_pOwner = m_pSecondEntity;
    // The bare number is passed, so no entity has to exist under it.
    if (row->m_Takes.Has(Model))
        params.m_nParam = m_Message.entity;

    Spawn(row->m_eKind, params, row->m_eKey);
    return true;
}
