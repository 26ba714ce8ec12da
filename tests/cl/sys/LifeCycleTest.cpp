#include "tests/support/ClientTest.h"

namespace
{
using LifeCycle = ClientTest;

TEST_F(LifeCycle, RunsAndQuitsTwiceInOneProcess)
{
    for (int run = 0; run < 2; ++run)
    {
        if (run > 0)
            StartClient();
        Frames(3);
        StartLevel();
        Frames(3);
        StopLevel();
        Frames(3);
        QuitClient();
    }
}
} // namespace
