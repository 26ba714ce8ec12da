#pragma once
// The account of the stretches that a run told, and whether its last window told of those of its first.

#include <string>
#include <vector>

namespace host::randomplayer
{

/// A line that the player told of its stretches, and the run's frame it told it in.
struct TToldLine
{
    int frame;
    std::string text;

    bool operator==(const TToldLine&) const = default;
};

/// Whether the last frames of a run told of the same stretches as its first, in the same order, up to where the run's
/// end winds up; where a stretch of one ended sooner, the next may come within the cut in one and not in the other.
/// The frames may differ by a few: a tool that kept its window's place from the first time is not met where it was.
/// On the terminal, the first line in which they part.
bool ToldAlike(const std::vector<TToldLine>& told, int framesBefore, int window);

} // namespace host::randomplayer
