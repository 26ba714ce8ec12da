// What the player sees and hears when bullets, blades and bodies meet the world.

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/EntityMarks.h"
#include "cl/game/entity/LocalEnt.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "cl/vid/fx/common/Dice.h"
#include "shared/engine/GameState.h"
#include "shared/engine/WorldTrace.h"
#include "shared/game/Surface.h"
#include "shared/system/Numeric.h"
#include "shared/system/PackedBits.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"
#include "shared/system/SysTimer.h"

#include <algorithm>
#include <span>

namespace
{

// What weapons count as in the engine's table of contacts.
constexpr int BulletSurface = 18;
constexpr int MeleeSurface = 20;
constexpr int KnifeSurface = 21;
constexpr uint32_t FullStrength = 255;

/// The value of a bullet hit that pierces plain metal.
constexpr int32_t PiercingHit = 1;

// The parameter of a glass hit. Any other value cracks the pane, found or not.
constexpr int32_t CrackFoundPane = 0; ///< Nothing happens where the trace misses the pane.
constexpr int32_t ShatterPane = 1;

// Contacts and spent cases come in bursts. The pauses are milliseconds.
constexpr uint32_t ContactSoundPause = 300;
constexpr uint32_t BrassSoundPause = 126;
constexpr float ContactSoundRange = 12000;

/// One look of a bullet hole, for the draws below its limit that no earlier look takes.
struct THoleLook
{
    // LeaveHole takes the first look whose limit lies above a random draw and does not check for a
    // miss, so the limits in a table must rise and end with 1.
    float m_fLimit;
    EMarkTexture m_eTexture;
    float m_fSize;
    float m_fExtraSize = 0; ///< At most.
};

// A look's share is the distance from the limit before it, here 0.48, 0.48 and 0.04, which makes
// the large hole rare. A draw of 0.5 gives Concrete2.
constexpr THoleLook ConcreteHoles[] = {{0.48f, EMarkTexture::Concrete1, 130, 30},
                                       {0.96f, EMarkTexture::Concrete2, 100, 30},
                                       {1, EMarkTexture::Concrete3, 500, 30}};
constexpr THoleLook TileHoles[] = {
    {0.66f, EMarkTexture::Tile1, 90, 30}, {0.7f, EMarkTexture::Tile2, 300, 30}, {1, EMarkTexture::Tile3, 170, 30}};
constexpr THoleLook WoodHoles[] = {{1, EMarkTexture::Wood, 80}};
constexpr THoleLook MetalHoles[] = {{0.6f, EMarkTexture::Metal2, 80}, {1, EMarkTexture::Metal3, 80}};

struct TRange
{
    float Draw() const { return FloatRandRng(m_fBase, m_fSpread); }

