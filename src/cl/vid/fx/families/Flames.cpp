/*
 * Simulates and draws flamethrower jets, one pooled stream per owner. CFlames::FlameRequest finds
 * or creates the stream and stamps the time. UpdateFlames then lets each recently requested stream
 * lay chunks up to the muzzle and draw its ribbon, after which its chunks are aged, drawn and
 * moved. A pause changes the burst number, which keeps new chunks from being joined to those of an
 * earlier burst. A stream without chunks goes back to the pool.
 */
#include "cl/vid/fx/families/Flames.h"

#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Instance.h"
#include "cl/vid/fx/common/Motion.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace
{

/// A burst ends after this many seconds without a request.
constexpr float BurstPause = 0.3f;

struct XMuzzle
{
    XVec3 m_vPos;
    XVec3 m_vDir;
};

std::optional<XMuzzle> FindMuzzle(const CClEnt& owner)
{
    constexpr const char* Tag = "tag_fire1";
    XMat4 onWeapon;
    XMat4 inWorld;
    const bool found = XCLFXManager::GetFireMatrix(&owner, onWeapon, &inWorld, Tag);
    // The tag's forward axis is the firing direction for the local player, its left axis for
    // everyone else.
    if (found)
        return XMuzzle{inWorld.GetTranslate(), owner.IsLocalPlayer() ? inWorld.Forward() : inWorld.Left()};
    // Only other entities fall back to the tag on the body model; the local player gets no muzzle
    // without a fire matrix.
    if (owner.IsLocalPlayer())
        return std::nullopt;

    if (const std::optional<XMat4> onBody = FindTagTransform(gm->pRender->GetModel(owner.Number()), Tag))
        return XMuzzle{onBody->GetTranslate(), onBody->Left()};
    return std::nullopt;
}

} // namespace

XVec3 G_ClipVelocity(const XVec3& velocity, const XVec3& normal, float overbounce)
{
    // The threshold applies per axis and in the units of the input. MoveChunk passes directions of
    // about unit length, so a remaining slant of 0.08 is flattened to 0.
    const auto clip = [](float value) { return std::abs(value) < 0.1f ? 0 : value; };
    const XVec3 result = Rebound(velocity, normal, overbounce);
    return {clip(result.x), clip(result.y), clip(result.z)};
}

void G_DrawFlameTrail(int shader, std::span<const CFlameString> points)
{
    const int last = static_cast<int>(points.size()) - 1;
    // For a positive time the remainder is between -1 and 0, so the texture offset stays small
    // however long the clock runs: 12.25 gives -0.25.
    const float scroll = std::fmod(-g_Timer->m_fTime, 1.0f);
    const auto edgeAt = [&](int i) {
        const XVec3 side =
            FacingSide(points[std::max(i - 1, 0)].m_vPos, points[std::min(i + 1, last)].m_vPos, CameraPosition());
        // Alpha drops by 10 per point and would pass below 0 at index 27. The stream's ribbon has
        // at most 25 points, so its lowest is 255 - 230 = 25.
        const uint32_t color = i == 0 ? ColorBlack : WithAlpha(i == last ? 0 : 0xA0A0A0, 255 - 10 * (i - 1));
        return XRibbonEdge::Around(points[i].m_vPos, side * static_cast<float>(15 + 5 * i), color,
                                   points[i].m_fAge + scroll);
    };
    // With no points or a single one the loop does not run, so an empty span is allowed.
    for (int i = 1; i <= last; ++i)
        DrawRibbon(shader, edgeAt(i - 1), edgeAt(i));
}

void XFlamethrower::Initialize(const CClEnt* owner)
{
    m_pOwner = owner;
    m_nBurst = 1;
    m_nChunkCounter = 0;
    m_Chunks.Initialize();
}

