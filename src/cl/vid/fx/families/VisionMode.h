#pragma once

#include "shared/engine/Vision.h"
#include "shared/system/Flags.h"

#include <cstdint>

/// A post effect with `r_pe_param1` to `r_pe_param3`.
struct XVisionLook
{
    EVision m_eMode = EVision::Normal;
    float m_fParam1 = 0;
    float m_fParam2 = 0;
    float m_fParam3 = 0;
};

/// Who takes over the post effect for a while.
enum class EVisionHolder : uint32_t
{
    CutScene = 0x1,
    Blur = 0x2,
    MeleePulse = 0x4,
    ZornDamage = 0x8 ///< Shows no look of its own, and only puts back the one it found.
};

/// Shares the engine's post effect between effects that may overlap: the first saves the look, the last restores it.
/// The variables' forms are written singly, as the engine reads them.
class CVisionMode
{
public:
    static EVision Mode();
    static void SetMode(EVision mode);
    static XVisionLook Look();
    static void SetLook(const XVisionLook& look);

    /// Whether the engine holds the picture, and with it every effect, still.
    static bool IsFrozen();
    /// Whether a post effect is on or the picture is frozen.
    static bool IsAltered() { return Mode() != EVision::Normal || IsFrozen(); }
    static void SetRageTint(bool on);

    /// `found` is what is restored in the end, unless another holder came first.
    void Hold(EVisionHolder holder, const XVisionLook& found = Look());
    /// Does nothing for one who does not hold it.
    void Release(EVisionHolder holder);

    bool IsHeld() const { return !m_Holders.IsEmpty(); }
    bool IsHeldOnlyBy(EVisionHolder holder) const { return m_Holders == holder; }
    const XVisionLook& Saved() const { return m_Saved; }
    /// Makes the present look the one that is restored.
    void SaveAgain() { m_Saved = Look(); }

private:
    TFlags<EVisionHolder> m_Holders;
    XVisionLook m_Saved;
};
