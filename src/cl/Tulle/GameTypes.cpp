#include "cl/Tulle/GameTypes.h"

#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/PropSystem/Types/TypesStorage.h"
#include "shared/engine/GameState.h"
#include "shared/engine/World.h"

namespace
{

/// Every kind of entity, in the order of its bit.
constexpr TEntityType EntityTypes[] = {
    TEntityType::Player, TEntityType::Character, TEntityType::Item,      TEntityType::Weapon,
    TEntityType::Light,  TEntityType::Door,      TEntityType::Trigger,   TEntityType::Sound,
    TEntityType::Camera, TEntityType::Effect,    TEntityType::Static,    TEntityType::Mover,
    TEntityType::Ladder, TEntityType::Spawn,     TEntityType::Breakable, TEntityType::Gate,
};

} // namespace

void RegisterMathTypes()
{
    RegisterStruct<XVec3>().Property<&XVec3::x>("x").Property<&XVec3::y>("y").Property<&XVec3::z>("z");

    // Stored scripts call the first angle "yaw", although it is the pitch.
    RegisterStruct<XEuler>().Property<&XEuler::pitch>("yaw").Property<&XEuler::yaw>("pitch").Property<&XEuler::roll>(
        "roll");

    RegisterStruct<XBBox>().Property<&XBBox::min>("min").Property<&XBBox::max>("max");
}

void RegisterWorldTypes(IxTypesStorage& storage, IArdexWorld* world)
{
    // The kinds go by the engine's own names; one that the engine does not name has no member.
    IxEnumDesc* types = storage.CreateEnumDesc("TEntityType", sizeof(TEntityType));
    for (const TEntityType type : EntityTypes)
    {
        const char* name = world ? world->GetEntityTypeName(static_cast<int>(TypeBits(type))) : nullptr;
        if (name && *name)
            types->RegField(name, TypeBits(type));
    }
    types->Release();

    // A trigger's fields, exchanged with the engine as they stand.
    RegisterInteger<int32_t>("TTriggerType");
    RegisterInteger<int32_t>("TEffMgrEffectID");
    RegisterInteger<int32_t>("TTriggerObjectsMask");
}
