/*
 * Edits a font property by picking a font name from a form's fonts. ValueToEditor puts the
 * property's text into the combo box and remembers it as shown; EditorToValue writes the text back
 * only if it was edited since. The list itself is filled on opening from m_pForm and cut back to
 * one empty item on closing, so font names are not kept between openings.
 */
#include "cl/Tulle/ui_support/FontUIPropEditorControl.h"

#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ComboBoxPopUpWindow.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/Image.h"
#include "cl/Tulle/ui_support/ValueEditorKit.h"
#include "cl/ui/base/Form.h"

void CFontUIPropEditorControl::Register()
{
    RegisterClass<CFontUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

int CFontUIPropEditorControl::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    auto* combo = CreateChild<CComboBox>(this);
    if (!combo)
        return 0;
    m_pComboBox = combo;
    combo->SetWindowAlign(TAlign::Client);
    combo->state_flags.Set(EControlState::ReadOnly);
    BindNameListPopUp<&CFontUIPropEditorControl::OnOpenPopUp, &CFontUIPropEditorControl::OnClosePopUp,
                      &CFontUIPropEditorControl::OnSelect>(*combo, this);
    // The list starts in its closed state, with the one empty item, as it is after each closing.
    ClearCash();

    auto* browse = CreateChild<CImageButton>(combo);
    if (!browse)
        return -1;
    m_pBrowseButton = browse;
    browse->SetWindowAlign(TAlign::Right);
    browse->SizeByHand({16, browse->size.y});
    if (CImage* picture = browse->im_default.get())
    {
        picture->LoadFromFile("textures/gui/cb_im_browse");
        picture->align = {.horz = TAlign::Client, .vert = TAlign::Client};
    }
    // Trades the places of the browse button and the drop-down button in the combo box's child
    // list; both must exist by now.
    SwapChildPlaces(*combo, browse, combo->bt_popup.Get());
    return 0;
}

int CFontUIPropEditorControl::ValueToEditor()
{
    const TControlWatch self(this);
    CUnknownUIPropEditorControl::ValueToEditor();
    CComboBox* combo = self.Lost() ? nullptr : m_pComboBox.Get();
    if (!m_pProperty || !combo)
        return -1;
    // The text counts as shown only when the property gave one. EditorToValue relies on this to
    // tell a choice from an untouched value.
    if (PropertyText(combo->text.text))
        TakeShownText(combo->text.text);
    return 0;
}

int CFontUIPropEditorControl::EditorToValue()
{
    const TControlWatch self(this);
    CUnknownUIPropEditorControl::EditorToValue();
    CComboBox* combo = self.Lost() ? nullptr : m_pComboBox.Get();
    if (!m_pProperty || !combo)
        return -1;
    if (IsEdited(combo->text.text))
        WritePropertyText(combo->text.text);
    return 0;
}

void CFontUIPropEditorControl::Clear()
{
    if (CComboBox* combo = m_pComboBox.Get())
    {
        combo->text.text.Clear();
        // The empty text is taken as the shown one too, so that clearing the editor does not pass
        // for an edit to be written to the property.
        TakeShownText(combo->text.text);
    }
}

void CFontUIPropEditorControl::OnOpenPopUp(CBaseControl*)
{
    CComboBox* combo = m_pComboBox.Get();
    // Without a form the list keeps its single empty item.
    if (!combo || !m_pForm)
        return;
    FillNameList(*combo, m_pForm->m_Fonts, [](const CUIFont& font) { return font.GetName(); });
}

void CFontUIPropEditorControl::OnClosePopUp(CBaseControl*)
{
    ClearCash();
}

void CFontUIPropEditorControl::ClearCash()
{
    if (CComboBox* combo = m_pComboBox.Get())
        LeaveOneEmptyItem(*combo);
}

void CFontUIPropEditorControl::OnSelect(CBaseControl*)
{
    const TControlWatch self(this);
    // The value is written before the parents hear of it, so that they find the new font in the
    // property. The write may destroy this editor, and then no notice is sent.
    EditorToValue();
    if (!self.Lost())
        SendEditorToValue();
}

CBaseControl* CFontUIPropEditorControl::FocusPart() const
{
    return m_pComboBox.Get();
}
