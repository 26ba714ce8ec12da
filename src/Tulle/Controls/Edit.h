#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/EventSystem/KeyCodes.h"

#include <cstdint>

enum class EEditFlag : uint32_t
{
    Rewrite = 0x1,     ///< Typing overwrites the character at the caret.
    Scrollers = 0x2,   ///< Kept for scripts; the edit does nothing with it.
    AllowCarret = 0x4, ///< The caret is drawn, and a click places it.
};
using TEditFlags = TFlags<EEditFlag>;
TYPE_NAME(TEditFlags, "TEditFlags");

enum class ECaretFlag : uint32_t
{
    BlinkOff = 0x1, ///< The caret is in the dark half of its blink.
};
using TCaretFlags = TFlags<ECaretFlag>;

/// The toolkit's text field over its own `text`: a caret, a selection, typing, deleting, and copy, cut and paste
/// through the toolkit's clipboard. It draws the text itself and scrolls it by `top_left` to keep the caret in view.
/// It commits nothing: Enter asks the handler bound for `EV_VDE_EDITOR_TO_VALUE` to take the text, and Escape or the
/// loss of the focus asks the one bound for `EV_VDE_VALUE_TO_EDITOR` to set it back. Meant for one line, it breaks
/// lines at a carriage return, a line feed or both, which a paste may bring.
///
/// Offsets count bytes of the text; a caret position is a column and a line. Its sources, by duty: Edit.cpp
/// construction, registration, input and editing; EditCaret.cpp the caret arithmetic; EditDraw.cpp the drawing, which
/// also turns a click into the caret.
class CEdit : public CBaseControl
{
    REFLECTED_CLASS(CEdit, CBaseControl);

    /// Without a header, 200 wide and one line of 16 inside the border, with a caret, in insert mode.
    CEdit();
    /// Hides the renderer's caret.
    ~CEdit() override;

    /// Asks for the value back in the text, then the base's handling.
    THandlerResult ThisObjectOnLostFocus() override;
    /// The bound handler, then clears the selection; the click becomes the caret at the next drawing. 0.
    THandlerResult ThisControlMouseClick(CMouseEvent* event) override;
    /// The bound handler's answer when it gave one; else a double click with a button selects all.
    THandlerResult ThisControlMouseDblClick(CMouseEvent* event) override;
    /// The bound handler, whose answer is not read, then `KeyPress`.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// Every key is typed input.
    bool IsAcceptibleInput(uint32_t key) override;
    void DrawWindowContext(TPoint2D origin, TRect2D clip, CRendererWrapper* wrapper) override;

    // The caret arithmetic. A tab counts `tab_width` columns; a carriage return, a line feed or both break the line.

    /// The position of an offset, of the caret for -1, counting at most to the end of the text.
    virtual void GetCarretPos(TPoint2D& pos, int offset = -1);
    /// The first offset whose position reaches `pos`: a later line, or its line at its column or beyond. The end of
    /// the text for a position beyond it.
    virtual int CarretPosToOffset(const TPoint2D& pos);
    virtual void OffsetToCarretPos(int offset, TPoint2D& pos);
    /// Steps `offset` and `pos` on until the end of the text, or until the offset reaches `stopOffset` or the position
    /// reaches `stopPos`; -1 and an x of -1 stop nothing.
    virtual void int_OffsetToCarretPosCalc(int stopOffset, const TPoint2D& stopPos, int& offset, TPoint2D& pos);
    /// Steps over the character at `offset`, both bytes of a carriage return and line feed; false.
    virtual bool int_ProcessChar(const char* text, int length, int& offset, TPoint2D& pos);
    /// Sets the x of `point` to the drawn width of the text before the caret; the y is left alone. `caretPos` is not
    /// read. Nothing without a renderer.
    virtual void GetCarretPointFromCarretPos(const TPoint2D& caretPos, TPoint2D& point);
    /// The offset of the line's start, less one.
    virtual int GetLineOffset(int line);

    /// Call the handler bound for `EV_VDE_EDITOR_TO_VALUE` or `EV_VDE_VALUE_TO_EDITOR` with the edit.
    virtual void CallEditorToValue();
    virtual void CallValueToEditor();

    // Editing. A shift word carries the mouse buttons and keys that were held (`KeyCodes.h`).

    /// The rule of a key: "not handled" lets the desk top offer the key to the edit's ancestors.
    THandlerResult KeyPress(uint32_t key, uint32_t shift);
    /// The caret stays.
    void SelectAll();
    void DeSelect();
    void SelectText(int start, int length);
    /// The selected characters that lie in the text; empty without a selection.
    void GetSelection(XStr& out) const;
    [[nodiscard]] bool HasSelection() const { return sel_length != 0 && sel_start != -1; }
    /// Moves the caret to `offset`; with Shift the selection runs from its end away from the caret, or from the caret
    /// without one, to the offset. Without Shift it is cleared.
    void UpdateSelection(uint32_t shift, int offset);
    /// Removes what the selection holds of the text. A caret past it moves back by as much, one inside it to its start.
    void DeleteSelection();
    /// Types a character in place of the selection, unless read-only or a key other than Shift or a button is held.
    void HandleAnyValidChar(char c, uint32_t shift);
    /// Backspace.
    void HandleDelKey();
    /// Delete; with Shift it cuts. "Not handled" in a read-only edit.
    THandlerResult DeleteKeyHandler(uint32_t shift);
    /// Shift pastes, Ctrl copies, and alone it switches between insert and overwrite.
    void InsertKeyHandler(uint32_t shift);
    /// To the start of the line, or with Ctrl of the text.
    void HandleHomeKey(uint32_t shift);
    /// To the end of the line, before its break, or with Ctrl of the text.
    void HandleEndKey(uint32_t shift);
    /// These do nothing without the toolkit's clipboard. A copy writes each lone line feed as a carriage return and
    /// line feed; a paste takes the clipboard's text as it is.
    void cbCopy();
    void cbCut();
    void cbPaste();
    void HideCarret();
    void ShowCarret();
    /// Moves the caret from a position one step in `direction`, at `desired_column` when that is set, to the last
    /// offset at or before where that lands; nothing for no direction.
    void SetCarretPos(TPoint2D point, uint32_t shift, const TPoint2D& direction);

    TPoint2D click_point{-1, -1};  ///< Of the last click, in the edit's coordinates plus its scroll, until drawn.
    int caret = 0;                 ///< The offset before which the caret stands.
    int sel_start = 0;             ///< -1 or 0 without a selection.
    int sel_length = 0;            ///< 0: no selection.
    int desired_column = -1;       ///< Kept for vertical moves; -1 none. Every key resets it.
    int tab_width = 4;             ///< Columns of a tab, in the caret arithmetic.
    uint32_t blink_interval = 250; ///< Half the caret's blink, in milliseconds.
    uint32_t last_blink_time = 0;  ///< Host milliseconds of the last blink; 0 none.
    TCaretFlags caret_flags;
    TEditFlags edit_flags = EEditFlag::AllowCarret;

private:
    XStr& Text() { return text.text; }
    [[nodiscard]] bool IsReadOnly() const { return state_flags.Has(EControlState::ReadOnly); }
    /// The character at the caret is removed in insert mode and blanked in overwrite mode; nothing at the end.
    void RemoveAtCaret();
};
