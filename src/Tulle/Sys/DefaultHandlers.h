#pragma once

#include "Tulle/Sys/Imports.h"
#include "shared/platform/WindowSystem.h"

/// These show the report in a box and end the program if the user says so; otherwise they return the answer.
platform::EBoxAnswer AskAboutRunError(const char* type, const char* message, const char* file, int line);
platform::EBoxAnswer AskAboutAssertion(const char* handler, const char* condition, const char* file, int line);

/// What the import table holds until a host brings its own. Cancel stops in a debugger, if one is attached.
void RunError_Tulle_DEFAULT(const char* type, const char* message, const char* file, int line);
void Assert_Tulle_DEFAULT(const char* handler, const char* condition, const char* file, int line);

/// Puts the two default handlers into the import table, and returns 0.
int nHackFunc();

// Entries for a host that has no such service.

std::unique_ptr<CRendererWrapper> CreateRWTulle_NULL();
std::unique_ptr<CxFont> Create_TullexFont_NULL();
std::unique_ptr<CImage> Create_TulleImage_NULL(CRendererWrapper* wrapper);
bool ReCreate_TulleImage_NULL(std::unique_ptr<CImage>& image, CRendererWrapper* wrapper);
void Console_PrintTulle_NULL(std::string_view format, FormatArgs args);
void Log_Tulle_NULL(std::string_view format, FormatArgs args);
