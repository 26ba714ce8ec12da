#pragma once

#include "cl/game/LevelState.h"
#include "cl/game/entity/ClEnt.h"
#include "cl/game/entity/EntityTable.h"
#include "cl/game/messages/HUDState.h"
#include "cl/game/player/DeathState.h"
#include "cl/game/player/FadeState.h"
#include "cl/game/player/HelpFrames.h"
#include "cl/game/player/InputState.h"
#include "cl/game/player/ViewState.h"
#include "cl/game/player/WeaponView.h"
#include "cl/game/rooms/Rooms.h"
#include "cl/game/sound/SoundState.h"
#include "shared/engine/Books.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/EntityManager.h"
#include "shared/engine/PlayerState.h"

#include <array>
#include <cstdint>
#include <memory>

class CGameConfig;
class CLevelMap;
class CLocalEntPool;
class CSkarnFont;
class CVarsContainer;
class IArdexSurfaces;
class XCLDrawToolz;
enum class ELocalEntType : int32_t;
struct CLocalEnt;
struct THUDBinding;
struct TMarkSettings;
struct TMessageState;
struct XReferenceModel;
template <class T, EMemoryTag Tag>
class CContainer;

/// The client's side of the game world: the entities, the player's input and view, and all that the server has the
/// client show or play. It has one source file a duty, and its state is grouped the same way.
class CClEntManager final : public ICEntityManager
{
public:
    using BookType = IBookManager::BookType;

    struct EntryInfo;
    struct SoundInfo;
    struct FormControlActions;
    struct GameConfigVar;

    // The fonts by number.
    static constexpr int MessageFont = 0;
    static constexpr int ConsoleFont = 1;
    static constexpr int NumFonts = 2;

    /// The slots of the five message queues, then the keys of the seven use hints and of the six power-ups.
    static const std::array<const char*, 18> msHUDMap;

    /// Needs the HUD.
    CClEntManager();
    virtual ~CClEntManager();

    // The level: Level.cpp

    void LoadingMap(const char* prefix, const char* name) override;
    void AllocResources() override;
    void Start() override;
    void NewServerFrame() override;
    void OnFirstValidServerFrame() override;
    void FreeResources() override;
    void PrecacheAllEffect() override;
    void SetBriefingDeactivate(int value) override;
    void TakeSaveScreenshot(bool take, const char* saveName) override;
    bool IsSaveScreenshotTaken() override;
    bool IsLoadingStartScene() override { return m_Level.m_bLoadingStartScene; }
    void ResetStartSceneInfo() override { m_Level.m_bLoadingStartScene = false; }
    /// Frees the texture of the level's picture, if it is loaded.
    void ForgetLevelPicture();
    /// Empties every message queue and drops the delayed sounds.
    void ClearHUDQueue();
    bool IsLevelStarted() const { return m_Level.m_bLevelStarted; }

    // The frame: RenderFrame.cpp

    void SetLerpFrac(float fraction) override { m_fLerpFrac = fraction; }
    void PrepareFrame();
    /// False while no level runs.
    bool BuildRenderFrame();
    void ValidateAll();
    void LoadStartScene() override;
    void FlushEntities();
    void StoreBBoxes();

    // Saved games: SaveGame.cpp

    void Archive(CMedia& media) override;

    // The game configuration: GameConfig.cpp

    void LoadGameConfig(const char* file) override;
    void SaveGameConfig(const char* file) const override;
    int GetNumConfigVariables(const EConfigVariableType& type) const override;
    bool GetConfigVariable(const EConfigVariableType& type, const int& index, TShortText& name,
                           TShortText& value) const override;
    const char* GetConfigVariableValue(const EConfigVariableType& type, const char* name) const override;
    /// The variable's index in its group, or -1.
    int FindConfigVariable(EConfigVariableType type, const char* name) const;
    void SetConfigVariable(const char* name, const char* value) override;

    // Entities and clients: entity/Entities.cpp. Outside a level there are none.

