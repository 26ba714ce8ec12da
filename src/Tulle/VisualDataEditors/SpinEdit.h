#pragma once

#include "Tulle/Controls/Edit.h"

#include <cstdint>

class CImageButton;
class CSpinPopUpWindow;

/// What a numeric field's `spin_data` allows. The spin edit itself reads only `AllowNonDigits`.
enum class ESpinDataFlag : uint32_t
{
    MinLimit = 0x1,
    MaxLimit = 0x2,
    Signed = 0x4,
    AllowNonDigits = 0x8, ///< Every key is typed, not only what a number needs.
};
using TSpinDataFlags = TFlags<ESpinDataFlag>;
TYPE_NAME(TSpinDataFlags, "TSpinDataFlags");

/// The base of the numeric fields: an edit with an up and a down arrow at its right, a pop-up with a scroll bar, the
/// wheel, the arrow keys, and a filter that types only what a number needs. A held arrow steps again after a second,
/// then every half second. The number is the text, read on demand; every committed change goes to the handler bound
/// for `EV_VALUE_CHANGED`.
///
/// What a step is, and whether the pop-up opens, the derived fields decide: here the steps do nothing and the pop-up
/// is refused.
class CSpinEdit : public CEdit
{
    REFLECTED_CLASS(CSpinEdit, CEdit);
    /// Its frame step only keeps up what it shows, and keeps awake for an arrow held down, which repeats.
    using TRestsUnderHiddenParent = CSpinEdit;

    /// Makes the panel with the arrows, and the pop-up; -1 when one of them cannot be made.
    int InitInstance() override;

    /// Commits the text, then the base control's handling: the text is not set back.
    THandlerResult ThisObjectOnLostFocus() override;
    /// The bound handler, then `WheelHandler`; `Handled` when that took the turn.
    THandlerResult ThisControlMouseWheel(CMouseEvent* event) override;
    /// Refuses what a number does not need, steps with Up and Down, commits with Enter; the rest is the edit's.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// Sizes the arrows to the height, and steps a held arrow; then the edit's step.
    void Think() override;

    /// Opens the pop-up beside the arrows, centred on the edit, when it is allowed.
    virtual void HandlePopUp(CMouseEvent* event);
    [[nodiscard]] virtual bool CanPopUp() const { return false; }
    /// A step is 1 for a key or an arrow, 1 or 10 for the wheel.
    virtual void UpHandler(float step);
    virtual void DownHandler(float step);
    /// A turn away steps down and towards steps up, by 10 while a button is held; "not handled" without an event.
    virtual THandlerResult WheelHandler(CMouseEvent* event);
    [[nodiscard]] virtual TSpinDataFlags GetSpinFlags() const { return {}; }
    /// Bound on the arrows: a left press steps at once and starts the hold, a right press opens the pop-up.
    virtual THandlerResult UpDownBtMouseDown(CMouseEvent* event);
    /// Ends the hold; `Handled`.
    virtual THandlerResult UpDownBtMouseUp(CMouseEvent* event);
    /// Tells of the value when the text reads as an integer.
    virtual void EnterPressed();
    virtual void EscapePressed() {}
    /// Calls the handler bound for `EV_VALUE_CHANGED` with the spin edit.
    virtual void ValueChanged();
    /// Bound on the pop-up's scroll bar.
    virtual void PopUpScrollBarValueChanged(CBaseControl* bar);
    /// Nothing for null.
    virtual void SetTextValue(const char* value);
    /// 0 for a text that does not read.
    [[nodiscard]] virtual int64_t GetValue() const;
    /// Single precision; 0 for a text that `ScanSpinNumber` does not read.
    [[nodiscard]] virtual double GetFloat() const;
    /// These write the number and tell of it, whether the text changed or not.
    virtual void SetValue(double value);
    virtual void SetValue(int64_t value);

    TWeakRef<CBaseControl> pressed_button; ///< The arrow held, or null.
    uint32_t press_time = 0;               ///< Host milliseconds of the left press on the arrow held; 0 none.
    uint32_t last_repeat_time = 0;         ///< Of the last repeated step; a release keeps it.
    TWeakRef<CBaseControl> ctrl_right;     ///< The panel that holds the arrows.
    TWeakRef<CImageButton> ib_up;
    TWeakRef<CImageButton> ib_down;
    TWeakRef<CSpinPopUpWindow> popup;

private:
    /// The arrow that sent the event, or null.
    CImageButton* ArrowOf(const CBaseEvent* event) const;
    /// Up for the up arrow, down for the down arrow; false when the edit is gone afterwards.
    bool StepBy(const CBaseControl* arrow, float step);
};
