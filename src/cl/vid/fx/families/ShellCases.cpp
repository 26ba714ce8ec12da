/*
 * Turns queued brass records into short-lived local entities with a model. UpdateEjectedBrasses
 * empties the queue and looks up each shooter, and Throw sets the start, speed and model of the
 * case. Precache has to run before that, because ModelFor only hands out the handles stored there.
 */
#include "cl/vid/fx/families/ShellCases.h"

#include "cl/game/ClEntManager.h"
#include "cl/game/entity/LocalEnt.h"
#include "cl/vid/fx/common/Instance.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Resources.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Print.h"
#include "shared/system/Random.h"

namespace
{

void LeaveViewWeapon(CLocalEnt& shell)
{
    if (const std::optional<XMat4> port = FindTagTransform(gm->pRender->GetModel(ViewWeaponSceneId), "tag_brass"))
    {
        shell.m_vOrigin = port->GetTranslate();
        shell.m_eAngles = XEuler(*port);
    }
    // Replaces the queued velocity even when the tag is missing; the case then flies to the left
    // of the angles that Throw had set.
    shell.m_vVelocity = g_pCEM->m_View.m_vVelocity * 0.25f + shell.m_eAngles.Left() * FloatRandRng(650, 1250);
}

} // namespace

void CShellCases::Precache()
{
    m_nPistolModel = gm->pResources->PrecacheModel("mifs/sfx/sfx_wpn_brass_pistol.mif");
    m_nMachineGunModel = gm->pResources->PrecacheModel("mifs/sfx/sfx_wpn_brass_mgun.mif");
    m_nShotgunModel = gm->pResources->PrecacheModel("mifs/sfx/sfx_wpn_brass_shotgun.mif");
}

void CShellCases::UpdateEjectedBrasses()
{
    while (!m_EjectBrasses.IsEmpty())
    {
        const XCLFXManager::EjectBrassInfo brass = m_EjectBrasses.Pop();
        // The shooter is looked up only now, and a record whose entity is gone is dropped.
        if (const CClEnt* const shooter = g_pCEM->Ent(static_cast<int>(brass.m_nEntity)))
            Throw(*shooter, brass);
    }
}

void CShellCases::Throw(const CClEnt& shooter, const XCLFXManager::EjectBrassInfo& brass) const
{
    CLocalEnt& shell = *g_pCEM->AllocLocalEntity();
    shell.m_eType = ELocalEntType::Brass;
    shell.SetLifetime(5.2f);
    shell.m_hTexture = NoHandle;
    shell.m_vOrigin = shooter.m_vOrigin.Raised(0.75f * shooter.Height());
    shell.m_eAngles = g_eNull;
    shell.m_vVelocity = brass.m_vVelocity;
    // Has to follow the defaults above, which stay in force for whatever the view weapon cannot
    // supply.
    if (shooter.IsLocalPlayer())
        LeaveViewWeapon(shell);
    // Tests the queued velocity, not the shell's, so a local player's case with none queued keeps
    // its sideways speed and gets this upward one.
    if (brass.m_vVelocity.Length() < 1)
        shell.m_vVelocity.y = 300;

    shell.m_hInstance = gm->pRender->CreateInstance(ModelFor(brass.m_eType));
    if (const CInstance instance{shell.m_hInstance})
    {
        // The weapon is the local player's own, so it says nothing about the cases of other
        // shooters.
        const bool huge = shooter.IsLocalPlayer() && g_pCEM->m_PlayerState.weapon.id == EWeaponId::B41;
        const XVec3 scale = XVec3::All(huge ? 150 : 1);
        instance->SetFrame(-1);
        instance->SetTransform(shell.m_vOrigin, &shell.m_eAngles, &scale);
    }
}

int CShellCases::ModelFor(EClientFX type) const
{
    if (type == EClientFX::PistolBrass)
        return m_nPistolModel;
    if (type == EClientFX::RifleBrass)
        return m_nShotgunModel;
    if (type != EClientFX::CannonBrass)
        ConPrintf("Unknown brass type, using default");
    return m_nMachineGunModel;
}
