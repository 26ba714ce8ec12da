#pragma once

#include "cl/ui/controls/ControlText.h"

/// Edits a console variable ("cvar") or a variable of the game configuration ("game_config_var"), as one of up to six
/// options or as a number on a grid of steps. It reads at activation and writes only at the commit.
class CControlSetting : public CControlText
{
public:
    CControlSetting(CForm* form, const char* name);

    bool Post(const CUIEvent& event) override;

protected:
    bool IsEnum() const { return GetBool("enumeration"); }
    bool IsRestartOnly() const { return GetBool("requires_restart"); }

    void AdvanceValue(bool forward);
    /// Wraps around at both ends.
    void SetOption(int index);
    using CControlText::SetText;
    /// Shows the value.
    void SetText();
    /// Moves the slider to the value.
    void SetSlider();
    /// Takes the value from the slider.
    void CatchupWithSlider();
    void Draw();

    /// Reads the value from its variables.
    void FindDefault();
    void Commit();
    void ResetToDefaults();

private:
    class CStoredValue;

    /// Null, and logged, for an option beyond the last.
    const CProperty* FindOptionProperty(const char* format, int option) const;
    CControl* FindAssociatedText() const;
    /// At most once between two activations.
    void RaiseRestartAlert();
    void RereadVariables();
    void ReadNumber(const CStoredValue& stored, CControl* textControl);
    void ReadOption(const CStoredValue& stored, CControl* textControl);
    /// Makes the first option whose value matches current, and returns that value.
    template <class Predicate>
    const CProperty* ChooseOption(Predicate matches);
    void SetConfigValue(const char* value) const;
    void FollowWithOption(float position, bool dragEnded);
    void FollowWithNumber(float position, bool dragEnded);

    // The slider as the last draw saw it, and the value when it was grabbed.
    float m_fLastSliderPosition = 0;
    bool m_bSliderHeld = false;
    int m_nOptionAtGrab = 0;
    float m_fValueAtGrab = 0;
};
