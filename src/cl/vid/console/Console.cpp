/*
 * Routes each printed text to the in-game output buffer or to a separate console window, and in
 * both cases to the log file. Create picks the route from sv_dedicated and stores it in m_bInGame,
 * which Print and the destructor then follow. Submitted lines travel the other way: they wait in
 * m_Commands until FlushCmdBuf hands them to the engine.
 */
#include "cl/vid/console/Console.h"

#include "cl/sys/Cvars.h"
#include "shared/engine/Commands.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/Main.h"
#include "shared/platform/CodePage.h"
#include "shared/platform/LastError.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"
#include "shared/system/Text.h"

#include <algorithm>

namespace
{

constexpr int InGamePageLines = 17;

} // namespace

XCLConsole::XCLConsole()
{
    m_Log.Create(Str_GetFullSetupPath("ardex.log"));
}

XCLConsole::~XCLConsole()
{
    // The flag starts out true, so a console destroyed before Create closes no window.
    if (!m_bInGame)
        platform::CloseConsoleWindow();
}

bool XCLConsole::Create(void* /*instance*/, platform::THWindow parent)
{
    m_bInGame = !sv_dedicated->IsSet();
    if (m_bInGame)
    {
        m_Output.SetPageLines(InGamePageLines);
        m_hWhite = gm->pDraw2D->LoadTexture("textures/system/white");
    }
    else if (!platform::OpenConsoleWindow(*this, parent))
        Logf(ELogLevel::Error, "Can't create console window");
    return true;
}

void XCLConsole::EnableMiniMode(bool enable)
{
    cl_miniconsole->m_nValue = enable ? 1 : 0;
}

void XCLConsole::Print(const char16_t* text)
{
    if (!text)
        text = u"";
    m_fLastPrintTime = g_Timer ? g_Timer->m_fTime : 0;
    // DrawMini counts this down again as lines slide away.
    m_nMiniLines = std::min(m_nMiniLines + 1, cl_maxminiconsolelines->GetInt());

    if (m_bInGame)
        m_Output.Add(text);
    else
        platform::AppendConsoleWindowLine(text);
    WriteToLog(text);
}

void XCLConsole::WriteToLog(std::u16string_view text)
{
    const platform::CLastErrorGuard keepLastError;

    // A text of any length goes out in pieces; a character takes at most three bytes.
    constexpr size_t PieceLength = 512;
    // The extra byte holds the line break that follows the last piece. A text of 600 characters
    // goes out as 512, then 88 plus the break; an empty text still writes its break.
    char bytes[3 * PieceLength + 1];
    do
    {
        size_t size = platform::WideToAnsi(text.substr(0, PieceLength), bytes);
        text.remove_prefix(std::min(PieceLength, text.size()));
        if (text.empty())
            bytes[size++] = '\n';
        m_Log.Write(bytes, size);
    } while (!text.empty());
}

void XCLConsole::FlushCmdBuf()
{
    while (!m_Commands.IsEmpty())
        gm->pCommands->Execute(Str_WideCharToMBCS(m_Commands.Pop()), EExecute::Deferred);
}

void XCLConsole::UpdateConsole()
{
    platform::PumpConsoleWindow();
}

void XCLConsole::OnWindowClosed()
{
    gm->pCommands->Execute("exit", EExecute::Deferred);
}
