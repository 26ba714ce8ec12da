/*
 * Turns key and mouse events into state that is polled and into commands that run at once. Press
 * and Release change what is down and run the key's binding straight away, while presses, movement
 * and wheel gather in m_Pending until Poll moves them to m_Polled, which the queries read.
 * EndFrame has to follow each frame's taps, since it lets the tapped keys go. While the keys are
 * captured no binding runs, but IsAnyInput still learns of the key.
 */
#include "host/services/Input.h"

#include "host/services/Names.h"
#include "shared/engine/Commands.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

constexpr int WheelStep = 120;

struct TKeyName
{
    EKey key;
    const char* name;
};

using enum EKey;

// clang-format off
constexpr TKeyName KeyNames[] = {
    {Escape, "escape"}, {D1, "1"}, {D2, "2"}, {D3, "3"}, {D4, "4"}, {D5, "5"}, {D6, "6"}, {D7, "7"}, {D8, "8"},
    {D9, "9"}, {D0, "0"}, {Minus, "minus"}, {Equals, "equals"}, {Backspace, "backspace"}, {Tab, "tab"}, {Q, "q"},
    {W, "w"}, {E, "e"}, {R, "r"}, {T, "t"}, {Y, "y"}, {U, "u"}, {I, "i"}, {O, "o"}, {P, "p"},
    {LeftBracket, "leftbracket"}, {RightBracket, "rightbracket"}, {Enter, "enter"}, {LeftControl, "lctrl"}, {A, "a"},
    {S, "s"}, {D, "d"}, {F, "f"}, {G, "g"}, {H, "h"}, {J, "j"}, {K, "k"}, {L, "l"}, {Semicolon, "semicolon"},
    {Apostrophe, "apostrophe"}, {Grave, "grave"}, {LeftShift, "lshift"}, {Backslash, "backslash"}, {Z, "z"}, {X, "x"},
    {C, "c"}, {V, "v"}, {B, "b"}, {N, "n"}, {M, "m"}, {Comma, "comma"}, {Period, "period"}, {Slash, "slash"},
    {RightShift, "rshift"}, {PadMultiply, "padmultiply"}, {LeftAlt, "lalt"}, {Space, "space"}, {CapsLock, "capslock"},
    {F1, "f1"}, {F2, "f2"}, {F3, "f3"}, {F4, "f4"}, {F5, "f5"}, {F6, "f6"}, {F7, "f7"}, {F8, "f8"}, {F9, "f9"},
    {F10, "f10"}, {NumLock, "numlock"}, {ScrollLock, "scrolllock"}, {Pad7, "pad7"}, {Pad8, "pad8"}, {Pad9, "pad9"},
    {PadMinus, "padminus"}, {Pad4, "pad4"}, {Pad5, "pad5"}, {Pad6, "pad6"}, {PadPlus, "padplus"}, {Pad1, "pad1"},
    {Pad2, "pad2"}, {Pad3, "pad3"}, {Pad0, "pad0"}, {PadPeriod, "padperiod"}, {F11, "f11"}, {F12, "f12"},
    {PadEnter, "padenter"}, {RightControl, "rctrl"}, {PadDivide, "paddivide"}, {RightAlt, "ralt"}, {Pause, "pause"},
    {Home, "home"}, {Up, "up"}, {PageUp, "pageup"}, {Left, "left"}, {Right, "right"}, {End, "end"}, {Down, "down"},
    {PageDown, "pagedown"}, {Insert, "insert"}, {Delete, "delete"}, {WheelUp, "wheelup"}, {WheelDown, "wheeldown"},
    {MouseLeft, "mouse1"}, {MouseRight, "mouse2"}, {MouseMiddle, "mouse3"},
};
// clang-format on

size_t IndexOf(EKey key)
{
    return static_cast<size_t>(key);
}

bool IsValid(EKey key)
{
    return IndexOf(key) < KeyCount;
}

} // namespace

void CInput::Press(EKey key)
{
    // A key that is already down is not pressed again, so a window's repeats run the binding once.
    if (!IsValid(key) || IsKeyDown(key))
        return;
    m_Down.set(IndexOf(key));
    m_Pending.pressed.set(IndexOf(key));
    RunBinding(key, EKeyEvent::Press);
}

void CInput::Release(EKey key)
{
    if (!IsKeyDown(key))
        return;
    m_Down.reset(IndexOf(key));
    RunBinding(key, EKeyEvent::Release);
}

// The key joins m_Tapped even if it was held before, so EndFrame releases it in that case too.
void CInput::Tap(EKey key)
{
    if (!IsValid(key))
        return;
    Press(key);
    m_Tapped.set(IndexOf(key));
}

