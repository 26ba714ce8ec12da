// Kinds without assets, which play a model that someone else names.

#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/engine/GameState.h"

namespace
{

using enum EField;

/// Plays the model Param once: facing along Dir, or riding on its owner.
struct CLFX_ShowModel : TEffectKind<EEffect::ShowModel, EOwns::OneInstance>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params) { CreateGivenModel(fx, params); }

    static bool Update(XCLEffect& fx)
    {
        const CInstance model = InstanceOf(fx);
        if (fx.m_fAux > 0)
        {
            if (!fx.m_pOwner)
                return model.PlayOut();
            model.Place(fx.m_pOwner->m_vOrigin, fx.m_pOwner->m_eAngles);
        }
        return model.IsPlaying();
    }
};

/// A trail of the particles Param, shot along Dir in an arc that nothing stops.
struct CLFX_PTrail : TEffectKind<EEffect::PTrail, EOwns::OneInstance>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Origin);
        fx.m_fEndTime = Forever;
        fx.m_vDir = Fling(params.m_vDir.getNormalized(), 100000, 25000);
        CreateInstance(fx, params.m_nParam).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance particles = InstanceOf(fx);
        if (!particles)
            return false;

        const XVec3 previous = Fly(fx, 20000);
        particles.EmitAlong(previous, fx.m_vOrigin, 500);
        return particles.IsPlaying();
    }
};

/// What the engine shows where two surfaces collide. Param: its number for the kind of contact. The effect keeps how
/// long the model emits in the first of its Angles.
struct CLFX_PhysicSurfaceEffect : TEffectKind<EEffect::PhysicSurfaceEffect>
{
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        IArdexSurfaces* const surfaces = g_pCEM->m_pSurfaces;
        if (!surfaces)
            return;

        fx.m_Angles[0] = static_cast<float>(surfaces->GetEffectLifetime(fx.m_nParam)) * 0.001f;
        CreateInstance(fx, surfaces->GetEffectModel(fx.m_nParam)).Aim(fx.m_vOrigin, fx.m_vDir);
    }

    static void Delete(XCLEffect& fx) { FreeInstanceIfMade(fx); }
    static bool Update(XCLEffect& fx) { return fx.m_fAge < fx.m_Angles[0] || PlayOut(fx); }
};

} // namespace

void AddGivenModels(CKindTable& table)
{
    table.Add<CLFX_ShowModel, CLFX_PTrail, CLFX_PhysicSurfaceEffect>();
}
