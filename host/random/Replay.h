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
    /// A stretch of the plan, which the replay meets again; else what the game brought, such as a script's stop.
    bool planned = false;

    bool operator==(const TToldLine&) const = default;
};

/// Whether the last frames of a run told of the same stretches of the plan as its first, in the same order, up to
/// where the run's end winds up; where a stretch of one came later, after a script's stop that the other did not meet,
/// the next may come within the cut in one and not in the other. What the game brought (a script's stop, a dialog
/// cancelled, Design Mode that could not be seen off) is not compared, as the game between the stretches parts by
/// chance; where it differs, the first line in which it does is told. On the terminal, the first line in which the
/// stretches part.
bool ToldAlike(const std::vector<TToldLine>& told, int framesBefore, int window);

} // namespace host::randomplayer
