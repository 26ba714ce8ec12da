#pragma once

#include "shared/engine/Trace.h"
#include "shared/engine/Types.h"
#include "shared/engine/World.h"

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
    /// Meets the entities only, not the level; `skip` may be null, `mask` -1 meets every kind. A miss leaves
    /// `m_nEntity` at `TXTraceResult::NoEntityHit`. `flags` is 0.
    virtual void TraceEntities(TXTraceResult* result, CEntObj* skip, int mask, const XVec3& start, const XVec3& end,
                               const XBBox& box, int flags) = 0;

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

/// The running level with its rooms and entities, the level editor's hold on them, and the debugger of its scripts.
/// Every operation that takes an entity accepts null and stale handles: it then does nothing, writes nothing to its
/// outs and answers null, 0, -1 or false. Texts that it answers stay the engine's until the next change of the world.
class IArdexWorld
{
public:
    /// Whether the engine runs with its editing support on.
    virtual bool IsEditorAllowed() = 0;
    /// Turns the editing support on for the rest of the level.
    virtual void EnableEditor() = 0;

    /// The first entity of that name; with a room name, only one in that room. Null when none.
    virtual CEntObj* FindEntityByName(const char* name, const char* room) = 0;
    /// By the number that `GetEntityID` and traces give; null when none.
    virtual CEntObj* FindEntityByID(int id) = 0;
    /// By the unique id that the level's file gives the entity; null when none.
    virtual CEntObj* FindEntityByUID(int uid) = 0;
    /// Walks every entity: start `iterator` at 0; false when the walk is over. Destroying the entity just given
    /// does not disturb the walk.
    virtual bool NextEntity(int* iterator, CEntObj** entity) = 0;
    /// Null for a nameless entity.
    virtual const char* GetEntityName(CEntObj* entity) = 0;
    /// The name of a kind of entity; empty for an unknown one.
    virtual const char* GetEntityTypeName(int type) = 0;
    virtual TEntityType GetEntityType(CEntObj* entity) = 0;
    /// Any out may be null.
    virtual void GetEntityTransform(CEntObj* entity, XVec3* origin, XVec3* angles, int* room) = 0;
    /// Every door of that name, "door" or "door:room", opens and closes with these sounds; null or empty for none.
    virtual void SetDoorSounds(const char* door, const char* openSound, const char* closeSound) = 0;
    /// The view flies to look at the entity.
    virtual void MoveViewToEntity(CEntObj* entity) = 0;
    /// -1 for null.
    virtual int GetEntityID(CEntObj* entity) = 0;
    /// Draws the entity's debug information this frame.
    virtual void DrawEntityDebug(CEntObj* entity) = 0;
    /// An editor entity of the kind named as `GetEntityTypeName` names it, before the view; null for an unknown kind.
    virtual CEntObj* CreateEntity(const char* typeName) = 0;
    /// In world coordinates.
    virtual void GetEntityBBox(CEntObj* entity, XBBox* box) = 0;
    virtual void SetEntityBBox(CEntObj* entity, const XBBox& box) = 0;
    virtual void DestroyEntity(CEntObj* entity) = 0;
    /// Null or empty makes it nameless; long names are cut.
    virtual void SetEntityName(CEntObj* entity, const char* name) = 0;

    /// Without a trailing separator; during a map load already the new map's.
    virtual const char* GetMapFolder() = 0;
    virtual int GetRoomCount() = 0;
    /// Null or empty for a nameless room or one beyond the count.
    virtual const char* GetRoomName(int room) = 0;
    /// Leaves the box as it was for an invalid room.
    virtual void GetRoomBBox(int room, XBBox* box) = 0;
    virtual bool IsValidRoom(int room) = 0;
    /// -1 when no room has that name.
    virtual int GetRoomIndex(const char* name) = 0;
    /// Puts the entity at the position in the room; null angles keep its own.
    virtual void TeleportEntityToRoom(CEntObj* entity, const XVec3* position, const XVec3* angles, int room) = 0;
    /// The room follows from the position.
    virtual void TeleportEntity(CEntObj* entity, const XVec3& origin, const XVec3& angles) = 0;

