#pragma once

#include "Tulle/Controls/CaretModel.h"

#include <cstdint>

/// The toolkit's text field over its own `text`: a caret, a selection, typing, deleting, and copy, cut and paste
/// through the toolkit's clipboard. It draws the text itself and scrolls it by `top_left` to keep the caret in view.
/// It commits nothing: Enter asks the handler bound for `EV_VDE_EDITOR_TO_VALUE` to take the text, and Escape or the
/// loss of the focus asks the one bound for `EV_VDE_VALUE_TO_EDITOR` to set it back. Meant for one line, it breaks
/// lines at a carriage return, a line feed or both, which a paste may bring.
///
/// Its caret positions take a carriage return and line feed as one break, as its lines are drawn. Its sources, by duty:
/// Edit.cpp construction, registration, input and editing; EditCaret.cpp its moves of the caret and the selection;
/// EditDraw.cpp the drawing, which also turns a click into the caret.
class CEdit : public CBaseControl, public CCaretModel
{
    REFLECTED_CLASS(CEdit, CBaseControl);

    /// Without a header, 200 wide and one line of 16 inside the border, with a caret, in insert mode.
    CEdit();
    /// Hides the renderer's caret, which another edit may show before this one's memory goes.
    void ThisControlGoing() override;

    /// Asks for the value back in the text, then the base's handling.
    THandlerResult ThisObjectOnLostFocus() override;
    /// The bound handler, then clears the selection; the click becomes the caret at the next drawing. `Handled`.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// The bound handler's answer when it gave one; else a double click with a button selects all.
    THandlerResult ThisControlMouseDblClick(CMouseEvent* event) override;
    /// The bound handler, whose answer is not read, then `KeyPress`.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// Every key is typed input.
    bool IsAcceptibleInput(uint32_t key) override;
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    /// Call the handler bound for `EV_VDE_EDITOR_TO_VALUE` or `EV_VDE_VALUE_TO_EDITOR` with the edit.
    virtual void CallEditorToValue();
    virtual void CallValueToEditor();

    // Editing. A shift word carries the mouse buttons and keys that were held (`KeyCodes.h`).

    /// The rule of a key: "not handled" lets the desk top offer the key to the edit's ancestors. A click not yet drawn
    /// places the caret first, so that the key acts where the click put it.
    THandlerResult KeyPress(uint32_t key, uint32_t shift);
    /// Puts the caret where a click that waits for the next drawing falls, as that drawing would.
    void PlaceWaitingClick();
    /// Moves the caret to `offset`; with Shift the selection runs from its end away from the caret, or from the caret
    /// without one, to the offset. Without Shift it is cleared.
    void UpdateSelection(uint32_t shift, int offset) override;
    /// A caret past the selection moves back by as much, one inside it to its start.
    void DeleteSelection() override;
    /// Moves the caret from a position one step in `direction`, at `desired_column` when that is set, to the last
    /// offset at or before where that lands; nothing for no direction.
    void SetCarretPos(TPoint2D point, uint32_t shift, const TPoint2D& direction);
};
