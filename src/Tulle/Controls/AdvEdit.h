#pragma once

#include "Tulle/Controls/CaretModel.h"
#include "Tulle/Controls/ScrolledControl.h"

#include <cstdint>

/// The toolkit's multi-line text editor over its own `text`: lines, a caret and a selection, typing and the editing
/// keys, copy, cut and paste through the toolkit's clipboard, a blinking caret that the view follows, and scroll bars
/// over the whole text. The script debugger's source view derives from it and moves its caret by row.
///
/// Caret positions count a carriage return and a line feed as a row each, while the lines drawn and `CarretPosToOffset`
/// take the pair as one break. The caret is suspended, neither drawn nor followed, while the edit lacks the focus or
/// the user scrolls. Its sources, by duty: AdvEdit.cpp construction, registration, input and editing; AdvEditDraw.cpp
/// the drawing, which also places a click and counts the lines of a page.
class CAdvEdit : public CScrolledControl, public CCaretModel
{
    REFLECTED_CLASS(CAdvEdit, CScrolledControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CAdvEdit;

    /// Without a header, 200 by 240, in insert mode.
    CAdvEdit();
    /// Hides the renderer's caret, which another edit may show before this one's memory goes.
    void ThisControlGoing() override;

    /// The scrolled control's parts, then the two markers; -1 when one cannot be made.
    int InitInstance() override;
    THandlerResult ThisObjectOnGotFocus() override;
    THandlerResult ThisObjectOnLostFocus() override;
    /// Only the edit's own click: the bound handler, then `HandleMouseClick`.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// The bound handler, whose answer is not read, then `KeyPress`.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;
    /// Puts the extent marker at the text's extent, then the scrolled control's step and the bars once more.
    void Think() override;
    /// Every key is typed input.
    bool IsAcceptibleInput(uint32_t key) override;
    /// The user scrolled: the handler bound for it, then the caret is suspended.
    void TopLeftChanged(CBaseControl* control) override;

    /// The text length less one, which is what `GetLineOffset` gives beyond the last line.
    virtual int GetLinesCount();

    /// The rule of a key: "not handled" only for Delete on a read-only text, for the edit's ancestors. A click not yet
    /// drawn places the caret first, so that the key acts where the click put it.
    THandlerResult KeyPress(uint32_t key, uint32_t shift);
    /// Puts the caret where a click that waits for the next drawing falls, as that drawing would.
    void PlaceWaitingClick();
    /// Moves the caret from a position by `delta` rows or columns, aiming at `desired_column` when that is set: back to
    /// the last offset at or before the target, forward to the first at or right of it in its row, or to the end of a
    /// shorter row or of the text. Nothing for no delta.
    void SetCarretPos(TPoint2D pos, uint32_t shift, const TPoint2D& delta);
    /// With Shift the selection runs from the caret, without one; moving left of its start keeps its end, moving right
    /// of it puts the end at the offset.
    void UpdateSelection(uint32_t shift, int offset) override;
    /// A caret in the removed span or at its end goes to its start.
    void DeleteSelection() override;
    /// Keeps the click, in text coordinates, for the next drawing to place the caret; the selection stays.
    void HandleMouseClick(CMouseEvent* event);

    TWeakRef<CBaseControl> m_TopLeftMarker; ///< A child at (0, 0) that draws nothing.
    TWeakRef<CBaseControl> m_ExtentMarker;  ///< A child at the text's extent, so that the scroll range covers it.
    TPoint2D m_TextExtent;                  ///< What the last drawing reached, in text coordinates.
    int m_nPageLines = 0;                   ///< Lines that the last drawing fitted in the view; 0 before any.

private:
    /// Return breaks the line with a line feed, or only deletes the selection.
    void HandleReturnKey();
    /// Up, Down and the page keys: by rows from the caret's position, keeping the column it had.
    void MoveByRows(uint32_t shift, int rows);
};
