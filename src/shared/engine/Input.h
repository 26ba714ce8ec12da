#pragma once

#include "shared/engine/Keys.h"
#include "shared/engine/Types.h"

#include <cstdint>

/// The moment at which a binding runs its command.
enum class EKeyEvent : int32_t
{
    Release = 0,
    Press = 2,
};

/// Keyboard, mouse and key bindings.
class IArdexInput
{
public:
    /// Takes in what happened since the last poll. Called once a frame.
    virtual void Poll() = 0;

    /// As of the last poll; the mouse buttons are keys too.
    virtual bool IsKeyDown(EKey key) = 0;
    /// Whether the key went down between the last two polls.
    virtual bool WasKeyPressed(EKey key) = 0;
    /// True once for each new press, with its key.
    virtual bool IsAnyInput(EKey* key, EKeyEvent event) = 0;
    /// Whether any key at all is down.
    virtual bool GetSystemKeys() = 0;

    /// Movement between the last two polls, in the system's counts.
    virtual int GetMouseDeltaX() = 0;
    virtual int GetMouseDeltaY() = 0;
    /// The movement of the mouse wheel between the last two polls.
    virtual int GetDirectInputState() = 0;

    /// The name that commands use and the one that the player sees; both empty for an unknown key.
    virtual void GetKeyName(EKey key, TShortText* name, TShortText* displayName) = 0;
    /// `EKey::None` for an unknown name.
    virtual EKey GetKeyByName(const char* name) = 0;
    /// The key that runs exactly this text, or `EKey::None`; also named GetCommandKey and GetBindKey.
    virtual EKey GetKeyForCommand(const TShortText& command, EKeyEvent event) = 0;
    /// With `inConsole` the binding also works while the console or a menu has the keyboard.
    virtual void BindKey(EKeyEvent event, EKey key, const char* command, int reserved, bool inConsole) = 0;
    /// Takes the text off every key.
    virtual void UnbindCommand(const TShortText& command) = 0;

    /// Capture: while on, keys run no bindings and `IsAnyInput` reports presses from now on.
    virtual void Slot16(bool capture) = 0;
    /// True while the input is not the module's, as when the window has lost the focus.
    virtual bool Slot17() = 0;

    void SetCapture(bool capture) { Slot16(capture); }
    bool IsSuspended() { return Slot17(); }

protected:
    ~IArdexInput() = default;
};
