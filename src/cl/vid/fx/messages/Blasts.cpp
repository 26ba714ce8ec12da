// Messages of explosions and their debris.

#include "cl/vid/fx/Rubble.h"
#include "cl/vid/fx/common/Colors.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/common/Motion.h"
#include "cl/vid/fx/kinds/Ingredients.h"
#include "cl/vid/fx/messages/MessageHandler.h"
#include "shared/game/Surface.h"

namespace
{

/// Looks for the surface that a blast stands on.
TXTraceResult ProbeSurface(const XVec3& origin, const XVec3& direction)
{
    // The reach is 500 times the length of `direction`: a unit vector looks 500 units far, a
    // longer one proportionally farther.
    return TraceWorld(origin, origin + direction * 500, ETraceMask::Solid);
}

// The fallback gives callers a usable direction even when the blast hangs in the air.
XVec3 NormalOrUp(const TXTraceResult& trace)
{
    return trace.IsValidHit() ? trace.m_vNormal : AxisY;
}

} // namespace

// One trace along `probe` settles three things: the direction of the blast, whether its earth
// variant is used, and whether sparks follow. The blast is spawned even if the trace finds
// nothing.
void XCLFXManager::CMessageHandler::SpawnGrenadeExplosion(const XVec3& probe) const
{
    const TXTraceResult trace = ProbeSurface(m_Message.pos, probe);
    const XCLEffectParams blast{.m_vOrigin = m_Message.pos, .m_vDir = NormalOrUp(trace)};
    const ESurface surface{trace.GetSurface()};
    const bool onEarth = surface == ESurface::Earth;
    Spawn(onEarth ? EEffect::GrenadeExplosionOnEarth : EEffect::GrenadeExplosion, blast);

    const bool directed = m_Message.type == EClientFX::DirectedGrenadeExplosion;
    // The two kinds of message recognise metal differently: a directed one by the surface type,
    // the others by surface flags of zero.
    const bool metal = directed ? surface == ESurface::Metal : trace.m_nSurfaceFlags == 0;
    // A trace that starts inside a solid or reaches its end has no surface to strike sparks from.
    if (!metal || trace.m_bAllSolid || trace.m_fFraction >= 1)
        return;

    // The count is rolled once, in the initialiser, and comes to 40 to 59.
    for (int sparks = 40 + Rand() % 20; sparks > 0; --sparks)
    {
        // Half of the blast's direction is added to each random vector, which tilts the spray away
        // from the surface.
        Spawn(EEffect::MetalSpark,
              {.m_vOrigin = m_Message.pos,
               .m_vDir = Fling(RandCenteredVector() + blast.m_vDir * 0.5f, 20000, 10000),
               .m_Angles = {0.03f, -10000, 0.5f},
               .m_nParam2 = ColorWhite,
               .m_fParam = 25},
              EClientFX::DirectedGrenadeExplosion);
    }
}

void XCLFXManager::CMessageHandler::SpawnStunRing() const
{
    Spawn(EEffect::StunRing, {.m_vOrigin = m_Message.pos, .m_vDir = NormalOrUp(ProbeSurface(m_Message.pos, -AxisY))});
}

void XCLFXManager::CMessageHandler::SpawnWindowExplosion() const
{
    struct XFireball
    {
        float m_fSpeed;
        float m_fSize;
        float m_fLift;
    };
    // Size is a factor of the window's width: for a width of 400 the three fireballs get 500, 400
    // and 300.
    constexpr XFireball Fireballs[] = {{1, 1.25f, 5000}, {0.5f, 1, 5000}, {1, 0.75f, 1000}};

    // `vec` points out of the window, and is as long as the window is wide.
    const XVec3& out = m_Message.vec;
    const float width = out.Length();
    // Swapping x and z with one sign changed gives a level vector at right angles to `out`; for
    // (0, 0, 400) it is (-400, 0, 0). This needs a `vec` that is not vertical. Scaling by the
    // width makes the sideways speed grow with the window, while the outward speed of 2000 does
    // not depend on it.
    const XVec3 across = XVec3(-out.z, 0, out.x).getNormalized() * width;
    for (const XFireball& ball : Fireballs)
    {
        Spawn(EEffect::DirectExplosion,
              {.m_vOrigin = m_Message.pos,
               .m_vDir = (out.getNormalized() * 2000 + across * RandCentered()) * ball.m_fSpeed,
               .m_Angles = {ball.m_fSize * width, ball.m_fLift, FloatRandRng(1.25f, 0.75f)},
               .m_nParam2 = ColorWhite});
    }
}

// Zero in `param` selects the first kind, raised 300 above the message's point; any other value
// selects the second, at the point itself.
void XCLFXManager::CMessageHandler::SpawnBarrelExplosion() const
{
    if (m_Message.param == 0)
        Spawn(EEffect::BochkaExplosion, {.m_vOrigin = m_Message.pos.Raised(300)});
    else
        Spawn(EEffect::BalonExplosion, {.m_vOrigin = m_Message.pos, .m_nParam = 1}, EClientFX::GasBottleExplosion);
}

void XCLFXManager::CMessageHandler::SpawnAirplaneDebris() const
{
    for (int i = 0; i < 10; ++i)
    {
        // The same vector gives both the starting offset and the velocity, so each piece flies on
        // outwards from the side it starts on. It is normalised for the velocity only, so that a
        // piece starting near the centre is not slower for it.
        const XVec3 scatter = RandCenteredVector();
        Spawn(EEffect::AirplaneExplosionAux, {.m_vOrigin = m_Message.pos + Fling(scatter, 10000, 10000),
                                              .m_vDir = Fling(scatter.getNormalized(), 20000, 100000),
                                              .m_fParam = FloatRandRng(1, 1)});
    }
}

void XCLFXManager::CMessageHandler::SpawnEarthDebris() const
{
    // The axis is normalised, so the length of `vec` has no influence on the speed.
    const XFan fan{
        .m_vAxis = m_Message.vec.getNormalized(), .m_fSpread = 0.5f, .m_fSpeed = 12000, .m_fSpeedRange = 12000};
    for (int i = 0; i < 30; ++i)
    {
        Spawn(EEffect::EarthPiece3, {.m_vOrigin = m_Message.pos,
                                     .m_vDir = fan.Velocity(),
                                     .m_Angles = {0, 0, 13},
                                     .m_nParam = ToUnderlying(ERubble::Concrete)});
    }
}

void XCLFXManager::CMessageHandler::SpawnBrickDebris() const
{
    // The hundreds of `param` choose clods in place of bricks; the rest is the count.
    const bool bricks = m_Message.param / 100 == 0;
    // For example, a `param` of 12 throws 12 bricks, 112 throws 12 clods, and 100 throws nothing,
    // as its remainder is zero.
    const XVec3& pos = m_Message.pos;
    for (int i = 0; i < m_Message.param % 100; ++i)
    {
        // Adding the unit vector leans the random directions towards `vec`, so the pieces leave
        // mostly on that side.
        const XVec3 direction = RandDirection() + m_Message.vec.getNormalized();
        if (bricks)
            Spawn(EEffect::Brick, {.m_vOrigin = pos,
                                   .m_vDir = Fling(direction, 5000, 12000),
                                   .m_Angles = {0, 0, 13},
                                   .m_nParam = ToUnderlying(EBrickModel::Second)});
        else
            Spawn(EEffect::EarthPiece3,
                  {.m_vOrigin = pos, .m_vDir = Fling(direction, 2000, 3000), .m_Angles = {0, 0, 5}});
    }
}
