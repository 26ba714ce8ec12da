#pragma once

// What the game puts into the toolkit's import table.

#include "Tulle/Sys/Imports.h"
#include "shared/system/Memory.h"

#include <cstddef>
#include <memory>
#include <string_view>

/// The toolkit's clock: the client's, read at each call.
class CxSysTimer final : public ITulleSysTimer
{
public:
    int t() const override;
    float f() const override;
    int dt() const override;
    float df() const override;
};

inline constinit CxSysTimer g_TulleTimer;

std::unique_ptr<CRendererWrapper> CreateRWTulle();
std::unique_ptr<CImage> Create_TulleImage(CRendererWrapper* wrapper);
bool ReCreate_TulleImage(std::unique_ptr<CImage>& image, CRendererWrapper* wrapper);
std::unique_ptr<CxFont> Create_TullexFont();

/// These cut a message to 1023 characters.
void Log_Tulle(std::string_view format, FormatArgs args);
void Console_PrintTulle(std::string_view format, FormatArgs args);

/// These show a box. No ends the program; Yes and Cancel go on.
void Assert_Tulle(const char* kind, const char* condition, const char* file, int line);
void RunError_Tulle(const char* type, const char* message, const char* file, int line);

/// Raw memory, straight from the engine's memory manager.
void* Tulle_Allocate(size_t size, EMemoryTag tag);
void Tulle_Free(void* memory);
