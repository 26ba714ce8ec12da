#pragma once

#include "host/services/Names.h"
#include "shared/engine/Commands.h"

#include <functional>
#include <vector>

namespace host
{

class COutput;
class CVariables;

/// The console's commands. A variable's name is one too: alone it prints the value, with an argument it sets it.
class CCommands final : public IArdexCommands
{
public:
    using THandler = std::function<void(const CVarsContainer& args)>;

    struct TCommand
    {
        THandler handler;
        ECommandFlags flags = ECommandFlags::None;
    };

    /// A text that was handed to `Execute`.
    struct TReceived
    {
        std::string text;
        EExecute mode = EExecute::Now;

        bool operator==(const TReceived&) const = default;
    };

    CCommands(CVariables& variables, COutput& output) : m_Variables(variables), m_Output(output) {}

    /// Adds a command of the engine's own, or replaces one.
    void Add(std::string_view name, THandler handler);
    /// Runs commands separated by ';' or line breaks. False when one of them is unknown.
    bool Run(std::string_view text);
    /// What these commands defer in turn waits for the next call.
    void RunDeferred();
    /// Drops the module's commands, whose code is about to go.
    void RemoveModuleCommands();

    bool HasReceived(std::string_view text) const;
    const TNameMap<TCommand>& GetModuleCommands() const { return m_ModuleCommands; }

    void AddCommand(const char* name, TCommandHandler handler, ECommandFlags flags, int reserved = 0) override;
    void Execute(const char* text, EExecute mode) override;
    const char* Complete(const char* text, bool restart) override;
    void MenuCommand(const char* text) override { Execute(text, EExecute::Deferred); }

    std::vector<TReceived> m_Received;

private:
    bool RunOne(const std::string& line);

    CVariables& m_Variables;
    COutput& m_Output;
    TNameMap<TCommand> m_EngineCommands;
    TNameMap<TCommand> m_ModuleCommands;
    std::vector<std::string> m_Deferred;
    std::string m_sCompletion;
    int m_nDepth = 0;
};

} // namespace host
