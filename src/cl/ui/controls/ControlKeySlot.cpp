/*
 * Lets the player bind a key to a pair of press and release actions. Activation reads the present
 * binding into "key_dik" and keeps a copy as the original; a click starts a capture, which each
 * draw polls until a key arrives. A captured or cleared key stays in the properties until
 * `UIE_COMMIT` binds it, while a reset to defaults binds at once. One lock shared by the slots
 * lets a single capture start at a time, so each way out of a capture must go through
 * `ReleaseInput`.
 */
#include "cl/ui/controls/ControlKeySlot.h"

#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/base/MenuServices.h"
#include "cl/ui/controls/ControlFactories.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <utility>

namespace
{

constexpr TPropertyRow Properties[] = {
    IntProperty("get_any_input"), // set while the slot waits for a key
    TextProperty("action_on_down"),  TextProperty("action_on_up"),    TextProperty("text_original"),
    IntProperty("key_dik"),          IntProperty("key_dik_original"), TextProperty("default_binding"),
    BoolProperty("exec_in_console"),
};

constexpr EKey ClearedKey{0};

/// Set while any slot of any form captures the input.
constinit bool bInputLocked = false;

EKey KeyOf(const CControl& slot, const char* property = "key_dik")
{
    return static_cast<EKey>(slot.GetInt(property));
}

bool IsKeySlot(const CControl& control)
{
    return control.m_nType == EControlType::KeySlot || control.m_nType == EControlType::KeyPair;
}

// Changes only what the slot holds and shows; the input system learns of it in `BindKeys`.
void SetKey(CControl& slot, EKey key)
{
    TShortText name;
    TShortText displayName;
    gm->pInput->GetKeyName(key, &name, &displayName);
    platform::UpperAnsi({displayName.begin(), displayName.end()});

    slot.SetInt("key_dik", ToUnderlying(key));
    slot.SetAnsi("text", displayName.c_str());
}

} // namespace

void SetKeySlotPairButton(CControl& slot, CControl& button)
{
    static_cast<CControlKeySlot&>(slot).m_pPairButton = &button;
}

std::unique_ptr<CControl> CreateCControlKeySlot(CForm* form, const char* name)
{
    return MakeUnique<CControlKeySlot>(EMemoryTag::General, form, name);
}

CControlKeySlot::CControlKeySlot(CForm* form, const char* name) : CControlText(form, name)
{
    m_nType = EControlType::KeySlot;
    m_Props.Declare(Properties);
}

CControlKeySlot::~CControlKeySlot()
{
    // A slot destroyed while waiting would otherwise leave the lock set, and no other slot could
    // start a capture.
    CancelCapture();
}

bool CControlKeySlot::Post(const CUIEvent& event)
{
    switch (event.m_nCode)
    {
    case UIE_DRAW:
        Draw();
        return true;
    case UIE_LCLICK:
        LeftClick();
        return true;
    case UIE_ACTIVATE:
        // The base is not called, so activation shows the live binding and does not restore the
        // defaults from the form file.
        SetExistingBinding();
        return true;
    case UIE_COMMIT:
        BindKeys();
        return true;
    case UIE_RESETTODEFAULTS:
        ResetToDefaults();
        return true;
    case UIE_DEACTIVATE:
        CancelCapture();
        [[fallthrough]];
    default:
        return CControlText::Post(event);
    }
}

// A click on the clear button arrives here. It empties the slot, but the old binding works until
// the commit.
bool CControlKeySlot::RedirectedEvent(CControl*, const CUIEvent& event)
{
    if (event.m_nCode == UIE_LCLICK)
        ClearValue();
    return true;
}

void CControlKeySlot::DestroyingFromEditor()
{
    // The pointer is emptied before the button is destroyed, so the slot never holds a dangling
    // one.
    if (CControl* button = std::exchange(m_pPairButton, nullptr))
        g_pFM->DestroyControl(button, button->m_pForm);
}

void CControlKeySlot::ForgetControl(const CControl& other)
{
    CControlText::ForgetControl(other);
    if (m_pPairButton == &other)
        m_pPairButton = nullptr;
}

void CControlKeySlot::SetExistingBinding()
{
    SetKey(*this, gm->pInput->GetKeyForCommand(GetAnsi("action_on_down"), EKeyEvent::Press));
    // `ShowHeldKey` compares with this pair to put the original caption back, so it is taken after
    // `SetKey` has filled in both values.
    SetInt("key_dik_original", GetInt("key_dik"));
    SetText("text_original", GetText("text"));
}

void CControlKeySlot::BindKeys()
{
    Bind("action_on_down", EKeyEvent::Press);
    Bind("action_on_up", EKeyEvent::Release);
}

