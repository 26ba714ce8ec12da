#pragma once

/// The client's console as the engine drives it.
class IConsoleDevice
{
public:
    /// Whether the last few lines show while the console is closed.
    virtual void EnableMiniMode(bool enable) = 0;
    virtual void SetShowState(bool shown) = 0;
    virtual bool GetShowState() = 0;
    /// Appends one line, whatever the text holds.
    virtual void Print(const char16_t* text) = 0;
    /// A typed character or an editing key's code.
    virtual void SendChar(const char16_t& character) = 0;
    /// Runs the lines submitted since the last call.
    virtual void FlushCmdBuf() = 0;
    /// Pumps the window messages of a dedicated server's console.
    virtual void UpdateConsole() = 0;

protected:
    ~IConsoleDevice() = default;
};
