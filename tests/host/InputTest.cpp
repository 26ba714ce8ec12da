// The engine's keys: what a capture does and how long it lasts.

#include "tests/support/EngineTest.h"

namespace
{

struct TCapture
{
    const char* what;
    bool slotFirst;
    bool videoAsks;
    bool capturedAfterClose;
};

TEST(HostInput, ACaptureTakenWithAVideoEndsWithItAndAnyOtherOnlyWhenItsTakerEndsIt)
{
    // In the third row the capture is asked for twice, before and after OpenVideo, and is still
    // there once the video closes: the later request does not hand it over to the video.
    const TCapture cases[] = {
        {"a video's capture ends as the video closes", false, true, false},
        {"a key slot's capture outlives a video that closes meanwhile", true, false, true},
        {"and a video that asked for the keys as well", true, true, true},
    };
    for (const TCapture& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CTemporaryFolder root;
        // Each row has an engine of its own, so no capture is left over from the row before.
        host::CEngine engine({root.GetPath(), {}});
        if (c.slotFirst)
            engine.input.Slot16(true);
        engine.draw2D.OpenVideo("intro", "intro");
        if (c.videoAsks)
            engine.input.Slot16(true);
        engine.draw2D.CloseVideo();
        EXPECT_EQ(engine.input.IsCaptured(), c.capturedAfterClose);
        // One call ends the capture even where it was asked for twice: requests are not counted.
        engine.input.Slot16(false);
        EXPECT_FALSE(engine.input.IsCaptured());
    }
}

} // namespace
