#pragma once

#include <memory>

class CControl;
class CForm;

// The creation functions of `g_ControlsInfo`. Each is defined beside its class and leaves the control out of the form.

std::unique_ptr<CControl> CreateCControlText(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlSprite(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlButton(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlList(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlBox(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlSlider(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlScrollBox(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlKeySlot(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlSetting(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlFX_Logo(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlVMSetting(CForm* form, const char* name);
std::unique_ptr<CControl> CreateCControlProgressBar(CForm* form, const char* name);

/// Gives a key slot its clear button. Defined beside `CControlKeySlot`, which `slot` must be.
void SetKeySlotPairButton(CControl& slot, CControl& button);