    int First() override { return GetNext(-1); }
    int GetNext(int index) override { return m_Entities ? m_Entities->GetNext(index) : -1; }
    int NumEnts() override { return m_Entities ? m_Entities->Count() : 0; }
    CClEnt* Ent(int index) override { return m_Entities ? m_Entities->Find(index) : nullptr; }
    bool IfExists(int index) override { return Ent(index) != nullptr; }
    CClEnt* PlayerEnt() { return Ent(m_PlayerState.entity); }
    CClEnt* Create(int index) override;
    void SetEnt(int index, CClientEntity* record) override;
    bool ValidateEntity(int index) override;
    void KillEnt(int index) override;
    void SetEntityEffect(int entity, int effect, int param) override;

    void SetPlayerNum(int client) override { m_nPlayerNum = client; }
    void SetClientInfo(int client, CGameClientInfo* info) override;
    /// Null for a number that no client has.
    const CGameClientInfo* FindClientInfo(int client) const;

    void BuildSolidList();
    void BuildUpdateList();
    /// Checks the decals of the next few entities.
    void UpdateMarkedEntities();
    /// Traces through the engine's collision. A hit entity that the client lacks is reported as NoEntity.
    void Trace(TXTraceResult* result, const CEntityState* ignore, XVec3 start, XVec3 end, XBBox box,
               ETraceMask mask) override;

    // The entity pass: entity/EntityPass.cpp

    void AddEntities();
    void BuildRefModel(CClEnt* ent, XReferenceModel& ref);

    // Local entities: entity/LocalEntities.cpp

    /// Never null: the oldest makes room.
    CLocalEnt* AllocLocalEntity();
    void FreeLocalEntity(CLocalEnt* ent);
    void FreeLocalEntities();
    void AddLocalEntities();
    void AddTrail(ELocalEntType type, const XVec3& position, const char* texture, float size, float lifetime);
    void BloodSpurt(const XVec3& position, float size);
    void AddBeam(const CClientFX& fx);
    void SmokePuff(const XVec3& position, const XVec3& direction, float distance, float speed, int count,
                   float lifetime, ELocalEntType type);

    // Impacts: messages/Impacts.cpp

    void AddBulletHit(const CClientFX& fx);
    void AddBulletRicochet(const CClientFX& fx);
    void AddMeleeHit(const CClientFX& fx);
    void AddKnifeHit(const CClientFX& fx);
    void AddGlassHit(const CClientFX& fx);
    void PhysicContactHandler(const CClientFX& fx);
    /// The sound and the effect of two surfaces that meet; a strength of 255 is full volume.
    void CreateContactEffect(int surfaceA, int surfaceB, uint32_t strength, const XVec3& position,
                             const XVec3& direction);
    void EjectBrass(uint32_t entity, const XVec3& velocity, EClientFX kind);
    void PlayBrassSound(const XVec3& position, float speedSquared);

    // Rooms: rooms/Rooms.cpp

    /// Applies a room's acoustics, music and ambient sound.
    void ChangeRoomTo(int room);
    /// Applies the current room again and restarts its music.
    void ReapplyCurrentRoom();
    bool IsRoomVisible(int room) const;
    /// The engine's handle of what stands between the listener and a sound in that room.
    int GetObstruction(int room) const;

    // Requests for sounds: sound/SoundRequests.cpp

    void SetEntitySound(int entity, int slot, int sound) override;
    void RadioSound(int sound, int overlap) override;
    void StartLoopedEntitySound(int entity, int sound);
    void StopLoopedEntitySound(int entity);

    // Mixing: sound/Mixing.cpp

    void AddSound(CClEnt* ent);
    bool CanPlayWeaponSnd(int priority) const;
    void AddWeaponSnd(CClEnt* ent, int priority, int count);
    void RemoveLowestPriorityWeaponSound();
    void RecalculateAudio();
    /// Silences the world under a menu, or brings it back.
    void PauseAll(bool pause);

