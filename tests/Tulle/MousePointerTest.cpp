/*
 * Checks the mouse pointer in its two modes: the system's cursor, and a sprite drawn by the
 * toolkit. Shapes are chosen by number or by file name. They reach the window system at once when
 * the second argument is true, and Think restores the cursor whenever it has been lost. Further
 * tests cover the visibility, the clipping to the desk top, the place of the sprite and the bitmap
 * files made from cursors. Many of them change globals or the simulated window system, so the
 * order of the steps within a test matters.
 */
#include "Tulle/RendererWrapper/MousePointer.h"
#include "Tulle/DeskTop/DeskTop.h"
#include "Tulle/DeskTop/DeskTopState.h"
#include "Tulle/RendererWrapper/MousePointerEx.h"
#include "tests/support/ToolkitTest.h"

namespace
{

class MousePointer : public ToolkitTest
{
protected:
    static CMousePointerEx& Pointer() { return *Wrapper().GetMousePointer(); }
};

} // namespace

TEST_F(MousePointer, ShapesChangeAtOnceOrAtTheNextThink)
{
    EXPECT_EQ(Pointer().GetCursorID(), TMousePointerID::None);
    Pointer().Think();
    EXPECT_EQ(engine.windows.GetCursorFile(), "cursors\\arrow_il.cur");

    // Custom stands for a shape known by its file alone, so a number is not enough to choose it.
    EXPECT_FALSE(Pointer().SetCursorID(TMousePointerID::Custom, true));
    // Case, slash direction and the trailing space do not matter: the name still finds the
    // registered Move shape.
    EXPECT_TRUE(Pointer().SetCursorName("CURSORS/Move_il.cur ", true));
    EXPECT_EQ(Pointer().GetCursorID(), TMousePointerID::Move);

    // Takes the cursor away behind the pointer's back; Think has to notice and set it again.
    engine.windows.SetCurrentCursor(nullptr);
    Pointer().Think();
    EXPECT_EQ(engine.windows.GetCursorFile(), "cursors\\move_il.cur");

    // A file that does not exist is still accepted as a custom shape and shows the system's arrow.
    EXPECT_TRUE(Pointer().SetCursorName("missing.cur", true));
    EXPECT_EQ(Pointer().GetCursorID(), TMousePointerID::Custom);
    EXPECT_EQ(engine.windows.GetCurrentCursor(), engine.windows.GetArrowCursor());

    // The number is taken, so the record registered first is returned and the new file name is not
    // used.
    EXPECT_EQ(Pointer().RegisterPointer("new.cur", TMousePointerID::Wait)->m_Name.View(), "cursors\\wait_il.cur");
    ExpectProblem("RegisterPointer( \"new.cur\", 10 )\nCursor with this ID already registred\nUsin old cursor");
}

TEST_F(MousePointer, TheDefaultCursorFileGoesFirst)
{
    // Once this file exists, it is shown in place of the shape that is asked for.
    WriteFile("cursor.cur", ReadFile("cursors/harrow.cur"));
    Pointer().SetCursorName("./cursors/move_il.cur", true);
    EXPECT_EQ(engine.windows.GetCursorFile(), "cursor.cur");
}

TEST_F(MousePointer, TheSystemsCursorShowsInHardwareModeOnly)
{
    // The system counts show and hide requests. Starting five up, a single hide would leave the
    // cursor visible, so Think has to count until the state is right.
    for (int i = 0; i < 5; ++i)
        engine.windows.CountCursorDisplay(true);
    for (const auto& [hardware, visible] : {std::pair(true, false), {true, true}, {false, true}})
    {
        Pointer().SetHardware(hardware);
        Pointer().SetVisibleLo(visible);
        Pointer().Think();
        EXPECT_EQ(engine.windows.IsCursorShowing(), hardware && visible);
    }
}

