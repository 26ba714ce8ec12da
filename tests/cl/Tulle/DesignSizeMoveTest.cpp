/*
 * Checks the sizing and moving of selected controls with the pointer in design mode, from the zone
 * under the pointer to the rectangle that a drag leaves. A hover sets the zone and the pointer
 * shape, a press fixes the action, moves apply the way from the press point to the selected
 * controls, and a release makes the records ready for the next drag. Pointer positions are screen
 * pixels, while control rectangles are form units, and one test covers screens where the two
 * differ. Other tests cover the right-click pop-up, what the inspector is told and the debug
 * overlay.
 */
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "cl/Tulle/SpecificFiles/DebugDeskTopStatusPanel.h"
#include "cl/Tulle/SpecificFiles/FormUnits.h"
#include "cl/Tulle/SpecificFiles/SkarnDesignUIPopUp.h"
#include "tests/cl/Tulle/DesignModeTest.h"

namespace
{

class DesignSizeMove : public DesignModeTest
{
protected:
    void SetUp() override
    {
        DesignModeTest::SetUp();
        Open(R"(text wide { x 100 y 100 width 100 height 40 }
                text flat { x 100 y 200 width 100 height 20 }
                text thin { x 300 y 100 width 10 height 40 })");
    }

    // Fills the selection without any click, so no press or earlier pointer position takes part in
    // the test. UpdateSelState() then makes the records that a drag starts from. It only adds:
    // what was selected before stays.
    void Select(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            deskTop->m_SelectedControls.AddItem(&Control(name));
        deskTop->UpdateSelState(true);
    }

    /// The zone that the pointer shows with no button held.
    int HoverAt(TPoint2D point)
    {
        MoveTo(point, 0);
        return deskTop->m_nHoverHitCode;
    }

    TMousePointerID Shape() const { return deskTop->mouse_pointer; }
};

} // namespace

TEST_F(DesignSizeMove, TheZonesOfAutoSizeAtTheEdgesAndMoveInside)
{
    Select({"wide", "thin"});
    struct TRow
    {
        TPoint2D at;
        int code;
        TMousePointerID shape;
    };
    // The edge bits are 0x1 top, 0x2 right, 0x4 bottom and 0x8 left, and corners add them up:
    // (198, 138) is near the right and bottom edges of wide, 2 + 4 = 6. The last row is at a
    // corner of thin, yet it is a move, as thin is only 10 wide.
    for (const TRow row :
         {TRow{{102, 120}, 0x8, TMousePointerID::HorSize}, TRow{{150, 120}, 0x10, TMousePointerID::Move},
          TRow{{102, 102}, 0x9, TMousePointerID::TlBrSize}, TRow{{198, 138}, 0x6, TMousePointerID::TlBrSize},
          TRow{{150, 102}, 0x1, TMousePointerID::VertSize}, TRow{{197, 102}, 0x3, TMousePointerID::TrBlSize},
          TRow{{301, 101}, 0x10, TMousePointerID::Move}})
    {
        EXPECT_EQ(HoverAt(row.at), row.code) << row.at.x << " " << row.at.y;
        EXPECT_EQ(Shape(), row.shape) << row.at.x << " " << row.at.y;
        EXPECT_EQ(deskTop->m_nSizeMoveAction, row.code);
    }

    // The 0x10 is left over from the last row; only the shape goes back to the arrow.
    HoverAt({500, 400});
    EXPECT_EQ(deskTop->m_nHoverHitCode, 0x10) << "over the bare desk top the last zone stays in force";
    EXPECT_EQ(Shape(), TMousePointerID::DefArrow);
}

TEST_F(DesignSizeMove, SizeModeMakesTheWholeControlEdgesAndMoveModeMovesIt)
{
    Select({"flat"});
    Command("cl_ui_editor_sizemovemode 1");
    EXPECT_EQ(HoverAt({150, 205}), 0x1) << "the zones are 11 deep";
    EXPECT_EQ(Shape(), TMousePointerID::VertSize);
    // flat is 20 high, so its middle is 10 from both edges and within both zones: 1 + 4 = 5.
    EXPECT_EQ(HoverAt({150, 210}), 0x5);
    EXPECT_EQ(Shape(), TMousePointerID::VertSize) << "top and bottom at once has no shape of its own";
    // Top and bottom both go up by 7, so y becomes 193 and the height stays 20.
    Drag({150, 210}, {0, -7});
    EXPECT_EQ(Rect(Control("flat")), "100 193 100 20") << "both edges move";

    Command("cl_ui_editor_sizemovemode 2");
    // flat now starts at 193, so this point is near its top left corner, where mode 0 would find
    // edges; mode 2 makes it a move.
    EXPECT_EQ(HoverAt({102, 197}), 0x10);
    EXPECT_EQ(Shape(), TMousePointerID::Move);
    Command("cl_ui_editor_sizemovemode 3");
    EXPECT_EQ(HoverAt({150, 205}), 0);
}

