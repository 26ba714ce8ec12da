#pragma once

#include "cl/ui/controls/ControlText.h"
#include "shared/engine/Input.h"

/// Shows the key bound to an action; after a click it takes the next key pressed. The engine hears of it at the commit.
class CControlKeySlot : public CControlText
{
public:
    CControlKeySlot(CForm* form, const char* name);
    ~CControlKeySlot() override;

    bool Post(const CUIEvent& event) override;
    /// A click on the pair's button empties the slot.
    bool RedirectedEvent(CControl* sender, const CUIEvent& event) override;
    void DestroyingFromEditor() override;
    void ForgetControl(const CControl& other) override;

    /// The clear button of a "key_pair", which belongs to the form.
    CControl* m_pPairButton = nullptr;

protected:
    /// The keys that cannot be bound.
    static bool IsSystem(EKey key) { return key == EKey::Escape || key == EKey::Grave; }

    void SetExistingBinding();
    void BindKeys();
    /// Reaches the engine at once, without a commit.
    void ResetToDefaults();
    void ClearValue();
    void LeftClick();
    void GetAnyInput();
    void Draw();

private:
    void Bind(const char* actionProperty, EKeyEvent event);
    /// Another slot that holds the key gets this one's old key.
    void TakeKey(EKey key);
    void ShowHeldKey();
    void CancelCapture();
    void ReleaseInput();
    void PlacePairButton();

    bool m_bPairButtonColored = false;
};
