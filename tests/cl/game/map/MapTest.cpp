/*
 * Loads level maps from scripts written on the spot and checks which layer is chosen for a
 * position, how that position lands on the map and how the 3D map view moves its camera. Load
 * writes the layers to a file and reads them back through LoadMap, and layers are then addressed
 * by their order in the script.
 */
#include "cl/game/map/LevelMap.h"
#include "cl/game/map/MapView.h"
#include "tests/cl/game/PlayingTest.h"

namespace
{
/// A layer at half scale, 7 to the right. A third point of "x 200 y 0" puts the three on a line.
std::string Layer(const std::string& where, const std::string& thirdPoint = "x 0 y 100")
{
    // World 0 to 100 becomes map 7 to 57 across and 0 to 50 down. The script's y is the position's
    // z: {20, 999, 40} lands on 7 + 10 = 17 and 20, whatever its height.
    return R"({ shader "textures/plan" map_width 64 map_height 64
                worldpointa { x 0 y 0 } worldpointb { x 100 y 0 } worldpointc { )" +
           thirdPoint + " } mappointa { x 7 y 0 } mappointb { x 57 y 0 } mappointc { x 7 y 50 } " + where + " } ";
}

std::string Cube(int edge)
{
    return Va("boxes { { min { x 0 y 0 z 0 } max { x %d y %d z %d } } }", edge, edge, edge);
}

class MapTest : public PlayingTest
{
protected:
    static CLevelMap& Map() { return *g_pCEM->m_LevelMap; }

    bool Load(const std::string& layers)
    {
        WriteFile("plan", "map_layers { " + layers + " }");
        return Map().LoadMap("plan");
    }

    static std::pair<float, float> OnMap(uint32_t layer, const XVec3& position)
    {
        // Starting at -1 tells a position that was set to zero from one that was left untouched.
        float u = -1, v = -1;
        Map().PositionToMap(layer, position, u, v);
        return {std::round(u), std::round(v)};
    }
};

TEST_F(MapTest, ARoomGoesBeforeTheSmallestBoxAndThatBeforeTheFirstLayer)
{
    ASSERT_TRUE(Load(Layer("boxes { }") + Layer(Cube(900)) + Layer(Cube(100)) + Layer(Cube(100)) +
                     Layer(Cube(10) + " rooms { { 4 } }")));
    EXPECT_EQ(OnMap(1, {20, 999, 40}), std::pair(17.0f, 20.0f));

    // Layer 4 has the smallest box around this point but is tied to a room, so it does not compete
    // here. Layers 2 and 3 are equal, and the earlier wins.
    EXPECT_EQ(Map().FindBestLayer({5, 5, 5}), 2u);
    // The upper edge of a box is outside it: 100 is no longer in the cube of 100.
    EXPECT_EQ(Map().FindBestLayer({100, 5, 5}), 1u);
    EXPECT_EQ(Map().FindBestLayer({-5, 5, 5}), 0u);
    g_pCEM->ChangeRoomTo(4);
    // The room alone decides, as the point lies outside that layer's cube of 10.
    EXPECT_EQ(Map().FindBestLayer({50, 50, 50}), 4u);
}

TEST_F(MapTest, FaultyLayersAreSkippedAndANewMapForgetsTheCurrentOne)
{
    // The first layer's points lie on a line and the third has no boxes. The middle one stays
    // usable under its own index, although the load reports failure.
    EXPECT_FALSE(Load(Layer(Cube(10), "x 200 y 0") + Layer(Cube(900)) + Layer("")));
    EXPECT_TRUE(Printed("Parse map script error"));
    Map().UpdateCompasMap({5, 5, 5});
    EXPECT_EQ(Map().CurrentLayer(), 1u);
    for (const uint32_t layer : {0u, 2u, 99u})
        EXPECT_EQ(OnMap(layer, {20, 0, 40}), std::pair(0.0f, 0.0f));

    engine.ClearHistory();
    EXPECT_FALSE(Map().LoadMap("nowhere"));
    ExpectProblem("[Warning]: level map file not found");
    EXPECT_EQ(Map().CurrentLayer(), 0u);
}

TEST_F(MapTest, TheMapViewOrbitsThePlayerWithinItsLimits)
{
    Command("toggle_mapview");
    EXPECT_TRUE(Printed("Map is not available for this level"));

    // With the origin, the box's diagonal is 1,000.
    engine.assets.Model("models/plan").bounds = {{100, 0, 100}, {600, 0, 800}};
    CMapView::ms_pMap->AddMapObject(0, engine.render.GetInstance(engine.render.Precache("models/plan")));
    CMapView::ms_pMap->LoadingFinished();
    player.move.origin = {0, 0, 70};
    Play(FrameMs);

    engine.variables.SetInt("r_vision_mode", 1);
    Command("toggle_mapview");
    Frame();
    // The distance starts at half the diagonal and is later held between 150 and 2500, which is
    // 0.15 and 2.5 times the diagonal.
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {500, 0, 70}));
    EXPECT_TRUE(IsNear(Camera().m_vTarget, {0, 0, 70}));
    EXPECT_FLOAT_EQ(Camera().m_fFar, 3750);
    // The view adds 0x40 to the mode that was set, and closing it brings back the 1.
    EXPECT_EQ(engine.variables.GetInt("r_vision_mode"), 0x41);
    EXPECT_EQ(Billboards("system/shade").size(), 1u);
    EXPECT_FALSE(HUD().IsRenderEnabled());

    Command("forward_on");
    Play(1000);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {150, 0, 70}));
    // While the map is shown, the movement keys change the camera's distance and must not walk the
    // player.
    EXPECT_EQ(client->GetInput().forwardMove, 0);
    Command("forward_off; backward_on");
    Play(1000);
    EXPECT_TRUE(IsNear(Camera().m_vOrigin, {2500, 0, 70}));

    Command("toggle_mapview");
    EXPECT_EQ(engine.variables.GetInt("r_vision_mode"), 1);
    engine.variables.SetInt("g_gamemode", 1);
    Command("toggle_mapview");
    EXPECT_TRUE(Printed("Map not allowed for current game mode"));
    EXPECT_FALSE(IsMapShown());
}
} // namespace
