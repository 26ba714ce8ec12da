#pragma once

#include "Tulle/Controls/BaseControl.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

class CImageButton;
class CScrollBar;
class CScrolledControl;

/// Chooses the children that a frame's walks over a scrolled control reach, for a control that knows its children
/// better than the walk does.
class IChildIndex
{
public:
    virtual ~IChildIndex() = default;
    /// As `CBaseControl::ChildrenToVisit`, for the control that holds the index.
    virtual std::optional<TChildPlaces> ChildrenToVisit(CScrolledControl& control, EChildWalk walk) = 0;
};

/// Which of its bars a scrolled control shows.
enum class EScrollBarsState : uint32_t
{
    Horizontal = 0x1,
    Vertical = 0x2,
};
using TScrollBarsState = TFlags<EScrollBarsState>;

/// A control whose client area may hold more than it shows. Its children scroll by `top_left`; it shows a bar on each
/// axis and a corner button while the content overflows, and turns the wheel into scrolling.
///
/// The abilities govern the bars crosswise: `HorzScrollBar` allows the vertical bar and `VertScrollBar` the horizontal
/// one, for showing them, for the room they take and for the wheel. Forms, pop-ups and panels are built on it.
class CScrolledControl : public CBaseControl
{
    REFLECTED_CLASS(CScrolledControl, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CScrolledControl;

    /// Adds the abilities `HorzScrollBar`, `VertScrollBar` and `VirtualScrolling`; the parts come with `InitInstance`.
    CScrolledControl();
    /// Takes itself from its bars' owner links.
    ~CScrolledControl() override;

    /// Makes the corner button and the vertical and horizontal bars, hidden; -1 when one cannot be made.
    int InitInstance() override;

    /// Shows or hides the parts for the content as it is now, and brings the offset back on an axis that fits again.
    /// Content less each shown bar's thickness must overflow the view for the other bar; but content that overflows
    /// both ways only by as much as the bars take keeps both bars, which would otherwise come and go every frame, and
    /// is measured whole, so that they scroll it.
    virtual void AutoDetectScrollBars();
    /// Calls the handler bound for `EV_THIS_CONTROL_TOP_LEFT_CHANGED` with this control.
    virtual void TopLeftChanged(CBaseControl* control);
    /// The class handler of `EV_THIS_CONTROL_TOP_LEFT_CHANGED`: `TopLeftChanged` with this control.
    THandlerResult ThisControlTopLeftChanged(CBaseEvent* event);
    /// Hands the wheel to the allowed, shown bar; `Handled` whether it scrolled or not, so the wheel goes no further
    /// up.
    virtual THandlerResult MouseWheelBroadCastHandler(CMouseEvent* event);
    /// Pixels for an arrow step: x for the horizontal bar, y for the vertical one.
    virtual TPoint2D& GetScrollStep() { return m_ScrollStep; }

    /// Puts `top_left` into the bars' values without their value-changed handling, for a subclass that scrolls by code.
    /// Both bars must exist.
    void UpdateTopLeft();
    /// The control that the last press on a scroll part left active, or else the active child.
    CBaseControl* GetPseudoActiveControl() const;
    /// Keep the pseudo-active control across a press on a scroll part; offered to subclasses.
    void HandleMouseDown(CBaseControl* control);
    void HandleMouseUp(CBaseControl* control);

    /// Less the shown and allowed bars, unless `ScrollbarsArea` is asked for.
    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override;
    /// Detects and lays out the parts, then the base's step; a hidden control runs the base's step only.
    void Think() override;
    using CBaseControl::FindWindowAt;
    /// The bars, the corner button, the children, then this control itself.
    CBaseControl* FindWindowAt(const TPoint2D& point, TFindWindowFlags flags) override;
    /// True for the bars and the corner button.
    bool IsCommonWindow(const CBaseControl* child) const override;
    /// What the index chooses; every child without one.
    std::optional<TChildPlaces> ChildrenToVisit(EChildWalk walk) override;
    /// Lets the index choose the children that the frame's walks reach; null walks them all.
    void IndexChildren(std::unique_ptr<IChildIndex> index) { m_pChildIndex = std::move(index); }

    TScrollBarsState m_ScrollBarsState; ///< Other bits than the two are kept as they are.
    TWeakRef<CBaseControl> m_pPseudoActiveControl;
    TWeakRef<CScrollBar> vert_sb;
    TWeakRef<CScrollBar> horz_sb;
    TWeakRef<CImageButton> auto_bt; ///< The corner button, 16 by 16.
    TPoint2D m_ScrollStep{1, 1};

private:
    std::unique_ptr<IChildIndex> m_pChildIndex;
};
