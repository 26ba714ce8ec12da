/*
 * Recognises words such as "$2" in form scripts, and sends script faults to both the console and
 * the log.
 */
#include "cl/ui/base/ScriptWords.h"

#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

std::optional<int> ParseParameterReference(const char* word)
{
    if (word[0] != '$' || !Str_IsNumeric(word + 1, true))
        return std::nullopt;
    return ParseInt(word + 1);
}

void ReportScriptFault(const char* message)
{
    ConPrintf("%s", message);
    Logf(ELogLevel::Error, "%s", message);
}