void CControlKeySlot::Bind(const char* actionProperty, EKeyEvent event)
{
    const char* action = GetAnsi(actionProperty);
    if (!*action)
        return;

    // The action is taken off its old key first, or both the old and the new key would trigger it.
    // For `EKey::None` this is all that happens.
    gm->pInput->UnbindCommand(action);
    if (const EKey key = KeyOf(*this); key != EKey::None)
        gm->pInput->BindKey(event, key, action, 0, GetBool("exec_in_console"));
}

void CControlKeySlot::ResetToDefaults()
{
    const TShortText keyName = GetAnsi("default_binding");
    const EKey key = gm->pInput->GetKeyByName(keyName.c_str());
    if (key == EKey::None)
        return Errorf(EErrorLevel::Warning, "Incorrect default binding '%s' for slot '%s'", keyName, GetName());

    // `Bind` reads the key from the property, so it is set first. The activation afterwards reads
    // the binding back, which refreshes the caption and the original values.
    SetInt("key_dik", ToUnderlying(key));
    BindKeys();
    Post(UIE_ACTIVATE);
}

void CControlKeySlot::ClearValue()
{
    SetInt("key_dik", ToUnderlying(ClearedKey));
    SetText("text", u"");
}

void CControlKeySlot::LeftClick()
{
    // If a capture is already running, in this slot or another, the click changes nothing.
    if (std::exchange(bInputLocked, true))
        return;

    gm->pInput->SetCapture(true);
    SetBool("get_any_input", true);
    SetText("text", GetMenuMessage("SYS_PressAnyKey"));
}

void CControlKeySlot::GetAnyInput()
{
    EKey key = EKey::None;
    if (!GetBool("get_any_input") || !gm->pInput->IsAnyInput(&key, EKeyEvent::Press))
        return;

    // A system key is not taken: it ends the wait and brings back the caption of the key held
    // before.
    if (IsSystem(key))
        ShowHeldKey();
    else
        TakeKey(key);
    // After the console's key the slot goes on waiting, though without its prompt and the lock.
    SetBool("get_any_input", key == EKey::Grave);
    ReleaseInput();
}

void CControlKeySlot::TakeKey(EKey key)
{
    for (CControl* other : m_pForm->m_Controls)
    {
        if (other != this && IsKeySlot(*other) && KeyOf(*other) == key)
        {
            // The two slots swap keys, so that no key is lost or held twice. If this slot holds 30
            // and the other 48, taking 48 leaves the other with 30. This must come before the
            // `SetKey` below, which overwrites the key handed over.
            SetKey(*other, KeyOf(*this));
            break;
        }
    }
    SetKey(*this, key);
}

void CControlKeySlot::ShowHeldKey()
{
    const EKey key = KeyOf(*this);
    // An unchanged key gets its saved caption back, and a cleared one an empty caption; only other
    // keys have their name looked up again.
    if (key == KeyOf(*this, "key_dik_original"))
        SetText("text", GetText("text_original"));
    else if (key == ClearedKey)
        ClearValue();
    else
        SetKey(*this, key);
}

void CControlKeySlot::CancelCapture()
{
    // A slot that is not waiting must leave the capture alone, since another slot may own it.
    if (!GetBool("get_any_input"))
        return;

    ShowHeldKey();
    SetBool("get_any_input", false);
    ReleaseInput();
}

void CControlKeySlot::ReleaseInput()
{
    gm->pInput->SetCapture(false);
    // Or the release of a mouse button just bound would be a click, and start the next capture.
    m_dwState.Clear(EUIControlState::LeftHeld);
    bInputLocked = false;
}

void CControlKeySlot::Draw()
{
    // Polled before drawing, so that a new key's name shows in the same frame.
    GetAnyInput();
    CControlText::Draw();
    // The form is asked before the pointer is used, as the button may have left it since the last
    // draw.
    if (m_pPairButton && !m_pForm->HasControl(m_pPairButton))
        m_pPairButton = nullptr;
    if (m_pPairButton)
        PlacePairButton();
}

void CControlKeySlot::PlacePairButton()
{
    CControl& button = *m_pPairButton;
    // The button's corner goes to the slot's top right: a slot at x = 100 with width 200 puts it
    // at 300. This is repeated at each draw, so the button follows a moving slot.
    const TPoint2D corner = Displaced(GetPosition(), {GetInt("width"), 0});
    button.SetInt("x", corner.x);
    button.SetInt("y", corner.y);
    button.SetBool("visible", IsActive() && IsVisible());

    // A form without this property leaves the button its own image.
    const CProperty* icon = m_pForm->m_Props.FindProperty("icon_clear", true);
    if (CProperty* image = icon ? button.m_Props.FindProperty("image") : nullptr)
        image->CopyValue(*icon);

    // Only once, so that the button's transitions can play on the colour.
    if (std::exchange(m_bPairButtonColored, true))
        return;
    if (const CProperty* color = m_pForm->m_Props.FindProperty("icon_clear_color", true))
        button.SetInt("color_image", color->GetN());
}
