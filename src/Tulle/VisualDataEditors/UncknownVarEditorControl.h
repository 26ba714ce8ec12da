#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/PropSystem/WeakRef.h"
#include "shared/templates/AdvList.h"

#include <cstdint>
#include <optional>

class CBaseVariableType;
class CClassInfo;
class CEdit;

/// With both bits set an editor takes only live objects that the toolkit knows.
constexpr uint32_t VEC_CheckLiveObjects = 0x3;

/// The base of the value editors: a control that shows one property of the edited objects as text, or one plain
/// variable, and writes the edited text back into all of them. The items are objects when a property path is given,
/// and the variables themselves when it is empty; each object is reached through its own class, so a selection may mix
/// classes. Only a text that differs from what the values last showed is written, and only when the data type can
/// read it.
///
/// The owner creates the editor, gives it the items (`SetSelection` or `SetVarPtr`), the type, the class, the path and
/// the check flags, a parent, and then calls `ValueToEditor`; `EditorToValue` commits. Both tell of their work through
/// the handlers bound for `EV_VDE_VALUE_TO_EDITOR` and `EV_VDE_EDITOR_TO_VALUE`.
class CUncknownVarEditorControl : public CBaseControl
{
    REFLECTED_CLASS(CUncknownVarEditorControl, CBaseControl);
    /// Its frame step only keeps up what it shows.
    using TRestsUnderHiddenParent = CUncknownVarEditorControl;

    /// 20 high, clear, without a header, and one of the toolkit's own controls.
    CUncknownVarEditorControl();

    /// The base control's handling; then Enter commits and Escape shows the values again.
    THandlerResult ThisControlKeyPress(CKeyboardEvent* event) override;
    /// What the parts write into the text during their frame is not an edit. The typed part's whole text is selected
    /// at its end when it is due (`TypingReplacesIn`).
    void MegaThink() override;

    /// Writes the text into every item. 0 when all took it; -1 when one refused it, when there is nothing to write
    /// into, or when the type cannot read the text, which is then written nowhere. A text that no item took is put
    /// back to what the values showed. An unchanged text is not written: 0, and nothing is told.
    virtual int EditorToValue();
    /// Shows the items' common value, or an empty text when they differ. 0, -1, or the first failed read's code.
    virtual int ValueToEditor();
    /// The text that the conversions read and write: the editor's own, or a part's.
    virtual XStr& GetStringValue();
    virtual void SetBaseTypeInfo(const CBaseVariableType* type);
    /// The only item, or none for null. Until the values are shown, any text is an edit.
    virtual void SetVarPtr(void* variable);
    virtual void SetClassDesc(CClassInfo* classDesc);
    /// A part takes up the text that the owner wrote into it.
    virtual void UpdateFromText() {}
    /// A copy of the list, or no items for null. Until the values are shown, any text is an edit.
    virtual void SetSelection(const CAdvList* items);
    /// Where the item's value lies; null outside the selection, and for an item that fails the checks.
    virtual void* GetActualVarPtr(int index);
    /// Its owner shows it for other items on the row where it stood: it is as if just opened there. Its text is
    /// wholly selected, and so it stays through the clicks that open an editor on a row, the one on the row and the
    /// one into the editor; the click after them places the caret. Typing before then ends it.
    void ShownForOtherItems();
    /// Placed on a row by its owner: the clicks into it place the caret once the one that gave it the keys is done.
    void PlacedOnRow() { m_nOpeningClicks = 0; }

    TPointerList<void> m_Selection;
    const CBaseVariableType* m_pBaseTypeInfo = nullptr; ///< Null: nothing is converted.
    CClassInfo* m_pClassDesc = nullptr;                 ///< Of the items that are not live objects.
    XStr m_PropPath;                                    ///< Such as "size_limits.min"; empty for plain variables.
    uint32_t m_dwSafeCheckFlags = VEC_CheckLiveObjects;
    XStr m_Refusal; ///< Why the text last entered was not taken, as the console has it; empty when it was.

protected:
    /// The text of the part that shows the value, or the editor's own without one: the text of most editors.
    XStr& TextOf(CBaseControl* part);
    /// Gives the focus to the part, or to the editor itself without one.
    void FocusOn(CBaseControl* part, bool focus);
    /// Enter commits, Escape shows the values again: handled. Any other key is not.
    THandlerResult CommitOrRevert(const CKeyboardEvent* event);
    /// The text now stands for the values: the next commit writes it only once it has changed.
    void TakeShownText();
    [[nodiscard]] bool IsTextEdited();
    /// What is typed into the edit takes the place of the value shown: its whole text is selected when it takes the
    /// keys, after the click that gave them to it, and when the values are shown or committed while it has them. A
    /// later click places the caret and the caret keys move it, as in any edit. A press elsewhere that takes the keys
    /// from it writes its text, as Enter does.
    void TypingReplacesIn(CEdit& edit);
    /// What the text writes into the items: the text itself when the data type reads it, and for a fractional number
    /// the number that the whole text holds, a comma counting as a full stop, so that "1,5" is 1.5. Nothing for a text
    /// that is no value, a whole number beyond its type's range or a number beyond a float's range; then `reason`, when
    /// given, says why.
    [[nodiscard]] std::optional<XStr> TextToWrite(std::string* reason = nullptr);

private:
    void OnTypedPartGotFocus(CBaseControl* part);
    THandlerResult OnTypedPartClick(CMouseEvent* event);
    void OnTypedPartLostFocus(CBaseControl* part);
    /// The typed part's whole text is to be selected at the end of the next think, when it has the keys then.
    void SelectTypedTextSoon();

    [[nodiscard]] bool ChecksObjects() const;
    /// Tells the handler bound for the code, with this editor.
    void Notify(TEventCode code);
    enum class EWrite
    {
        AllTook,
        SomeRefused,
        NoneTook,
        Stopped, ///< At an item that is not a live object.
    };
    EWrite WriteEach();
    /// A text that no item took gives way to what the values last showed.
    void RestoreShownText();
    /// On the console: the typed text, why it is not taken, and the value that stays.
    void TellRefusal(const XStr& typed, std::string_view reason);
    /// 0, or the first failed read's code; `agreed` tells whether every item gave the same text.
    int ReadEach(bool& agreed);
    int ReadItem(void* item, XStr& text);

    XStr m_ShownText;
    bool m_bShowingWritten = false; ///< While the values just written are shown, as their type writes them.
    bool m_bTextShown = false;      ///< `m_ShownText` stands for the values of these items.

    TWeakRef<CEdit> m_pTypedPart;
    bool m_bFocusedByPress = false; ///< The typed part took the keys at a press whose click has not come yet.
    bool m_bSelectTypedText = false;
    int m_nOpeningClicks = 0; ///< Clicks into the typed part still to select its whole text.
};
