/*
 * Splits a text into lines and hands each one's first word and the rest to the caller's reader,
 * stopping at the first refusal.
 */
#include "host/services/TextFile.h"

#include "host/services/Files.h"
#include "shared/system/Print.h"

#include <sstream>

namespace host
{

bool ReadStatements(const CFiles& files, const std::string& path, const TLineReader& read)
{
    const std::optional<std::string> text = files.ReadWhole(path);
    std::istringstream lines(text.value_or(""));
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number)
    {
        std::istringstream words(line.substr(0, line.find("//")));
        // Blank lines and bare comments have no keyword and pass.
        if (std::string keyword; words >> keyword && !read(keyword, words))
        {
            Errorf(EErrorLevel::Script, "%s:%d: bad '%s'", path.c_str(), number, keyword.c_str());
            return false;
        }
    }
    return text.has_value();
}

std::string ReadRest(std::istream& words)
{
    std::string rest;
    std::getline(words >> std::ws, rest);
    // For an empty rest npos + 1 wraps to 0, and erasing from there is harmless.
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

} // namespace host
