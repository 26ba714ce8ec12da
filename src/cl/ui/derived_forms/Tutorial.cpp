/*
 * Turns the form's next and previous commands into calls on the entity manager, and hands the form
 * base the "notes" property row.
 */
#include "cl/ui/derived_forms/Tutorial.h"

#include "cl/game/ClEntManager.h"
#include "cl/ui/derived_forms/FormFactories.h"

namespace
{

constexpr TPropertyRow Properties[] = {
    TextProperty("notes", u"notes"),
};

} // namespace

CTutorial::CTutorial(const char* name) : TGameForm(name, Properties) {}

bool CTutorial::RunOwnCommand(EEventCommand command)
{
    switch (command)
    {
    case EEventCommand::NextTutorial:
        g_pCEM->ShowNextTutorial();
        return true;
    case EEventCommand::PrevTutorial:
        g_pCEM->ShowPrevTutorial();
        return true;
    default:
        // False tells the caller that the command is not one of this form's own.
        return false;
    }
}

std::unique_ptr<CForm> CreateCTutorial(const char* name)
{
    return MakeUnique<CTutorial>(EMemoryTag::General, name);
}
