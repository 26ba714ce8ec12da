#include "cl/hud/UIFont.h"

#include "shared/system/Format.h"
#include "shared/system/Numeric.h"
#include "shared/system/Print.h"
#include "shared/system/Script.h"

namespace
{

/// Counted as a problem, so that a tool's Save keeps the file's bytes, which the form no longer holds.
void Report(const CScript& script, const char* what)
{
    Logf(ELogLevel::Warning, "CUIFont::ReadScript : UI form %s, line %d: %s", script.GetName(), script.GetFileLine(),
         what);
}

} // namespace

void CUIFont::ReadScale(CScript& script)
{
    const CScript::TToken token = script.GetToken();
    SetScale(ParseFloat(token.View()));
    if (!ParseTypedFloat(token.View()))
        Report(script, Va("'%s' is not a scale, which reads as %f", token.c_str(), GetScale()));
}

bool CUIFont::ReadScript(CScript& script)
{
    TShortText fileName = GetFileName();
    bool closed = false;
    while (!closed && !script.IsEnd())
    {
        const CScript::TToken token = script.GetToken();
        if (token == "}")
            closed = true;
        else if (token == "file")
            fileName = script.GetString('"');
        else if (token == "scale")
            ReadScale(script);
        else if (token != "{" && !token.IsEmpty()) // the text's end, which the form's reader tells
            Report(script, Va("'%s' is no setting of a font, and is passed over", token.c_str()));
    }
    FontLoad(fileName.c_str());
    return closed;
}