    float m_fBase;
    float m_fSpread;
};

/// The sparks that a metal throws, and the glow that is left.
struct TSparkShower
{
    int m_nCount;
    float m_fAlongNormal;
    TRange m_Speed;
    TRange m_Width;
    uint32_t m_nFadeRate;
    TRange m_FlightTime;
    float m_fGravity;
    float m_fGlowSize;
};

constexpr TSparkShower MetalSparks{10, 0.5f, {1000, 5000}, {3, 3}, 250, {0.5f, 1.5f}, 18000, 120};
constexpr TSparkShower HardMetalSparks{15, 2.5f, {500, 200}, {2, 5}, 6000, {0.3f, 0.3f}, 2000, 30};

/// What a bullet does to a surface. Those not listed show nothing.
struct TSurfaceHit
{
    ESurface m_eSurface;
    std::span<const THoleLook> m_Holes;
    EEffect m_eBurst;
    // Null lets the burst play. With a shower set, m_eBurst is not looked at, which is why the two
    // metals can name None.
    const TSparkShower* m_pSparks = nullptr;
};

// HitSurface takes the first row that matches, so a second row for the same surface would have no
// effect. An empty list of holes leaves the surface unmarked, as with Earth and Forest.
constexpr TSurfaceHit SurfaceHits[] = {
    {ESurface::Metal, MetalHoles, EEffect::None, &MetalSparks},
    {ESurface::Earth, {}, EEffect::HitSand},
    {ESurface::Wood, WoodHoles, EEffect::HitWood},
    {ESurface::Concrete, ConcreteHoles, EEffect::HitConcrete},
    {ESurface::Carpet, MetalHoles, EEffect::HitCarpet},
    {ESurface::Tile, TileHoles, EEffect::HitKafel},
    {ESurface::Forest, {}, EEffect::HitForest},
    {ESurface::Powder, TileHoles, EEffect::HitCocaine},
    {ESurface::HardMetal, MetalHoles, EEffect::None, &HardMetalSparks},
};

void Spawn(EEffect effect, const XCLEffectParams& params)
{
    g_pCLFX->SpawnEffect(effect, ClientEffectKey, params);
}

void LeaveHole(std::span<const THoleLook> looks, const CClientFX& fx, const XVec3& shot)
{
    const float draw = FloatRand();
    const THoleLook& look = *std::ranges::find_if(looks, [&](const THoleLook& each) { return draw < each.m_fLimit; });
    const float size = look.m_fExtraSize > 0 ? FloatRandRng(look.m_fSize, look.m_fExtraSize) : look.m_fSize;
    const float angle = 360 * FloatRand();
    g_pCLFX->ImpactMark(g_pCEM->m_pMarkSettings->Texture(look.m_eTexture), fx.pos, shot * 500, size, {1, 1, 1, 1},
                        angle, true, false, &fx);
}

void ThrowSparks(const TSparkShower& shower, const CClientFX& fx)
{
    const XVec3& normal = fx.values;
    // Lifted 20 units off the surface, so that the sparks and the glow do not start inside it.
    const XVec3 origin = fx.pos + normal * 20;
    for (int spark = 0; spark < shower.m_nCount; ++spark)
    {
        // The sum is not normalised again, so the push along the normal adds speed as well as
        // direction. With a unit normal its length lies between 0.5 and 1.5 for plain metal and
        // between 1.5 and 3.5 for hard metal, before the speed is drawn.
        const XVec3 direction = RandUpwardVector().getNormalized() + normal * shower.m_fAlongNormal;
        Spawn(EEffect::NewMetalSpark, {.m_vOrigin = origin,
                                       .m_vDir = direction * shower.m_Speed.Draw(),
                                       .m_Angles = {shower.m_Width.Draw(), FloatRandRng(0.02f, 0.03f), 0.2f},
                                       .m_nParam2 = shower.m_nFadeRate,
                                       .m_fParam = shower.m_FlightTime.Draw(),
                                       .m_vParam = {shower.m_fGravity, 0, 0}});
    }
    Spawn(EEffect::MetalMark, {.m_vOrigin = origin,
                               .m_vDir = normal,
                               .m_nParam = ToUnderlying(fx.type),
                               .m_nParam2 = 150,
                               .m_fParam = shower.m_fGlowSize});
}

void ThrowBurst(EEffect burst, const CClientFX& fx, const XVec3& shot)
{
    const XVec3& normal = fx.values;
    XCLEffectParams params{.m_vOrigin = fx.pos, .m_vDir = normal, .m_nParam = ToUnderlying(fx.type)};
    if (burst == EEffect::HitCocaine)
    {
        // Takes away the part of the normal that lies along the shot and leaves a vector square to
        // it: for a shot of (0.6, 0, -0.8) and a normal of (0, 0, 1) the dot product is -0.8 and
        // the result (0.48, 0, 0.36). This holds only for a shot of length 1. The whole normal
        // goes along in m_vParam.
        params.m_vDir = normal - shot * Dot(normal, shot);
        params.m_vParam = normal;
    }
    Spawn(burst, params);
}

void HitSurface(ESurface surface, const CClientFX& fx, const XVec3& shot)
{
    const auto hit = std::ranges::find(SurfaceHits, surface, &TSurfaceHit::m_eSurface);
    if (hit == std::end(SurfaceHits))
        return;

    // Plain metal is pierced only when the message says so.
    if (!hit->m_Holes.empty() && (surface != ESurface::Metal || fx.extra == PiercingHit))
        LeaveHole(hit->m_Holes, fx, shot);
    if (hit->m_pSparks)
        ThrowSparks(*hit->m_pSparks, fx);
    else
        ThrowBurst(hit->m_eBurst, fx, shot);
}

/// True when the shot has entered water on its way.
bool HitWater(const CClientFX& fx, const XVec3& shot)
{
    XVec3 point;
    XVec3 normal;
    // The line is carried 100 units past the hit, so that water just behind the reported point
    // counts as well.
    if (!g_pCLFX->ImpactWater(fx.vec, fx.pos + shot * 100, point, normal))
        return false;
    // Tests the surface as the message gives it, not the mapped one. A shot that crosses water but
    // hits something else makes no splash here, yet still returns true and so leaves no hole or
    // burst.
    if (ESurface{fx.param} == ESurface::Water)
        Spawn(EEffect::SplashWater, {.m_vOrigin = point + normal * 100, .m_vDir = normal});
    return true;
}

void MarkHitForDebugging(CLocalEnt& marker, const XVec3& position)
{
    marker.m_eType = ELocalEntType::HitMarker;
    marker.m_vOrigin = position;
    marker.SetLifetime(15);
}

} // namespace

