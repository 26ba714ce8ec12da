#pragma once

#include "shared/engine/Trace.h"
#include "shared/engine/Types.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

class CClientEntity;
class CEvent;
class CMedia;
struct CClientFX;
struct CClientInput;
struct CEntityState;
struct CGameClientInfo;
struct CPlayerState;

/// What a level script asks of a form.
enum class EFormControlActions : int32_t
{
    None,
    Load, ///< The argument is the form's script.
    Activate,
    SetFormProperty,    ///< The argument is a property and a message key.
    SetControlProperty, ///< The argument is a control, a property and a message key.
};

/// The two groups of the game configuration. Any value but Client means the server's.
enum class EConfigVariableType : int32_t
{
    Client,
    Server,
};

/// The client's world as the engine drives it. The order of the operations is part of the binary interface.
///
/// A level runs LoadingMap, AllocResources, Start, server frames, FreeResources.
class ICEntityManager
{
public:
    /// Fills this frame's command. Returns the stored command that the server acknowledged last, or null.
    virtual CClientInput* GetUserInput(CClientInput* input) = 0;
    virtual void SetPlayerStates(CPlayerState* unused, CPlayerState* newState) = 0;

    /// The lowest entity number in use, or -1.
    virtual int First() = 0;
    virtual int GetNext(int index) = 0;
    virtual int NumEnts() = 0;
    virtual CClientEntity* Ent(int index) = 0;
    virtual bool IfExists(int index) = 0;
    /// Makes a fresh, suspended entity. Null when the number is taken or out of range.
    virtual CClientEntity* Create(int index) = 0;
    /// Snaps an entity to the state that the engine has just written.
    virtual bool ValidateEntity(int index) = 0;
    virtual void SetEnt(int index, CClientEntity* record) = 0;
    virtual void KillEnt(int index) = 0;

    virtual void Trace(TXTraceResult* result, const CEntityState* ignore, XVec3 start, XVec3 end, XBBox box,
                       ETraceMask mask) = 0;
    /// Where this frame lies between the previous server frame (0) and the current one (1).
    virtual void SetLerpFrac(float fraction) = 0;
    virtual void SetPlayerNum(int client) = 0;
    virtual void Start() = 0;
    virtual void PrecacheAllEffect() = 0;
    virtual void SetBriefingDeactivate(int value) = 0;
    virtual void NewServerFrame() = 0;
    virtual void OnFirstValidServerFrame() = 0;
    /// A null record removes the client.
    virtual void SetClientInfo(int client, CGameClientInfo* info) = 0;
    /// `effect` is an EEntityEffect.
    virtual void SetEntityEffect(int entity, int effect, int param) = 0;
    /// `slot` is an ESoundSlot, with SoundSlotProtected or without.
    virtual void SetEntitySound(int entity, int slot, int sound) = 0;
    virtual void RadioSound(int sound, int overlap) = 0;
    virtual void AddClientFX(const CClientFX& fx) = 0;
    virtual void AllowDiaryEntry(const char* entry) = 0;
    virtual void AllocResources() = 0;
    /// `prefix` is the level's folder with its trailing slash.
    virtual void LoadingMap(const char* prefix, const char* name) = 0;
    virtual void FreeResources() = 0;
    /// Takes ownership of the event.
    virtual void PostEvent(uint32_t entity, CEvent* event) = 0;
    virtual void Archive(CMedia& media) = 0;

    virtual bool IsLoadingStartScene() = 0;
    virtual void ResetStartSceneInfo() = 0;
    virtual void LoadStartScene() = 0;
    virtual bool IsSaveScreenshotTaken() = 0;
    virtual void TakeSaveScreenshot(bool take, const char* saveName) = 0;
    virtual void SetDefaultHUDRenderMode(const uint32_t& mode) = 0;
    virtual void FormControl(const EFormControlActions& action, const char* form, const char* argument) = 0;
    virtual void ShowMessageBox(const char* textKey, const char* titleKey) = 0;

    virtual void LoadGameConfig(const char* file) = 0;
    virtual int GetNumConfigVariables(const EConfigVariableType& type) const = 0;
    virtual bool GetConfigVariable(const EConfigVariableType& type, const int& index, TShortText& name,
                                   TShortText& value) const = 0;
    /// Null when the group has no such variable.
    virtual const char* GetConfigVariableValue(const EConfigVariableType& type, const char* name) const = 0;
    virtual void SetConfigVariable(const char* name, const char* value) = 0;
    /// The number of the HUD message queue that feeds a slot; 5 for any other name.
    virtual int GetMessageSlotByName(const char* name) = 0;
    virtual void SaveGameConfig(const char* file) const = 0;

protected:
    ~ICEntityManager() = default;
};
