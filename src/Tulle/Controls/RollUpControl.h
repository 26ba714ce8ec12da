#pragma once

#include "Tulle/Controls/BaseControl.h"

#include <cstdint>

class CImageButton;

enum class ERollUpFlag : uint32_t
{
    Expanded = 0x1,
};
using TRollUpFlags = TFlags<ERollUpFlag>;

/// A panel that folds up to its header and unfolds again, by the plus or minus button at the header's left or a left
/// click anywhere in the header. Folding changes the height alone; a panel that fills its parent stands at the top
/// while it is folded.
class CRollUpControl : public CBaseControl
{
    REFLECTED_CLASS(CRollUpControl, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CRollUpControl;

    CRollUpControl();

    /// Then the header button; -1 when it cannot be made.
    int InitInstance() override;
    /// The bound handler; then a left click in the header, sent to the panel itself, folds or unfolds it.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// The caption begins right of a shown header button.
    void GetWindowClientRect(TRect2D& rect, TClientRectFlags flags) override;
    /// Stores the alignment only while unfolded; the one before is kept for unfolding.
    void SetAlign(TAlign newAlign) override;
    /// The base's frame step; then the header button shows with the header, as a square of its height, and the size
    /// to unfold to is taken once.
    void Think() override;
    /// Only while unfolded.
    void SetWindowSize(TPoint2D newSize) override;

    /// Bound on the header button: folds or unfolds; `Handled`.
    virtual THandlerResult HandleButtonClick(CMouseEvent* event);
    /// Each does nothing in the state that it leads to.
    virtual void Collapse();
    virtual void Expand();

    /// While folded only a move by the caption is allowed.
    [[nodiscard]] THitCode ValidateAction(THitCode code) const;
    [[nodiscard]] bool IsExpanded() const { return roll_flags.Has(ERollUpFlag::Expanded); }

    TRollUpFlags roll_flags{ERollUpFlag::Expanded};
    /// To unfold to; (-1, -1) until the first frame.
    TPoint2D expanded_size{-1, -1};
    /// Given back when unfolding.
    TAlign saved_align = TAlign::None;
    TWeakRef<CImageButton> header_button;

private:
    void Toggle();
    void ShowButtonImage(const char* name);
};