void CClEntManager::AddBulletHit(const CClientFX& fx)
{
    if (!cl_localents->IsSet() || ESurface{fx.param} == ESurface::NoEffect)
        return;

    // Comes before the test for water, so shots into water get their contact effect too. It takes
    // the message's own surface number, while the mapped one below picks the hole and the burst.
    CreateContactEffect(BulletSurface, fx.param, FullStrength, fx.pos, fx.values);
    const ESurface surface{m_pSurfaces ? m_pSurfaces->MapSurface(fx.param) : fx.param};
    const XVec3 shot = Direction(fx.vec, fx.pos);
    if (HitWater(fx, shot))
        return;

    if (cl_debug_showhits->IsSet())
        MarkHitForDebugging(*AllocLocalEntity(), fx.pos);
    HitSurface(surface, fx, shot);
}

void CClEntManager::AddBulletRicochet(const CClientFX& fx)
{
    AddBulletHit(fx);
}

// Unlike a bullet, a blow gets no hole or burst from the tables above; what shows and sounds comes
// from the contact alone.
void CClEntManager::AddMeleeHit(const CClientFX& fx)
{
    if (cl_localents->IsSet())
        CreateContactEffect(MeleeSurface, fx.param, FullStrength, fx.pos, fx.values);
}

void CClEntManager::AddKnifeHit(const CClientFX& fx)
{
    if (cl_localents->IsSet())
        CreateContactEffect(KnifeSurface, fx.param, FullStrength, fx.pos, fx.values);
}

void CClEntManager::AddGlassHit(const CClientFX& fx)
{
    const CClEnt* const pane = Ent(fx.entity);
    if (!pane)
        return;

    const XVec3 push = fx.vec - fx.pos;
    const XVec3 reach = Direction(fx.vec, fx.pos) * 500;
    // Searches 500 units to both sides of fx.vec, against transparent matter, for the exact point
    // and normal on the pane.
    const TXTraceResult trace = TraceWorld(fx.vec + reach, fx.vec - reach, ETraceMask::Transparent);
    const bool isFound = trace.m_fFraction != 1;
    if (!isFound && fx.param == CrackFoundPane)
        return;

    const bool shatters = fx.param == ShatterPane;
    // After a miss the direction of the push stands in for the normal, and m_vEnd is the far end
    // of the trace, so the glass still gets a point and a direction to break by.
    const XVec3 normal = isFound ? trace.m_vNormal : push.getNormalized();
    if (IXModelInstance* const glass = pane->Instance())
    {
        if (shatters)
            glass->BreakGlass(trace.m_vEnd, normal, push);
        else
            glass->CrackGlass(trace.m_vEnd, normal);
    }

    // Cracks and shattering share this one pause. It guards only the sound: panes hit in quick
    // succession all break, but not all are heard.
    if (g_Timer->m_fTime - m_Sound.m_fLastGlassSound > cl_glasshit_sound_time->GetFloat())
    {
        g_pCLFX->Sounds().Play(shatters ? EEffectSound::GlassShatter : EEffectSound::GlassHole, trace.m_vEnd);
        m_Sound.m_fLastGlassSound = g_Timer->m_fTime;
    }
}

