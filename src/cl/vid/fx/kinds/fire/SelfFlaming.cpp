/*
 * Keeps flames around the camera while the effect has an owner and the player lives. Create makes
 * them only after the raging check and the claim, Update moves them and lets them die down, and
 * Delete frees them.
 */
#include "cl/game/ClEntManager.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

/// The flames around the view while the player, its owner, burns. Aux is negative once they have been told to die down.
struct CLFX_SelfFlaming : TSingleEffectKind<EEffect::SelfFlaming>
{
    static void Precache() { LoadModels({"mifs/sfx/self_flaming.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        if (g_pCLFX->IsRaging())
            return GiveWay(fx);
        if (!Claim(fx))
            return;

        fx.m_fEndTime = Forever;
        fx.m_pOwner = params.m_pOwner;
        fx.m_fAux = 1;
        const CInstance flames = CreateInstance(fx, Model());
        if (fx.m_pOwner)
            flames.Place(fx.m_pOwner->m_vOrigin);
    }

    static bool Update(XCLEffect& fx)
    {
        const CInstance flames = InstanceOf(fx);
        const bool burns = fx.m_pOwner && !g_pCEM->IsPlayerDead();
        // Aux is still positive only in the first frame without burning, so the stop is not sent
        // again in later frames.
        if (!burns && fx.m_fAux > 0)
            flames.StopEmitting();
        fx.m_fAux = burns ? 1 : -1;

        flames.Place(CameraPosition());
        return flames.IsPlaying();
    }

    static void Delete(XCLEffect& fx)
    {
        // An effect that gave way returned from Create before making an instance, so it has none
        // to free.
        if (!HasGivenWay(fx))
            FreeInstances(fx, 1);
    }
};

} // namespace

void AddSelfFlaming(CKindTable& table)
{
    table.Add<CLFX_SelfFlaming>();
}
