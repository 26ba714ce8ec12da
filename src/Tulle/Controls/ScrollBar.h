#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/Controls/ScrollBarPressState.h"

#include <cstdint>

class CImageButton;
class CScrollButton;
class CScrolledControl;

enum class TScrollBarKind : uint8_t
{
    Horz = 0,
    Vert = 1,
    Other = 0xFF, ///< Neither: nothing is placed, and the range stays. `SetKind` never sets it.
};
TYPE_NAME(TScrollBarKind, "TScrollBarKind");

/// A horizontal or vertical bar with an arrow at each end, a thumb, and a `value` between `min` and `max`. The value
/// moves by the arrows, with a repeat whose step grows with the hold, by a press on the track, by dragging the thumb
/// and by the wheel; every change goes to the handler bound for `EV_VALUE_CHANGED`.
///
/// A bar with an `owner` (a scrolled control) takes its range and thumb length from the owner's content and what the
/// owner shows of it past the bars, shows the owner's `top_left` as its value, and writes every change back there with
/// the top-left-changed event.
///
/// Its sources, by duty: ScrollBar.cpp construction, registration, the arrows and thumb, the kind;
/// ScrollBarLayout.cpp the range from the owner, the thumb's place and length, the frame's step;
/// ScrollBarInput.cpp the arrows' press and repeat, a press and a click on the bar, the drag, the wheel, and the
/// report of a change. The range and thumb arithmetic is 64-bit, and its results convert back saturating.
class CScrollBar : public CBaseControl
{
    REFLECTED_CLASS(CScrollBar, CBaseControl);
    /// Its frame step only keeps up what it shows, and keeps awake for an arrow held down, which repeats.
    using TRestsUnderHiddenParent = CScrollBar;

    /// Without border or header, 200 by 16, still under scrolling, range 0 to 255, and of no kind until
    /// `InitInstance`.
    CScrollBar();

    /// Makes `less`, `more` and the thumb, binds their mouse handlers, and makes the bar horizontal; -1 when a child
    /// cannot be made, those made before staying.
    int InitInstance() override;

    /// Puts the value into the owner's `top_left` and tells the owner, then calls the handler bound for
    /// `EV_VALUE_CHANGED` with the bar.
    virtual void ValueChanged();
    /// Bound on the arrows: a press starts the hold, a release ends it, keeping the repeat's flag.
    virtual THandlerResult HandleMoreLessMouseDown(CMouseEvent* event);
    virtual THandlerResult HandleMoreLessMouseUp(CMouseEvent* event);
    /// Bound on the thumb: drags while the thumb is pressed; `Handled`.
    virtual THandlerResult ScrollButtonMouseMove(CMouseEvent* event);
    /// The class handler of `EV_SOME_CONTROL_MOUSE_WHEEL`: `HandleMouseWheel`.
    virtual THandlerResult MouseWheelBroadCastHandler(CMouseEvent* event);
    /// The shortest thumb that the bar works out: 32.
    [[nodiscard]] virtual int MinButtonSize() const { return 32; }
    /// Turns the bar horizontal or vertical, with its arrows, images and size; any other kind, or the current one,
    /// changes nothing.
    virtual void SetKind(TScrollBarKind newKind);
    /// Takes the range from the owner and places the thumb by the value.
    virtual void UpdateScrollBarPosSize();

    /// Bound on the arrows: a short click steps once, when the hold has not stepped.
    THandlerResult HandleMoreLessMouseClick(CMouseEvent* event);
    /// Moves the value against the wheel by a share of the range, unless the wheel turns outside the open pop-up;
    /// `Handled`, or `NotHandled` without an event.
    THandlerResult HandleMouseWheel(CMouseEvent* event);
    /// The thumb, a child: grey keeping its alpha, its picture in the middle, dragged through the bar. Null when it
    /// cannot be made.
    CScrollButton* CreateThumb();
    /// Sets the kind from a script's text through `SetKind`; -1 for a text that names no `TScrollBarKind`.
    int SetScrollBarType(const char* text);

    /// A page step by the arrow that the click landed on; `NotHandled` when it is not the left button or the value
    /// stays.
    THandlerResult HandleMouseClick(CMouseEvent* event);
    /// Starts the hold of a pressed arrow; a press on the track sets the value to that place.
    void HandleMouseDown(CMouseEvent* event);
    /// The value from the thumb's drag; `NotHandled` for a move from anything but the thumb.
    THandlerResult HandleMouseMove(CMouseEvent* event);
    /// Ends the hold as a release over the bar does, the repeat's flags cleared; `NotHandled`.
    THandlerResult HandleMouseUp(CMouseEvent* event);
    /// `ValueChanged`, then the value into the owner's `top_left`.
    void PosChanged();
    /// An arrow's step: the owner's scroll step, or without one a step that grows with the hold.
    [[nodiscard]] int GetStep() const;
    /// These step the value by `GetStep`, kept in the range, and report it even when it stays.
    void ButtonMoreStep();
    void ButtonLessStep();
    /// The rectangle's edges along the bar: left and right, or top and bottom; (0, 0) for no kind.
    [[nodiscard]] TPoint2D ReturnAxe(const TRect2D& rect) const;
    /// The point's coordinate along the bar; 0 for no kind. Nothing calls it.
    [[nodiscard]] int ReturnAxe(const TPoint2D& point) const;

    /// The bound handler, then `HandleMouseClick`.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// The bound handler, then `HandleMouseDown`; `NotHandled`.
    THandlerResult ThisControlMouseDown(CMouseEvent* event) override;
    /// The bound handler, then ends the hold and clears the repeat's flag; `NotHandled`.
    THandlerResult ThisControlMouseUp(CMouseEvent* event) override;
    /// The bound handler, then `HandleMouseMove`.
    THandlerResult ThisControlMouseMove(CMouseEvent* event) override;
    /// Places the thumb while the bar is shown, and steps a held arrow; then the base's step.
    void Think() override;
    /// True for the thumb alone, which takes no part in the bar's layout.
    bool IsCommonWindow(const CBaseControl* child) const override;

    TScrollBarPressState m_Press;
    TWeakRef<CScrolledControl> owner; ///< Set and cleared by the scrolled control; null for a bar on its own.
    TWeakRef<CImageButton> less;      ///< At the low end, left or top.
    TWeakRef<CScrollButton> scroller;
    TWeakRef<CImageButton> more;
    int min = 0;
    int max = 255;
    int value = 0;
    TScrollBarKind kind = TScrollBarKind::Other;

private:
    /// Steps the held arrow once the repeat's delays have passed; each frame from `Think`.
    void StepHeldArrow();
};
