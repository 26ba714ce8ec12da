/*
 * Keeps the picture's mode and parameters in console variables, and the look to come back to in
 * m_Saved. Hold and Release bracket a temporary look, and several holders can overlap.
 */
#include "cl/vid/fx/families/VisionMode.h"

#include "cl/sys/Cvars.h"
#include "shared/system/Numeric.h"

namespace
{

void SetBits(int mask, int bits)
{
    // Changes only the bits in the mask: value 13, mask 3 and bits 2 give 14.
    r_vision_mode->m_nValue = (r_vision_mode->m_nValue & ~mask) | (bits & mask);
}

} // namespace

EVision CVisionMode::Mode()
{
    return EVision{r_vision_mode->m_nValue & VisionModeBits};
}

void CVisionMode::SetMode(EVision mode)
{
    SetBits(VisionModeBits, ToUnderlying(mode));
}

XVisionLook CVisionMode::Look()
{
    return {Mode(), r_pe_param1->m_fValue, r_pe_param2->m_fValue, r_pe_param3->m_fValue};
}

void CVisionMode::SetLook(const XVisionLook& look)
{
    SetMode(look.m_eMode);
    r_pe_param1->m_fValue = look.m_fParam1;
    r_pe_param2->m_fValue = look.m_fParam2;
    r_pe_param3->m_fValue = look.m_fParam3;
}

bool CVisionMode::IsFrozen()
{
    return (r_vision_mode->m_nValue & VisionFrozenBit) != 0;
}

void CVisionMode::SetRageTint(bool on)
{
    SetBits(VisionRageBit, on ? VisionRageBit : 0);
}

void CVisionMode::Hold(EVisionHolder holder, const XVisionLook& found)
{
    // Only the first holder saves; a later one would save a temporary look.
    if (!IsHeld())
        m_Saved = found;
    m_Holders.Set(holder);
}

void CVisionMode::Release(EVisionHolder holder)
{
    if (!m_Holders.Has(holder))
        return;

    m_Holders.Clear(holder);
    // ZornDamage alone does not delay the return of the saved look.
    if (m_Holders.Without(EVisionHolder::ZornDamage).IsEmpty())
        SetLook(m_Saved);
}
