#pragma once

#include "shared/templates/StaticString.h"

#include <span>
#include <string_view>

using TSentence = CStaticString<128, char16_t>;

/// Fills a pattern in the notation of Windows' message tables: %1 to %99 are the inserts, each with a conversion of its
/// own if it likes (%1!-8s!); %n, %r, %t and %b are a line break, a return, a tab and a blank; %0 ends the text; and
/// any other character after a percent sign stands for itself. A faulty pattern gives the empty text.
TSentence ExpandInserts(std::u16string_view pattern, std::span<const char16_t* const> inserts);
