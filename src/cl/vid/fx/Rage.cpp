/*
 * Switches rages on and off and keeps the sniper sounds and the screen tint in step with m_nRage.
 * Berserk and Sniper exclude each other, while ZornDamage combines with either. The tint is worked
 * out from the stored bits, so these must change before ShowTint runs.
 */
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Main.h"
#include "shared/engine/Sound.h"
#include "shared/system/Numeric.h"

#include <bit>

namespace
{

/// The engine's tints, by their number in `r_pe_param4`.
enum class ERageTint
{
    // The order is the value sent, from Berserk as 0 to BerserkAndZorn as 4.
    Berserk,
    Sniper,
    Zorn,
    SniperAndZorn,
    BerserkAndZorn
};

void ShowTint(const XCLFXManager& manager)
{
    const bool zorn = manager.HasRage(ERage::ZornDamage);
    ERageTint tint = ERageTint::Zorn;
    if (manager.HasRage(ERage::Sniper))
        tint = zorn ? ERageTint::SniperAndZorn : ERageTint::Sniper;
    else if (manager.HasRage(ERage::Berserk))
        tint = zorn ? ERageTint::BerserkAndZorn : ERageTint::Berserk;
    r_pe_param4->m_nValue = ToUnderlying(tint);
}

} // namespace

void XCLFXManager::SetRage(ERage rage)
{
    // Keeps a repeated call from starting the sniper sounds again.
    if (HasRage(rage))
        return;

    if (rage == ERage::Berserk)
        ClearRage(ERage::Sniper);
    if (rage == ERage::Sniper)
    {
        ClearRage(ERage::Berserk);
        gm->pSound->EnableFilter(true);
        gm->pSound->PlaySound3D(m_Sounds.m_hSniperStart, nullptr, ESoundFlags::Interface);
        gm->pSound->PlayStream(m_Sounds.m_hSniperLoop, true);
    }

    m_nRage.Set(rage);
    ShowTint(*this);
}

void XCLFXManager::ClearRage(ERage rage)
{
    // SetRage(Berserk) calls this even without Sniper, and the end sound must not play then.
    if (rage == ERage::Sniper && HasRage(rage))
    {
        gm->pSound->StopChannel(m_Sounds.m_hSniperStart);
        gm->pSound->StopStream(m_Sounds.m_hSniperLoop);
        gm->pSound->PlaySound3D(m_Sounds.m_hSniperEnd, nullptr, ESoundFlags::Interface);
        gm->pSound->EnableFilter(false);
    }

    m_nRage.Clear(rage);
    // With no bit left ShowTint would choose Zorn, so it is not called.
    if (std::has_single_bit(m_nRage.ToBits()))
        ShowTint(*this);
}
