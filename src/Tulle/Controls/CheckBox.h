#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/RendererWrapper/Image.h"

#include <cstdint>
#include <memory>

/// Any byte may be stored; only these three have a picture.
enum class TCheckBoxState : uint8_t
{
    Unchecked = 0,
    Checked = 1,
    Grayed = 2,
};
TYPE_NAME(TCheckBoxState, "TCheckBoxState");

enum class ECheckBoxFlag : uint32_t
{
    AllowGrayed = 0x1, ///< A click may lead to `grayed`.
};
using TCheckBoxFlags = TFlags<ECheckBoxFlag>;
TYPE_NAME(TCheckBoxFlags, "TCheckBoxFlags");

/// A small picture of its state followed by its caption. A click with the left button alone steps the state, and every
/// change of state goes to the handler bound on it for EV_THIS_CONTROL_CHECK_STATE_CHANGED.
class CCheckBox : public CBaseControl
{
    REFLECTED_CLASS(CCheckBox, CBaseControl);

    CCheckBox();

    /// Then the three pictures, 16 by 16.
    int InitInstance() override;
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    THandlerResult ThisControlReCreateImages(CBaseEvent* event) override;
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// Stores a state that differs, and reports it.
    void SetCheckState(uint8_t state);
    /// Calls the bound handler, unless a check-state handler of any check box is running: a box whose state such a
    /// handler changes reports nothing of it. Derived classes call this first.
    virtual void ThisControlCheckStateChanged();

    std::unique_ptr<CImage> im_checked;
    std::unique_ptr<CImage> im_unchecked;
    /// Shown when it is loaded; `im_checked` stands in for it.
    std::unique_ptr<CImage> im_grayed;
    TCheckBoxFlags check_box_flags;
    /// Written directly, as form scripts do, it reports nothing.
    TCheckBoxState check_box_state = TCheckBoxState::Unchecked;

private:
    /// Shared by every check box.
    static constinit inline bool ms_bReporting = false;
};
