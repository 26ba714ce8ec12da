#pragma once

#include "shared/engine/Input.h"

#include <bitset>
#include <functional>
#include <map>
#include <string>
#include <utility>

class IArdexCommands;

namespace host
{

/// Keys, mouse and bindings, fed by a window, a script or a test. A key counts as down at once; presses and
/// movement show at the next `Poll`.
class CInput final : public IArdexInput
{
public:
    explicit CInput(IArdexCommands& commands) : m_Commands(commands) {}

    void Press(EKey key);
    void Release(EKey key);
    /// Holds a key until the frame's end.
    void Tap(EKey key);
    void MoveMouse(int dx, int dy);
    /// Away from the user is positive.
    void TurnWheel(int notches);
    void EndFrame();

    struct TBinding
    {
        std::string command;
        bool inConsole = false;
    };
    using TBindings = std::map<std::pair<EKey, EKeyEvent>, TBinding>;

    /// Empty for a key without a binding.
    std::string GetBinding(EKey key, EKeyEvent event) const;
    /// Every binding, to be put back whole as it was.
    const TBindings& GetBindings() const { return m_Bindings; }
    void SetBindings(TBindings bindings) { m_Bindings = std::move(bindings); }
    /// A press runs this command instead of the key's binding, until the command is empty again.
    void Borrow(EKey key, std::string command) { m_Borrowed[key] = {std::move(command)}; }
    bool IsCaptured() const { return m_bCaptured; }

    void Poll() override;
    bool IsKeyDown(EKey key) override;
    bool WasKeyPressed(EKey key) override;
    bool IsAnyInput(EKey* key, EKeyEvent event) override;
    bool GetSystemKeys() override { return m_Down.any(); }
    int GetMouseDeltaX() override { return m_Polled.dx; }
    int GetMouseDeltaY() override { return m_Polled.dy; }
    int GetDirectInputState() override { return m_Polled.wheel; }
    void GetKeyName(EKey key, TShortText* name, TShortText* displayName) override;
    EKey GetKeyByName(const char* name) override;
    EKey GetKeyForCommand(const TShortText& command, EKeyEvent event) override;
    void BindKey(EKeyEvent event, EKey key, const char* command, int reserved, bool inConsole) override;
    void UnbindCommand(const TShortText& command) override;
    /// A capture that begins while a video plays is the video's, and the engine ends it when the video closes: the
    /// video takes the keys so that they reach it and not their bindings, and never gives them back itself. A capture
    /// already held when a video asks for the keys stays its taker's.
    void Slot16(bool capture) override;
    /// The video has closed: a capture it took ends, and the keys run their bindings again.
    void EndVideoCapture();
    bool Slot17() override { return m_bSuspended; }

    /// Set while the window is not in front.
    bool m_bSuspended = false;
    /// Whether the console or a menu has the keyboard.
    std::function<bool()> m_IsUIActive;
    /// Whether a video plays.
    std::function<bool()> m_IsVideoOpen;

private:
    using TKeys = std::bitset<KeyCount>;

    struct TMovement
    {
        TKeys pressed;
        int dx = 0;
        int dy = 0;
        int wheel = 0;
    };

    void RunBinding(EKey key, EKeyEvent event);

    IArdexCommands& m_Commands;
    TBindings m_Bindings;
    std::map<EKey, TBinding> m_Borrowed;
    TKeys m_Down;
    TKeys m_Tapped;
    TMovement m_Pending;
    TMovement m_Polled;
    std::map<EKeyEvent, EKey> m_Unreported;
    bool m_bCaptured = false;
    bool m_bCapturedByVideo = false;
};

} // namespace host
