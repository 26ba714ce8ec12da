// Whether a run's last window told of the stretches of its first: the stretches of the plan compared in order up to
// the cut before each window's end, what the game brought left out.

#include "host/random/Replay.h"

#include <gtest/gtest.h>

#include <vector>

using namespace host::randomplayer;

TEST(ReplayTest, TheLastWindowIsComparedWithTheFirstByThePlansStretchesUpToTheCut)
{
    // Windows of 1,200 frames, the last after 3,600: compared up to 240 frames before each end, frame 960 and 4,560.
    constexpr int Before = 3600;
    constexpr int Window = 1200;
    const struct
    {
        const char* what;
        std::vector<TToldLine> told;
        bool alike;
    } cases[] = {
        {"the same stretches, at other frames",
         {{1, "propent", true}, {700, "fltent", true}, {3601, "propent", true}, {4540, "fltent", true}},
         true},
        {"another stretch",
         {{1, "propent", true}, {700, "fltent", true}, {3601, "propent", true}, {4300, "lua_break", true}},
         false},
        {"a script's stop in one window alone",
         {{1, "propent", true},
          {700, "fltent", true},
          {3601, "propent", true},
          {3900, "a script stopped at line 4", false},
          {4200, "fltent", true}},
         true},
        {"the next stretch past the cut in the last, after a stop",
         {{1, "propent", true}, {700, "fltent", true}, {3601, "propent", true}, {4561, "fltent", true}},
         true},
        {"stretches past the cut in both, and between the windows",
         {{1, "propent", true},
          {961, "fltent", true},
          {2000, "Edit > GUI Editor", true},
          {3601, "propent", true},
          {4561, "the desk top", true}},
         true},
        {"a stretch between the windows is no stretch of the last",
         {{1, "propent", true}, {700, "fltent", true}, {3600, "propent", true}, {3700, "fltent", true}},
         false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToldAlike(c.told, Before, Window), c.alike) << c.what;
}
