/*
 * Collects the operations of all effect kinds from their families and supplies idle ones for ids
 * without a kind. Gather starts from empty tables, so repeating it does not pile up kinds.
 */
#include "cl/vid/fx/KindTable.h"

#include "cl/vid/fx/kinds/Families.h"

constinit const XCLEffectCalls CKindTable::ms_NoKind{
    .Create = [](XCLEffect&, const XCLEffectParams&) {},
    .Delete = [](XCLEffect&) {},
    .Update = [](XCLEffect&) { return false; },
    .IsInStatis = [](const XCLEffect&) { return false; },
    .Precache = [] {},
    .AfterLoad = [](XCLEffect&) {},
};

void CKindTable::Gather()
{
    m_Calls.fill({});
    // Also drops m_pRunning and m_nInUse, so kinds lose track of effects that are still alive.
    m_States.fill({});
    m_nCount = 0;

    AddExplosionKinds(*this);
    AddDebrisKinds(*this);
    AddHitKinds(*this);
    AddBloodKinds(*this);
    AddFireKinds(*this);
    AddWaterKinds(*this);
    AddElectricKinds(*this);
    AddWeaponKinds(*this);
    AddScreenKinds(*this);
    AddAbilityKinds(*this);
}

void CKindTable::Add(EEffect id, const XCLEffectCalls& calls)
{
    m_Calls[Index(id)] = calls;
    ++m_nCount;
}
