#pragma once

#include "cl/ui/controls/ControlText.h"

#include <cstdint>
#include <memory>

/// Chooses the screen's resolution: clicks step through the engine's modes, and a commit writes `r_resolution`.
class CControlVMSetting : public CControlText
{
public:
    CControlVMSetting(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    void AdvanceValue(bool forward);
    /// Shows the screen's size. Only the first activation lists the modes and finds the screen's among them.
    void OnActivate();
    using CControlText::SetText;
    void SetText();
    /// Writes nothing before the first activation, when there is no choice to write.
    void Commit();

private:
    void ListModes();

    /// The width in the low 16 bits and the height in the high 16, as `r_resolution` holds it.
    int32_t m_nResolution = 0;
    /// Where the shown mode lies in `m_pModes`.
    int m_nCurrentMode = 0;
    /// The engine's indexes of the modes offered, ascending by width and then height; null until the first activation.
    std::unique_ptr<int32_t[]> m_pModes;
    int m_nModesCount = 0;
};
