/*
 * Passes a property's text to an inner value editor and back. ValueToEditor puts the text in and
 * remembers it as shown; EditorToValue writes only a text that IsEdited reports as changed, and
 * puts the remembered one back if the property refuses. Both run the base's step first and return
 * -1 if this editor, the property or the inner editor is missing after it.
 */
#include "cl/Tulle/ui_support/TextLikeUIPropEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"

// The class name is kept as a pointer, so it must stay valid until InitInstance has used it.
CTextLikeUIPropEditorControl::CTextLikeUIPropEditorControl(const char* innerClass, bool rereadsText)
    : m_pInnerClass(innerClass), m_bRereadsText(rereadsText)
{
}

int CTextLikeUIPropEditorControl::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    auto* inner = CreateChild<CUncknownVarEditorControl>(this, m_pInnerClass);
    if (!inner)
        return 0;
    m_pInnerEditor = inner;
    inner->SetWindowAlign(TAlign::Client);
    inner->Bind<EV_VDE_EDITOR_TO_VALUE, &CUnknownUIPropEditorControl::OnEditorToValue>(
        static_cast<CUnknownUIPropEditorControl*>(this));
    inner->Bind<EV_VDE_VALUE_TO_EDITOR, &CUnknownUIPropEditorControl::OnValueToEditor>(
        static_cast<CUnknownUIPropEditorControl*>(this));
    return 0;
}

int CTextLikeUIPropEditorControl::ValueToEditor()
{
    const TControlWatch self(this);
    CUnknownUIPropEditorControl::ValueToEditor();
    CUncknownVarEditorControl* inner = self.Lost() ? nullptr : m_pInnerEditor.Get();
    if (!m_pProperty || !inner)
        return -1;
    // This is the inner editor's own string, so PropertyText writes straight into what it holds.
    XStr& shown = inner->GetStringValue();
    if (!PropertyText(shown))
        return 0;
    TakeShownText(shown);
    if (!m_bRereadsText)
        return 0;
    // The part may write the value back in its own form: that text is what was shown.
    inner->UpdateFromText();
    // If the part rewrites "5" as "5.00", the latter must be remembered, or an untouched value
    // could pass for an edit. The part may also be gone by now.
    if (!self.Lost() && m_pInnerEditor.Get() == inner)
        TakeShownText(inner->GetStringValue());
    return 0;
}

int CTextLikeUIPropEditorControl::EditorToValue()
{
    const TControlWatch self(this);
    CUnknownUIPropEditorControl::EditorToValue();
    CUncknownVarEditorControl* inner = self.Lost() ? nullptr : m_pInnerEditor.Get();
    if (!m_pProperty || !inner)
        return -1;
    XStr& text = inner->GetStringValue();
    if (IsEdited(text) && !WritePropertyText(text))
        ShowAgain(*inner);
    return 0;
}

void CTextLikeUIPropEditorControl::ShowAgain(CUncknownVarEditorControl& inner)
{
    inner.GetStringValue() = ShownText();
    if (m_bRereadsText)
        inner.UpdateFromText();
}

void CTextLikeUIPropEditorControl::Clear()
{
    if (CUncknownVarEditorControl* inner = m_pInnerEditor.Get())
    {
        inner->GetStringValue().Clear();
        // The empty text counts as shown too, so clearing is not taken for an edit.
        TakeShownText(inner->GetStringValue());
    }
}

CBaseControl* CTextLikeUIPropEditorControl::FocusPart() const
{
    return m_pInnerEditor.Get();
}
