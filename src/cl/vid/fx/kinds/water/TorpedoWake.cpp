#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

/// The bubbles behind its owner: some that show only from under water, and some that thin out with distance.
struct CLFX_Torpedo : TEffectKind<EEffect::Torpedo, EOwns::TwoInstances>
{
    static constexpr int Submerged = 0, Trailing = 1, NumInstances = 2;
    static constexpr float FadeDistance = 20000;

    static void Precache()
    {
        LoadModels({"mifs/sfx/sfx_wpn_torpedo_bubbles.mif", "mifs/sfx/sfx_wpn_torpedo_bubbles2.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(Submerged), Submerged);
        CreateInstance(fx, Model(Trailing), Trailing);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance submerged = InstanceOf(fx, Submerged);
        const CInstance trailing = InstanceOf(fx, Trailing);
        if (!submerged || !trailing)
            return false;

        submerged.Send(EInstanceCommand::FadeParticles, g_pCLFX->IsUnderWater() ? 1.0f : 0.0f);
        if (!fx.m_pOwner)
            return PlayOut(fx, NumInstances);

        const XVec3& position = fx.m_pOwner->m_vOrigin;
        submerged.Place(position);
        trailing.Place(position);
        if (const float distance = Distance(position, ViewPosition()); distance > FadeDistance)
            trailing.Send(EInstanceCommand::FadeParticles, FadeDistance / distance);
        return true;
    }
};

/// Sends pairs of waves over the water above its owner. Aux: the seconds to the next pair.
struct CLFX_TorpedoFX : TOwnedEffectKind<EEffect::TorpedoFX>
{
    static void Precache() { PrecacheKinds({EEffect::TorpedoWave}); }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        if (CountDown(fx.m_fAux))
        {
            fx.m_fAux = FloatRandRng(0.02f, 0.02f);
            StirSurface(fx, *fx.m_pOwner);
        }
        return true;
    }

    static void StirSurface(const XCLEffect& fx, const CClEnt& torpedo)
    {
        const XVec3& position = torpedo.m_vOrigin;
        const TXTraceResult surface = TraceWorld(position.Raised(-500), position.Raised(7000), ETraceMask::Transparent);
        if (!surface.IsValidHit())
            return;

        const XVec3 above = surface.m_vEnd + surface.m_vNormal * 200;
        const XVec3 forward = torpedo.m_eAngles.Forward();
        const XVec3 left = torpedo.m_eAngles.Left();
        for (const XVec3& side : {left, -left})
        {
            XCLEffectParams wave{.m_vOrigin = above - side * 2000};
            wave.m_vDir = Fling((side + Fling(forward, 0.15f, 0.15f)).getNormalized(), 0, 3000);
            wave.m_fParam = FloatRandRng(2, 2);
            wave.m_Angles = {FloatRandRng(3000, 3000), FloatRandRng(0.5f, 0.5f), 0};
            SpawnChild(fx, EEffect::TorpedoWave, wave);
        }
    }
};

/// A wave that drifts on the surface, fading in and out.
///
/// Dir: the velocity. Angles: size, brightness. FloatParam: the life. With an owner the effect keeps Origin and Dir in
/// the owner's frame, and in Aux how far it has fallen behind. Its own Param is then set, and for when the owner is
/// gone it remembers its place in the world in VectorParam, and its course in the last of the Angles and FloatParam.
struct CLFX_TorpedoWave : TEffectKind<EEffect::TorpedoWave>
{
    struct XMotion
    {
        XVec3 m_vPosition;
        XVec3 m_vVelocity;
    };

    static void Precache() { LoadShaders({"textures/sfx/torpedo_wave"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Owner});
        fx.m_fEndTime = params.m_fParam;
        TakeShaders(fx);
        if (!fx.m_pOwner)
            return;

        Remember(fx, {fx.m_vOrigin, fx.m_vDir});
        XMat4 toOwner = OwnerFrame(fx);
        toOwner.Inverse();
        fx.m_vOrigin = toOwner.MultiplyVector(fx.m_vOrigin);
        fx.m_vDir = toOwner.RotateVector(fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner && fx.m_nParam != 0)
            ReturnToWorld(fx);
        fx.m_vOrigin += fx.m_vDir * G_FrameStep();
        Draw(fx, fx.m_pOwner ? TrailOwner(fx) : XMotion{fx.m_vOrigin, fx.m_vDir});
        return true;
    }

    static XMotion TrailOwner(XCLEffect& fx)
    {
        const XMat4 frame = OwnerFrame(fx);
        const XMotion world{frame.MultiplyVector(fx.m_vOrigin) - fx.m_pOwner->m_eAngles.Forward() * fx.m_fAux,
                            frame.RotateVector(fx.m_vDir)};
        fx.m_fAux += 3000 * G_FrameStep();
        Remember(fx, world);
        return world;
    }

    static void Remember(XCLEffect& fx, const XMotion& world)
    {
        const XEuler course = world.m_vVelocity.ToEuler();
        fx.m_nParam = 1;
        fx.m_vParam = world.m_vPosition;
        fx.m_Angles[2] = course.pitch;
        fx.m_fParam = course.yaw;
    }

    static void ReturnToWorld(XCLEffect& fx)
    {
        fx.m_nParam = 0;
        fx.m_vOrigin = fx.m_vParam;
        fx.m_vDir = XEuler(fx.m_Angles[2], fx.m_fParam, 0).Forward() * fx.m_vDir.Length();
    }

    static void Draw(const XCLEffect& fx, const XMotion& world)
    {
        const float size = fx.m_Angles[0];
        const float brightness = fx.m_Angles[1];
        const float progress = LifeFraction(fx);
        const float strength = progress < 0.1f ? 10 * progress : 1 - (progress - 0.1f) * 1.1111111f;
        const uint32_t color = Translucent(ColorWhite, strength * brightness);

        const XVec3& back = world.m_vPosition;
        const XVec3 front = back + world.m_vVelocity.getNormalized() * size;
        const XVec3 side = Cross(world.m_vVelocity, AxisY).getNormalized() * size;
        DrawQuad(fx.m_hShaders[0], {back - side, color, 0, 0}, {back + side, color, 1, 0}, {front - side, color, 0, 1},
                 {front + side, color, 1, 1});
    }
};

} // namespace

void AddTorpedoWake(CKindTable& table)
{
    table.Add<CLFX_Torpedo, CLFX_TorpedoFX, CLFX_TorpedoWave>();
}
