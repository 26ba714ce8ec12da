#pragma once

#include "shared/engine/Trace.h"
#include "shared/engine/Types.h"

#include <cstddef>
#include <cstdint>

struct CEntityState;
struct XBBox;
enum class EAttachSlotMode : int32_t;
enum class EWeaponId : int32_t;

/// Traces that also meet entities.
class IArdexCollision
{
public:
    /// `skip`, which may be null, is not met. The client always asks for both kinds of obstacle.
    virtual void Trace(TXTraceResult* result, const CEntityState* skip, const XVec3& start, const XVec3& end,
                       const XBBox& box, ETraceMask mask, bool level, bool entities) = 0;

protected:
    ~IArdexCollision() = default;
};

/// What surfaces are made of, and what happens when two meet.
class IArdexSurfaces
{
public:
    /// The basic surface that a level's own counts as.
    virtual int MapSurface(int surface) = 0;
    /// 0 for a surface that lightning may strike.
    virtual int Slot7(int surface) = 0;

    /// The kind of contact between two surfaces; `NoHandle` when nothing comes of it.
    virtual int GetContactKind(int first, int second) = 0;
    /// A sound id and a model id, or `NoHandle`.
    virtual int GetContactSound(int kind, int variant) = 0;
    /// The model that a contact leaves behind, or `NoHandle`.
    virtual int GetEffectModel(int kind) = 0;
    /// In milliseconds.
    virtual uint32_t GetEffectLifetime(int kind) = 0;

    bool AttractsLightning(int surface) { return Slot7(surface) == 0; }

protected:
    ~IArdexSurfaces() = default;
};
using IArdexSurfaceManager = IArdexSurfaces;

/// The names of entity events and animation commands.
class IEventTypesStorage
{
public:
    /// -1 for an unknown name.
    virtual int GetTypeId(const char* name) = 0;

protected:
    ~IEventTypesStorage() = default;
};

/// A weapon's group; the five from Melee to Special have a place in the HUD's panel.
enum class EWeaponSlot : int32_t
{
    None = 0,
    Melee = 1,
    Pistol = 2,
    Primary = 3,
    Heavy = 4,
    Special = 5,
};

struct TWeaponInfo
{
    static constexpr uint32_t SelectableFlag = 0x1;
    static constexpr uint32_t NoIconFlag = 0x8;

    TShortText m_sNameKey; ///< a message key
    uint32_t m_nFlags = 0;
};

struct TAmmoInfo
{
    const char* m_pName = ""; ///< a message key, and the name of the HUD's sprite
};

class IArdexWeapons
{
public:
    /// Null for an unknown id.
    virtual const TWeaponInfo* GetWeaponInfo(EWeaponId weapon) = 0;
    virtual const TAmmoInfo* GetAmmoInfo(int ammo) = 0;
    /// The group of the selector that the weapon belongs to; `EWeaponSlot::None` for an unknown one.
    virtual EWeaponSlot GetWeaponSlot(EWeaponId weapon) = 0;
    /// The id of the weapon's model, or `NoHandle`.
    virtual int FindWeapon(EWeaponId weapon) = 0;
    /// Not a model: the name of the tag by which a character holds the weapon.
    virtual const char* GetWeaponModel(EWeaponId weapon) = 0;
    /// True hides the weapon from the selector.
    virtual bool IsWeaponAvailable(EWeaponId weapon) = 0;
    /// Loads a weapon that a remote server has brought into the game.
    virtual void Slot18(EWeaponId weapon) = 0;

    void LoadRemoteWeapon(EWeaponId weapon) { Slot18(weapon); }

protected:
    ~IArdexWeapons() = default;
};

/// Something that the player can carry and the HUD shows. The handles stay the engine's.
struct TGameItem
{
    TShortText m_sSlotName; ///< its own HUD slot; empty when it takes the next free one
    int32_t m_hImage = NoHandle;
    int32_t m_hAlternateImage = NoHandle;
    int32_t m_hPickupSound = NoHandle;
    bool m_bHasAlternate = false;
    int32_t m_nBit = 0;        ///< in the player's item bits
    int32_t m_nLinkedBit = -1; ///< the item that selects the alternate image; negative for none
};

