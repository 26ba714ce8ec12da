/*
 * Steps through the screen sizes that the engine offers and writes the chosen one to r_resolution
 * at a commit. Activation takes the screen's present size into m_nResolution, clicks replace it
 * with the size of a neighbouring mode, and both SetText and Commit read it from there. The list
 * in m_pModes is built once, and its presence also tells Commit that an activation has taken
 * place.
 */
#include "cl/ui/controls/ControlVMSetting.h"

#include "cl/sys/Cvars.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/engine/CVar.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/PackedBits.h"

#include <algorithm>
#include <tuple>

namespace
{

constexpr int TrueColorBits = 32;

int32_t PackResolution(uint32_t width, uint32_t height)
{
    // 1920 by 1080 becomes 1080 * 65536 + 1920 = 70780800. The mask keeps an oversized width out
    // of the height's bits.
    return static_cast<int32_t>((height << 16) | (width & 0xFFFF));
}

const TVideoMode& GetMode(int32_t index)
{
    return gm->pDraw2D->GetVideoMode(index);
}

bool IsSmaller(const TVideoMode& a, const TVideoMode& b)
{
    // Width decides first and height breaks ties: 800x600 comes before 1024x768, and 1280x720
    // before 1280x1024.
    return std::tuple(static_cast<uint32_t>(a.m_nWidth), static_cast<uint32_t>(a.m_nHeight)) <
           std::tuple(static_cast<uint32_t>(b.m_nWidth), static_cast<uint32_t>(b.m_nHeight));
}

bool IsSameSize(const TVideoMode& a, const TVideoMode& b)
{
    return a.m_nWidth == b.m_nWidth && a.m_nHeight == b.m_nHeight;
}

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
    // Answered without rereading, so a choice not yet committed stays as shown.
    case UIE_REREADCVARS:
        return true;
    default:
        return CControlText::Post(event);
    }
}

void CControlVMSetting::OnActivate()
{
    const TScreenInfo screen = gm->pDraw2D->GetScreenInfo();
    // Must be set before ListModes, which searches the modes for this value.
    m_nResolution = PackResolution(screen.m_nWidth, screen.m_nHeight);
    if (!m_pModes)
        ListModes();
    SetText();
}

void CControlVMSetting::ListModes()
{
    const auto minWidth = static_cast<uint32_t>(cl_minresolution->GetInt());
    TaggedVector<int32_t> modes;
    for (int32_t i = 0; i < gm->pDraw2D->GetVideoModeCount(); ++i)
    {
        const TVideoMode& mode = GetMode(i);
        const bool offered = mode.m_nBitsPerPixel == TrueColorBits && static_cast<uint32_t>(mode.m_nWidth) >= minWidth;
        // A size that occurs in several modes is listed once, under the first index that has it.
        if (offered && std::ranges::none_of(modes, [&](int32_t listed) { return IsSameSize(GetMode(listed), mode); }))
            modes.push_back(i);
    }
    std::ranges::sort(modes, [](int32_t a, int32_t b) { return IsSmaller(GetMode(a), GetMode(b)); });

    const auto current = std::ranges::find_if(modes, [&](int32_t mode) {
        return PackResolution(GetMode(mode).m_nWidth, GetMode(mode).m_nHeight) == m_nResolution;
    });
    // The search follows the sort, which moves the entries. If the screen's size is not among
    // them, stepping starts from the smallest mode.
    m_nCurrentMode = current != modes.end() ? static_cast<int>(current - modes.begin()) : 0;
    m_nModesCount = static_cast<int>(modes.size());
    m_pModes = MakeUniqueArray<int32_t>(EMemoryTag::General, modes.size());
    std::ranges::copy(modes, m_pModes.get());
}

void CControlVMSetting::AdvanceValue(bool forward)
{
    // With no modes the upper bound below would be -1, which std::clamp does not permit.
    if (m_nModesCount == 0)
        return;

    // Stops at both ends: with five modes, a forward step from index 4 stays at 4.
    m_nCurrentMode = std::clamp(m_nCurrentMode + (forward ? 1 : -1), 0, m_nModesCount - 1);
    const TVideoMode& mode = GetMode(m_pModes[m_nCurrentMode]);
    m_nResolution = PackResolution(mode.m_nWidth, mode.m_nHeight);
    SetText();
}

void CControlVMSetting::SetText()
{
    const auto resolution = static_cast<uint32_t>(m_nResolution);
    SetText("text", Va(u"%dx%d", LowWord(resolution), HighWord(resolution)));
}

void CControlVMSetting::Commit()
{
    if (m_pModes)
        r_resolution->SetInt(m_nResolution);
}
