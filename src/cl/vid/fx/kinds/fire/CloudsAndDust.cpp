// What fills the box of a level entity with atmosphere.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"

#include <cmath>

namespace
{

using enum EField;

/// One large, faint puff at a time, which drifts from Origin to VectorParam.
///
/// Param: the puff's texture slot. FloatParam: its duration. `m_fAux`: its time so far.
struct CLFX_Clouds : TEffectKind<EEffect::Clouds>
{
    static constexpr int NumShaders = 3;

    static void Precache() { LoadShaders({"textures/sfx/smoke_05", "textures/sfx/smoke_04", "textures/sfx/smoke_03"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        TakeShaders(fx, NumShaders);
    }

    static void AfterLoad(XCLEffect& fx) { fx.m_nParam = std::clamp(fx.m_nParam, 0, NumShaders - 1); }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        const XBBox box = fx.m_pOwner->WorldBBox();
        fx.m_fAux += G_FrameStep();
        if (fx.m_fAux >= fx.m_fParam)
            StartPuff(fx, box);
        DrawPuff(fx, box.Size());
        return true;
    }

    static void StartPuff(XCLEffect& fx, const XBBox& box)
    {
        fx.m_fAux = 0;
        fx.m_fParam = FloatRandRng(6, 8);
        fx.m_vParam = box.Center() + Scale(RandSignedVector(), box.Size()) * 0.3f;
        fx.m_vOrigin = box.Center() + Scale(RandSignedVector(), box.Size()) * 0.6f;
        fx.m_nParam = Rand() % NumShaders;
    }

    static void DrawPuff(const XCLEffect& fx, const XVec3& size)
    {
        const float phase = SafeDivide(fx.m_fAux, fx.m_fParam);
        const XVec3 center = Lerp(fx.m_vOrigin, fx.m_vParam, phase);
        const XVec3 toView = ViewPosition() - fx.m_vParam;
        const XVec3 normal = Cross(fx.m_pOwner->m_eAngles.Forward(), toView);
        const XVec3 across = normal.getNormalized() * size.x;
        const XVec3 along = Cross(normal, toView).getNormalized() * size.z;
        DrawSheet(fx.m_hShaders[fx.m_nParam], center - across - along, center - across + along, center + across - along,
                  center + across + along, Translucent(0x7F7F7F, 0.25f * std::sin(Pi * phase)));
    }
};

/// Sends puffs of dust along its owner's facing, from just above the floor of its box. `m_fAux` times them.
struct CLFX_DustEmitter : TOwnedEffectKind<EEffect::DustEmitter>
{
    static void Precache() { PrecacheKinds({EEffect::DustFX}); }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        if (!CountDown(fx.m_fAux))
            return true;

        constexpr float Inset = 1000;
        const XBBox box = fx.m_pOwner->WorldBBox();
        const XVec3 room = box.max - XVec3::All(2 * Inset) - box.min;
        const XVec3 position = box.min + XVec3::All(Inset) + Scale(room, {FloatRand(), 0, FloatRand()});
        SpawnChild(fx, EEffect::DustFX,
                   {.m_vOrigin = position, .m_vDir = fx.m_pOwner->m_eAngles.Forward(), .m_fParam = 2});
        fx.m_fAux = 0.1f;
        return true;
    }
};

/// A puff of dust. Dir: the velocity. FloatParam: the seconds for which it emits.
struct CLFX_DustFX : TEffectKind<EEffect::DustFX, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/dust_fx.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, FloatParam});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance dust = InstanceOf(fx);
        if (CountDown(fx.m_fParam))
            dust.StopEmitting();
        fx.m_vOrigin += fx.m_vDir * G_FrameStep();
        dust.Place(fx.m_vOrigin);
        return dust.IsPlaying();
    }
};

} // namespace

void AddCloudsAndDust(CKindTable& table)
{
    table.Add<CLFX_Clouds, CLFX_DustEmitter, CLFX_DustFX>();
}