    // The player's input and state: player/Input.cpp, player/PlayerStates.cpp

    CClientInput* GetUserInput(CClientInput* input) override;
    void SetPlayerStates(CPlayerState* unused, CPlayerState* newState) override;

    // The view: player/View.cpp, player/ViewWeapon.cpp, player/Fades.cpp, player/HelpFrames.cpp

    void AddViewerAndListener();
    void AddWeapon();
    void Fade();
    void FadeControlFX(const CClientFX& fx);
    void AddHelpFrames();
    void DrawHelpFrame(CHelpFrame& frame);

    // Death: player/DeadView.cpp

    bool IsPlayerDead() const { return m_Death.m_eState != EDeadState::Alive; }
    /// Milliseconds since the death; 0 while the player lives.
    uint32_t PlayerDeadTime() const;
    void ViewOffsetDead();
    void ViewOffsetDeadMP();
    void SetDeadCameraMP();
    void ResetDeadMode();
    void ShowDeathScreen() const;

    // The weapon selector: player/WeaponSelector.cpp

    void WS_PopupWeaponSelector();
    void WS_HideWeaponSelector();
    void WS_Update();
    void WS_SwitchToSelectedWeapon();
    void WS_MoveSelectionPointer(int step);

    // Texts: messages/Books.cpp

    bool IsMessageExists(const char* key, BookType book = BookType::Any) const;
    const char16_t* GetMessageA(const char* key, BookType book = BookType::Any) const;
    float GetMessageTime(const char* key, BookType book = BookType::Any) const;
    int GetMessageSound(const char* key, BookType book = BookType::Any) const;
    int GetMessageStream(const char* key, BookType book = BookType::Any) const;
    const char* GetMessageSlot(const char* key, BookType book = BookType::Any) const;
    /// One of key1, key2 and so on. `args` is "full", "direct" and the variants to choose from, or "exclusive" and
    /// those to leave out.
    const char16_t* GetRandomMessage(const char* key, const CVarsContainer& args, BookType book = BookType::Any);

    // Fonts: Fonts.cpp

    /// Null for a number that is no font.
    CSkarnFont* GetFont(int font) const;
    /// Returns the text's width. `center` centres it on the screen, whatever x is.
    float Print(int font, float x, float y, uint32_t color, float scale, bool center, const char16_t* text,
                bool shadow) const;
    void GetTextSizeEx(int font, float scale, const char16_t* text, float& width, float& height) const;

    // The server's messages: messages/Dispatch.cpp, messages/DeathMessages.cpp, messages/Pickups.cpp,
    // sound/AudioControl.cpp

    void AddClientFX(const CClientFX& fx) override;
    void PostEvent(uint32_t entity, CEvent* event) override;
    void AllowDiaryEntry(const char* /*entry*/) override {}
    void RemoveRoomMarks(const CClientFX& fx);
    void PrintDeathMessage(const CClientFX& fx);
    void ObtainHealth(const CClientFX& fx);
    void ObtainWeapon(const CClientFX& fx);
    void ObtainAmmo(const CClientFX& fx);
    void ObtainPowerup(const CClientFX& fx);
    void ObtainArmor(const CClientFX& fx);
    void ObtainDiaryNote(const CClientFX& fx);
    void StreamControl(const CClientFX& fx);
    void AudioControl(const CClientFX& fx);
    void AddPointSound(const CClientFX& fx);
    void SetRoomAmbient(const CClientFX& fx);

    // The HUD's messages and gauges: messages/HUDMessages.cpp, messages/Abilities.cpp

