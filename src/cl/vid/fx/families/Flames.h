#pragma once

#include "cl/vid/fx/common/Drawing.h"
#include "shared/templates/Envelope.h"
#include "shared/templates/FastStatic.h"

#include <span>

class CClEnt;

/// A lump of burning fuel. Times are seconds of the frame clock.
struct XFlameChunk : TPoolLinks<XFlameChunk>
{
    float m_fLifeTime = 0;
    float m_fAge = 0;
    XVec3 m_vPos;
    XVec3 m_vDir; ///< Shorter than 1 after a bounce.
    float m_fSpeed = 0;
    float m_fRandom = 0; ///< The sprite's rotation.
    int m_nBurst = 0;
};

/// A point of the ribbon that joins a burst's newest chunks.
struct CFlameString
{
    XVec3 m_vPos;
    float m_fAge = 0;
};

/// What all streams are drawn with.
struct XFlameLooks
{
    CEnvelope<float> m_FlameEnvelope; ///< A chunk's size by half its age.
    int m_hFireStreamShader = NoHandle;
    CLazyShader m_ChunkShader{"textures/sfx/fthrower"};
};

/// The jet of one entity's flamethrower. It lives for as long as it has chunks.
class XFlamethrower : public TPoolLinks<XFlamethrower>
{
public:
    int ChunkCount() const { return m_Chunks.Count(); }

private:
    friend class CFlames;

    void Initialize(const CClEnt* owner);
    void Update(XFlameLooks& looks);
    /// Lays this frame's chunks between the newest one and the muzzle.
    void FlameRequest();
    bool Emit(const XVec3& position, const XVec3& direction, float age);
    void DrawRibbon(int shader) const;
    void UpdateChunks(XFlameLooks& looks);
    void MoveChunk(XFlameChunk& chunk, const XVec3& target) const;

    const CClEnt* m_pOwner = nullptr; ///< Null once it has died.
    float m_fLastRequest = 0;
    XFastStatic<XFlameChunk> m_Chunks{256};
    int m_nBurst = 1;
    int m_nChunkCounter = 0; ///< Chunks until the next long-lived one.
};

class CFlames
{
public:
    void Precache();
    XFlamethrower* FlameRequest(const CClEnt* owner);
    void ForgetEntity(const CClEnt* ent);
    void UpdateFlames();
    void Clear() { m_Pool.Initialize(); }

private:
    XFastStatic<XFlamethrower> m_Pool{32};
    XFlameLooks m_Looks;
};

void G_DrawFlameTrail(int shader, std::span<const CFlameString> points);

/// Rebound, with what is left of an axis dropped when it is tiny.
XVec3 G_ClipVelocity(const XVec3& velocity, const XVec3& normal, float overbounce);
