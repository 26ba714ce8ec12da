#pragma once

#include "host/services/EntityFile.h"
#include "host/services/Geometry.h"
#include "host/services/Scripts.h"
#include "shared/engine/GameState.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IArdexDraw2D;

namespace host
{

class CSound;

/// An entity of the level as the editor sees it. The server keeps the player's and the things' up to date.
struct TLevelEntity
{
    uint32_t serial = 0; ///< the handle; never given twice
    int32_t number = 0;  ///< as traces and `FindEntityByID` know it
    int32_t uid = 0;
    std::string name;
    TEntityType type = TEntityType::Static;
    XVec3 origin;
    XVec3 angles;
    XBBox bounds; ///< about the origin
    /// The origin is where the entity stands, the middle of its box's foot (the player's and a character's feet),
    /// else the middle of its box. The editor is shown, and sends, the middle of the box either way.
    bool standing = false;
    int room = -1;
    bool active = true;
    bool editor = false; ///< made in the editor
    int sample = NoHandle;
    std::string sm;
    float hitPoints = 0;
    int32_t triggerType = 0;
    std::string soundTrack;
    int32_t effect = 0;
    float damage = 0;
    float period = 0;
    int32_t objectMask = 0;
    std::vector<int> locatedIn;
    std::vector<int> viewedFrom;
    std::string openSound;
    std::string closeSound;
    std::string props;
    std::string model;
    std::string animation;
    std::string effectName;
    bool effectPlaying = false;
    /// Of one of the level's own: its name in the level's file, by which the entity file finds it again; empty for
    /// one that has none, which its number finds.
    std::string levelName;
    /// What the editor has changed of one of the level's own, `EEdit` bits.
    uint32_t edits = 0;
    /// Of one of the level's own: the place and box that the entity file gave it and a saved game did not take; the
    /// next Save writes them again unless the editor has since moved or scaled it.
    TEntityValues kept;
};

/// A record of the entity file with the serial of its entity, in whose order the file gives the records: two of the
/// level's own of one key are found again in the order of the level's file.
struct TSerialRecord
{
    uint32_t serial = 0;
    TEntityRecord record;
};

/// What the editor changes of an entity, as the entity file keeps it.
enum class EEdit : uint32_t
{
    Place = 1,
    Box = 2,
    Name = 4,
    SM = 8,
    HitPoints = 16,
    Active = 32,
    Sound = 64,
    Trigger = 128,
};

/// The level with its rooms and entities, and the debugger of the script machine that runs its scripts.
/// Header: the whole class; LevelInfo.cpp: rooms and the store of entities; LevelEntities.cpp: what the editor
/// reads and changes of one entity.
class CLevelInfo : public IArdexWorld
{
public:
    /// The first number of an editor's entity; the level's own come below it.
    static constexpr int32_t FirstEditorNumber = 1024;

    CLevelInfo(CGeometry& geometry, CScripts& scripts, CSound& sound, IArdexDraw2D& draw)
        : m_Geometry(geometry), m_Scripts(scripts), m_Sound(sound), m_Draw(draw)
    {
    }

