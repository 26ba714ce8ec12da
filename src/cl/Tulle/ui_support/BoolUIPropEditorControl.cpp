#include "cl/Tulle/ui_support/BoolUIPropEditorControl.h"

#include "Tulle/Controls/CheckBox.h"
#include "Tulle/Controls/ControlKit.h"
#include "Tulle/PropSystem/Reflection.h"
#include "Tulle/RendererWrapper/Image.h"
#include "cl/ui/base/Property.h"
#include "shared/system/Format.h"

void CBoolUIPropEditorControl::Register()
{
    RegisterClass<CBoolUIPropEditorControl>(Palette::None, ClassFlag::Control);
}

int CBoolUIPropEditorControl::InitInstance()
{
    if (const int result = CBaseControl::InitInstance())
        return result;
    auto* box = CreateChild<CCheckBox>(this);
    if (!box)
        return -1;
    m_pCheckBox = box;
    box->SetWindowPosition({10, 2});
    if (box->im_checked)
        box->im_checked->LoadFromFile("textures/GUI/chb_im_checked_1");
    if (box->im_unchecked)
        box->im_unchecked->LoadFromFile("textures/GUI/chb_im_unchecked_1");
    box->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CBoolUIPropEditorControl::OnCheckChange>(this);
    return 0;
}

int CBoolUIPropEditorControl::ValueToEditor()
{
    const TControlWatch self(this);
    CUnknownUIPropEditorControl::ValueToEditor();
    CCheckBox* box = self.Lost() ? nullptr : m_pCheckBox.Get();
    if (!m_pProperty || !box)
        return -1;
    switch (m_pProperty->GetN())
    {
    case 0:
        box->check_box_state = TCheckBoxState::Unchecked;
        break;
    case 1:
        box->check_box_state = TCheckBoxState::Checked;
        break;
    default:
        box->check_box_state = TCheckBoxState::Grayed;
        break;
    }
    UpdateText();
    return 0;
}

void CBoolUIPropEditorControl::UpdateText()
{
    CCheckBox* box = m_pCheckBox.Get();
    if (!box)
        return;
    switch (box->check_box_state)
    {
    case TCheckBoxState::Unchecked:
        box->caption.text = "False";
        break;
    case TCheckBoxState::Checked:
        box->caption.text = "True";
        break;
    case TCheckBoxState::Grayed:
        box->caption.text = Va("? %d ?", m_pProperty ? m_pProperty->GetN() : -1);
        break;
    }
}

int CBoolUIPropEditorControl::EditorToValue()
{
    const TControlWatch self(this);
    CUnknownUIPropEditorControl::EditorToValue();
    CCheckBox* box = self.Lost() ? nullptr : m_pCheckBox.Get();
    if (!m_pProperty || !box)
        return -1;
    if (box->check_box_state == TCheckBoxState::Unchecked)
        m_pProperty->SetN(0);
    else if (box->check_box_state == TCheckBoxState::Checked)
        m_pProperty->SetN(1);
    UpdateText();
    return 0;
}

void CBoolUIPropEditorControl::Clear()
{
    UpdateText();
}

void CBoolUIPropEditorControl::OnCheckChange(CBaseControl*)
{
    const TControlWatch self(this);
    EditorToValue();
    if (!self.Lost())
        SendEditorToValue();
}

CBaseControl* CBoolUIPropEditorControl::FocusPart() const
{
    return m_pCheckBox.Get();
}
