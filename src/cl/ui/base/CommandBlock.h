#pragma once

#include "shared/templates/AdvList.h"
#include "shared/templates/StaticString.h"

#include <string_view>

/// What starts a command block.
enum class EEvent
{
    Activate,
    Deactivate,
    Select, ///< never raised
    MouseOver,
    MouseOut,
    LeftDown,
    LeftUp,
    RightDown,
    RightUp,
    LeftClick,
    RightClick,
    Input,
    InputComplete,
    GetFocus,
    LostFocus,
    DoubleClick,
    DirectExec, ///< started by other blocks and by the forms' own code
    None,
};

enum class EEventCommand
{
    ActivateForm,
    PushForm,
    CloseForm,
    Execute,
    RunTransition,
    StopTransition,
    WaitTransition,
    RunWaitTransition,
    ChangeProp,
    EndBlock,
    IfPropEq,
    IfPropNeq,
    IfPropLess,
    IfPropGreater,
    IfPropEqS,
    IfPropNeqS,
    RunBlock,
    CallBlock,
    SetVar,
    SetVarProp,
    SetPropVar,
    IfVarEq,
    IfVarNeq,
    OnProp,
    IncProp,
    DecProp,
    CopyProp,
    Commit,
    ResetToDefaults,

    // Left to the derived forms
    LoadAndRun,
    DeleteSave,
    RefreshList,
    ApplyFilter,
    Save,
    ChoiceActions,
    Connect,
    Rescan,
    NextEntry,
    PrevEntry,
    NextTutorial,
    PrevTutorial,
    MissionStatusOkClick,
    AutobalanceClicked,
    FadeStart,

    RereadSettingsCvars,
    ActivateGameConfigForm,
    SaveGameConfig,
    SetConfigVar,
    SetPropFromConfigVar,
    IfConfigVarEq,
    IfConfigVarNeq,
    UpdateFormData,
    ApplyFormData,
    None,
};

/// How a command steers its block.
enum class EInstructionResult
{
    NotHandled,
    Next,
    Wait,     ///< the same command runs again in the next frame
    SkipNext, ///< a condition was false
    EndBlock,
};

/// One line of a command block.
struct CEvCommand
{
    CEvCommand() = default;
    /// A command that is ready to be executed as it stands.
    explicit CEvCommand(EEventCommand command, std::string_view arguments = {})
        : m_Command(command), m_Arguments(arguments), m_ArgumentsAsRead(arguments)
    {
    }

    EEventCommand m_Command = EEventCommand::ActivateForm;
    /// `m_ArgumentsAsRead` with the block's parameters in place of the "$" words.
    CStaticString<128, char> m_Arguments;
    /// How often it has run since its block was started: a waiting command acts the first time only.
    int m_nExecutions = 0;
    CStaticString<128, char> m_ArgumentsAsRead;
};

/// The commands that run when an event reaches an element of a form.
class CCommandBlock
{
public:
    /// Rewinds the block and marks it as running; its commands run in the form's next `Think`.
    void Start(std::string_view parameters);
    void Stop();
    /// Rebuilds each command's arguments: "$elem" becomes the element and "$0", "$1"... the words of the parameters.
    /// Quotes and parentheses are lost on the way, so a quoted text reaches the command as several words.
    void SubstituteParams();

    TAdvList<CEvCommand> m_Commands;
    bool m_bRunning = false;
    int m_nProgramCounter = 0;
    CStaticString<128, char> m_Parameters;
    EEvent m_Event = EEvent::None;
    /// A control's name, "form", or any name that other blocks call this one by.
    CStaticString<128, char> m_Element;
};