    /// With every frame: the message queues.
    void HUD_Update();
    /// The number of the queue whose slot has that name; NumHUDQueues for none.
    int GetMessageSlotByName(const char* name) override;
    void HUDMessageControl(const CClientFX& fx);
    void HUDClearQueue(const CClientFX& fx);
    /// Drops an entity's messages from a queue; all of them for NoEntity.
    void HUDClearQueue(int queue, int entity);
    void PrintOutHelpMessage(const TShortText& key);
    void PrintOutBaseMessage(const TShortText& key);
    void SetEntityInfo(const CClientFX& fx);
    void UpdateCompasData(const CClientFX& fx);
    void MissionTimerControl(const CClientFX& fx);
    void UpdateMissionTimer();
    void HUD_SetAimScaleEntity(uint32_t entity);

    // The HUD's slots and values: messages/HUDBinding.cpp, messages/HUDFeed.cpp

    void SetDefaultHUDRenderMode(const uint32_t& mode) override { m_HUD.m_dwDefaultRenderMode = mode; }
    void GetIDsForHUDElements();
    /// With every player state: the values.
    void UpdateHUD();

    // Objectives and tutorials: messages/Objectives.cpp, messages/Tutorials.cpp

    void PopupObjectives(uint32_t delay, uint32_t duration, uint32_t flags);
    void PrintClientInfo(XCLDrawToolz* tools);
    void PrintObjectives(XCLDrawToolz* tools);
    void ShowTutorial();
    void ShowTutorial(const char* name);
    void ShowNextTutorial();
    void ShowPrevTutorial();
    /// Replaces each <$command$> by the key bound to it. The result lasts until the next call.
    const char16_t* TranslateMessage(const char16_t* text) const;

    // Forms: messages/FormControl.cpp

    void FormControl(const EFormControlActions& action, const char* form, const char* argument) override;
    void ShowMessageBox(const char* textKey, const char* titleKey) override;

    // The state.

    TLevelState m_Level;
    TRooms m_Rooms;
    TEntityStats m_Stats;
    std::unique_ptr<CEntityTable> m_Entities; ///< Null outside a level.
    float m_fLerpFrac = 0;                    ///< 0 at the previous server frame, 1 at the current one.
    IArdexSurfaces* m_pSurfaces = nullptr;    ///< The engine's; it may have none.

    int m_nPlayerNum = 0; ///< The local player's client number.
    CPlayerState m_PrevPlayerState;
    CPlayerState m_PlayerState;
    TInputState m_Input;
    TViewState m_View;
    TWeaponView m_Weapon;
    TWeaponSelector m_Selector;
    bool m_bWeaponChangeBlocked = true; ///< Despite its name, true while the player may select weapons.
    TDeathState m_Death;
    TFadeState m_Fade;
    THelpFrames m_HelpFrames;
    TSoundState m_Sound;
    THUDState m_HUD;
    int m_nNewestDiaryEntry = -1;

    // Never null; behind pointers so that their headers stay with those who need them.
    const std::unique_ptr<CLevelMap> m_LevelMap;
    const std::unique_ptr<CLocalEntPool> m_pLocalEnts;
    const std::unique_ptr<TMessageState> m_pMessages;
    const std::unique_ptr<THUDBinding> m_pHUDSlots;
    const std::unique_ptr<TMarkSettings> m_pMarkSettings;

private:
    using ClientTable = CContainer<CGameClientInfo, EMemoryTag::Client>;

    void LoadFonts();
    void InitLocalEntities();
    void LoadScreenshot();
    void CloseOrReplayForms();
    void ResetHUD();

    const std::unique_ptr<CGameConfig> m_pConfig;
    std::unique_ptr<ClientTable> m_ClientInfos; ///< Null until a level starts.
    std::array<std::unique_ptr<CSkarnFont>, NumFonts> m_apFonts;
    std::array<std::unique_ptr<CSkarnFont>, NumFonts> m_apShadowFonts;
    int m_nLastVariant = 0; ///< Of GetRandomMessage, whatever the key.
    int m_nMarksCursor = 0;
};

/// Made by InitClient, deleted by QuitClient.
inline constinit CClEntManager* g_pCEM = nullptr;

/// The console command "objectives".
void Cmd_objectives(const CVarsContainer& args);
