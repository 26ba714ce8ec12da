/*
 * Checks picking, hovering, dragging and drawing in the game view. A pointer position becomes a
 * ray through the camera, the ray finds an entity, and a left press then selects or starts a drag,
 * depending on the tool button that is down. Each later move is measured from the last pointer
 * position and counts 10 world units a pixel along the camera's axes, less the axes held fixed.
 * Moves and scalings change the inspector's record and the entity together; the camera tool moves
 * the player instead.
 */
#include "tests/cl/Tulle/GameEditor/LevelEditor/GameEditorTest.h"
#include "tests/support/IsNear.h"

class EntityPicking : public GameEditor
{
protected:
    void SetUp() override
    {
        GameEditor::SetUp();
        editor = &OpenEditor();
        inspector = &OpenInspector(*editor);
        LookAlongZ();
    }

    /// What the game view passes to the editor form.
    void Down(TPoint2D at, uint32_t buttons)
    {
        // The buttons are a bit mask: 1 is left, 2 is right and 3 is both.
        CMouseEvent event = Mouse(at, buttons);
        editor->ThisControlMouseDown(&event);
    }
    void MoveTo(TPoint2D at, uint32_t buttons)
    {
        CMouseEvent event = Mouse(at, buttons);
        editor->ThisControlMouseMove(&event);
    }
    void Up(TPoint2D at, uint32_t buttons)
    {
        CMouseEvent event = Mouse(at, buttons);
        editor->ThisControlMouseUp(&event);
    }

    CMainGameEditorForm* editor = nullptr;
    CEntityInspectorForm* inspector = nullptr;
};

TEST(TraceDirection, RunsThroughThePointAlongTheCamerasAxes)
{
    XViewer viewer;
    // Each offset from the middle is divided by its projection scale: 0.5 / 2 = 0.25 across and
    // 0.5 / 4 = 0.125 up. The forward part stays 1, so the direction is not of unit length.
    viewer.m_mProjection(0, 0) = 2;
    viewer.m_mProjection(1, 1) = 4;
    viewer.m_mView = XMat4_Indentity;
    viewer.m_mView.SetTranslate({-5, -6, -7}); // the camera stands at (5, 6, 7)
    XVec3 origin;
    // (480, 120) on 640 by 480 is (0.5, 0.5) from the middle, y upwards.
    EXPECT_EQ(GetTraceDirection(&viewer, {480, 120}, {640, 480}, &origin), (XVec3{0.25f, 0.125f, 1}));
    EXPECT_EQ(origin, (XVec3{5, 6, 7}));
    // The origin is optional: a null pointer leaves it out.
    EXPECT_EQ(GetTraceDirection(&viewer, {320, 240}, {640, 480}, nullptr), (XVec3{0, 0, 1}));
}

/// A camera at (5, 6, 7) whose right is world -z, up world +y and forward world +x, in row-vector form: the
/// rotation's columns are those axes, and the last row is minus the position through them.
XMat4 TurnedView()
{
    XMat4 view = XMat4_Indentity;
    view(0, 0) = 0;
    view(2, 0) = -1;
    view(0, 2) = 1;
    view(2, 2) = 0;
    // The position (5, 6, 7) lies at -7 along right, 6 along up and 5 along forward; negated, that
    // is (7, -6, -5).
    view.SetTranslate({7, -6, -5});
    return view;
}

TEST(TraceDirection, FollowsATurnedCamerasAxes)
{
    XViewer viewer;
    viewer.m_mProjection(0, 0) = 2;
    viewer.m_mProjection(1, 1) = 4;
    viewer.m_mView = TurnedView();
    XVec3 origin;
    // 0.25 of right, 0.125 of up and the whole of forward.
    EXPECT_EQ(GetTraceDirection(&viewer, {480, 120}, {640, 480}, &origin), (XVec3{1, 0.125f, -0.25f}));
    EXPECT_EQ(origin, (XVec3{5, 6, 7}));
}

