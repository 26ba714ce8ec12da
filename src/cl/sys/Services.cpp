#include "cl/sys/Client.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/DevTools.h"
#include "cl/ui/FormManager.h"
#include "cl/vid/console/Console.h"
#include "shared/engine/Input.h"
#include "shared/engine/Main.h"
#include "shared/engine/Render.h"
#include "shared/engine/Resources.h"
#include "shared/platform/CodePage.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

#include <utility>

namespace
{

/// The first half of a two-byte character while the second is awaited, else 0.
constinit unsigned char g_nPendingLeadByte = 0;

template <class... Args>
void DeveloperLog(const char* format, const Args&... args)
{
    if (g_developer->IsSet())
        LogPrintf(ELogChannel::Developer, format, args...);
}

bool HasCurrentForm()
{
    return g_pFM && g_pFM->HasCurrentForm();
}

/// The tools' keys are ANSI bytes: a character that takes two bytes, or none, does not reach them.
void SendCharToTools(char16_t character)
{
    const char16_t wide[] = {character, 0};
    const char* ansi = Str_WideCharToMBCS(wide);
    if (ansi[0] != 0 && ansi[1] == 0)
        g_pDevTools->SendChar(ansi[0]);
}

/// An open console takes the character alone; otherwise the current form and the tools' desktop both get it.
void CL_WideSendChar(char16_t character)
{
    if (gm->pInput->IsSuspended())
        return;
    if (console && console->GetShowState())
    {
        console->SendChar(character);
        return;
    }

    if (HasCurrentForm())
        g_pFM->SendChar(character);
    if (g_pDevTools && cl_show_ui_editor->IsSet())
        SendCharToTools(character);
}

} // namespace

void CL_ConfigString(int index, const char* text)
{
    DeveloperLog("configstring '%s'", text);
    gm->pResources->SetConfigString(index, text);
}

void CL_PrecacheModel(const char* name, int index)
{
    DeveloperLog("precachemodel 0x%08X %s", index, name);
    gm->pResources->PrecacheModel(name, &index);
}

void CL_PrecacheSound(const char* name, int index)
{
    DeveloperLog("precachesound %d %s", index, name);
    gm->pResources->PrecacheSound(name, &index);
}

int CL_PrecacheResources()
{
    g_pCEM->ValidateAll();
    return 0;
}

void CL_RemoveModel(int index)
{
    DeveloperLog("removemodel %d", index);
    gm->pRender->FreeInstance(index);
}

void CL_RemoveSound(int index)
{
    DeveloperLog("removesound %d", index);
}

bool CL_UIActive()
{
    if (cl_show_ui_editor->IsSet())
        return true;
    return console && g_pFM && (console->GetShowState() || g_pFM->HasCurrentForm());
}

// A lead byte that the next byte does not complete is dropped.
void CL_SendChar(unsigned char byte)
{
    const unsigned char lead = std::exchange(g_nPendingLeadByte, 0);
    const char bytes[] = {static_cast<char>(lead), static_cast<char>(byte), 0};
    if (lead != 0 && platform::IsDoubleByteCharacter(lead, byte))
        CL_WideSendChar(*Str_MBCSToWideChar(bytes));
    else if (platform::IsLeadByte(byte))
        g_nPendingLeadByte = byte;
    else
        CL_WideSendChar(*Str_MBCSToWideChar(bytes + 1));
}

void CL_AddToSrvList(const CSrvInfo& server)
{
    if (HasCurrentForm())
        g_pFM->AddToSrvList(server);
}

void CL_RedirectToConsole(const char* text)
{
    if (console)
        console->Print(Str_MBCSToWideChar(text));
}
