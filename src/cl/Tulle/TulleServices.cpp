/*
 * Connects the toolkit to the engine: clock, log, console, assertion boxes and raw memory are
 * passed on, and the makers build the engine's renderer wrapper, image and font and hand ownership
 * to the caller. The timer keeps no state and reads g_Timer at each call, so that must be set
 * before the toolkit asks for the time.
 */
#include "cl/Tulle/TulleServices.h"

#include "Tulle/Sys/DefaultHandlers.h"
#include "cl/Tulle/EngineBinding/CustomImage.h"
#include "cl/Tulle/EngineBinding/CustomRendererWrapper.h"
#include "cl/Tulle/EngineBinding/SkarnToolkitFont.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Print.h"
#include "shared/system/SysTimer.h"

int CxSysTimer::t() const
{
    return static_cast<int>(g_Timer->m_dwTime);
}

float CxSysTimer::f() const
{
    return g_Timer->m_fTime;
}

int CxSysTimer::dt() const
{
    return static_cast<int>(g_Timer->m_dwFrameTime);
}

float CxSysTimer::df() const
{
    return g_Timer->m_fFrameTime;
}

std::unique_ptr<CRendererWrapper> CreateRWTulle()
{
    return MakeUnique<CCustomRendererWrapper>(EMemoryTag::General);
}

std::unique_ptr<CImage> Create_TulleImage(CRendererWrapper*)
{
    return MakeUnique<CCustomImage>(EMemoryTag::General);
}

bool ReCreate_TulleImage(std::unique_ptr<CImage>& image, CRendererWrapper* wrapper)
{
    std::unique_ptr<CImage> fresh = Create_TulleImage(wrapper);
    // The old image must still be alive here, because the move below destroys it. A null image
    // just becomes the new one.
    if (image)
        fresh->Assign(*image);
    image = std::move(fresh);
    return true;
}

std::unique_ptr<CxFont> Create_TullexFont()
{
    return MakeUnique<CxSkarnFont>(EMemoryTag::General);
}

void Log_Tulle(std::string_view format, FormatArgs args)
{
    // The message is built first and passed as an argument, so a percent sign in the finished text
    // is not taken for a format.
    LogPrintf(ELogChannel::General, "%s", VaPacked(format, args));
}

void Console_PrintTulle(std::string_view format, FormatArgs args)
{
    ConPrintf("%s", VaPacked(format, args));
}

void Assert_Tulle(const char* kind, const char* condition, const char* file, int line)
{
    AskAboutAssertion(kind, condition, file, line);
}

void RunError_Tulle(const char* type, const char* message, const char* file, int line)
{
    AskAboutRunError(type, message, file, line);
}

void* Tulle_Allocate(size_t size, EMemoryTag tag)
{
    return im->Alloc(size, tag);
}

void Tulle_Free(void* memory)
{
    im->Free(memory);
}
