#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace host
{

class CFiles;

/// Takes the rest of a line that begins with `keyword`. False when it makes no sense of it.
using TLineReader = std::function<bool(const std::string& keyword, std::istream& words)>;

/// Reads a file with a statement a line and `//` before a comment. False when it is missing or, with a warning, bad.
bool ReadStatements(const CFiles& files, const std::string& path, const TLineReader& read);

/// What is left of a line, without the blanks around it.
std::string ReadRest(std::istream& words);

} // namespace host
