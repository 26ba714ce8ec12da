// The engine's keys: what a capture does and how long it lasts.

#include "tests/support/EngineTest.h"

namespace
{

struct TCapture
{
    const char* what;
    bool withVideo;
    bool capturedAfterClose;
};

TEST(HostInput, ACaptureTakenWithAVideoEndsWithItAndAnyOtherOnlyWhenItsTakerEndsIt)
{
    const TCapture cases[] = {
        {"a video's capture ends as the video closes", true, false},
        {"a key slot's capture outlives a video that closes meanwhile", false, true},
    };
    for (const TCapture& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CTemporaryFolder root;
        host::CEngine engine({root.GetPath(), {}});
        if (c.withVideo)
            engine.draw2D.OpenVideo("intro", "intro");
        engine.input.Slot16(true);
        if (!c.withVideo)
            engine.draw2D.OpenVideo("intro", "intro");
        engine.draw2D.CloseVideo();
        EXPECT_EQ(engine.input.IsCaptured(), c.capturedAfterClose);
        engine.input.Slot16(false);
        EXPECT_FALSE(engine.input.IsCaptured());
    }
}

} // namespace
