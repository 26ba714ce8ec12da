#include "cl/hud/UIFont.h"

#include "shared/system/Script.h"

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
            SetScale(script.GetFloat());
    }
    FontLoad(fileName.c_str());
    return closed;
}
