// Which of the tools' pictures shows at a point: the one drawn last there, of the tools' own, seen through nothing
// wholly clear.

#include "host/random/ScreenLines.h"
#include "tests/support/EngineTest.h"

namespace
{

using host::TSprite;
using host::randomplayer::FindTopmostToolSprite;

class ToolSprites : public EngineTest
{
protected:
    /// A sprite of the named picture, 20 by 20 about (100, 100) unless given, drawn after those before it.
    void Draw(const char* picture, uint32_t color = 0xFFFFFFFF,
              TSprite shape = {.x = 100, .y = 100, .width = 20, .height = 20})
    {
        shape.texture = engine.draw2D.LoadTexture(picture);
        ASSERT_NE(shape.texture, NoHandle) << picture;
        shape.color = color;
        engine.frame.sprites.push_back(shape);
    }

    const char* TopmostAt(int x, int y)
    {
        const TSprite* sprite = FindTopmostToolSprite(engine, {x, y});
        return sprite ? engine.draw2D.GetTextureName(sprite->texture) : "none";
    }
};

constexpr const char* CloseBox = "textures/GUI/sys_bt_close";
constexpr const char* Fill = "textures/GUI/system/white_blend";

TEST_F(ToolSprites, TheToolsPictureDrawnLastShowsAndTheGamesDrawnOverItCoverNothing)
{
    engine.frame.sprites.clear();
    Draw(CloseBox);
    EXPECT_STREQ(TopmostAt(100, 100), CloseBox);
    EXPECT_STREQ(TopmostAt(110, 110), CloseBox) << "its edge";
    EXPECT_STREQ(TopmostAt(111, 100), "none");

    // Blood on the screen, the game's, lies over it and takes nothing; a window's fill, half clear, covers it.
    Draw("textures/UI/zorndoc", 0xFFFFFFFF, {.x = 320, .y = 240, .width = 640, .height = 480});
    EXPECT_STREQ(TopmostAt(100, 100), CloseBox);
    Draw(Fill, 0x00404040);
    EXPECT_STREQ(TopmostAt(100, 100), CloseBox) << "a fill wholly clear shows nothing";
    Draw(Fill, 0x7F404040, {.x = 200, .y = 95, .width = 220, .height = 10});
    EXPECT_STREQ(TopmostAt(100, 95), Fill);
    EXPECT_STREQ(TopmostAt(100, 105), CloseBox) << "below the fill";
}

TEST_F(ToolSprites, AStretchedSpriteIsMeasuredOnTheScreen)
{
    // 640 by 480 units cover the whole screen, whatever its size.
    engine.draw2D.SetScreenSize(1280, 960);
    engine.frame.sprites.clear();
    Draw(CloseBox, 0xFFFFFFFF, {.x = 100, .y = 100, .width = 20, .height = 20, .stretched = true});
    EXPECT_STREQ(TopmostAt(200, 200), CloseBox);
    EXPECT_STREQ(TopmostAt(219, 219), CloseBox);
    EXPECT_STREQ(TopmostAt(100, 100), "none");
}

} // namespace
