#pragma once

#include <span>

namespace platform
{

/// Copies a variable's value, in the game's code page as every name here. False when it is unset or does not fit
/// with its terminator.
bool GetEnvironment(const char* name, std::span<char> value);

void SetEnvironment(const char* name, const char* value);

/// Names a folder to stand for the user's documents, which is how an engine keeps a run apart from the user's files.
constexpr const char* DocumentsVariable = "ARDEX_DOCUMENTS";

/// Copies the user's documents folder, without a final slash, and creates it when missing; see `DocumentsVariable`.
bool GetDocumentsFolder(std::span<char> path);

/// Ends the program at once, telling the user why.
[[noreturn]] void FatalExit(const char* message);

} // namespace platform
