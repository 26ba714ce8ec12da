#pragma once

#include "shared/templates/StaticString.h"

/// One line of the console, printed or typed.
using TConsoleLine = CStaticString<256, char16_t>;
