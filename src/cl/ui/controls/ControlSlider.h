#pragma once

#include "cl/ui/controls/Control.h"
#include "shared/templates/SmartStr.h"

/// A "position" from 0 to 1, drawn as a thumb on a track, with a step button at each end if "button_size" is set.
/// It announces no change: the controls that name it as their "associated_slider" look at it every frame.
class CControlSlider : public CControl
{
public:
    /// One step of a button, or one notch of the wheel.
    static constexpr float Step = 0.05f;

    CControlSlider(CForm* form, const char* name);

    /// The control that `user` names as its "associated_slider". A name that the form lacks is reported.
    static CControl* FindAssociated(const CControl& user);
    /// Limits a position to 0 to 1; what is no number becomes 0.
    static float Clamp(float position) { return position > 1 ? 1 : position >= 0 ? position : 0; }

    bool Post(const CUIEvent& event) override;
    /// A redirecting control whose name says "up" or "down" steps the slider while it is held.
    bool RedirectedEvent(CControl* sender, const CUIEvent& event) override;

    void Move(float delta);
    void UpClick(float step) { Move(-step); }
    void DownClick(float step) { Move(step); }
    void ProcessClick(float x, float y) { CatchupMouse(x, y); }

protected:
    /// Steps when the pointer is on a button, and else goes to the pointer.
    void CatchupMouse(float x, float y);
    void FormActivate();
    void Draw();
    void CheckExternalClick();

private:
    void DrawThumb() const;
    void DrawButtons() const;

    TSmartStr<255> m_sHeldControl;
};
