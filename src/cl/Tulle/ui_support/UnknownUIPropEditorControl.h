#pragma once

#include "Tulle/Controls/BaseControl.h"
#include "Tulle/GUIShared/Str.h"

#include <cstdint>

class CProperty;

/// The base of the inspector's editors of one menu property: a control shown in a tree row over the property that
/// the owner points it at, through a standard editor that it makes as its child. The owner hears of every show and
/// every write first, through the handlers bound for `EV_VDE_VALUE_TO_EDITOR` and `EV_VDE_EDITOR_TO_VALUE`; a nested
/// call from such a handler does its work without telling the handler again.
///
/// Texts go to the inner editors in the ANSI code page and come back from it, and a text that was not changed since
/// it was shown is not written back, so that a value the code page cannot carry survives being looked at.
class CUnknownUIPropEditorControl : public CBaseControl
{
    REFLECTED_CLASS(CUnknownUIPropEditorControl, CBaseControl);

    /// 20 high, without border and header, opaque.
    CUnknownUIPropEditorControl();

    /// Shows the property's value: 0, or -1 without a property or an inner editor.
    virtual int ValueToEditor();
    /// Writes the shown value into the property: 0, or -1 without a property or an inner editor.
    virtual int EditorToValue();
    /// Empties what the editor shows; the property keeps its value.
    virtual void Clear() {}
    /// The keys go to the inner editor, which takes them; to the editor itself while it has none.
    void SetFocus(bool focus) override;

    /// Bound on the inner editor's value-to-editor notice.
    void OnValueToEditor(CBaseControl* sender);
    /// Bound on the inner editor's editor-to-value notice.
    void OnEditorToValue(CBaseControl* sender);

    /// Set while the owner's handler runs.
    static constexpr uint32_t NotifyingFlag = 0x2;
    uint32_t m_dwFlags = 0;
    /// The property edited, owned by its control or form; the owner sets it before a show or a write and clears it
    /// when the editor closes.
    CProperty* m_pProperty = nullptr;

protected:
    /// Tells the owner's handler bound for the code, unless it is already being told: what every show and write does
    /// first.
    void NotifyOwner(TEventCode code);
    /// The text that a show put into the editor now stands for the property: the next write takes place only once it
    /// has changed.
    void TakeShownText(const XStr& shown);
    /// Whether the text differs from what the editor last showed.
    [[nodiscard]] bool IsEdited(const XStr& current) const;
    /// The property's value in the toolkit's code page; false, and `text` untouched, when it cannot be converted.
    [[nodiscard]] bool PropertyText(XStr& text) const;
    /// Writes a text of the toolkit's code page into the property; false, and the property untouched, for a text that
    /// holds no whole value of a numeric property as the property reads it.
    bool WritePropertyText(const XStr& text) const;
    /// What the editor last showed.
    [[nodiscard]] const XStr& ShownText() const { return m_ShownText; }
    /// Sends the editor-to-value event to the editor's parents at once, when there is an event list.
    void SendEditorToValue();
    /// The inner control that takes the keys; null for none.
    [[nodiscard]] virtual CBaseControl* FocusPart() const { return nullptr; }

private:
    XStr m_ShownText;
};