TEST_F(EntityPicking, ADragFollowsATurnedCameraAndALockedAxisStaysWhateverTheCamera)
{
    // The view is replaced after SetUp, which has already set the camera to look along z.
    g_pCEM->m_View.m_Viewer.m_mView = TurnedView();
    inspector->GotoEntity(crate, false);
    Press(inspector->move_button);
    Down({0, 0}, 1);
    MoveTo({1, 0}, 1);
    EXPECT_EQ(Of(crate).origin, (XVec3{0, 0, 490})) << "a pixel right is 10 units along the camera's right";
    MoveTo({1, 1}, 1);
    EXPECT_EQ(Of(crate).origin, (XVec3{0, -10, 490}));
    // The buttons held during the move choose the axis, so one drag can change direction without a
    // new press.
    MoveTo({1, 2}, 2);
    EXPECT_EQ(Of(crate).origin, (XVec3{-10, -10, 490})) << "down with the right button is back along forward";
    MoveTo({2, 2}, 3);
    EXPECT_EQ(Of(crate).origin, (XVec3{0, -10, 490})) << "right with both is along forward";

    Press(inspector->x_button);
    MoveTo({2, 3}, 2);
    MoveTo({3, 3}, 3);
    EXPECT_EQ(Of(crate).origin, (XVec3{0, -10, 490})) << "x is held";
}

TEST_F(EntityPicking, ALeftPressWithSelectPicksWhatLiesUnderThePointerButNeverThePlayer)
{
    PointAt({320, 240});
    Down({320, 240}, 1);
    EXPECT_EQ(inspector->CurrentEntity(), crate);
    // Select picks on the press and starts no drag, so moving on with the button held does not
    // shift the entity.
    EXPECT_EQ(inspector->drag_mode, CEntityInspectorForm::DragNone);

    // The player stands in the way: the ray passes it.
    Of(player).origin = {0, 0, 100};
    // The box puts the player around z 100, between the camera and the crate at 500, so a plain
    // nearest hit would be the player.
    Of(player).bounds = XBBox::Around({}, 50);
    inspector->GotoEntity(nullptr, false);
    Down({320, 240}, 1);
    EXPECT_EQ(inspector->CurrentEntity(), crate);

    PointAt({0, 0});
    inspector->GotoEntity(nullptr, false);
    Down({0, 0}, 1);
    // A press on empty space with Select leaves nothing selected.
    EXPECT_EQ(inspector->CurrentEntity(), nullptr);
}

TEST_F(EntityPicking, HoveringShowsTheEntityOrNoEntity)
{
    PointAt({320, 240});
    MoveTo({320, 240}, 0);
    EXPECT_TRUE(inspector->inspector_flags & CEntityInspectorForm::HoverValid);
    // The box is in world space: the crate's bounds of 10 each way about its origin at z 500.
    EXPECT_EQ(inspector->hover_box, (XBBox{{-10, -10, 490}, {10, 10, 510}}));
    const std::string hint(inspector->status_bar->text.text.View());
    EXPECT_TRUE(hint.starts_with("Entity [0000")) << hint;
    EXPECT_TRUE(hint.ends_with("] [static]\"crate\"")) << hint;

    PointAt({10, 10});
    MoveTo({10, 10}, 0);
    // The flag must go when the pointer leaves, since hover_box itself would otherwise go on being
    // shown.
    EXPECT_FALSE(inspector->inspector_flags & CEntityInspectorForm::HoverValid);
    EXPECT_EQ(inspector->status_bar->text.text.View(), "no entity");
}

TEST_F(EntityPicking, ADragOfFivePixelsMovesTheEntityFiftyUnits)
{
    inspector->GotoEntity(crate, false);
    Press(inspector->move_button);
    Down({100, 100}, 1);
    EXPECT_EQ(inspector->drag_mode, CEntityInspectorForm::DragMove);
    EXPECT_EQ(Of(crate).origin, (XVec3{0, 0, 500})) << "no step at the press";
    MoveTo({105, 100}, 1);
    // Five pixels at 10 units each; the press only noted the starting point.
    EXPECT_EQ(Of(crate).origin, (XVec3{50, 0, 500}));
    MoveTo({105, 102}, 1);
    EXPECT_EQ(Of(crate).origin, (XVec3{50, -20, 500})) << "down the screen is down the world";
    MoveTo({105, 103}, 2);
    EXPECT_EQ(Of(crate).origin, (XVec3{50, -20, 490})) << "the right button drags along the view";

    Up({105, 103}, 2);
    EXPECT_EQ(inspector->drag_mode, CEntityInspectorForm::DragNone);
    // The mode was reset by the release, so even a long move with the left button down changes
    // nothing.
    MoveTo({200, 200}, 1);
    EXPECT_EQ(Of(crate).origin, (XVec3{50, -20, 490}));
}

