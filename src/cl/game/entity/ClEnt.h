#pragma once

#include "cl/game/sound/EntitySounds.h"
#include "shared/engine/AnimState.h"
#include "shared/engine/ClientEntity.h"
#include "shared/engine/EntityEvent.h"
#include "shared/engine/Model.h"
#include "shared/xmath/Quat.h"

#include <array>
#include <cstdint>
#include <memory>

class CByteReader;
class CEntityMarks;
class CEvent;
struct XCLEntityMark;
struct XModelTagBatch;

/// The scene id of the weapon that an entity carries. The entity's own model goes by its number.
constexpr int WeaponSceneId(int entity)
{
    return static_cast<int>(static_cast<uint32_t>(entity) + 4095);
}

/// A point between two server frames, which is exactly one of the two at 0 and at 1.
constexpr XVec3 LerpExact(const XVec3& previous, const XVec3& current, float fraction)
{
    return fraction == 0 ? previous : fraction == 1 ? current : Lerp(previous, current, fraction);
}

/// Blends two animation states into `out`, and runs the cross-blend that `out` carries from frame to frame.
void LerpAnimState(const IXModelAnimState* from, const IXModelAnimState* to, IXModelAnimState* out, float t);

/// A server entity as the client knows it: the engine's record, and what is made of it between server frames.
/// It keeps its address for the whole level, dead or alive.
class CClEnt final : public CClientEntity
{
public:
    class CRagdollData;
    using CEntitySound = TEntitySounds::TSlot;
    using AnimStates = std::array<IXModelAnimState, CEntityState::NumChannels>;

    CClEnt();
    explicit CClEnt(const CClientEntity& record);
    ~CClEnt();

    /// Takes a new record, and keeps only the ragdoll. One-shot sounds play out.
    CClEnt& operator=(const CClientEntity& record);
    /// Becomes another entity altogether. One-shot sounds play out; everything else is released.
    void Replace(const CClientEntity& record);

    int Number() const { return static_cast<int>(m_Current.number); }
    bool Has(EEntityFlag flag) const { return m_Current.flags.Has(flag); }
    /// Whether it is the body that the first-person view looks out of.
    bool IsLocalPlayer() const { return Has(EEntityFlag::LocalPlayer); }
    /// The instance of its current model, or null.
    IXModelInstance* Instance() const;

    XBBox WorldBBox() const;
    XBBox LocalBBox() const;
    float Height() const { return m_Current.box.Size().y; }

    // Life

    void Suspend() override;
    void Resume() override;
    void OnNewFrame(int size, const uint8_t* data) override;
    /// Shows the current state as it is, with nothing left of earlier ones.
    void Validate();
    void Kill();

    // The frame

    void Think();
    /// Places it between its two states.
    void Lerp();
    void ExecuteAnimCommands();
    /// Runs the event and deletes it.
    void ProcessEvent(CEvent* event);
    /// Feeds its flamethrower's stream.
    void FlameRequest();
    /// Both need the entity's own model in the scene.
    void AttachWeaponModel();
    void ProcessAttachedItems();

    // Ragdoll

    void ParseRawData(int size, const uint8_t* data);
    /// The pose for the renderer; null until one has arrived.
    XModelTagBatch* GetRagdollBatch();

    // One-shot sounds

    void AddLocalSound(ESoundSlot slot, int sound) { AddLocalSound(static_cast<int>(slot), sound); }
    /// Takes a slot's number as the server sends it, with SoundSlotProtected or without.
    void AddLocalSound(int slotAndFlag, int sound);
    void StopSound(ESoundSlot slot);
    /// Keeps the sounds at the entity and reports its weapon's to the manager.
    void ProcessLocalEffects();

    // The looping sound

    /// Opens its channel, paused; the manager's mixing resumes it.
    void StartEntitySound();
    void PauseEntitySound();
    void ResumeEntitySound();
    void StopEntitySound();
    void StartFade(float target);
    bool DoingFade() const;
    float CalcVolume() const;

    // Decals

    /// A blank mark, in place of the oldest when all are in use. Null only when entities may have none.
    XCLEntityMark* AllocateMark();
    /// Hands the marks to the model when `rebuild` is set; otherwise only notes that they changed.
    void UpdateMarks(bool rebuild);
    /// Drops the marks of an entity that has long been far away and out of sight.
    void UpdateMarksTimer();
    void RemoveMarks();

    // Where and how it is drawn in this frame.
    XVec3 m_vOrigin;
    XEuler m_eAngles;
    XVec3 m_vMotion;
    std::array<XQuat, CEntityState::NumParts> m_aPartRotations;
    AnimStates m_aAnim;
    XBBox m_WorldBox; ///< Kept by the manager, for engine-placed models only.
    XModelAttachment m_Attachment;

    TLoopSound m_Loop;

private:
    CClEnt& operator=(CClEnt&&) noexcept;

    void SnapToCurrentState();
    void BlendStates(float fraction);
    void LerpPartRotations(float fraction);
    void LerpRagDollData(bool lerp);
    void UpdateMotion(const XVec3& previousOrigin);

    bool ParseRawBlock(CByteReader& stream);
    bool ParseTagTable(CByteReader& stream, int size);
    void AllocateRagDollData(int count);

    void RunAnimCommands(IXModelInstance& instance, int channel);
    void DetachFinishedModels(int channel);
    void AttachEventModel(const CEvent& event);
    void AttachItem(int slot);

    bool MakeRoomForSound(ESoundSlot slot, int sound);
    int GetSoundPriority(int sound) const;
    void SetSound(CEntitySound* slot);
    int Obstruction() const;

    AnimStates m_aPreviousAnim;                                 ///< As drawn in the frame before.
    std::array<bool, CEntityState::NumChannels> m_abDetached{}; ///< The channel has no models attached.
    float m_fLastThinkTime = 0;
    float m_fLastFlameTime = 0;
    std::unique_ptr<CRagdollData> m_pRagdoll;
    std::unique_ptr<CEntityMarks> m_pMarks;
    XModelAttachment m_WeaponAttachment{.m_Private = {}}; ///< Of which the client fills only the first block.
    TEntitySounds m_Sounds;
};
