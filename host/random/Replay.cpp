// Whether a run's last window told of the stretches of its first.
#include "host/random/Replay.h"

#include "host/random/Vocabulary.h"
#include "shared/system/Format.h"

#include <algorithm>
#include <cstdio>

namespace host::randomplayer
{

bool ToldAlike(const std::vector<TToldLine>& told, int framesBefore, int window)
{
    const int compared = window - ClosingFrames;
    std::vector<TToldLine> first;
    std::vector<TToldLine> last;
    for (const TToldLine& line : told)
    {
        if (line.frame <= compared)
            first.push_back(line);
        else if (line.frame > framesBefore && line.frame <= framesBefore + compared)
            last.push_back({line.frame - framesBefore, line.text});
    }
    const auto [one, other] = std::ranges::mismatch(first, last, {}, &TToldLine::text, &TToldLine::text);
    if (one == first.end() || other == last.end())
        return true;
    const auto describe = [](const std::vector<TToldLine>& lines, auto at) {
        return at == lines.end() ? std::string("nothing") : Va("frame %d: %s", at->frame, at->text.c_str());
    };
    std::fprintf(stderr, "the replay parts from the first frames: %s against %s\n", describe(last, other).c_str(),
                 describe(first, one).c_str());
    return false;
}

} // namespace host::randomplayer