class IArdexGameItems
{
public:
    /// `GetItem` takes an index below the count.
    virtual int GetCount() = 0;
    virtual const TGameItem& GetItem(int index) = 0;
    /// While this is false the client calls `GetStateBlock`, which brings the table up to date, and drops its answer.
    virtual bool HasChanged() = 0;
    virtual const void* GetStateBlock() = 0;

protected:
    ~IArdexGameItems() = default;
};

/// Something that a character wears or carries in a slot.
struct TAttachedItem
{
    int32_t m_hModel = NoHandle;
    EAttachSlotMode m_eMode{};
    float m_fOverforce = 0;
    uint32_t m_nFlags = 0;
};

class IArdexItemsTables
{
public:
    /// Null for an unknown name.
    virtual const TAttachedItem* FindItem(const char* name) = 0;
    /// Adds the items of a table file, or a weapon's, to those that `FindItem` knows; `Unregister` forgets them all.
    virtual void LoadAndRegister(const char* file) = 0;
    virtual void RegisterWeapon(EWeaponId weapon) = 0;
    virtual void Unregister() = 0;

protected:
    ~IArdexItemsTables() = default;
};

/// A breakpoint of the script debugger, as the engine lists it.
struct TLuaBreakpoint
{
    int32_t m_nLine = 0; ///< counted from 1
    int32_t m_nReserved = 0;
    char m_szFile[128] = {}; ///< as `AddBreakpoint` had it, NUL-ended
    int32_t m_nReserved2 = 0;
    int32_t m_nNext = -1; ///< the index of the next entry; -1 ends the list
    int32_t m_nReserved3 = 0;
};
static_assert(sizeof(TLuaBreakpoint) == 148 && offsetof(TLuaBreakpoint, m_nLine) == 0 &&
              offsetof(TLuaBreakpoint, m_szFile) == 8 && offsetof(TLuaBreakpoint, m_nNext) == 140);

/// The engine's breakpoints: entries of one array, linked by their indices. The module reads it and never writes.
/// The array's pointer lies at byte 20 where pointers are 32-bit; a 64-bit pointer is aligned to byte 24.
struct TLuaBreakpointList
{
    int32_t m_nFirst = -1; ///< -1 when there is none
    int32_t m_nReserved[4] = {};
    const TLuaBreakpoint* m_pBreakpoints = nullptr;
};
static_assert(offsetof(TLuaBreakpointList, m_nFirst) == 0 &&
              offsetof(TLuaBreakpointList, m_pBreakpoints) == (sizeof(void*) == 4 ? 20 : 24) &&
              sizeof(TLuaBreakpointList) == offsetof(TLuaBreakpointList, m_pBreakpoints) + sizeof(void*));

/// The running level, and the debugger of its scripts.
class IArdexWorld
{
public:
    /// Without a trailing separator.
    virtual const char* GetMapFolder() = 0;
    /// -1 when no room has that name.
    virtual int GetRoomIndex(const char* name) = 0;

    /// A script stops before it runs the line. The file is named as the module opens it through the file system.
    virtual void AddBreakpoint(int line, const char* file) = 0;
    /// Lets the held script run to its next line in the same function, or in one that called it.
    virtual void StepOver() = 0;
    /// Lets the held script run on.
    virtual void Continue() = 0;
    /// The value of an expression among the held script's locals, upvalues and globals, as text; null when it has
    /// none, or nothing is held. The text lasts until the next call.
    virtual const char* GetWatchValue(const char* expression) = 0;
    virtual const TLuaBreakpointList& GetBreakpoints() = 0;
    /// While a script is held, the engine calls `LuaDebugFrame` in place of `GameFrame`.
    virtual bool IsInBreak() = 0;

protected:
    ~IArdexWorld() = default;
};

/// The engine's game record.
struct CArdexGameState
{
    IArdexCollision* pCollision;
    IEventTypesStorage* pEventTypes;
    IArdexWorld* pWorld;

    /// These three may be null.
    IArdexWeapons* pWeapons;
    IArdexGameItems* pGameItems;
    IArdexItemsTables* pItemsTables;

    /// The surface table for this frame; may answer null.
    IArdexSurfaces* (*pGetFrameValue)();
    /// Lets the game draw over the world. May be null.
    void (*pOnScreenUpdate)();
    /// Told when a video has ended. May be null.
    void (*pOnVideoDone)();
};
