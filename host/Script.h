#pragma once

#include <filesystem>

namespace host
{

class CProgram;

/// Plays a script, whose language `Usage` describes. A failure throws `std::runtime_error`, naming the line.
void PlayScript(CProgram& program, const std::filesystem::path& file);

} // namespace host