    /// The id of a sound entity's sample; `NoHandle` for none.
    virtual int GetEntitySampleID(CEntObj* entity) = 0;
    /// The file of a precached sample; null for an unknown id.
    virtual const char* GetSampleName(int sound) = 0;
    /// The file of a sound entity's sample; null for none.
    virtual const char* GetEntitySampleName(CEntObj* entity) = 0;
    /// Whether the entity was made in the editor, by `CreateEntity` or from the level's editor entity file.
    virtual bool IsEditorEntity(CEntObj* entity) = 0;
    /// Null leaves that part as it was; the box moves with the origin.
    virtual void SetEntityTransform(CEntObj* entity, const XVec3* origin, const XVec3* angles, const int* room) = 0;
    virtual bool IsEntityActive(CEntObj* entity) = 0;
    virtual void SetEntityActive(CEntObj* entity, bool active) = 0;
    /// A sound entity's sample id; others leave `sound` as it was.
    virtual void GetEntitySound(CEntObj* entity, int* sound) = 0;
    /// A changed sample restarts the entity's sound.
    virtual void SetEntitySound(CEntObj* entity, int sound) = 0;
    /// The entity's sm file; null for none.
    virtual const char* GetEntitySM(CEntObj* entity) = 0;
    virtual void SetEntitySM(CEntObj* entity, const char* file) = 0;
    /// Writes the editor entities to the map folder's "entityes".
    virtual void SaveEditorEntities() = 0;
    /// Fills up to `MaxEntityRooms` room numbers of the located-in list, or of the viewed-from list; the count.
    virtual int GetEntityRooms(CEntObj* entity, int* rooms, bool locatedIn) = 0;
    /// Replaces that list; a count beyond `MaxEntityRooms` is cut.
    virtual void SetEntityRooms(CEntObj* entity, const int* rooms, int count, bool locatedIn) = 0;
    /// A trigger's parameters; others leave the outs as they were. The track stays the engine's.
    virtual void GetTriggerParams(CEntObj* entity, int32_t* type, const char** soundTrack, int32_t* effect,
                                  float* damage, float* period, int32_t* objectMask) = 0;
    virtual void SetTriggerParams(CEntObj* entity, int32_t type, const char* soundTrack, int32_t effect, float damage,
                                  float period, int32_t objectMask) = 0;
    virtual float GetEntityHitPoints(CEntObj* entity) = 0;
    virtual void SetEntityHitPoints(CEntObj* entity, float hitPoints) = 0;
    virtual void SetEditorMode(EEditorMode mode) = 0;

    /// The property text of the current entity, the one that the player looks at; null when there is none.
    virtual const char* GetEntityProps() = 0;
    virtual void SetEntityProps(const char* text) = 0;
    virtual bool HasCurrentEntity() = 0;
    /// A caption for the properties form; null keeps the form's own.
    virtual const char* GetEntPropsCaption() = 0;
    /// The current entity takes the model at that path.
    virtual void SetEntityModel(const char* path) = 0;
    /// Null when there is none.
    virtual CEntObj* GetCurrentEntity() = 0;
    /// The names of the entity's animations and its current one (either may be null). The array comes from the
    /// memory manager's `Alloc` and the caller gives it back with `Free`; the names stay the engine's. 0 and a null
    /// array when there is none.
    virtual int GetAnimationNames(CEntObj* entity, const char*** names, const char** current) = 0;
    virtual void SetAnimation(CEntObj* entity, const char* name) = 0;
    /// The effects offered for the entity, handed over as `GetAnimationNames` hands its names.
    virtual int GetEffectNames(CEntObj* entity, const char*** names, const char** current) = 0;
    virtual void SetEffect(CEntObj* entity, const char* name) = 0;
    /// Plays the effect on the entity until `StopEffect`.
    virtual void StartEffect(CEntObj* entity, const char* name) = 0;
    virtual void StopEffect(CEntObj* entity, const char* name) = 0;

    /// A script stops before it runs the line. The file is named as the module opens it through the file system.
    virtual void AddBreakpoint(int line, const char* file) = 0;
    /// Lets the held script run to its next line in the same function, or in one that called it.
    virtual void StepOver() = 0;
    /// Lets the held script run on.
    virtual void Continue() = 0;
    /// The value of an expression among the held script's locals, upvalues and globals, as text; null when it has
    /// none, or nothing is held; empty for an expression of blanks alone. The text lasts until the next call.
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