TEST_F(MousePointer, IsBroughtBackToTheDeskTop)
{
    engine.windows.m_Pointer = {700, -3};
    Pointer().ClipToDeskTop(true);
    g_GUIImports.bClipCursor = true;
    EXPECT_EQ(Pointer().GetPosition(), TPoint2D(700, -3)); // There is no desk top to keep it in.

    const std::unique_ptr<CDeskTop> deskTop(new (EMemoryTag::Toolkit) CDeskTop);
    ASSERT_EQ(deskTop->InitInstance(), 0);
    deskTop->size = {640, 480};
    // From here on there is an area to clip to. Clipping also needs both the pointer's own switch
    // and the global one, and the next checks turn each of them off in turn.
    g_pDeskTop = deskTop.get();
    Pointer().ClipToDeskTop(false);
    EXPECT_EQ(Pointer().GetPosition(), TPoint2D(700, -3));

    Pointer().ClipToDeskTop(true);
    g_GUIImports.bClipCursor = false;
    EXPECT_EQ(Pointer().GetPosition(), TPoint2D(700, -3));
    g_GUIImports.bClipCursor = true;
    // The last pixel inside 640 is 639, and -3 is raised to 0.
    EXPECT_EQ(Pointer().GetPosition(), TPoint2D(639, 0));
    // The position is not merely reported: the system's pointer is moved as well.
    EXPECT_EQ(engine.windows.m_Pointer.x, 639);
}

TEST_F(MousePointer, TheSoftwarePointerHoldsItsHotSpotOnThePosition)
{
    Pointer().SetCursorID(TMousePointerID::DefArrow, true); // Its hot spot is (1, 1).
    Pointer().SetPosition({100, 50});
    Pointer().Draw();
    // In hardware mode the system draws the cursor, so no sprite may appear.
    EXPECT_TRUE(Sprites().empty());

    Wrapper().SetClipRect({}, false);
    Pointer().SetHardware(false);
    Pointer().Draw();
    const host::TSprite sprite = Sprites("cursors/arrow_il").at(0);
    EXPECT_EQ(sprite.width, 32);
    // The sprite is placed by its centre: 100 - 1 for the hot spot, + 16 for half the width, - 0.5
    // gives 114.5. From 50, y becomes 64.5 in the same way.
    EXPECT_EQ(sprite.x, 114.5f);
    EXPECT_EQ(sprite.y, 64.5f);

    const std::string bitmap = ReadFile("cursors/arrow_il.bmp");
    ASSERT_EQ(bitmap.size(), 58u + 32 * 32 * 4);
    // The bitmap stores its bottom row first, with four bytes a pixel and alpha last. For (3, 6)
    // that is row 25, byte 58 + 803 * 4 + 3 = 3273.
    const auto alphaAt = [&](int x, int y) { return static_cast<uint8_t>(bitmap[58 + ((31 - y) * 32 + x) * 4 + 3]); };
    // The two points mirror each other, 6 and 31 - 6, so a picture stored upside down would swap
    // the results.
    EXPECT_EQ(alphaAt(3, 6), 255);
    EXPECT_EQ(alphaAt(3, 25), 0);
}

TEST_F(MousePointer, ThePlainPointerShowsSharedImagesAndCursors)
{
    CMousePointer plain;
    plain.SetMousePointer(5);
    ExpectProblem("invalid shared GUI image hendle");
    EXPECT_FALSE(plain.SetFromHWPointer(nullptr));

    // Makes sure that the system has a current cursor to copy.
    Pointer().Think();
    ASSERT_TRUE(plain.SetFromHWPointer(engine.windows.GetCurrentCursor()));
    EXPECT_EQ(plain.GetImage()->file_name.View(), "cursors/tmp");

    EXPECT_FALSE(CMousePointer::IsInvalidMousePointerHandle(5));
    // True goes with the handle that SetMousePointer shows, and false with 5, which it has
    // reported.
    EXPECT_TRUE(CMousePointer::IsInvalidMousePointerHandle(SysButtonCloseImage));
    plain.SetMousePointer(SysButtonCloseImage);
    plain.SetPosition({100, 100});
    g_dwDeskTopStateFlags.Set(EDeskTopState::PointerCross);
    plain.DrawPointer(&Wrapper());
    // The flags are global and would draw the cross in later tests too.
    g_dwDeskTopStateFlags = {};
    EXPECT_EQ(Sprites("sys_bt_close").at(0).width, 64);
    EXPECT_EQ(Sprites("white_blend").at(1).height, 40);
}

TEST_F(MousePointer, ACursorsBitmapIsWrittenOnlyWhenItIsMissing)
{
    // Stands in for a bitmap that somebody has edited: registering the cursor must not write over
    // it.
    WriteFile("cursors/size3_il.bmp", "kept");
    const TMPCasheStruct* shape = Pointer().RegisterPointer("Cursors/size3_il.cur");
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->m_nID, TMousePointerID::Custom);
    EXPECT_EQ(ReadFile("cursors/size3_il.bmp"), "kept");
    EXPECT_EQ(shape->m_pImage->file_name.View(), "cursors/size3_il");
}
