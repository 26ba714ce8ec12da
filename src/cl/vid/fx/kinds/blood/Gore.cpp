/*
 * Moves blood and body pieces through the world and draws blood on the screen. Streams and gibs
 * integrate their own velocity in Update, trace the step against the world and leave stains
 * through Stain. The sign of Aux separates flight from landing: once it is negative, the effect
 * only plays out its particles. The screen blood has no motion state and derives its slide and
 * fade from its age.
 */
#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"

#include <cmath>

namespace
{

using enum EField;

// Streams and gibs keep their state in `m_fAux`.
constexpr float Flying = 1;
// The code tests the sign, not the exact value, so any other state has to respect that.
constexpr float Landed = -1;

/// Leaves a stain of up to twice `size` where something that travelled along `move` has struck.
void Stain(int shader, const XVec3& position, const XVec3& move, float size)
{
    const float radius = size * (1 + FloatRand());
    const float angle = 360 * FloatRand();
    // Only the direction of travel matters here: it is rescaled to 500, whatever the speed or the
    // frame time.
    g_pCLFX->ImpactMark(shader, position, move.getNormalized() * 500, radius, {1, 1, 1, 1}, angle);
}

/// A spurt of blood that stains the first surface it meets. Param: its type. Dir: its direction, then its velocity.
struct CLFX_BloodStream : TEffectKind<EEffect::BloodStream, EOwns::OneInstance>
{
    /// The types are the model slots, too.
    static constexpr int Puff = 0, Spurt = 1, Drift = 2, Fountain = 3, Drops = 4;
    // These serve both as slots in the effect's shaders and as offsets within a pair of loaded
    // shaders.
    static constexpr int LargeStain = 0, SmallStain = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/vask_blood_body.mif", "mifs/sfx/vask_blood_body01.mif", "mifs/sfx/vask_blood_body_c.mif",
                    "mifs/sfx/vask_blood_body_b.mif", "mifs/sfx/vask_blood_body02.mif"});
        // Three pairs, each with the large stain first. Create relies on this order.
        LoadShaders({"textures/marks/blood07", "textures/marks/blood12", "textures/marks/blood07a",
                     "textures/marks/blood12a", "textures/marks/blood07b", "textures/marks/blood12b"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        constexpr float Lives[] = {0.6f, 3.6f, 3.5f, 3.5f, 3};

        // Dir is left out because the launch velocity computed below takes its place.
        CopyFields(fx, params, {Origin, Angles, Owner, Param});
        const int type = fx.m_nParam >= Puff && fx.m_nParam < Drops ? fx.m_nParam : Drops;
        // A drift goes the way its body moves, and is nothing without one.
        if (type == Drift && !fx.m_pOwner)
            return GiveWay(fx);

        const CInstance stream = CreateInstance(fx, Model(type));
        // Comes after the owner check above, since a drift's velocity dereferences the owner.
        fx.m_vDir = LaunchVelocity(type, params);
        fx.m_fEndTime = Lives[type];
        fx.m_fAux = Flying;

        const float pick = FloatRand();
        // Picks the start of a pair, so both stains match: a draw of 0.5 gives 2, hence shaders 2
        // and 3.
        const int stains = pick < 0.33f ? 0 : pick < 0.66f ? 2 : 4;
        fx.m_hShaders[LargeStain] = Shader(stains + LargeStain);
        fx.m_hShaders[SmallStain] = Shader(stains + SmallStain);
        stream.Place(fx.m_vOrigin, fx.m_Angles);
    }

    static bool Update(XCLEffect& fx)
    {
        const int type = fx.m_nParam;
        const CInstance stream = InstanceOf(fx);
        stream.Place(fx.m_vOrigin, fx.m_Angles);

        const float step = G_FrameStep();
        // Gravity changes the velocity before the move is computed. In a step of 0.02 seconds,
        // Drops lose 100 of upward speed and the others 60, while a drift keeps its height.
        if (type != Drift)
            fx.m_vDir.y -= step * (type == Drops ? 5000 : 3000);

        const XVec3 move = fx.m_vDir * step;
        // A landed stream is not traced again, so it leaves at most one stain. Drift and Fountain
        // are never traced and pass through surfaces.
        const bool stains = fx.m_fAux > 0 && type != Drift && type != Fountain;
        if (stains && TraceWorld(fx.m_vOrigin, fx.m_vOrigin + move, ETraceMask::Particles).m_fFraction < 1)
        {
            Stain(fx.m_hShaders[type == Drops ? SmallStain : LargeStain], fx.m_vOrigin, move,
                  type == Drops ? 100 : 300);
            fx.m_fAux = Landed;
            stream.StopEmitting();
            return true;
        }

        fx.m_vOrigin += move;
        // In flight the effect stays until its end time; after landing it lasts as long as its
        // particles do.
        return fx.m_fAux >= 0 || stream.PlayOut();
    }

    static XVec3 LaunchVelocity(int type, const XCLEffectParams& params)
    {
        switch (type)
        {
        case Puff:
            return params.m_vDir * 900;
        case Spurt:
            return Fling(params.m_vDir * 1500, 0.3f, 0.7f);
        case Drift:
            // The height is dropped after scaling, so a steeply moving body gives a slower drift:
            // a heading of (0.6, 0.8, 0) becomes (420, 0, 0).
            return (Heading(*params.m_pOwner) * 700).WithY(0);
        case Fountain:
            return AxisY * 2000;
        default:
            // The lift is added after scaling: a Dir of (1, 0, 0) launches at (2000, 500, 0).
            return (params.m_vDir * 2000).Raised(500);
        }
    }

    static XVec3 Heading(const CClEnt& ent) { return Direction(ent.m_Previous.origin, ent.m_Current.origin); }
};