TEST_F(DesignSizeMove, ADragMovesEverySelectedControlFromWhereItStarted)
{
    ClickAt({150, 120});
    ClickAt({305, 120}, Hold({EKey::LeftControl}) | Left);
    engine.input.Release(EKey::LeftControl);
    HoverAt({150, 120});

    Press({150, 120});
    // Two moves tell the two ways of counting apart. The whole way from the press is (30, -10),
    // which puts wide at 130; adding up the offset of each move would give 20 + 30 and put it at
    // 150.
    MoveTo({170, 115});
    MoveTo({180, 110});
    EXPECT_EQ(Rect(Control("wide")), "130 90 100 40") << "from the press point, not the last move";
    EXPECT_EQ(Rect(Control("thin")), "330 90 10 40");
    Release({180, 110});
    EXPECT_EQ(deskTop->m_PosSizeRecords.Find(&Control("wide"))->pos, TPoint2D(130, 90)) << "ready for the next";
}

TEST_F(DesignSizeMove, AnEdgeDraggedPastTheOtherLeavesTheLeastWidth)
{
    Select({"wide"});
    HoverAt({198, 120});
    // The right edge would go from 200 to 50, beyond the left edge at 100. The left edge stays
    // where it is and the width stops at 3.
    Drag({198, 120}, {-150, 0});
    EXPECT_EQ(Rect(Control("wide")), "100 100 3 40");
}

TEST_F(DesignSizeMove, ADragWritesThePointersWayInFormUnitsAtAnyScale)
{
    // At 1024 by 768 a unit is 1.6 pixels and the unit u lies at pixel ceil(1.6 u); at 800 by 600 it is 1.25 pixels.
    // Units that are no whole number of pixels would lose one each on a trip to the screen and back.
    struct TRow
    {
        TPoint2D screen;
        TRect2D from;
        TPoint2D press;
        std::vector<TPoint2D> path;
        const char* rect;
    };
    const TRect2D back = TRect2D::At({48, 420}, {88, 28});
    // A way in pixels is divided by the scale: 32 pixels at 1.6 are 20 units. In the third row the
    // press at 215 is near the right edge, which lies at 136 * 1.6 = 217.6, so the width grows
    // from 88 to 108. The last two rows end where they began and must give back the same numbers.
    for (const TRow& row : {
             TRow{{1024, 768}, back, {144, 695}, {{176, 663}}, "68 400 88 28"},             // moved by (+20, -20)
             TRow{{1024, 768}, back, {144, 695}, {{160, 711}}, "58 430 88 28"},             // by (+10, +10)
             TRow{{1024, 768}, back, {215, 695}, {{247, 695}}, "48 420 108 28"},            // its right edge by 20
             TRow{{1024, 768}, back, {144, 695}, {{176, 663}, {144, 695}}, "48 420 88 28"}, // there and back
             TRow{{800, 600}, TRect2D::At({3, 100}, {10, 40}), {5, 150}, {{40, 150}, {5, 150}}, "3 100 10 40"},
         })
    {
        engine.draw2D.SetScreenSize(row.screen.x, row.screen.y);
        deskTop->UpdateResolutionInfo();
        CControl& control = Control("thin");
        SetFormRect(control, row.from);
        // Select() only adds, and an existing record keeps its old values, so both lists are
        // emptied. Otherwise the drag would start from the rectangle of the previous row.
        deskTop->m_SelectedControls.Clear();
        deskTop->m_PosSizeRecords.Clear();
        Select({"thin"});

        HoverAt(row.press);
        Press(row.press);
        for (const TPoint2D point : row.path)
            MoveTo(point);
        Release(row.path.back());
        EXPECT_EQ(Rect(control), row.rect) << row.screen.x << " from " << row.press.x << " " << row.press.y;
    }
}

TEST_F(DesignSizeMove, APressRightAfterTheClickThatSelectedDragsWithNoMoveBetween)
{
    ClickAt({150, 120});
    // The click has just changed what lies under a pointer that did not move, so the press itself
    // has to find the zone. No hover comes before it, as it does in the tests above.
    Drag({150, 120}, {20, -10});
    EXPECT_EQ(Rect(Control("wide")), "120 90 100 40");
    EXPECT_EQ(Shape(), TMousePointerID::Move);

    ClickAt({102, 210});
    Drag({102, 210}, {-10, 0});
    EXPECT_EQ(Rect(Control("flat")), "90 200 110 20") << "the left edge under the press";
}

