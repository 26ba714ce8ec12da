/*
 * Checks what single kinds of slot draw and keep: position, text, progress bars, rows of sprites,
 * help messages and sprite images. A test loads a short script, changes slots through the HUD's
 * calls by id, lets Frame advance the clock and then update and render the named slots, and reads
 * the recorded sprites. Those sprites give their centre, not a corner, so edges are worked out
 * with half the width or height. Ids follow the order in the script, which is why 0 often stands
 * for the first slot.
 */
#include "cl/hud/slots/HUDSprite.h"
#include "shared/system/Format.h"
#include "shared/system/Media.h"
#include "tests/cl/hud/HUDSlotsFixture.h"

#include <cmath>
#include <map>
#include <set>

using HUDSlots = HUDSlotsFixture;

TEST_F(HUDSlots, OnlyTheCornersMoveWithTheScreensWidth)
{
    LoadSlots(R"(game_item { name "slot" } game_item { name "fixed" xpos 40 ypos 20 widescreen false })");
    // The layout grows from 640 to 852, by 106 on either side: x 40 in the top left corner becomes
    // -66 and x 600 in the bottom right becomes 706. Positions near the middle in either direction
    // stay put.
    engine.draw2D.m_Screen.m_nLayoutWidth = 852;

    const struct
    {
        float x, y, shown;
    } cases[] = {{40, 20, -66}, {600, 460, 706}, {240, 20, 240}, {400, 20, 400}, {40, 160, 40}, {600, 320, 600}};
    for (const auto& [x, y, shown] : cases)
    {
        Slot("slot").SetX(x);
        Slot("slot").SetY(y);
        EXPECT_EQ(Slot("slot").GetXPos(), shown) << x << ", " << y;
    }
    EXPECT_EQ(Slot("fixed").GetXPos(), 40);
}

TEST_F(HUDSlots, ASlotHiddenWhileMaskedStaysHidden)
{
    LoadSlots(R"(text { name "zoomed" rendermask 2 })");
    // The slot is hidden by hand while its mask applies. Entering zoom ends the masking, and that
    // must not undo the explicit call.
    HUD().SetVisible(ID("zoomed"), false);
    Frame({"zoomed"});
    HUD().SetRenderMode(HUDRenderMode::Zoom);
    EXPECT_FALSE(Slot("zoomed").IsVisible());
}

TEST_F(HUDSlots, TextIsAFormatOnlyWithArgumentsAndHangsFromItsAnchor)
{
    LoadSlots(R"(text { name "t" xpos 320 ypos 240 verticalalign "bottom" horizontalalign "right" })");
    HUD().SetText(0, u"%d%%", 5);
    Frame({"t"});
    EXPECT_EQ(std::u16string(HUD().GetText(0)), u"5%");

    // With no arguments the string is kept as it is, so "%%" stays doubled and "%s" reads nothing.
    HUD().SetText(0, u"100%% %s");
    Frame({"t"});
    EXPECT_EQ(std::u16string(HUD().GetText(0)), u"100%% %s");
    const host::TSprite last = Sprites().back();
    // The last glyph's right and bottom edges lie on the anchor. The slot's own y is the middle of
    // the single line, 240 - 16 / 2 = 232.
    EXPECT_NEAR(last.x + last.width / 2, 320, 0.01);
    EXPECT_NEAR(last.y + last.height / 2, 240, 0.01);
    EXPECT_EQ(Slot("t").GetYPos(), 232);
}

