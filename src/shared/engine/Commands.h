#pragma once

#include <cstdint>

class CVarsContainer;

/// When `IArdexCommands::Execute` runs its text.
enum class EExecute : int32_t
{
    Now = 0,      ///< before the call returns
    Deferred = 2, ///< after the frame
    Menu = 3,     ///< a form's command line: at once, so that the form's next command sees its effect
};

enum class ECommandFlags : uint32_t
{
    None = 0,
    Internal = 0x8,
    Debug = 0x800,
};

/// Value 0 of the arguments is the command's own name.
using TCommandHandler = void (*)(const CVarsContainer& args);

/// The engine's console commands.
class IArdexCommands
{
public:
    /// The handler is called on the client thread with the tokenized line, for as long as the module is loaded.
    virtual void AddCommand(const char* name, TCommandHandler handler, ECommandFlags flags, int reserved = 0) = 0;
    /// Runs console text. An argument in parentheses is one word. The text is copied.
    virtual void Execute(const char* text, EExecute mode) = 0;
    /// The next name that begins with the text, the first one with `restart`; null when none is left.
    virtual const char* Complete(const char* text, bool restart) = 0;
    /// Passes on the command behind the entry chosen from an action menu.
    virtual void MenuCommand(const char* text) = 0;

protected:
    ~IArdexCommands() = default;
};