void XFlamethrower::Update(XFlameLooks& looks)
{
    // New chunks are laid before the ribbon is drawn, so it starts at this frame's chunks, and
    // both happen before anything is moved.
    if (g_Timer->m_fTime - m_fLastRequest < BurstPause)
    {
        FlameRequest();
        DrawRibbon(looks.m_hFireStreamShader);
    }
    else
    {
        // This counts up on every idle update; the number only has to differ from that of the
        // chunks still in flight.
        ++m_nBurst;
    }
    UpdateChunks(looks);
}

void XFlamethrower::FlameRequest()
{
    // A stream whose owner was forgotten lays no more chunks, but those in flight go on.
    const std::optional<XMuzzle> muzzle = m_pOwner ? FindMuzzle(*m_pOwner) : std::nullopt;
    if (!muzzle)
        return;

    const XFlameChunk* const newest = m_Chunks.Head();
    // A new burst starts with a single chunk at the muzzle, as there is nothing to join it to.
    if (!newest || newest->m_nBurst != m_nBurst)
    {
        Emit(muzzle->m_vPos, muzzle->m_vDir, 0);
        return;
    }

    // A chunk every 50 units keeps the jet whole however the muzzle moves.
    const float count = std::floor(0.02f * Distance(newest->m_vPos, muzzle->m_vPos));
    // A gap of 170 units gives floor(3.4) = 3 chunks, at 0, 1/3 and 2/3 of the way to the muzzle,
    // with 3/4, 1/2 and 1/4 of the newest chunk's age. A gap under 50 gives none, and the loop
    // ends early when the pool is full.
    for (float i = 0; i < count; ++i)
    {
        const XVec3 position = Lerp(newest->m_vPos, muzzle->m_vPos, i / count);
        const XVec3 direction = Lerp(newest->m_vDir, muzzle->m_vDir, i / count).getNormalized();
        if (!Emit(position, direction, Lerp(newest->m_fAge, 0, (i + 1) / (count + 1))))
            return;
    }
}

bool XFlamethrower::Emit(const XVec3& position, const XVec3& direction, float age)
{
    XFlameChunk* const chunk = m_Chunks.Allocate();
    if (!chunk)
        return false;

    chunk->m_fLifeTime = FloatRandRng(0.3f, 0.3f);
    // One chunk in 16 lives longer. The counter starts at 0, so a stream's first chunk is one of
    // them.
    if (--m_nChunkCounter < 0)
    {
        m_nChunkCounter = 15;
        chunk->m_fLifeTime += 1.6f * FloatRand();
    }
    chunk->m_fAge = age;
    chunk->m_vPos = position;
    chunk->m_vDir = direction;
    chunk->m_fSpeed = 10000;
    chunk->m_fRandom = static_cast<float>(Rand());
    chunk->m_nBurst = m_nBurst;
    return true;
}

void XFlamethrower::DrawRibbon(int shader) const
{
    // The newest chunk, the one after it, and every third from there on.
    std::array<CFlameString, 25> points;
    size_t count = 0;
    int place = 0;
    for (const XFlameChunk& chunk : m_Chunks)
    {
        // Chunks are met newest first, so the first one with another burst number ends the ribbon.
        if (count == points.size() || chunk.m_nBurst != m_Chunks.Head()->m_nBurst)
            break;
        if (place == 0 || place % 3 == 1)
            points[count++] = {chunk.m_vPos, chunk.m_fAge};
        ++place;
    }
    G_DrawFlameTrail(shader, std::span(points).first(count));
}

