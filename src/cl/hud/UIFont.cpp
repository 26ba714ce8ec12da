#include "cl/hud/UIFont.h"

#include "shared/system/Script.h"

void CUIFont::ReadScript(CScript& script)
{
    TShortText fileName = GetFileName();
    while (!script.IsEnd())
    {
        const CScript::TToken token = script.GetToken();
        if (token == "}")
            break;
        if (token == "file")
            fileName = script.GetString('"');
        else if (token == "scale")
            SetScale(script.GetFloat());
    }
    FontLoad(fileName.c_str());
}