void CClEntManager::PhysicContactHandler(const CClientFX& fx)
{
    // The message's fields carry other things than their names say: the entity is the strength,
    // and extra packs both surfaces. An extra of 0x00050012 gives surface 18 from the low word and
    // 5 from the high one.
    CreateContactEffect(LowWord(fx.extra), HighWord(fx.extra), static_cast<uint32_t>(fx.entity), fx.pos, fx.vec);
}

void CClEntManager::CreateContactEffect(int surfaceA, int surfaceB, uint32_t strength, const XVec3& position,
                                        const XVec3& direction)
{
    if (!m_pSurfaces)
        return ConPrintf("Error !!! CClEntManager::PhysicContactHandler, no surface manager available.");

    const int kind = m_pSurfaces->GetContactKind(surfaceA, surfaceB);
    // These tests silence only the sound; the effect at the end is spawned whether it is heard or
    // not. After a sound at 5000 ms the next can come at 5301, as the comparison is strict.
    const bool isHeard = strength != 0 && g_Timer->m_dwTime > m_Sound.m_dwNextContactSound &&
                         DistanceSquared(m_PlayerState.move.origin, position) < Square(ContactSoundRange);
    // A contact for which the table has no sound does not start the pause, so it cannot silence
    // the one after it.
    if (const int sound = isHeard ? m_pSurfaces->GetContactSound(kind, 0) : NoHandle; sound != NoHandle)
    {
        m_Sound.m_dwNextContactSound = g_Timer->m_dwTime + ContactSoundPause;
        // The volume is the strength as a share of 255: 51 gives 0.2. Nothing here caps a strength
        // above 255.
        gm->pSound->PlaySound3D(sound, &position, ESoundFlags::World, static_cast<float>(strength) / FullStrength);
    }
    Spawn(EEffect::PhysicSurfaceEffect, {.m_vOrigin = position, .m_vDir = direction, .m_nParam = kind});
}

void CClEntManager::EjectBrass(uint32_t entity, const XVec3& velocity, EClientFX kind)
{
    // With the variable at 12 the units are 2 and everybody's cases fly; with 11 only the local
    // player's do. A case is merely queued here, for the effects manager to throw.
    const CClEnt* const shooter = Ent(static_cast<int>(entity));
    if (!shooter || !cl_localents->IsSet() || !cl_fx_dropshells->IsSet())
        return;

    // The units of the variable say whose weapons throw cases: from 2 on, everybody's.
    if (cl_fx_dropshells->GetInt() % 10 >= 2 || shooter->IsLocalPlayer())
        g_pCLFX->QueueBrass({entity, velocity, kind});
}

void CClEntManager::PlayBrassSound(const XVec3& position, float speedSquared)
{
    // The pause is shared by all cases, wherever they land. The unsigned difference stays right
    // when the millisecond clock wraps.
    if (g_Timer->m_dwTime - m_Sound.m_dwLastBrassSound < BrassSoundPause)
        return;
    m_Sound.m_dwLastBrassSound = g_Timer->m_dwTime;
    // The volume grows with the square of the speed and stops at 1: a speedSquared of 4,000,000
    // gives 0.4, and from 10,000,000 on it is full.
    g_pCLFX->Sounds().Play(EEffectSound::BrassBounce, position, std::min(0.0000001f * speedSquared, 1.0f));
}
