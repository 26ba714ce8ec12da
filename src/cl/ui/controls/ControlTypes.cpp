/*
 * Links the type names of controls to their EControlType and to the functions that create them.
 * One table, g_ControlsInfo, serves creation by name, the way back from a type to its name, and
 * access by index. A creator adds the new control to the form and returns a plain pointer to it.
 */
#include "cl/ui/controls/Control.h"

#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/system/Format.h"

#include <algorithm>

namespace
{

// Turns a factory, passed as a template argument, into a plain function with the signature that
// the table stores. The form receives the unique_ptr, so callers must not delete the result.
template <std::unique_ptr<CControl> (*Make)(CForm*, const char*)>
CControl* CreateIn(CForm& form, const char* name)
{
    return form.AddControl(Make(&form, name));
}

/// A key slot with a button beside it that clears it. Returns the slot.
CControl* CreateKeyPair(CForm& form, const char* name)
{
    const CStaticString<128, char> slotName = *name ? CStaticString<128, char>(name) : form.GetFreeControlName(name);
    const CStaticString<128, char> buttonName = Va("%s_button", name);

    CControl* slot = g_pFM->CreateControl("keyslot", slotName.c_str(), &form);
    if (!slot)
        return nullptr;
    // The slot was created as a "keyslot"; the new type makes GetTypeName answer "key_pair" for
    // it.
    slot->m_nType = EControlType::KeyPair;
    slot->SetInt("width", 80);
    slot->SetInt("height", 20);

    if (CControl* button = CreateIn<CreateCControlButton>(form, buttonName.c_str()))
    {
        button->m_bCompanion = true;
        button->SetInt("width", 20);
        button->SetInt("height", 20);
        button->SetText("text", u"");
        button->SetText("default_on_mouseover", u"keys_over_bt_clear");
        button->SetText("default_on_mouseout", u"keys_out_bt_clear");
        // The link runs both ways: the button's events go to the slot, and the slot is told which
        // button is its own.
        button->SetEventRedirection(slot);
        SetKeySlotPairButton(*slot, *button);
    }
    return slot;
}

} // namespace

// Each name and each type occurs once, so the first match of a search is the only one. Adjust the
// array size with the rows: a surplus row does not compile, and a lacking one leaves an empty
// entry that the searches would run into.
const std::array<TRclControlInfo, 13> g_ControlsInfo = {{
    {"text", EControlType::Text, CreateIn<CreateCControlText>},
    {"sprite", EControlType::Sprite, CreateIn<CreateCControlSprite>},
    {"button", EControlType::Button, CreateIn<CreateCControlButton>},
    {"list", EControlType::List, CreateIn<CreateCControlList>},
    {"box", EControlType::Box, CreateIn<CreateCControlBox>},
    {"slider", EControlType::Slider, CreateIn<CreateCControlSlider>},
    {"scrollbox", EControlType::ScrollBox, CreateIn<CreateCControlScrollBox>},
    {"keyslot", EControlType::KeySlot, CreateIn<CreateCControlKeySlot>},
    {"setting", EControlType::Setting, CreateIn<CreateCControlSetting>},
    {"fx_logo", EControlType::FXLogo, CreateIn<CreateCControlFX_Logo>},
    {"vmsetting", EControlType::VMSetting, CreateIn<CreateCControlVMSetting>},
    {"progress_bar", EControlType::ProgressBar, CreateIn<CreateCControlProgressBar>},
    {"key_pair", EControlType::KeyPair, CreateKeyPair},
}};

CControl* CControl::Create(CForm& form, std::string_view typeName, const char* name)
{
    const auto row = std::ranges::find(g_ControlsInfo, typeName, &TRclControlInfo::m_pTypeName);
    return row != g_ControlsInfo.end() ? row->m_pCreate(form, name) : nullptr;
}

const TRclControlInfo* CControl::GetControlInfo(int index)
{
    // The range is checked before the cast, which would turn a negative index into a huge one.
    return index >= 0 && index < GetControlsCount() ? &g_ControlsInfo[static_cast<size_t>(index)] : nullptr;
}

const char* CControl::GetTypeName() const
{
    const auto row = std::ranges::find(g_ControlsInfo, m_nType, &TRclControlInfo::m_nType);
    return row != g_ControlsInfo.end() ? row->m_pTypeName : nullptr;
}