TEST_F(EntityPicking, AFreeAxisOnlyMovesAndOnlyALeftPressStartsADrag)
{
    inspector->GotoEntity(crate, false);
    Press(inspector->move_button);
    // The right button, alone or with the left, steers a drag under way but cannot begin one.
    for (const uint32_t buttons : {2u, 3u})
    {
        Down({0, 0}, buttons);
        EXPECT_EQ(inspector->drag_mode, CEntityInspectorForm::DragNone) << buttons;
    }
    Press(inspector->x_button); // x is now held fixed
    Down({0, 0}, 1);
    // Seven pixels across would be 70 units, but x is held, so just the one pixel down counts, as
    // -10.
    MoveTo({7, 1}, 1);
    EXPECT_EQ(Of(crate).origin, (XVec3{0, -10, 500}));
    // The last point moves on even for the axis held, so its pixels are not made up for in a later
    // step.
    EXPECT_EQ(inspector->last_mouse_point, (TPoint2D{7, 1}));

    // Rotate has no drag of its own: a press with it ends the one under way.
    ASSERT_EQ(inspector->drag_mode, CEntityInspectorForm::DragMove);
    Press(inspector->rotate_button);
    Down({7, 1}, 1);
    EXPECT_EQ(inspector->drag_mode, CEntityInspectorForm::DragNone);
    EXPECT_EQ(inspector->CurrentEntity(), crate);
}

TEST_F(EntityPicking, ScalingGrowsTheBoxByTwiceTheStepAndMayInvertIt)
{
    inspector->GotoEntity(crate, false);
    Press(inspector->scale_button);
    Down({0, 0}, 1);
    MoveTo({1, 0}, 1);
    // One pixel is a step of 10 on each side: the half width goes from 10 to 20 and the full width
    // from 20 to 40.
    EXPECT_EQ(Of(crate).bounds, (XBBox{{-20, -10, -10}, {20, 10, 10}}));
    // From x 1 to -5 is six pixels back, or -60: the half width becomes 20 - 60 = -40, so the
    // minimum lies above the maximum. It is not clamped.
    MoveTo({-5, 0}, 1);
    EXPECT_EQ(inspector->record.bbox, (XBBox{{40, -10, 490}, {-40, 10, 510}}));
    EXPECT_EQ(Of(crate).origin, (XVec3{0, 0, 500}));
}

TEST_F(EntityPicking, ACharactersOriginIsTheMiddleOfItsBodySoMovedOrScaledItsBoxStaysAboutItsBody)
{
    // Its feet 2000 ahead, its box standing on them.
    CEntObj* figure = Add({.number = 9,
                           .name = "figure",
                           .type = TEntityType::Character,
                           .origin = {0, 0, 2000},
                           .bounds = {{-250, 0, -300}, {250, 1800, 300}},
                           .standing = true});
    inspector->GotoEntity(figure, false);
    // The entity's origin is at the feet and the record's is the middle of the box: 0 + 1800 / 2 =
    // 900.
    EXPECT_EQ(inspector->record.origin, (XVec3{0, 900, 2000}));

    Press(inspector->move_button);
    Down({0, 0}, 1);
    MoveTo({5, 0}, 1);
    EXPECT_EQ(inspector->record.bbox, (XBBox{{-200, 0, 1700}, {300, 1800, 2300}}));
    EXPECT_EQ(Of(figure).origin, (XVec3{50, 0, 2000})) << "the feet go along";
    EXPECT_EQ(Of(figure).bounds, (XBBox{{-250, 0, -300}, {250, 1800, 300}}));
    Up({5, 0}, 1);

    // The box grows by 10 above and below the middle of the body, and the feet go down to its foot.
    Press(inspector->scale_button);
    Down({0, 0}, 1);
    MoveTo({0, -1}, 1);
    EXPECT_EQ(inspector->record.bbox, (XBBox{{-200, -10, 1700}, {300, 1810, 2300}}));
    EXPECT_EQ(Of(figure).origin, (XVec3{50, -10, 2000}));
    // The bounds are relative to the feet, so the whole growth of 20 appears at the top and the
    // bottom stays 0.
    EXPECT_EQ(Of(figure).bounds, (XBBox{{-250, 0, -300}, {250, 1820, 300}}));
    Up({0, -1}, 1);

    // An origin typed in the tree is the middle of the body: the box goes about it, the feet 910 below.
    inspector->record.origin = {0, 500, 2000};
    inspector->OnApplyClick(nullptr);
    EXPECT_EQ(inspector->record.bbox, (XBBox{{-250, -410, 1700}, {250, 1410, 2300}}));
    EXPECT_EQ(Of(figure).origin, (XVec3{0, -410, 2000}));
    // Reset reads the record from the entity again. It arrives at the same middle, -410 + 1820 / 2
    // = 500, so converting there and back loses nothing.
    inspector->OnResetClick(nullptr);
    EXPECT_EQ(inspector->record.origin, (XVec3{0, 500, 2000}));
    EXPECT_EQ(inspector->record.bbox, (XBBox{{-250, -410, 1700}, {250, 1410, 2300}}));
}

