#include "host/display/Desktop.h"
#include "host/services/Engine.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

/// The window's events as the system hands them over, on a video driver that shows nothing.
class DesktopTest : public EngineTest
{
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_Quit(); }

    static void Typed(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }
    static void Button(bool down)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    /// What each frame that took anything handed the module: its typed characters, then "down" or "up" when the
    /// left button changed. The system may leave events for a later frame; their order is what counts.
    std::vector<std::string> Frames()
    {
        std::vector<std::string> frames;
        for (int frame = 0; frame < 20; ++frame)
        {
            const bool wasDown = engine.input.IsKeyDown(EKey::MouseLeft);
            std::string typed;
            desktop.Pump(typed);
            const bool isDown = engine.input.IsKeyDown(EKey::MouseLeft);
            if (isDown != wasDown)
                typed += isDown ? "down" : "up";
            if (!typed.empty())
                frames.push_back(typed);
        }
        return frames;
    }

    host::CDesktop desktop{engine, nullptr};
};

TEST_F(DesktopTest, KeysAndClicksReachTheModuleInTheOrderTheyCame)
{
    // A key before the press acts before it, a key after the release or the press after them: never two of them in
    // one frame, where the module would take the characters first.
    Typed("q");
    Button(true);
    Button(false);
    Typed("z");
    Button(true);
    Typed("y");
    Typed("x");
    EXPECT_EQ(Frames(), (std::vector<std::string>{"q", "down", "up", "z", "down", "yx"}));
}

} // namespace