    bool IsEditorAllowed() override { return m_bEditorAllowed; }
    void EnableEditor() override { m_bEditorAllowed = true; }
    CEntObj* FindEntityByName(const char* name, const char* room) override;
    CEntObj* FindEntityByID(int id) override;
    CEntObj* FindEntityByUID(int uid) override;
    bool NextEntity(int* iterator, CEntObj** entity) override;
    const char* GetEntityName(CEntObj* entity) override;
    const char* GetEntityTypeName(int type) override;
    TEntityType GetEntityType(CEntObj* entity) override;
    void GetEntityTransform(CEntObj* entity, XVec3* origin, XVec3* angles, int* room) override;
    void SetDoorSounds(const char* door, const char* openSound, const char* closeSound) override;
    void MoveViewToEntity(CEntObj* entity) override;
    int GetEntityID(CEntObj* entity) override;
    void DrawEntityDebug(CEntObj* entity) override;
    CEntObj* CreateEntity(const char* typeName) override;
    void GetEntityBBox(CEntObj* entity, XBBox* box) override;
    void SetEntityBBox(CEntObj* entity, const XBBox& box) override;
    void DestroyEntity(CEntObj* entity) override;
    void SetEntityName(CEntObj* entity, const char* name) override;
    const char* GetMapFolder() override { return m_sFolder.c_str(); }
    /// Rooms are numbered from 0, and 0 is the nameless room outside every box: a level's own rooms are 1 and up.
    int GetRoomCount() override { return static_cast<int>(m_Geometry.m_Rooms.size()) + 1; }
    const char* GetRoomName(int room) override;
    void GetRoomBBox(int room, XBBox* box) override;
    bool IsValidRoom(int room) override { return room >= 1 && room < GetRoomCount(); }
    int GetRoomIndex(const char* name) override;
    void TeleportEntityToRoom(CEntObj* entity, const XVec3* position, const XVec3* angles, int room) override;
    void TeleportEntity(CEntObj* entity, const XVec3& origin, const XVec3& angles) override;
    int GetEntitySampleID(CEntObj* entity) override;
    const char* GetSampleName(int sound) override;
    const char* GetEntitySampleName(CEntObj* entity) override;
    bool IsEditorEntity(CEntObj* entity) override;
    void SetEntityTransform(CEntObj* entity, const XVec3* origin, const XVec3* angles, const int* room) override;
    bool IsEntityActive(CEntObj* entity) override;
    void SetEntityActive(CEntObj* entity, bool active) override;
    void GetEntitySound(CEntObj* entity, int* sound) override;
    void SetEntitySound(CEntObj* entity, int sound) override;
    const char* GetEntitySM(CEntObj* entity) override;
    void SetEntitySM(CEntObj* entity, const char* file) override;
    void SaveEditorEntities() override;
    int GetEntityRooms(CEntObj* entity, int* rooms, bool locatedIn) override;
    void SetEntityRooms(CEntObj* entity, const int* rooms, int count, bool locatedIn) override;
    void GetTriggerParams(CEntObj* entity, int32_t* type, const char** soundTrack, int32_t* effect, float* damage,
                          float* period, int32_t* objectMask) override;
    void SetTriggerParams(CEntObj* entity, int32_t type, const char* soundTrack, int32_t effect, float damage,
                          float period, int32_t objectMask) override;
    float GetEntityHitPoints(CEntObj* entity) override;
    void SetEntityHitPoints(CEntObj* entity, float hitPoints) override;
    void SetEditorMode(EEditorMode mode) override { m_eEditorMode = mode; }
    const char* GetEntityProps() override;
    void SetEntityProps(const char* text) override;
    bool HasCurrentEntity() override { return Current() != nullptr; }
    const char* GetEntPropsCaption() override;
    void SetEntityModel(const char* path) override;
    CEntObj* GetCurrentEntity() override;
    int GetAnimationNames(CEntObj* entity, const char*** names, const char** current) override;
    void SetAnimation(CEntObj* entity, const char* name) override;
    int GetEffectNames(CEntObj* entity, const char*** names, const char** current) override;
    void SetEffect(CEntObj* entity, const char* name) override;
    void StartEffect(CEntObj* entity, const char* name) override;
    void StopEffect(CEntObj* entity, const char* name) override;

    void AddBreakpoint(int line, const char* file) override { m_Scripts.AddBreakpoint(line, file); }
    void StepOver() override { m_Scripts.StepOver(); }
    void Continue() override { m_Scripts.Continue(); }
    const char* GetWatchValue(const char* expression) override { return m_Scripts.GetWatchValue(expression); }
    const TLuaBreakpointList& GetBreakpoints() override { return m_Scripts.GetBreakpoints(); }
    bool IsInBreak() override { return m_Scripts.IsInBreak(); }

    /// Meets the entities' boxes, the nearest first.
    void TraceEntities(TXTraceResult& result, const TLevelEntity* skip, const XVec3& start, const XVec3& end,
                       const XBBox& box) const;

    /// Adds the entities that an earlier Save left in the map folder and gives the level's own what it changed of
    /// them; where the level does not begin anew, as from a saved game, its things keep their places. What does not
    /// read is reported and kept for the next Save.
    void LoadEditorEntities(bool levelBegins = true);
    /// Adds an entity with the next serial; its number too when it has none.
    TLevelEntity& Add(TLevelEntity entity);
    /// Forgets every entity, for a new level.
    void Clear();
    /// Takes away an entity that has left the level, not one that the editor destroyed.
    void Remove(CEntObj* entity);
    TLevelEntity* Find(CEntObj* entity);
    static CEntObj* HandleOf(const TLevelEntity& entity);
    std::vector<TLevelEntity>& GetEntities() { return m_Entities; }

