#include "cl/ui/controls/ControlVMSetting.h"

#include "cl/sys/Cvars.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/engine/CVar.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"

#include <algorithm>

namespace
{

constexpr int TrueColorBits = 32;

} // namespace

std::unique_ptr<CControl> CreateCControlVMSetting(CForm* form, const char* name)
{
    return MakeUnique<CControlVMSetting>(EMemoryTag::General, form, name);
}

CControlVMSetting::CControlVMSetting(CForm* form, const char* name) : CControlText(form, name)
{
    m_nType = EControlType::VMSetting;
}

bool CControlVMSetting::Post(const CUIEvent& event)
{
    switch (event.m_nCode)
    {
    case UIE_LCLICK:
    case UIE_RCLICK:
        AdvanceValue(event.m_nCode == UIE_LCLICK);
        return true;
    case UIE_ACTIVATE:
        OnActivate();
        return true;
    case UIE_COMMIT:
        Commit();
        return true;
    case UIE_REREADCVARS:
        return true;
    default:
        return CControlText::Post(event);
    }
}

void CControlVMSetting::OnActivate()
{
    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    const TResolution current = {static_cast<uint16_t>(screen.m_nWidth), static_cast<uint16_t>(screen.m_nHeight)};
    if (!m_Resolution)
        ListModes(current);
    Show(current);
}

void CControlVMSetting::ListModes(TResolution current)
{
    const auto minWidth = static_cast<uint32_t>(cl_minresolution->GetInt());
    for (int i = 0; i < gm->pDraw2D->GetVideoModeCount(); ++i)
    {
        const TVideoMode& mode = gm->pDraw2D->GetVideoMode(i);
        if (mode.m_nBitsPerPixel == TrueColorBits && static_cast<uint32_t>(mode.m_nWidth) >= minWidth)
            m_Modes.push_back({static_cast<uint16_t>(mode.m_nWidth), static_cast<uint16_t>(mode.m_nHeight)});
    }
    std::ranges::sort(m_Modes);
    m_Modes.erase(std::unique(m_Modes.begin(), m_Modes.end()), m_Modes.end());

    const auto listed = std::ranges::find(m_Modes, current);
    m_nCurrentMode = listed != m_Modes.end() ? static_cast<int>(listed - m_Modes.begin()) : 0;
}

void CControlVMSetting::AdvanceValue(bool forward)
{
    if (m_Modes.empty())
        return;

    m_nCurrentMode = std::clamp(m_nCurrentMode + (forward ? 1 : -1), 0, static_cast<int>(m_Modes.size()) - 1);
    Show(m_Modes[m_nCurrentMode]);
}

void CControlVMSetting::Show(TResolution resolution)
{
    m_Resolution = resolution;
    SetText("text", Va(u"%dx%d", resolution.width, resolution.height));
}

void CControlVMSetting::Commit()
{
    if (m_Resolution)
        r_resolution->SetInt(m_Resolution->height << 16 | m_Resolution->width);
}
