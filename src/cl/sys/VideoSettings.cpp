/*
 * Takes a snapshot of the video variables and, given an earlier one, applies what has changed
 * since. A change to the device settings takes precedence: the device is then reset and the
 * separate gamma step is not run.
 */
#include "cl/sys/VideoSettings.h"

#include "cl/sys/Cvars.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"

namespace
{

/// The engine takes up only a gamma that differs from its last, so it is shown another value first.
void ApplyGamma()
{
    // Read before the loop overwrites the variable. A gamma of 1.2 is shown to the engine as 1 + 2
    // * 1.2 = 3.4 and then as 1.2, so the variable ends as it began.
    const float gamma = r_gamma->GetFloat();
    for (const float value : {1 + 2 * gamma, gamma})
    {
        r_gamma->m_fValue = value;
        gm->pDraw2D->ApplyVideoSettings();
    }
}

} // namespace

CVideoSettings CVideoSettings::Current()
{
    CVideoSettings settings;
    settings.m_BumpMapping = {r_enablelevelbump->GetInt(), r_enabledmodelbump->GetInt()};
    settings.m_Device = {r_resolution->GetInt(),       r_texturesize->GetInt(),       r_texturesizeforpws->GetInt(),
                         r_texturesizeforlm->GetInt(), r_texturesizeforwpn->GetInt(), r_vsync->GetInt(),
                         r_currfsaalevel->GetInt()};
    settings.m_fGamma = r_gamma->GetFloat();
    return settings;
}

void CVideoSettings::ApplyChangesSince(const CVideoSettings& saved)
{
    const CVideoSettings current = Current();
    if (current.m_BumpMapping != saved.m_BumpMapping)
        return;
    if (current.m_Device != saved.m_Device)
        gm->pDraw2D->ResetDevice();
    else if (current.m_fGamma != saved.m_fGamma)
        ApplyGamma();
}
