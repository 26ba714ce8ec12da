/*
 * Implements the engine's query interfaces over plain maps, sets and vectors, so an answer
 * reflects what the public containers hold at that moment. Several lookups return pointers or
 * references into those containers, which end when the element is removed or, in a vector, moved.
 * CCollision holds no table and forwards to the geometry and the level.
 */
#pragma once

#include "host/services/Geometry.h"
#include "host/services/LevelInfo.h"
#include "host/services/Names.h"
#include "host/services/Scripts.h"
#include "shared/engine/GameState.h"
#include "shared/game/WeaponId.h"

#include <set>

// The tables behind the game record. A level or a test fills their public members.

namespace host
{

// Keeps references only, so the geometry and the level must outlive it. TGame declares its level
// ahead of its collision, which also has the level built first.
class CCollision final : public IArdexCollision
{
public:
    CCollision(const CGeometry& geometry, const CLevelInfo& level) : m_Geometry(geometry), m_Level(level) {}

    void Trace(TXTraceResult* result, const CEntityState* skip, const XVec3& start, const XVec3& end, const XBBox& box,
               ETraceMask mask, bool level, bool entities) override;
    void TraceEntities(TXTraceResult* result, CEntObj* skip, int mask, const XVec3& start, const XVec3& end,
                       const XBBox& box, int flags) override;

private:
    const CGeometry& m_Geometry;
    const CLevelInfo& m_Level;
};

// A contact kind is a position in m_Contacts, so contacts may be appended while a kind is held,
// but not removed or reordered. Aliases are not applied by the other queries: a caller that wants
// them goes through MapSurface first.
class CSurfaces final : public IArdexSurfaces
{
public:
    /// What comes of two surfaces meeting, in either order.
    struct TContact
    {
        int first = 0;
        int second = 0;
        int sound = NoHandle;
        int model = NoHandle;
        // Also the answer for a kind out of range, which gets a default contact.
        uint32_t lifetime = 1000;
    };

    int MapSurface(int surface) override;
    int Slot7(int surface) override { return m_Insulators.contains(surface); }
    int GetContactKind(int first, int second) override;
    int GetContactSound(int kind, int) override { return GetContact(kind).sound; }
    int GetEffectModel(int kind) override { return GetContact(kind).model; }
    uint32_t GetEffectLifetime(int kind) override { return GetContact(kind).lifetime; }

    // Followed for one step only: with 5 to 6 and 6 to 7, surface 5 maps to 6.
    std::map<int, int> m_Aliases;
    std::set<int> m_Insulators;
    std::vector<TContact> m_Contacts;

private:
    TContact GetContact(int kind) const;
};

class CEventTypes final : public IEventTypesStorage
{
public:
    CEventTypes();
    int GetTypeId(const char* name) override;

    TNameMap<int> m_Types;
};

/// Starts with every weapon described, but none with a model.
class CWeapons final : public IArdexWeapons
{
public:
    // The defaults here are also what an unknown weapon answers with, by way of m_Unknown.
    struct TWeapon
    {
        TWeaponInfo info;
        EWeaponSlot slot = EWeaponSlot::None;
        int model = NoHandle;
        std::string tag = "tag_weapon1";
        bool hidden = false;
    };

    CWeapons();

    const TWeaponInfo* GetWeaponInfo(EWeaponId weapon) override;
    const TAmmoInfo* GetAmmoInfo(int ammo) override { return FindIn(m_Ammo, ammo); }
    EWeaponSlot GetWeaponSlot(EWeaponId weapon) override { return Get(weapon).slot; }
    int FindWeapon(EWeaponId weapon) override { return Get(weapon).model; }
    const char* GetWeaponModel(EWeaponId weapon) override { return Get(weapon).tag.c_str(); }
    bool IsWeaponAvailable(EWeaponId weapon) override { return Get(weapon).hidden; }
    void Slot18(EWeaponId weapon) override { m_Remote.insert(weapon); }

    std::map<EWeaponId, TWeapon> m_Weapons;
    std::map<int, TAmmoInfo> m_Ammo;
    std::set<EWeaponId> m_Remote;

private:
    const TWeapon& Get(EWeaponId weapon) const;

    // A member rather than a temporary, so that Get can return a reference to it and
    // GetWeaponModel a pointer that outlasts the call.
    TWeapon m_Unknown;
};

class CGameItems final : public IArdexGameItems
{
public:
    int GetCount() override { return static_cast<int>(m_Items.size()); }
    // An index out of range throws std::out_of_range; a negative one becomes a huge size and
    // throws too.
    const TGameItem& GetItem(int index) override { return m_Items.at(static_cast<size_t>(index)); }
    bool HasChanged() override { return m_bRefreshed; }
    const void* GetStateBlock() override;

    std::vector<TGameItem> m_Items;
    bool m_bRefreshed = false;
};

class CItemsTables final : public IArdexItemsTables
{
public:
    const TAttachedItem* FindItem(const char* name) override { return FindIn(m_Items, ViewOf(name)); }
    // Only the name is noted, in order and with repeats. Nothing is read, so m_Items must be
    // filled separately.
    void LoadAndRegister(const char* file) override { m_Files.emplace_back(file); }
    void RegisterWeapon(EWeaponId weapon) override { m_Weapons.insert(weapon); }
    // Empties all three containers, including items that were put in from outside, so pointers
    // that FindItem gave end here.
    void Unregister() override { *this = {}; }

    TNameMap<TAttachedItem> m_Items;
    std::vector<std::string> m_Files;
    std::set<EWeaponId> m_Weapons;
};

} // namespace host
