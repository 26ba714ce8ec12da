#include "shared/system/FileNames.h"

bool IsPlainFileName(std::string_view name)
{
    // Windows drops the dots and blanks at a name's end, so ".. " is the parent folder too.
    return name.find_first_not_of(". ") != std::string_view::npos &&
           name.find_first_of("/\\:*?<>|") == std::string_view::npos;
}
