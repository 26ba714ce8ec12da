#pragma once

#include "cl/ui/controls/ControlText.h"

#include <compare>
#include <optional>
#include <vector>

/// Chooses the screen's resolution: clicks step through the engine's modes, and a commit writes `r_resolution`.
class CControlVMSetting : public CControlText
{
public:
    CControlVMSetting(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    void AdvanceValue(bool forward);
    void OnActivate();
    void Commit();

private:
    struct TResolution
    {
        uint16_t width;
        uint16_t height;

        auto operator<=>(const TResolution&) const = default;
    };

    void ListModes(TResolution current);
    void Show(TResolution resolution);

    /// Nothing until the first activation.
    std::optional<TResolution> m_Resolution;
    /// Ascending. Listed at the first activation, and only then is the place in it taken from the screen.
    std::vector<TResolution> m_Modes;
    int m_nCurrentMode = 0;
};
