#include "Tulle/Sys/DefaultHandlers.h"

#include "Tulle/RendererWrapper/RendererWrapper.h"
#include "Tulle/Sys/Exports.h"
#include "shared/platform/Process.h"

using platform::EBoxAnswer;

namespace
{

constexpr const char* Choices = "You may attempt to continue, choose\n"
                                "Yes\tto continue execution\n"
                                "No\tto terminate application\n"
                                "Cancel\tto start debug session (int 3)";

// No does not come back to the caller, because ExitTulleProgram never returns. Callers therefore
// have only the other answers to tell apart.
EBoxAnswer AskToContinue(const char* title, const char* report, const char* file, int line)
{
    const char* text = Va("%s\nFile \"%s\"\nLine %d\n%s", report, file, line, Choices);
    const EBoxAnswer answer = platform::GetWindowSystem().Ask(title, text);
    if (answer == EBoxAnswer::No)
        ExitTulleProgram(-1);
    return answer;
}

} // namespace

EBoxAnswer AskAboutRunError(const char* type, const char* message, const char* file, int line)
{
    return AskToContinue(type, Va("Runtime error of type \"%s\" detected\nMessage \"%s\"", type, message), file, line);
}

EBoxAnswer AskAboutAssertion(const char* handler, const char* condition, const char* file, int line)
{
    return AskToContinue(handler, Va("%s Handler called\nCondition \"%s\" failed", handler, condition), file, line);
}

void RunError_Tulle_DEFAULT(const char* type, const char* message, const char* file, int line)
{
    // Any answer other than Cancel simply returns, and execution goes on after the place that
    // reported.
    if (AskAboutRunError(type, message, file, line) == EBoxAnswer::Cancel)
        platform::BreakIfDebugged();
}

void Assert_Tulle_DEFAULT(const char* handler, const char* condition, const char* file, int line)
{
    if (AskAboutAssertion(handler, condition, file, line) == EBoxAnswer::Cancel)
        platform::BreakIfDebugged();
}

// The result exists so that a constant in Imports.cpp can be initialized with this call at load.
int nHackFunc()
{
    g_GUIImports.Assert = Assert_Tulle_DEFAULT;
    // RunError is a reference to g_pfnRunError, so this also redirects reports from the shared
    // containers.
    g_GUIImports.RunError = RunError_Tulle_DEFAULT;
    return 0;
}

std::unique_ptr<CRendererWrapper> CreateRWTulle_NULL()
{
    return nullptr;
}

std::unique_ptr<CxFont> Create_TullexFont_NULL()
{
    return nullptr;
}

std::unique_ptr<CImage> Create_TulleImage_NULL(CRendererWrapper*)
{
    return nullptr;
}

bool ReCreate_TulleImage_NULL(std::unique_ptr<CImage>&, CRendererWrapper*)
{
    return false;
}

void Console_PrintTulle_NULL(std::string_view, FormatArgs) {}

void Log_Tulle_NULL(std::string_view, FormatArgs) {}
