#pragma once

#include "shared/platform/WindowSystem.h"

// A dedicated server's console: a dialog on Windows, the terminal elsewhere. There is at most one.

namespace platform
{

/// What the console window reports to. Called from inside `PumpConsoleWindow`.
class IConsoleWindowOwner
{
public:
    /// A typed character or an `EConsoleKey`.
    virtual void OnWindowKey(char16_t code) = 0;
    virtual void OnWindowClosed() = 0;
    virtual const char16_t* GetInputLine() const = 0;

protected:
    ~IConsoleWindowOwner() = default;
};

bool OpenConsoleWindow(IConsoleWindowOwner& owner, THWindow parent);
void CloseConsoleWindow();

/// Does nothing without a window.
void AppendConsoleWindowLine(const char16_t* text);

/// Handles the input that is waiting. On Windows that is every message of the thread, with or without a console.
void PumpConsoleWindow();

enum class EModifierKey
{
    Shift,
    Control
};

/// Whether the key is down at this moment; always false where the system cannot tell.
bool IsModifierHeld(EModifierKey key);

} // namespace platform