TEST_F(HUDSlots, ABarCropsTheCapInWhichItsFillEnds)
{
    LoadSlots(R"(progress_bar { name "bar" xpos 250 sizex 200 sizey 8 left_size 10 right_size 10 maxvalue 0 value 1
                                prshader "middle" prshader_left "left" prshader_right "right" })");
    // A maximum of 0 with none before it gives no share to fill, so nothing is drawn.
    Frame({"bar"});
    EXPECT_TRUE(Sprites().empty());

    // A maximum of 0 keeps the one before.
    const struct
    {
        // The bar runs right from x 250. At 97 of 100 the fill is 194 long: left cap 10, middle
        // 180, and 4 of the right cap's 10. That last piece is centred at 250 + 190 + 2 = 442 and
        // shows 0.4 of its image, so the cap is cropped, not squeezed.
        int value, max;
        std::vector<float> widths;
        float lastCentre, lastShown;
    } cases[] = {{2, 100, {4}, 252, 0.4f},
                 {50, 100, {10, 90}, 305, 1},
                 {97, 100, {10, 180, 4}, 442, 0.4f},
                 {50, 0, {10, 90}, 305, 1}};
    for (const auto& [value, max, widths, lastCentre, lastShown] : cases)
    {
        HUD().SetProgressBarValues(0, value, max);
        Frame({"bar"});
        const auto pieces = Sprites();
        ASSERT_EQ(pieces.size(), widths.size());
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_NEAR(pieces[i].width, widths[i], 0.001);
        EXPECT_NEAR(pieces.back().x, lastCentre, 0.001);
        EXPECT_NEAR(pieces.back().rect.u1, lastShown, 0.001);
    }

    // A negative value counts as empty, even though the earlier maximum still holds.
    HUD().SetProgressBarValues(0, -1, 0);
    Frame({"bar"});
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(HUDSlots, ABarKeepsItsValuesInTheSaveAndDrawsNoCapsThatItLacks)
{
    const auto loadBar = [this](const std::string& color) {
        LoadSlots(R"(progress_bar { name "bar" sizex 200 sizey 8 bkshader "back" prshader "fill" prcolor )" + color +
                  " }");
    };
    loadBar("hFF00FF00");
    HUD().SetProgressBarValues(0, 30, 60);
    CMedia media(false);
    ASSERT_TRUE(media.StartSave("bar", "scl"));
    HUD().Archive(0, media);
    media.Stop();

    ASSERT_TRUE(media.StartLoad("bar", "scl"));
    // Reading the file back field by field pins down its layout: value, maximum and colour, as
    // three 32-bit integers in that order. Changing it would make existing saves unreadable.
    int32_t record[3] = {};
    for (int32_t& field : record)
        media.Archive(field);
    EXPECT_EQ(std::vector(std::begin(record), std::end(record)), (std::vector<int32_t>{30, 60, int32_t(0xFF00FF00)}));

    // The bar is rebuilt with another colour and without values, so what it shows next can only
    // come from the save.
    loadBar("hFF0000FF");
    ASSERT_TRUE(media.StartLoad("bar", "scl"));
    HUD().Archive(0, media);
    EXPECT_FALSE(media.HasFailed());
    Frame({"bar"});
    const auto pieces = Sprites();
    // Just the background and the fill are drawn, as no cap images were given. The fill is 200 *
    // 30 / 60 = 100 wide and therefore centred at 50.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(std::tuple(pieces[0].x, pieces[0].width), std::tuple(100, 200));
    EXPECT_EQ(std::tuple(pieces[1].x, pieces[1].width, pieces[1].color), std::tuple(50, 100, 0xFF00FF00));
}

TEST_F(HUDSlots, IdsRunOutAtTheHundredAndTwentyEighthSlot)
{
    std::string slots;
    // The pairs use up ids 0 to 127. The bar after them is still created and can be found by name,
    // but its id is -1, the same answer as for an unknown name.
    for (int i = 0; i < 64; ++i)
        slots += Va(R"(text { name "t%d" } game_item { name "g%d" } )", i, i);
    LoadSlots(slots + R"(progress_bar { name "late" })");
    EXPECT_EQ(ID("g63"), 127);
    EXPECT_EQ(ID("late"), -1);
    EXPECT_EQ(ID("nobody"), -1);
    EXPECT_NE(HUD().FindSlot("late"), nullptr);
}