TEST_F(EntityPicking, TheCameraDragAndTheWheelMoveThePlayerKeepingItsAngles)
{
    // Angles other than zero would show it if the move wrote a default rotation along with the
    // origin.
    Of(player).angles = {0, 90, 0};
    Press(inspector->camera_button);
    Down({10, 10}, 1);
    EXPECT_EQ(inspector->drag_mode, CEntityInspectorForm::DragCamera);
    MoveTo({12, 10}, 1);
    EXPECT_EQ(Of(player).origin, (XVec3{20, 0, -100}));
    EXPECT_EQ(Of(player).angles, (XVec3{0, 90, 0}));
    Up({12, 10}, 1);

    // The wheel event steps from the point where the drag ended: (12, 10) to (12, 13) is three
    // pixels down, or -30.
    CMouseEvent wheel = Mouse({12, 13}, 3);
    editor->ThisControlMouseWheel(&wheel);
    EXPECT_EQ(Of(player).origin, (XVec3{20, -30, -100}));
    CMouseEvent idle = Mouse({50, 50}, 0);
    editor->ThisControlMouseWheel(&idle);
    EXPECT_EQ(Of(player).origin, (XVec3{20, -30, -100})) << "no button held";
}

TEST_F(EntityPicking, TheRayTheEditedBoxTheHoverBoxAndOnRequestTheDebugShapesAreDrawn)
{
    // Other shapes may be drawn in the same frame, so the helpers look for one match and not for
    // an exact list.
    const auto drawnBox = [&](const XBBox& box) {
        return std::ranges::any_of(engine.frame.boxes, [&](const host::TDebugBox& drawn) { return drawn.box == box; });
    };
    const auto drawnLine = [&](const XVec3& start, const XVec3& end, uint32_t color) {
        return std::ranges::any_of(engine.frame.lines, [&](const host::TLine& line) {
            return line.start == start && line.end == end && line.color == color;
        });
    };

    PointAt({320, 240});
    MoveTo({320, 240}, 0);
    // The ray is drawn by the move itself, so it is looked for before the next frame is run.
    EXPECT_TRUE(drawnLine({0, 0, 0}, {0, 0, 100000}, 0xFFFFFFFF)) << "the ray, white";
    const XBBox crateBox{{-10, -10, 490}, {10, 10, 510}};
    Frame();
    EXPECT_TRUE(drawnBox(crateBox)) << "the hover box";

    inspector->GotoEntity(crate, false);
    const XBBox edited{{1, 2, 3}, {4, 5, 6}};
    // Boxes that differ between record and entity show which one is drawn: the edited box comes
    // from the record, applied or not.
    inspector->record.bbox = edited; // not applied
    Frame();
    EXPECT_TRUE(drawnBox(edited));
    const XVec3 crateOrigin{0, 0, 500};
    EXPECT_FALSE(drawnLine(crateOrigin, {0, 0, 542}, 0xFF00FF00));
    Check(inspector->debug_info, true);
    Frame();
    // The line runs 42 units along z from the crate's origin, 500 to 542; it was absent before the
    // box was checked.
    EXPECT_TRUE(drawnLine(crateOrigin, {0, 0, 542}, 0xFF00FF00)) << "the engine's debug drawing of the entity";

    inspector->GotoEntity(nullptr, false);
    LookAlongZ();
    PointAt({0, 0});
    MoveTo({0, 0}, 0);
    Frame();
    EXPECT_FALSE(drawnBox(edited));
    EXPECT_FALSE(drawnBox(crateBox));
    // The debug box is still checked here: without a selected entity there is nothing for it to
    // draw.
    EXPECT_FALSE(drawnLine(crateOrigin, {0, 0, 542}, 0xFF00FF00));
}
