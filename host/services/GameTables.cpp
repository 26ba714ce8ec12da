/*
 * Passes traces on to the geometry and the level, and looks up surfaces, contacts, event types and
 * weapons in their containers. A key that is not found gets a neutral answer instead of an error:
 * the surface itself, a default record, a null pointer or a negative number.
 */
#include "host/services/GameTables.h"

#include "shared/engine/EntityEvent.h"
#include "shared/engine/EntityState.h"
#include "shared/system/Numeric.h"

#include <algorithm>

namespace host
{
namespace
{

// The ranges lean on the order of the enumerators: a weapon added between Walter and Colt becomes
// a pistol without a change here. An id that falls between the ranges has no slot.
EWeaponSlot SlotOf(EWeaponId weapon)
{
    using enum EWeaponId;
    if (weapon == Melee)
        return EWeaponSlot::Melee;
    if (weapon >= Walter && weapon <= Colt)
        return EWeaponSlot::Pistol;
    if (weapon >= Ithaca37 && weapon <= Thompson)
        return EWeaponSlot::Primary;
    if (weapon >= Mg42 && weapon <= Panzer)
        return EWeaponSlot::Heavy;
    return weapon >= BallLightning ? EWeaponSlot::Special : EWeaponSlot::None;
}

} // namespace

void CCollision::Trace(TXTraceResult* result, const CEntityState* skip, const XVec3& start, const XVec3& end,
                       const XBBox& box, ETraceMask mask, bool level, bool entities)
{
    // Only the clearance is carried over from the caller's result. The points may lie within that
    // result, so it is written last.
    TXTraceResult found{.m_vEnd = end, .m_fClearance = result->m_fClearance};
    // The level must come before the bodies: this call starts its result anew and would wipe out a
    // body already hit, while ClipToBodies only shortens the move it is given.
    if (level)
        m_Geometry.Trace(found, start, end, box, mask);
    if (entities && (mask == ETraceMask::Solid || mask == ETraceMask::Shot))
        m_Geometry.ClipToBodies(found, start, end, box, skip ? static_cast<int>(skip->number) : -1);
    *result = found;
}

void CCollision::TraceEntities(TXTraceResult* result, CEntObj* skip, int, const XVec3& start, const XVec3& end,
                               const XBBox& box, int)
{
    if (result)
        m_Level.TraceEntities(*result, const_cast<CLevelInfo&>(m_Level).Find(skip), start, end, box);
}

int CSurfaces::MapSurface(int surface)
{
    const int* alias = FindIn(m_Aliases, surface);
    return alias ? *alias : surface;
}

int CSurfaces::GetContactKind(int first, int second)
{
    // Both pairs are put in ascending order, so a contact stored as 3 and 7 also answers for 7 and
    // 3. The first match wins.
    const auto contact = std::ranges::find_if(
        m_Contacts, [&](const TContact& c) { return std::minmax(c.first, c.second) == std::minmax(first, second); });
    return contact == m_Contacts.end() ? NoHandle : static_cast<int>(contact - m_Contacts.begin());
}

CSurfaces::TContact CSurfaces::GetContact(int kind) const
{
    return kind >= 0 && kind < std::ssize(m_Contacts) ? m_Contacts[kind] : TContact{};
}

CEventTypes::CEventTypes()
    : m_Types{{"sound", ToUnderlying(EEntityEvent::Sound)},
              {"swipeon", ToUnderlying(EEntityEvent::SwipeOn)},
              {"swipeoff", ToUnderlying(EEntityEvent::SwipeOff)},
              {"attachmodel", ToUnderlying(EEntityEvent::AttachModel)}}
{
}

int CEventTypes::GetTypeId(const char* name)
{
    const int* type = FindIn(m_Types, ViewOf(name));
    return type ? *type : -1;
}

CWeapons::CWeapons() : m_Ammo{{1, {"ammo_pistol"}}, {2, {"ammo_rifle"}}, {3, {"ammo_rocket"}}}
{
    // Counting starts at 1, so id 0 gets no entry and GetWeaponInfo returns null for it.
    for (int id = 1; id < WeaponCount; ++id)
    {
        const auto weapon = static_cast<EWeaponId>(id);
        m_Weapons[weapon] = {{NameFromWeaponId(weapon), TWeaponInfo::SelectableFlag}, SlotOf(weapon)};
    }
}

const TWeaponInfo* CWeapons::GetWeaponInfo(EWeaponId weapon)
{
    return m_Weapons.contains(weapon) ? &Get(weapon).info : nullptr;
}

const CWeapons::TWeapon& CWeapons::Get(EWeaponId weapon) const
{
    const TWeapon* known = FindIn(m_Weapons, weapon);
    return known ? *known : m_Unknown;
}

const void* CGameItems::GetStateBlock()
{
    m_bRefreshed = true;
    // The pointer leads into the vector and lasts only until the items are next reallocated.
    return m_Items.data();
}

} // namespace host
