#include "cl/ui/derived_forms/OutsideNames.h"

#include "shared/system/Format.h"
#include "shared/system/Text.h"

namespace
{

bool HasAnyOf(std::string_view text, std::string_view characters)
{
    return text.find_first_of(characters) != std::string_view::npos;
}

} // namespace

bool IsPlainFileName(std::string_view name)
{
    // Windows drops the dots and blanks at a name's end, so ".. " is the parent folder too.
    return name.find_first_not_of(". ") != std::string_view::npos && !HasAnyOf(name, "/\\:*?<>|");
}

bool IsValidSaveName(std::string_view name)
{
    return IsPlainFileName(name) && IsSafeCommandArgument(name, EArgumentForm::Parenthesised);
}

void ExecuteWithWord(const char* command, std::string_view word, EExecute mode)
{
    if (!word.empty() && IsSafeCommandArgument(word, EArgumentForm::Word))
        gm->pCommands->Execute(Va("%s %s", command, word), mode);
}

TShortText GetMapFolder(const char* map)
{
    return Va("%s%s", "areas/", map);
}
