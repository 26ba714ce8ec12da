/*
 * Holds what the property editors share: telling the owner, remembering the shown text and
 * converting text to and from the property. A show or a write first raises its event, so the
 * owner's handler can act before any value moves. `TakeShownText` then records what `IsEdited`
 * compares against before a write.
 */
#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "cl/Tulle/ui_support/ValueEditorKit.h"
#include "cl/ui/base/Property.h"
#include "shared/system/Color.h"
#include "shared/system/Numeric.h"
#include "shared/system/Text.h"

namespace
{

/// Whether the property's own reader takes the whole text: integers and colours as C writes them, with "0x" for
/// hexadecimal and a leading 0 for octal, fractional numbers as decimals within a float's range. Other texts are the
/// property's to read.
bool PropertyReads(const CProperty& property, std::string_view text)
{
    // Int and Color share one unsigned parser. A false result makes `WritePropertyText` refuse the
    // text before `SetS` gets it.
    switch (property.GetType())
    {
    case EPROPERTY_TYPE::Int:
    case EPROPERTY_TYPE::Color:
        return ParseTyped(text, ParseUnsigned).has_value();
    case EPROPERTY_TYPE::Float:
        return ParseTypedFloat(text).has_value();
    default:
        return true;
    }
}

} // namespace

void CUnknownUIPropEditorControl::Register()
{
    RegisterClass<CUnknownUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

CUnknownUIPropEditorControl::CUnknownUIPropEditorControl()
{
    size.y = 20;
    draw_flags.Clear(EControlDraw::Border);
    draw_flags.Clear(EControlDraw::Header);
    window_color = WithAlpha(window_color, 0xFF);
}

int CUnknownUIPropEditorControl::ValueToEditor()
{
    NotifyOwner(EV_VDE_VALUE_TO_EDITOR);
    // The base has no inner editor to fill, so the result is -1 even though the owner was told.
    return -1;
}

int CUnknownUIPropEditorControl::EditorToValue()
{
    NotifyOwner(EV_VDE_EDITOR_TO_VALUE);
    return -1;
}

void CUnknownUIPropEditorControl::SetFocus(bool focus)
{
    if (CBaseControl* part = FocusPart())
        part->SetFocus(focus);
    else
        CBaseControl::SetFocus(focus);
}

void CUnknownUIPropEditorControl::OnValueToEditor(CBaseControl*)
{
    ValueToEditor();
}

void CUnknownUIPropEditorControl::OnEditorToValue(CBaseControl*)
{
    EditorToValue();
}

void CUnknownUIPropEditorControl::NotifyOwner(TEventCode code)
{
    if (m_dwFlags & NotifyingFlag)
        return;
    // One flag covers both events: a handler for a show that triggers a write, or another show,
    // comes back here and returns above, so the two cannot call each other without end.
    m_dwFlags |= NotifyingFlag;
    Raise(*this, code, static_cast<CObjWithProps*>(this));
    m_dwFlags &= ~NotifyingFlag;
}

void CUnknownUIPropEditorControl::TakeShownText(const XStr& shown)
{
    m_ShownText = shown;
}

bool CUnknownUIPropEditorControl::IsEdited(const XStr& current) const
{
    // The comparison is with the shown text, not the property, so a character lost in conversion
    // is no edit. Text changed and then typed back counts as unedited.
    return current != m_ShownText;
}

bool CUnknownUIPropEditorControl::PropertyText(XStr& text) const
{
    if (!m_pProperty)
        return false;
    const char* converted = Str_WideCharToMBCS(m_pProperty->GetWS());
    if (!converted)
        return false;
    text = converted;
    return true;
}

bool CUnknownUIPropEditorControl::WritePropertyText(const XStr& text) const
{
    if (!m_pProperty || !PropertyReads(*m_pProperty, text.View()))
        return false;
    m_pProperty->SetS(Str_MBCSToWideChar(text.c_str()));
    return true;
}

void CUnknownUIPropEditorControl::SendEditorToValue()
{
    SendEditorToValueToParents(*this);
}
