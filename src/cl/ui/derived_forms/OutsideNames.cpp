/*
 * Decides which names may become part of a command or a save's file name, and builds map paths.
 */
#include "cl/ui/derived_forms/OutsideNames.h"

#include "shared/system/Format.h"
#include "shared/system/Text.h"

bool IsValidSaveName(std::string_view name)
{
    return IsPlainFileName(name) && IsSafeCommandArgument(name, EArgumentForm::Parenthesised);
}

void ExecuteWithWord(const char* command, std::string_view word, EExecute mode)
{
    if (!word.empty() && IsSafeCommandArgument(word, EArgumentForm::Word))
        gm->pCommands->Execute(Va("%s %s", command, word), mode);
}

// The name goes in unchecked, so check it before the call.
TShortText GetMapFolder(const char* map)
{
    return Va("%s%s", "areas/", map);
}