TEST_F(HUDSlots, ATextWrapsToItsWidthAndIsCutAt2047Characters)
{
    LoadSlots(R"(text { name "wrapped" width 60 text "mmmm mmmm" } text { name "line" text "mmmm mmmm" })");
    float width = 0;
    float height = 0;
    ASSERT_TRUE(HUD().GetSize(ID("wrapped"), width, height));
    // Both texts are the same; the width of 60 breaks one into two lines of 16, while the one
    // without a width stays on one line.
    EXPECT_EQ(height, 32);
    ASSERT_TRUE(HUD().GetSize(ID("line"), width, height));
    EXPECT_EQ(height, 16);

    const std::u16string text(3000, u'm');
    HUD().SetText(ID("line"), text.c_str());
    Frame({"line"});
    EXPECT_EQ(std::u16string(HUD().GetText(ID("line"))), text.substr(0, 2047));
}

TEST_F(HUDSlots, ASlotTakenDownLeavesNoLinkToItBehind)
{
    LoadSlots(R"(rep_sprite { name "row" xpos 100 ypos 200 sprite "pip" max_sprites 1 blink_fly_time 1 })");
    const char* const texts[] = {"only"};
    const THUDMenuInfo menu{.m_ppTexts = texts, .m_nCount = 1, .m_pfnAction = [](int, uint32_t) { return true; }};
    ASSERT_TRUE(HUD().CreateMenu(&menu));

    // The menu's newest slot is its line's frame; the row would fly halfway to it.
    HUD().BlinkRepSprite(ID("row"), 1, 0, HUD().FindSlot(""), 0, 0);
    // Closing the menu takes away the slot at which the blink is aimed. Half of the one-second
    // flight later the sprite must still be at the row's own place.
    HUD().ActionMenu(0);
    Frame({"row"}, 500);
    ASSERT_EQ(Sprites("pip").size(), 1u);
    EXPECT_EQ(std::pair(Sprites("pip")[0].x, Sprites("pip")[0].y), std::pair(100.0f, 200.0f));
}

TEST_F(HUDSlots, ARowDimsWhatIsNotFullAndBlinksTowardsItsTarget)
{
    LoadSlots(R"(rep_sprite { name "row" xpos 100 ypos 200 sprite "pip" sprite_glow "glow" spritescount 2 inverse true
                              blink_fly_time 1 blink_stay_time 1 }
                 game_item { name "target" xpos 300 ypos 240 })");
    // The count of 2 leaves the third sprite dimmed to alpha 0x40. It lies two steps of 32 to the
    // left of x 100, at 36.
    const auto expectRow = [this] {
        const auto row = Sprites();
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[1].color, 0xFFFFFFFF);
        EXPECT_EQ(row[2].color, 0x40FFFFFFu);
        EXPECT_EQ(row[2].x, 36);
    };
    Frame({"row"});
    expectRow();

    HUD().BlinkRepSprite(0, 1, 0, &Slot("target"), 100, 0);
    Frame({"row"}, 250);
    ASSERT_EQ(Sprites("pip").size(), 1u);
    // The flight ends at 300 plus the offset of 100. After a quarter of its second the sprite has
    // covered a quarter of those 300 units: 100 + 75 = 175.
    EXPECT_NEAR(Sprites("pip")[0].x, 175, 0.01);
    ASSERT_EQ(Sprites("glow").size(), 3u);
    EXPECT_EQ(AlphaOf(Sprites("glow")[0].color), 97); // 255 sin(pi / 8)

    // Together 2050 ms have passed, more than one second of flight and one of staying, so the
    // plain row is back.
    Frame({"row"}, 1800);
    expectRow();
}