    std::string m_sFolder;
    /// What the player looks at, for the properties form; null for nothing.
    CEntObj* m_pCurrent = nullptr;
    EEditorMode m_eEditorMode = EEditorMode::Sound;
    /// Told when the player is teleported, and when the view is sent to look at an entity.
    std::function<void(const XVec3& origin, const XVec3& angles)> m_MovePlayer;
    /// Told when one of the level's own entities other than the player is teleported, by its number, so that what
    /// the entity stands for moves with it.
    std::function<void(int number, const XVec3& origin, const XVec3& angles)> m_MoveThing;
    /// Writes a file that the engine's file system will read; false when it could not.
    std::function<bool(const std::string& path, const std::string& text)> m_WriteFile;
    /// Reads a file of the engine's file system whole; nothing when there is none, or it cannot be read.
    std::function<std::optional<std::string>(const std::string& path)> m_ReadFile;
    /// Whether the file system has the file, readable or not.
    std::function<bool(const std::string& path)> m_FileExists;
    /// Keeps a file's bytes beside it, as the file did not read whole; the name that holds them, empty when they
    /// could not be kept.
    std::function<std::string(const std::string& path)> m_KeepDamaged;
    /// The animations and effects that the entities offer.
    std::vector<std::string> m_Animations{"idle", "walk", "run"};
    std::vector<std::string> m_Effects{"sparks", "smoke", "fire"};

private:
    /// What the editor may make, by the type's name: every type but the player's.
    static std::optional<TEntityType> FindEditorType(std::string_view typeName);
    static TLevelEntity MakeEditorEntity(TEntityType type);
    /// The entity of a record of the entity file, made or found and given its values; the reason when there is none.
    std::optional<TEntityFileProblem> ReadEditorEntity(const TEntityRecord& record, bool levelBegins,
                                                       std::vector<uint32_t>& found);
    /// The first value of the record that an entity of the type does not have, by its line; nothing when all apply.
    std::optional<TEntityFileProblem> ForeignValue(const TEntityRecord& record, TEntityType type);
    /// A file that did not read whole as it stood keeps its bytes beside it before a Save writes over it.
    void KeepEntityFileBytes(const std::string& path);
    void SetEntityValues(CEntObj* entity, const TEntityValues& values, bool place);
    /// What the entity file keeps of an entity: all of one made in the editor, what the editor changed of the
    /// level's own.
    TEntityValues EntityValuesOf(const TLevelEntity& entity, uint32_t edits);
    static TEntityRecord KeyOf(const TLevelEntity& entity, TEntityRecord::EKind kind);
    /// The record of what the editor changed of one of the level's own; nothing when it changed nothing.
    std::optional<TEntityRecord> ChangesOf(const TLevelEntity& entity);
    TLevelEntity* Current();
    /// Takes the entity out of the store, and out of the player's view.
    void Forget(const TLevelEntity& entity);
    /// The origin that the editor sees: the middle of the entity's box.
    static XVec3 EditorOrigin(const TLevelEntity& entity);
    /// The entity's own origin that puts the middle of its box at the editor's origin.
    static XVec3 OwnOrigin(const TLevelEntity& entity, const XVec3& editorOrigin);
    /// Where the entity's own origin lies in a box of the world: the middle of its foot, or its middle.
    static XVec3 OriginIn(const TLevelEntity& entity, const XBBox& box);
    /// Puts the entity's own origin there, turned so, and has what the entity stands for follow it.
    void Place(TLevelEntity& entity, const XVec3& origin, const XVec3& angles);
    /// A copy of the names in an array of the engine's heap.
    static int HandOver(const std::vector<std::string>& list, const std::string& now, const char*** names,
                        const char** current);

    CGeometry& m_Geometry;
    CScripts& m_Scripts;
    CSound& m_Sound;
    IArdexDraw2D& m_Draw;
    std::vector<TLevelEntity> m_Entities; ///< by serial
    /// The level's own entities that the editor destroyed, by their keys.
    std::vector<TSerialRecord> m_DestroyedLevelEntities;
    /// What the editor changed of the level's own that have since left it (a thing picked up), by their keys.
    std::vector<TSerialRecord> m_LeftLevelEntities;
    /// What the entity file held that did not read, or found no entity; the next Save writes it again.
    std::vector<TUnreadLines> m_UnreadEntityLines;
    /// Why the next Save must leave the entity file as it is; empty when it may write it.
    std::string m_sEntityFileKept;
    uint32_t m_nNextSerial = 1;
    int32_t m_nNextEditorNumber = FirstEditorNumber;
    bool m_bEditorAllowed = false;
};

} // namespace host