/// Blood that slides down the screen and fades. Origin: its place on the screen.
struct CLFX_OnCameraBlood : TSingleEffectKind<EEffect::OnCameraBlood>
{
    static void Precache() { LoadShaders({"textures/marks/blood_scr"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams&)
    {
        if (!Claim(fx))
            return;
        TakeShaders(fx);
        fx.m_fEndTime = 2;
        fx.m_vOrigin = {ViewWidth / 2 + 180 * FloatRand_bx2(), ViewHeight / 2 + 180 * FloatRand_bx2(), 0};
    }

    static bool Update(XCLEffect& fx)
    {
        constexpr uint32_t DarkRed = 0x330000;
        constexpr struct
        {
            float m_fSlide;
            float m_fSize;
        } Layers[] = {{0.5f, 900}, {1, 920}, {2, 940}};

        // Capped at 1 so that the opacity below cannot go negative. Halfway through, the opacity
        // is 0.225.
        const float progress = Saturate(LifeFraction(fx));
        const uint32_t color = Translucent(DarkRed, 0.45f * (1 - progress));
        for (const auto& [slide, size] : Layers)
        {
            // The layers part as they slide: by the end they have moved 12.5, 25 and 50 units.
            const float y = fx.m_vOrigin.y + slide * 25 * progress;
            gm->pDraw2D->DrawSpriteEx(fx.m_hShaders[0], fx.m_vOrigin.x, y, size, size, color);
        }
        return true;
    }
};

/// A piece of a body that bounces, trailing particles. Param: its type. It has no assets of its own.
struct CLFX_GibPiece : TEffectKind<EEffect::GibPiece, EOwns::TwoInstances>
{
    static constexpr int Plain = 0, Bloody = 1, Fast = 2, Slow = 3, Directed = 4;
    static constexpr int Trail = 0, Body = 1;
    // Model slots 0 to 3 are the trails of types Bloody to Directed, 4 is the trail for the rest,
    // 5 to 8 are the random bodies and 9 is the plain one. The arithmetic in Create depends on
    // this layout.
    static constexpr int PlainTrailModel = 4, FirstRandomBodyModel = 5, PlainBodyModel = 9;

    /// These types are particles only, and never bounce.
    static bool IsSpray(const XCLEffect& fx) { return fx.m_nParam == Fast || fx.m_nParam == Slow; }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = 8;
        fx.m_fAux = Flying;

        const int type = fx.m_nParam;
        const bool hasOwnTrail = type >= Bloody && type <= Directed;
        CreateInstance(fx, Model(hasOwnTrail ? type - Bloody : PlainTrailModel), Trail);
        // Fast, Slow and Directed take no shader. Strike reads this slot for Bloody alone.
        if (type == Bloody || !hasOwnTrail)
            fx.m_hShaders[0] = Shader(type == Bloody ? 0 : 1);

        // Sprays get no body. Bloody pieces, and types outside the named range, draw one of four:
        // a masked value of 2 gives model 7.
        if (type == Plain || type == Directed)
            CreateInstance(fx, Model(PlainBodyModel), Body);
        else if (!IsSpray(fx))
            CreateInstance(fx, Model(FirstRandomBodyModel + (Rand() & 3)), Body);
    }

    static bool Update(XCLEffect& fx)
    {
        // Kept from before the move, because the trace, the stain's direction and the trail all
        // need this frame's starting point.
        const XVec3 start = fx.m_vOrigin;
        InstanceOf(fx, Body).Place(start);
        if (fx.m_fAux > 0)
            fx.m_vOrigin += fx.m_vDir * G_FrameStep();

        const TXTraceResult trace = TraceWorld(start, fx.m_vOrigin, ETraceMask::Debris);
        // A landed piece ignores the trace and sinks at 300 units a second, which is 6 units in a
        // step of 0.02.
        if (fx.m_fAux <= 0)
            fx.m_vOrigin.y -= 300 * G_FrameStep();
        else if (trace.m_fFraction < 1 || trace.m_bAllSolid || trace.m_bStartSolid)
            Strike(fx, start, trace);
        else
            Fall(fx);

        // Tested again because Strike or Fall may have landed the piece in this same update; its
        // trail is then not extended.
        if (fx.m_fAux <= 0)
            return PlayOut(fx);
        InstanceOf(fx, Trail).EmitAlong(start, fx.m_vOrigin, 200);
        return true;
    }

    // Runs after the move, so the new speed first counts in the next update. A spray also lands by
    // age, after one second, if it has hit nothing.
    static void Fall(XCLEffect& fx)
    {
        const float gravity = fx.m_nParam == Fast ? 8000 : fx.m_nParam == Slow ? 10000 : 20000;
        fx.m_vDir.y -= G_FrameStep() * gravity;
        if (IsSpray(fx) && fx.m_fAge > 1)
            fx.m_fAux = Landed;
    }

    static void Strike(XCLEffect& fx, const XVec3& start, const TXTraceResult& trace)
    {
        if (IsSpray(fx))
            fx.m_fAux = Landed;

        // A normal this upright means a surface within about 26 degrees of level; anything steeper
        // neither settles nor slows the piece.
        const bool onFloor = trace.m_vNormal.y > 0.9f;
        if (onFloor && Settles(fx.m_vDir))
        {
            fx.m_fAux = Landed;
            fx.m_vOrigin = trace.m_vEnd;
        }
        else if (onFloor)
        {
            // Halved before the rebound below, so floor bounces lose speed that wall bounces keep.
            fx.m_vDir *= 0.5f;
        }

        // Runs on each strike, including the one that settles the piece, so one gib can leave
        // several stains.
        if (fx.m_nParam == Bloody)
            Stain(fx.m_hShaders[0], fx.m_vOrigin, fx.m_vOrigin - start, 300);
        fx.m_vDir = Rebound(fx.m_vDir, trace.m_vNormal, 1.2f);
        // Lifts the piece off the surface so that the next trace does not start on it.
        fx.m_vOrigin += trace.m_vNormal * 10;
    }

    // Judges the speed at impact, before it is halved. A frame longer than 0.05 seconds settles
    // the piece at once, as does a vertical speed below 100. Otherwise a piece slower than 1000
    // has about three chances in ten per floor hit: (300, -400, 0) has speed 500 and so depends on
    // the draw.
    static bool Settles(const XVec3& velocity)
    {
        return G_FrameStep() > 0.05f || std::abs(velocity.y) < 100 ||
               (velocity.LengthSquared() < Square(1000) && FloatRand() > 0.7f);
    }
};

} // namespace

void AddGore(CKindTable& table)
{
    table.Add<CLFX_BloodStream, CLFX_OnCameraBlood, CLFX_GibPiece>();
}
