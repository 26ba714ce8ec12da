// Whether a run's last window told of the stretches of its first.
#include "host/random/Replay.h"

#include "host/random/Vocabulary.h"
#include "shared/system/Format.h"

#include <algorithm>
#include <cstdio>

namespace host::randomplayer
{

namespace
{

/// The lines of one window up to the cut, its frames counted from its start, the stretches of the plan apart from
/// what the game brought.
struct TWindowLines
{
    std::vector<TToldLine> planned;
    std::vector<TToldLine> brought;
};

// The iterator must belong to the given lines; their end, where one list ran out before the other,
// reads as "nothing".
std::string Describe(const std::vector<TToldLine>& lines, std::vector<TToldLine>::const_iterator at)
{
    return at == lines.end() ? std::string("nothing") : Va("frame %d: %s", at->frame, at->text.c_str());
}

} // namespace

bool ToldAlike(const std::vector<TToldLine>& told, int framesBefore, int window)
{
    // The closing frames are cut from both windows. A window no longer than that leaves nothing to
    // compare, and the answer is true.
    const int compared = window - ClosingFrames;
    TWindowLines first;
    TWindowLines last;
    for (const TToldLine& line : told)
    {
        // With 1000 frames before and 600 compared, frames 1 to 600 go to the first window, 1001
        // to 1600 to the last, and those between to neither. Frame 1001 is then kept as 1.
        TWindowLines* const lines = line.frame <= compared                                               ? &first
                                    : line.frame > framesBefore && line.frame <= framesBefore + compared ? &last
                                                                                                         : nullptr;
        if (lines)
        {
            const int frame = lines == &last ? line.frame - framesBefore : line.frame;
            (line.planned ? lines->planned : lines->brought).push_back({frame, line.text, line.planned});
        }
    }
    // Only the texts are compared, so the same line told some frames later still matches. A
    // difference here is printed but leaves the result alone.
    const auto brought = std::ranges::mismatch(first.brought, last.brought, {}, &TToldLine::text, &TToldLine::text);
    if (brought.in1 != first.brought.end() || brought.in2 != last.brought.end())
        std::fprintf(stderr, "the game brought the replay otherwise (not compared): %s against %s\n",
                     Describe(last.brought, brought.in2).c_str(), Describe(first.brought, brought.in1).c_str());
    const auto [one, other] =
        std::ranges::mismatch(first.planned, last.planned, {}, &TToldLine::text, &TToldLine::text);
    // A list that merely ends sooner counts as alike: A, B against A passes, while A, B against A,
    // C parts at the second line.
    if (one == first.planned.end() || other == last.planned.end())
        return true;
    std::fprintf(stderr, "the replay parts from the first frames: %s against %s\n",
                 Describe(last.planned, other).c_str(), Describe(first.planned, one).c_str());
    return false;
}

} // namespace host::randomplayer
