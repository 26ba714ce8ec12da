#pragma once

#include "Tulle/Dialogs/BaseDialog.h"

#include <cstdint>

/// A dialog that shows its `text` under its `caption`, sizes itself to the text once a drawing has measured it, and
/// offers one button that acknowledges it. Enter, Escape, the button and the close button close the box, which
/// destroys it.
class CMessageBox : public CBaseDialog
{
    REFLECTED_CLASS(CMessageBox, CBaseDialog);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CMessageBox;

    /// 480 by 100 until it is sized, on top, neither sized by the user nor scrolled; the text centred.
    CMessageBox();

    /// Then the acknowledge button, placed by `Think`.
    int InitInstance() override;
    /// The bound handler, then `HandleKeyPress`.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// The form's step; then, once the text has been measured, the box's size and place in the middle of the desk
    /// top; then its buttons in a row along the bottom.
    void Think() override;
    /// Lays the text out and measures it. Lines break at "\r\n", "\n" and "\r", and at whatever character passes the
    /// widest line that the box allows.
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// Enter and Escape close the box; any other key is not handled.
    THandlerResult HandleKeyPress(CKeyboardEvent* event);

    bool sized = false;   ///< Once the box has taken its size from the text.
    TPoint2D text_extent; ///< Of the text as the last drawing laid it out, the caption's height included.

private:
    void OnAcknowledge();
};

/// Shows `text` under `caption` in a message box over `owner`, or over the desk top, and returns at once, always -1:
/// nobody learns whether a box was shown. `flags` is not read.
int xMessageBox(CBaseForm* owner, const char* text, const char* caption, uint32_t flags = 0);
