#pragma once

#include <string>

namespace fuzz
{

/// Makes one change that leaves a text well formed, as changing bytes seldom does: an extreme number, another word of
/// the same text, a very long word, or lines repeated or dropped.
void MutateText(std::string& text, unsigned seed);

} // namespace fuzz