TEST_F(DesignSizeMove, ARightClickInDesignModeOpensThePopUpWhereThePointerStayed)
{
    g_dwDeskTopStateFlags.Set(EDeskTopState::DesignMode);
    CPopUpMenu* popUp = deskTop->m_pDesignPopUp;
    ASSERT_NE(popUp, nullptr);
    ClickAt({400, 300}, Right);
    EXPECT_FALSE(popUp->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(deskTop->m_PopUpPoint, TPoint2D(400, 300));
    ClickAt({400, 300}, Right);
    EXPECT_FALSE(popUp->state_flags.Has(EControlState::Hidden)) << "the click is on the pop-up, a window of the tools";
    ClickAt({200, 350}, Right);
    EXPECT_EQ(deskTop->m_PopUpPoint, TPoint2D(200, 350)) << "closed by the press, opened by the release";
    EXPECT_FALSE(popUp->state_flags.Has(EControlState::Hidden));

    // The pop-up is closed first, so that Hidden afterwards means that it did not open.
    popUp->ClosePopUp();
    Press({400, 300}, Right);
    Release({401, 300}, Right);
    EXPECT_TRUE(popUp->state_flags.Has(EControlState::Hidden)) << "the pointer moved";
    Command("cl_disable_design_popup 1");
    ClickAt({400, 300}, Right);
    EXPECT_TRUE(popUp->state_flags.Has(EControlState::Hidden));
    // The console variable allows the pop-up again, so only the cleared flag can keep it shut in
    // the last check.
    Command("cl_disable_design_popup 0");
    g_dwDeskTopStateFlags.Clear(EDeskTopState::DesignMode);
    ClickAt({400, 300}, Right);
    EXPECT_TRUE(popUp->state_flags.Has(EControlState::Hidden)) << "out of design mode";
}

TEST_F(DesignSizeMove, TheInspectorHearsOfMovesAndDrags)
{
    CInspectorProbe& inspector = OpenInspector();
    // This way of selecting tells the inspector nothing, so the list begins with the hover. The
    // drag then adds one line for the move and one for the changed size or position.
    Select({"wide"});
    HoverAt({150, 120});
    Drag({150, 120}, {5, 5});
    EXPECT_EQ(inspector.told, (std::vector<std::string>{"move 150 120", "move 155 125", "size move 1"}));
}

TEST_F(DesignSizeMove, TheDebugOverlayNamesTheWindowUnderThePointer)
{
    g_dwDeskTopStateFlags.Set(EDeskTopState::DebugOverlay);
    CDebugDeskTopStatusPanel* panel = deskTop->m_pStatusPanel;
    ASSERT_NE(panel, nullptr);
    // The panel is opened up and given a known place, 640 by 24 at (0, 400), so that (320, 410) is
    // sure to be over it.
    panel->state_flags.Clear(EControlState::Minimized);
    panel->SetWindowPosition({0, 400});
    panel->SetWindowSize({640, 24});
    MoveTo({320, 410}, 0);
    const std::string line = panel->caption.text.c_str();
    EXPECT_NE(line.find("'Status Window' (CDebugDeskTopStatusPanel)"), std::string::npos) << line;
    EXPECT_NE(line.find("result (0)"), std::string::npos) << line;
    EXPECT_EQ(deskTop->m_pWindowUnderMouse.Get(), panel);
    g_dwDeskTopStateFlags.Clear(EDeskTopState::DebugOverlay);
}

TEST_F(DesignSizeMove, ADragKeepsItsZoneAndShapeAndAToolWindowEndsTheZone)
{
    Select({"wide"});
    EXPECT_EQ(HoverAt({102, 120}), 0x8);
    Press({102, 120});
    // The mode changes while the button is down. The hover code follows the new mode at once, but
    // the action fixed by the press stays, so the drag goes on sizing the left edge: x 110, width
    // 90.
    Command("cl_ui_editor_sizemovemode 2");
    MoveTo({112, 120});
    EXPECT_EQ(deskTop->m_nHoverHitCode, 0x10) << "the zone under the pointer now";
    EXPECT_EQ(deskTop->m_nSizeMoveAction, 0x8) << "the zone of the drag";
    EXPECT_EQ(Shape(), TMousePointerID::HorSize);
    EXPECT_EQ(Rect(Control("wide")), "110 100 90 40") << "the left edge follows";
    MoveTo({500, 400});
    EXPECT_EQ(deskTop->m_nHoverHitCode, 0) << "off the control a drag keeps no zone";
    Release({500, 400});
    // Back to automatic zones; in mode 2 the hover below would give 0x10 and not the left edge.
    Command("cl_ui_editor_sizemovemode 0");

    EXPECT_EQ(HoverAt({112, 120}), 0x8);
    EXPECT_EQ(HoverAt({500, 400}), 0x8) << "the bare desk top keeps the zone";
    EXPECT_EQ(HoverAt({500, 5}), 0) << "the menu bar is a window of the tools";
    EXPECT_EQ(Shape(), TMousePointerID::DefArrow);

    // The same point gave 0x8 above, so the 0 comes from the running forms and not from the place.
    Command("cl_disable_vkl_ui_execution 0");
    EXPECT_EQ(HoverAt({112, 120}), 0) << "nothing is sized or moved while the menus run";
    EXPECT_EQ(Shape(), TMousePointerID::DefArrow);
}
