#pragma once

#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"

/// Turns one message from the server into effects.
class XCLFXManager::CMessageHandler
{
public:
    CMessageHandler(XCLFXManager& manager, const CClientFX& message);

    /// False for a type that is not the effects' business.
    bool Handle() const;

private:
    /// The effect's key is the message's type, unless another is named.
    bool Spawn(EEffect id, const XCLEffectParams& params) const { return Spawn(id, params, m_Message.type); }
    bool Spawn(EEffect id, const XCLEffectParams& params, EClientFX key) const;
    bool IsAboutPlayer() const;

    // Each takes its own types, and answers false for the rest.
    bool SpawnPlainEffect() const;
    bool HandleBlast() const;
    bool HandleWorldEvent() const;
    bool HandleScreenEvent() const;
    bool HandleAbility() const;
    bool HandleUpkeep() const;

    // MessageHandler.cpp
    void SpawnTracers() const;
    void SpawnWaterSplash() const;
    void SpawnDropsOnCamera() const;
    void SwitchStasis() const;
    void PlayVideo() const;
    void DetachEffects() const;
    void StopAttachedModel() const;

    // Blasts.cpp
    void SpawnGrenadeExplosion(const XVec3& probe) const;
    void SpawnStunRing() const;
    void SpawnWindowExplosion() const;
    void SpawnBarrelExplosion() const;
    void SpawnAirplaneDebris() const;
    void SpawnEarthDebris() const;
    void SpawnBrickDebris() const;

    // Blood.cpp
    void SpawnBodyHit() const;
    void MarkWithBlood(const XVec3& shot) const;
    void SpawnBloodStreams(const XVec3& shot) const;
    void SpawnBloodPool() const;

    XCLFXManager& m_Manager;
    const CClientFX& m_Message;
    CClEnt* m_pEntity;       ///< The one that `entity` names, if any.
    CClEnt* m_pSecondEntity; ///< The one that `extra` names.
};
