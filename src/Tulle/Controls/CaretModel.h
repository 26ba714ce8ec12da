#pragma once

// The caret and the selection that the one-line and the multi-line edit share; what their drawings share is in
// `TextPen.h`.

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/EventSystem/KeyCodes.h"

#include <cstdint>
#include <optional>

enum class EEditFlag : uint32_t
{
    Rewrite = 0x1,     ///< Typing overwrites the character at the caret.
    Scrollers = 0x2,   ///< Kept for scripts; the edits do nothing with it.
    AllowCarret = 0x4, ///< The one-line edit draws its caret, and a click places it.
};
using TEditFlags = TFlags<EEditFlag>;
TYPE_NAME(TEditFlags, "TEditFlags");

enum class ECaretFlag : uint32_t
{
    BlinkOff = 0x1,  ///< The caret is in the dark half of its blink.
    Suspended = 0x2, ///< Neither drawn nor scrolled into view: the multi-line edit's without the focus.
};
using TCaretFlags = TFlags<ECaretFlag>;

/// How caret positions count a carriage return and the line feed after it. Drawing and `CarretPosToOffset` always take
/// the pair as one line break.
enum class ECaretRows
{
    PairIsOneBreak,
    EachIsABreak, ///< Two rows, as the script debugger moves by them.
};

/// A caret and a selection over the text of the control that carries them, as byte offsets; a caret position is a
/// column and a row, in which a tab counts `tab_width` columns and a line break starts a row. It holds the arithmetic
/// between offsets and positions, the selection, typing, the editing keys that both edits give the same meaning, and
/// copy, cut and paste through the toolkit's clipboard, which do nothing without one.
///
/// How a selection grows and what its deletion does to the caret each edit says for itself. The scans over positions
/// run once through the text, so a key costs the same by the byte however long the text is.
class CCaretModel
{
public:
    CCaretModel(const CCaretModel&) = delete;
    CCaretModel& operator=(const CCaretModel&) = delete;
    virtual ~CCaretModel() = default;

    // The caret arithmetic.

    /// The position of an offset, of the caret for -1, counting at most to the end of the text, rows as the edit counts
    /// them.
    virtual void GetCarretPos(TPoint2D& pos, int offset = -1);
    /// The first offset whose position, a carriage return and line feed being one break, reaches `pos`: a later line,
    /// or its line at its column or beyond. The end of the text for a position beyond it.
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

    // The selection.

    /// The caret stays.
    void SelectAll();
    void DeSelect();
    void SelectText(int start, int length);
    /// The selected characters that lie in the text; empty without a selection.
    void GetSelection(XStr& out) const;
    [[nodiscard]] bool HasSelection() const { return sel_length != 0 && sel_start != -1; }
    /// Moves the caret to `offset`, with Shift growing or changing the selection, without it clearing it.
    virtual void UpdateSelection(uint32_t shift, int offset) = 0;
    /// Removes what the selection holds of the text, and leaves none.
    virtual void DeleteSelection() = 0;

    // Editing. A shift word carries the mouse buttons and keys that were held (`KeyCodes.h`).

    /// Types a character in place of the selection, unless read-only or a key other than Shift or a button is held.
    void HandleAnyValidChar(char c, uint32_t shift);
    /// Backspace.
    void HandleDelKey();
    /// Delete; with Shift it cuts. "Not handled" when the text is read-only.
    THandlerResult DeleteKeyHandler(uint32_t shift);
    /// Shift pastes, Ctrl copies, and alone it switches between insert and overwrite.
    void InsertKeyHandler(uint32_t shift);
    /// To the start of the caret's line, or with Ctrl of the text.
    void HandleHomeKey(uint32_t shift);
    /// To the end of the caret's row, before its break, or with Ctrl of the text.
    void HandleEndKey(uint32_t shift);
    /// A copy writes each lone line feed as a carriage return and line feed; a paste takes the clipboard's text as it
    /// is.
    void cbCopy();
    void cbCut();
    void cbPaste();
    /// The renderer's caret.
    void HideCarret();
    void ShowCarret();
    /// Toggles the blink when its half period has passed, or at the first drawing.
    void Blink();

    TPoint2D click_point{-1, -1};  ///< Of the last click, in the edit's coordinates plus its scroll, until drawn.
    int caret = 0;                 ///< The offset before which the caret stands.
    int sel_start = 0;             ///< -1 or 0 without a selection.
    int sel_length = 0;            ///< 0: no selection.
    int desired_column = -1;       ///< Kept for vertical moves; -1 none.
    int tab_width = 4;             ///< Columns of a tab, in the caret arithmetic.
    uint32_t blink_interval = 250; ///< Half the caret's blink, in milliseconds.
    uint32_t last_blink_time = 0;  ///< Host milliseconds of the last blink; 0 none.
    TCaretFlags caret_flags;
    TEditFlags edit_flags = EEditFlag::AllowCarret;

protected:
    /// Over the text of `control`, which is the object that derives from the model.
    CCaretModel(CBaseControl& control, ECaretRows rows);

    /// The offsets of the text from the start, each with its position as `GetCarretPos` counts it.
    class TWalk
    {
    public:
        explicit TWalk(const CCaretModel& model) : m_Model(model) {}

        [[nodiscard]] bool AtEnd() const;
        /// Over the character at the offset.
        void Next();
        /// On until the offset, or the end of the text.
        void To(int offset);

        int offset = 0;
        TPoint2D pos;

    private:
        const CCaretModel& m_Model;
    };

    /// Offsets from `first` up to `end`, which is not in it.
    struct TTextSpan
    {
        int first = 0;
        int end = 0;
    };

    /// Takes what the selection holds of the text out of it, and says where that stood; nothing without a selection.
    /// The caret and the selection are left as they are, for the edit to move.
    std::optional<TTextSpan> RemoveSelectedText();
    /// The caret brought into the text.
    void ClampCaret();
    /// The clipboard keys that come with Ctrl alone; true when the key was one of them.
    bool HandleClipBoardKey(uint32_t key, uint32_t shift);
    /// One character left or right, not beyond the text.
    void StepCaret(uint32_t shift, int step);
    /// Writes a character at the caret as typing does, in place of the one there in overwrite mode, and moves past it.
    void WriteAtCaret(char c);
    /// Whether a position comes no later than `target` in the text.
    [[nodiscard]] static bool IsAtOrBefore(const TPoint2D& pos, const TPoint2D& target);
    /// From the caret down to offset 1, the first offset whose position is `target` or comes before it; else 0.
    [[nodiscard]] int LastOffsetAtOrBefore(const TPoint2D& target) const;
    [[nodiscard]] XStr& Text() { return m_Control.text.text; }
    [[nodiscard]] const XStr& Text() const { return m_Control.text.text; }
    [[nodiscard]] bool IsReadOnly() const { return m_Control.state_flags.Has(EControlState::ReadOnly); }

private:
    /// The character at the caret is removed in insert mode and blanked in overwrite mode; nothing at the end.
    void RemoveAtCaret();

    CBaseControl& m_Control;
    const ECaretRows m_Rows;
};