TEST_F(HUDSlots, HelpMessagesStackFromTheBottomWrapAndFade)
{
    LoadSlots(R"(help { name "list" ypos 200 width 60 height 100 max_messages 2 message_time 1 fadetime 0.5 })");
    const auto lineTops = [this] {
        std::set<int> tops;
        for (const host::TSprite& glyph : Sprites())
            tops.insert(static_cast<int>(std::lround(glyph.y - glyph.height / 2)));
        return tops;
    };
    // The list holds two messages, so the third pushes out "lost".
    for (const char16_t* text : {u"lost", u"old", u"mmmm mmmm"})
        HUD().AddHelpMessage(0, text, NoHandle);

    Frame({"list"}, 1250);
    // The box ends at 200 + 100 = 300. The wrapped newest message fills the lines at 284 and 268,
    // and "old" sits above at 252.
    EXPECT_EQ(lineTops(), (std::set{252, 268, 284}));
    // At 1.25 s half of the fade that follows the first second is over, which halves all four
    // colour bytes. At 1.55 s, past 1 + 0.5, nothing is left.
    EXPECT_EQ(Sprites().front().color, 0x7F7F7F7Fu);
    Frame({"list"}, 300);
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(HUDSlots, HelpMessagesCanGrowDownwardWaitWhileHiddenAndNeedAFont)
{
    LoadSlots(R"(help { name "list" ypos 200 height 100 max_messages 2 message_time 1 dependentup true })");
    for (const char16_t* text : {u"old", u"newest"})
        HUD().AddHelpMessage(0, text, NoHandle);
    // Five seconds are far beyond the message time of one, yet both messages are there afterwards:
    // a hidden list does not age them.
    Slot("list").SetVisible(false);
    Frame({"list"}, 5000);
    Slot("list").SetVisible(true);
    Frame({"list"});

    // Counting glyphs per line tells the messages apart without reading them: 3 for "old" and,
    // below it, 6 for "newest".
    std::map<int, int> glyphsByTop;
    for (const host::TSprite& glyph : Sprites())
        ++glyphsByTop[static_cast<int>(std::lround(glyph.y - glyph.height / 2))];
    EXPECT_EQ(glyphsByTop, (std::map<int, int>{{216, 3}, {232, 6}}));

    LoadScript(R"(slots { help { name "list" max_messages 2 } })");
    HUD().AddHelpMessage(0, u"unseen", NoHandle);
    Frame({"list"});
    EXPECT_TRUE(Sprites().empty());
}

TEST_F(HUDSlots, ASpriteHoldsSixteenImages)
{
    std::string shaders;
    for (int i = 0; i < 16; ++i)
        shaders += Va(R"({ file "image%d" } )", i);
    LoadSlots(R"(sprite { name "s" shaders { )" + shaders + "} }");
    EXPECT_FALSE(Slot("s").As<CHUDSprite>()->AddShader("image16"));
    EXPECT_TRUE(Printed("HUD: adding shader error - exceed shaders limit 16"));
    EXPECT_TRUE(HUD().ChangeSprite(0, 15));
    EXPECT_FALSE(HUD().ChangeSprite(0, 16));
}

TEST_F(HUDSlots, ASpriteChangesItsImageByNameAndTilesByItsSize)
{
    LoadSlots(R"(sprite { name "s" sizex 10 sizey 20 sizeby "box" sizebyy false autotexscale true autotexscale_h 3
                          shaders { { file "one" name "a" } { file "lost" name "a" } { file "two" name "b" } } }
                 game_item { name "box" sizex 30 sizey 40 })");
    EXPECT_TRUE(Printed("HUD: adding shader error - duplicate shader name 'a'"));
    // The image with the repeated name was not added, so "two" has index 1 and index 2 does not
    // exist.
    EXPECT_FALSE(HUD().ChangeSprite(0, 2));
    EXPECT_FALSE(HUD().ChangeSpriteByName(0, "c"));
    EXPECT_TRUE(HUD().ChangeSpriteByName(0, "b"));
    // The new image is only asked for here; the index stays 0 until a frame has been run.
    EXPECT_EQ(HUD().GetSpriteIndex(0), 0);

    Frame({"s"});
    const host::TSprite sprite = Sprites("two").at(0);
    // The width is its own 10 plus the box's 30. The height keeps its own 20, because sizebyy is
    // off.
    EXPECT_EQ(std::tuple(sprite.width, sprite.height, sprite.rect.u1, sprite.rect.v1), std::tuple(40, 20, 20, 30));
}