void CInput::MoveMouse(int dx, int dy)
{
    m_Pending.dx += dx;
    m_Pending.dy += dy;
}

void CInput::TurnWheel(int notches)
{
    // Three notches away from the user add 360 to the wheel but tap WheelUp once.
    m_Pending.wheel += notches * WheelStep;
    if (notches != 0)
        Tap(notches > 0 ? EKey::WheelUp : EKey::WheelDown);
}

void CInput::EndFrame()
{
    // The set is emptied before the releases run, so a key that one of their commands taps again
    // stays for the next EndFrame.
    const TKeys tapped = std::exchange(m_Tapped, {});
    for (size_t index = 0; index < KeyCount; ++index)
    {
        if (tapped[index])
            Release(static_cast<EKey>(index));
    }
}

void CInput::RunBinding(EKey key, EKeyEvent event)
{
    // Noted before the capture is looked at, so that whoever holds the keys can learn of it
    // through IsAnyInput. One key is kept for each event; a later one replaces it.
    m_Unreported[event] = key;
    // Only a press can be borrowed; the release still runs the key's own binding. A borrowed entry
    // with an empty command counts as none.
    const TBinding* binding = event == EKeyEvent::Press ? FindIn(m_Borrowed, key) : nullptr;
    if (!binding || binding->command.empty())
        binding = FindIn(m_Bindings, std::pair(key, event));
    if (!binding || m_bCaptured)
        return;

    // A release always runs, or a button held when a menu opens would stick.
    if (event == EKeyEvent::Release || binding->inConsole || !m_IsUIActive || !m_IsUIActive())
        m_Commands.Execute(binding->command.c_str(), EExecute::Now);
}

std::string CInput::GetBinding(EKey key, EKeyEvent event) const
{
    const TBinding* binding = FindIn(m_Bindings, std::pair(key, event));
    return binding ? binding->command : "";
}

void CInput::Poll()
{
    // The pending state starts again from zero, so a press or a movement shows in one poll only.
    m_Polled = std::exchange(m_Pending, {});
}

bool CInput::IsKeyDown(EKey key)
{
    return IsValid(key) && m_Down[IndexOf(key)];
}

bool CInput::WasKeyPressed(EKey key)
{
    return IsValid(key) && m_Polled.pressed[IndexOf(key)];
}

bool CInput::IsAnyInput(EKey* key, EKeyEvent event)
{
    // Taking the entry out reports it once. Without one, the caller's key is left as it was.
    const auto unreported = m_Unreported.extract(event);
    if (unreported)
        *key = unreported.mapped();
    return !unreported.empty();
}

void CInput::GetKeyName(EKey key, TShortText* name, TShortText* displayName)
{
    const auto found = std::ranges::find(KeyNames, key, &TKeyName::key);
    for (TShortText* text : {name, displayName})
    {
        if (text)
            *text = found == std::end(KeyNames) ? "" : found->name;
    }
}

EKey CInput::GetKeyByName(const char* name)
{
    const auto found = std::ranges::find_if(KeyNames, [&](const TKeyName& k) { return EqualsNoCase(k.name, name); });
    return found == std::end(KeyNames) ? EKey::None : found->key;
}

EKey CInput::GetKeyForCommand(const TShortText& command, EKeyEvent event)
{
    // The map is sorted by key, so of several keys bound to one command the lowest is given.
    for (const auto& [trigger, binding] : m_Bindings)
    {
        if (trigger.second == event && binding.command == command.View())
            return trigger.first;
    }
    return EKey::None;
}

void CInput::BindKey(EKeyEvent event, EKey key, const char* command, int, bool inConsole)
{
    if (IsValid(key) && IndexOf(key) != 0)
        m_Bindings[{key, event}] = {command, inConsole};
}

void CInput::UnbindCommand(const TShortText& command)
{
    std::erase_if(m_Bindings, [&](const auto& entry) { return entry.second.command == command.View(); });
}

void CInput::Slot16(bool capture)
{
    // A capture already held keeps its taker: a video that begins during a key slot's leaves the keys to the slot.
    if (!capture || !m_bCaptured)
        m_bCapturedByVideo = capture && m_IsVideoOpen && m_IsVideoOpen();
    m_bCaptured = capture;
    // IsAnyInput then tells only of keys that come after the switch, not of the one that led to
    // it.
    m_Unreported.clear();
}

// A capture that is not the video's is left alone, so closing a video can't end a key slot's.
void CInput::EndVideoCapture()
{
    if (!m_bCapturedByVideo)
        return;
    m_bCapturedByVideo = false;
    Slot16(false);
}

} // namespace host