void XFlamethrower::UpdateChunks(XFlameLooks& looks)
{
    const float step = g_Timer->m_fFrameTime;
    std::optional<XBBox> bounds;
    float sumBurnt = 0;

    for (XFlameChunk& chunk : m_Chunks)
    {
        chunk.m_fAge += step;
        // Expired chunks leave before they are summed, so the count used for the average below
        // matches the chunks that were added.
        if (chunk.m_fAge >= chunk.m_fLifeTime)
        {
            m_Chunks.Release(&chunk);
            continue;
        }

        const float burnt = Saturate(chunk.m_fAge / chunk.m_fLifeTime);
        // The envelope is read at half the age: at 0.2 seconds it gives 80, and a life of 1 second
        // adds 20, making 100.
        const float size = looks.m_FlameEnvelope.Evaluate(0.5f * chunk.m_fAge) + 20 * chunk.m_fLifeTime;
        gm->pDraw2D->DrawBillboard(looks.m_ChunkShader.Get(), chunk.m_vPos, 1.48f * size, size, 0xFF707070,
                                   chunk.m_fRandom, EBillboardMode::Animated, burnt);

        const XVec3 target = chunk.m_vPos + chunk.m_vDir * (chunk.m_fSpeed * step);
        if (!bounds)
            bounds = {target, target};
        bounds->AddPoint(target);
        sumBurnt += burnt;

        MoveChunk(chunk, target);
        // Slowing comes after the move, so this frame still used the old speed. The floor of 100
        // keeps old chunks drifting.
        chunk.m_fSpeed = std::max(chunk.m_fSpeed - 5500 * step, 100.0f);
    }
    if (!bounds)
        return;

    const float now = g_Timer->m_fTime;
    const float flicker = 0.9f + 0.1f * std::sin(10 * now) * std::sin(6.5f * now);
    // The light dims as the chunks burn down on average: a mean of 0.5 leaves 0.75 of the flicker.
    // The division is sound because bounds exist only if a chunk survived.
    const float brightness = flicker * (1 - Square(Saturate(sumBurnt / static_cast<float>(m_Chunks.Count()))));
    AddLight(bounds->Center(), XVec3(0.6f, 0.4f, 0.2f) * brightness, 0.3f * bounds->Size().Length() + 2000);
}

void XFlamethrower::MoveChunk(XFlameChunk& chunk, const XVec3& target) const
{
    TXTraceResult trace;
    g_pCEM->Trace(&trace, m_pOwner ? &m_pOwner->m_Current : nullptr, chunk.m_vPos, target, XBBox::Around(g_vNull, 10),
                  ETraceMask::Shot);
    if (!trace.IsValidHit())
    {
        chunk.m_vPos = target;
        return;
    }
    // A chunk that strikes something stops there for this frame, losing the rest of its path, and
    // leaves with 65% of its speed along the rebound.
    chunk.m_vPos = trace.m_vEnd;
    chunk.m_vDir = G_ClipVelocity(chunk.m_vDir, trace.m_vNormal, 1.3f);
    chunk.m_fSpeed *= 0.65f;
}

void CFlames::Precache()
{
    m_Looks.m_hFireStreamShader = LoadShader("textures/sfx/firestream");
    m_Looks.m_FlameEnvelope.AddKey(0, 0.05f);
    m_Looks.m_FlameEnvelope.AddKey(0.1f, 80);
    m_Looks.m_FlameEnvelope.AddKey(0.2f, 500);
    m_Looks.m_FlameEnvelope.AddKey(0.4f, 1500);
}

XFlamethrower* CFlames::FlameRequest(const CClEnt* owner)
{
    if (!owner)
        return nullptr;

    XFlamethrower* stream = m_Pool.Head();
    while (stream && stream->m_pOwner != owner)
        stream = stream->m_pNext;
    if (!stream)
    {
        stream = m_Pool.Allocate();
        if (!stream)
            return nullptr;
        stream->Initialize(owner);
    }
    stream->m_fLastRequest = g_Timer->m_fTime;
    return stream;
}

void CFlames::ForgetEntity(const CClEnt* ent)
{
    for (XFlamethrower& stream : m_Pool)
    {
        // The pointer is cleared so that it is not followed later. FlameRequest refuses a null
        // owner, so an orphaned stream is not picked up again.
        if (stream.m_pOwner == ent)
            stream.m_pOwner = nullptr;
    }
}

void CFlames::UpdateFlames()
{
    for (XFlamethrower& stream : m_Pool)
    {
        stream.Update(m_Looks);
        // A stream that found no muzzle and has no chunks is released at once; the next request
        // creates another.
        if (stream.m_Chunks.IsEmpty())
            m_Pool.Release(&stream);
    }
}
