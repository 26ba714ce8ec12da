/*
 * Tests the colour editor, its swatch and the pop-up table that it opens, by real clicks and by
 * looking at the sprites each frame drew. A colour goes from the property to the editor's text and
 * swatch, from there to the pop-up when it opens, and back to the property only through Ok. The
 * pop-up works with opaque colours, so a pick loses the alpha that the property had. The table
 * image is loaded while the editor is made, so a test that replaces the file has to do it before
 * that.
 */
#include "Tulle/Controls/Button.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "Tulle/VisualDataEditors/ColorDialogPopUp.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "tests/Tulle/VisualDataEditors/ColorEditorTest.h"

#include <algorithm>
#include <cmath>

namespace
{

class ColorEditors : public ColorEditorTest
{
protected:
    // Looked up anew at each call and not checked, so the editor must have been made first.
    CColorDialogPopUp& PopUp() const { return *editor->popup; }

    static std::vector<std::string> Channels(const CColorDialogPopUp& popUp)
    {
        std::vector<std::string> texts;
        // Always red, green, blue, alpha, which is the order of the expected lists and not that of
        // the bytes in the number.
        for (const CSpinEdit* spin : {popUp.spin_r.Get(), popUp.spin_g.Get(), popUp.spin_b.Get(), popUp.spin_a.Get()})
            texts.emplace_back(spin->text.text.View());
        return texts;
    }

    /// The screen point over a pixel of the table, which lies inside the pop-up's border.
    TPoint2D OverPixel(TPoint2D pixel) const { return ScreenOrigin(PopUp()) + pixel + TPoint2D(2, 2); }

    bool IsOpen() const { return !PopUp().state_flags.Has(EControlState::Hidden); }

    /// Whether this frame filled a rectangle of the screen with the colour.
    bool Filled(const TRect2D& rect, TColor32 color) const
    {
        // The sprite's place is moved back by one pixel before the comparison, so callers can pass
        // the plain screen rectangle.
        return std::ranges::any_of(Sprites("white_blend"), [&](const host::TSprite& sprite) {
            return sprite.color == color && PlaceOf(sprite).Move({-1, -1}) == rect;
        });
    }

    /// The colours that this frame filled the rectangle of the screen with: a fill is centred on its middle pixel.
    std::vector<TColor32> FillsOf(const TRect2D& rect) const
    {
        std::vector<TColor32> colors;
        for (const host::TSprite& sprite : Sprites("white_blend"))
        {
            const TPoint2D size{static_cast<int>(sprite.width), static_cast<int>(sprite.height)};
            const TPoint2D middle{static_cast<int>(std::lround(sprite.x)), static_cast<int>(std::lround(sprite.y))};
            // Going back from the middle by half the size, rounded down, gives the corner: a fill
            // 5 wide with its middle at 12 starts at 10, and one 6 wide starts at 9. The rounding
            // above keeps a small error in the float position from shifting it by a pixel.
            if (TRect2D::At(middle - TPoint2D(size.x / 2, size.y / 2), size) == rect)
                colors.push_back(sprite.color);
        }
        return colors;
    }

    /// The four arms of a cross around a point of the table, each 1 pixel wide, the centre left free.
    std::vector<TRect2D> ArmsAround(TPoint2D marker) const
    {
        // The table starts 2 pixels inside the pop-up, behind its border. The left arm covers -6
        // to -2 and the right one 1 to 6, so the two arms are not mirror images of each other.
        const TPoint2D at = ScreenOrigin(PopUp()) + TPoint2D(2, 2) + marker;
        return {TRect2D::At(at + TPoint2D(-6, 0), {5, 1}), TRect2D::At(at + TPoint2D(1, 0), {6, 1}),
                TRect2D::At(at + TPoint2D(0, -6), {1, 5}), TRect2D::At(at + TPoint2D(0, 1), {1, 6})};
    }

    /// A true-colour table of 3 by 2 pixels, written bottom row first, which hides the demo's.
    void WriteSmallTable()
    {
        // The header is 18 bytes: the width 3 and the height 2, low byte first, stand at 12 and
        // 14, and 24 bits per pixel at 16. The length 6 is given because the literal holds zeros,
        // at which it would otherwise end.
        const std::string header = std::string(12, '\0') + std::string("\3\0\2\0\x18\0", 6);
        // Bottom row: B C D; top row: A B A, each pixel blue, green, red.
        const std::string bottom = "\x20\x20\x20"
                                   "\x30\x30\x30"
                                   "\x40\x40\x40";
        const std::string top = "\x10\x10\x10"
                                "\x20\x20\x20"
                                "\x10\x10\x10";
        WriteFile("textures/gui/colortable.tga", header + bottom + top);
    }
};

TEST_F(ColorEditors, ColoursGetThisEditorWithItsSwatchAndTablePopUp)
{
    // The lookup goes by the base kind and the type name together. A colour is stored as an
    // integer, so only its name sets it apart from a plain int, which must get another editor.
    const CRegistredVarEditorControlsIntRec* row = g_pRegistredVarEditorControls->FindItem(EBaseKind::Int, "TColor32");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_ClassName, "CColorVarEditorControl");
    EXPECT_NE(g_pRegistredVarEditorControls->FindItem(EBaseKind::Int, "int")->m_ClassName, "CColorVarEditorControl");

    MakeEditor();
    EXPECT_EQ(Text(), "0x80112233");
    const CButton& swatch = *editor->select;
    EXPECT_EQ(swatch.window_color, 0xFF112233u);
    EXPECT_EQ(swatch.size.x, 40);
    EXPECT_EQ(swatch.pos.x + swatch.size.x, 200 - 2 * editor->border_size) << "at the right end";

    const CColorDialogPopUp& popUp = PopUp();
    EXPECT_FALSE(IsOpen());
    // The table is 256 by 256 and the panel 48 high. With a border of 2 on each side that makes
    // 260 by 308.
    EXPECT_EQ(popUp.size, TPoint2D(260, 308));
    EXPECT_EQ(popUp.bottom_panel->size.y, 48);
    EXPECT_EQ(popUp.bottom_panel->align, TAlign::Bottom);
    EXPECT_EQ(popUp.table_image->size, TPoint2D(256, 256));
    for (const auto& [part, place] : {std::pair<CBaseControl*, TRect2D>{popUp.bt_ok, TRect2D(196, 20, 246, 40)},
                                      {popUp.bt_cancel, TRect2D(142, 20, 192, 40)},
                                      {popUp.preview_opaque, TRect2D(4, 20, 44, 40)},
                                      {popUp.preview_alpha, TRect2D(48, 20, 88, 40)}})
        EXPECT_EQ(TRect2D::At(part->pos, part->size), place);
    EXPECT_EQ(popUp.bt_ok->caption.text, "Ok");
    std::vector<int> spinsAt;
    for (const CSpinEdit* spin : {popUp.spin_r.Get(), popUp.spin_g.Get(), popUp.spin_b.Get(), popUp.spin_a.Get()})
        spinsAt.push_back(spin->pos.x);
    EXPECT_EQ(spinsAt, (std::vector{20, 82, 144, 206}));
}

TEST_F(ColorEditors, TheTextIsTheColourAndTheSwatchShowsItOpaque)
{
    MakeEditor();
    // Setting the value changes the editor alone. The text and the swatch follow at once, but the
    // object keeps its colour.
    editor->SetValue(0x40ABCDEF);
    EXPECT_EQ(Text(), "0x40ABCDEF");
    EXPECT_EQ(editor->select->window_color, 0xFFABCDEFu);
    EXPECT_EQ(editor->GetValue(), 0x40ABCDEFu);
    EXPECT_EQ(target->window_color, 0x80112233u) << "the property is not written";

    editor->GetStringValue() = "0x80FF0000";
    // Writing into the string does nothing by itself; this call carries it to the swatch and the
    // pop-up. Both take it as opaque, so the alpha channel shows 255 although the text says 0x80.
    editor->UpdateFromText();
    EXPECT_EQ(editor->select->window_color, 0xFFFF0000u);
    EXPECT_EQ(PopUp().cur_color, 0xFFFF0000u);
    EXPECT_EQ(Channels(PopUp()), (std::vector<std::string>{"255", "0", "0", "255"}));

    editor->GetStringValue() = "red";
    editor->UpdateFromText();
    EXPECT_EQ(editor->select->window_color, 0xFFFF0000u) << "a text that is no number changes nothing";
    // The text is read anew each time, and one that is no number counts as 0. The swatch keeps its
    // red only until the colour is updated from that 0, which makes it opaque black.
    EXPECT_EQ(editor->GetValue(), 0u);
    editor->UpdateColor();
    EXPECT_EQ(editor->select->window_color, 0xFF000000u);

    // A number wider than a colour: its low 32 bits; the toolkit's scan reads more than eight hexadecimal digits as
    // 0xFFFFFFFF.
    for (const auto& [text, color] :
         {std::pair{"4294967313", 0x11u}, {"-1", 0xFFFFFFFFu}, {"0x1FF00FF00", 0xFFFFFFFFu}})
    {
        // 4294967313 is 4294967296 + 17, so its low 32 bits are 0x11.
        editor->GetStringValue() = text;
        EXPECT_EQ(editor->GetValue(), color) << text;
    }
}

TEST_F(ColorEditors, APickOnTheTableAndOkRepaintTheControlInThatColour)
{
    MakeEditor();
    ClickAt(CentreOf(*editor->select));
    ASSERT_TRUE(IsOpen());
    // The pop-up opens with its corner right below the swatch.
    EXPECT_EQ(ScreenOrigin(PopUp()), ScreenOrigin(*editor->select) + TPoint2D(0, editor->select->size.y));
    EXPECT_EQ(PopUp().cur_color, 0xFF112233u);
    EXPECT_EQ(Channels(PopUp()), (std::vector<std::string>{"17", "34", "51", "255"}));

    CImageInfo table;
    ASSERT_EQ(table.LoadFromFile("textures/gui/colortable.tga"), 0);
    // The expected colour is read from the same image file, so the test does not depend on what
    // the table looks like.
    const TColor32 pixel = table.GetPixel({40, 100});
    // The pick follows the pointer while the button is held, so the pixel under the release counts
    // and not the one first pressed.
    DragFromTo(OverPixel({10, 10}), OverPixel({40, 100}));
    EXPECT_EQ(PopUp().cur_color, 0xFF000000 | pixel);
    EXPECT_EQ(PopUp().marker_pos, TPoint2D(40, 100)) << "under the pointer";
    // The swatch is 40 by 20 with a border of 2 on each side, which leaves 36 by 16 to be filled.
    EXPECT_TRUE(
        Filled(TRect2D::At(ScreenOrigin(*PopUp().preview_opaque) + TPoint2D(2, 2), {36, 16}), 0xFF000000 | pixel));

    ClickAt(CentreOf(*PopUp().bt_ok));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(target->window_color, 0xFF000000 | pixel) << "opaque, whatever alpha it had";
    EXPECT_EQ(Text(), Va("0x%08X", 0xFF000000 | pixel));
    EXPECT_EQ(editor->select->window_color, 0xFF000000 | pixel);
    // One more frame draws the button in its new colour. It stands at (300, 300), so its fill
    // starts at 302, inside the border.
    Frame();
    EXPECT_TRUE(std::ranges::any_of(Sprites("white_blend"), [&](const host::TSprite& sprite) {
        return sprite.color == (0xFF000000 | pixel) && PlaceOf(sprite).Move({-1, -1}).TopLeft() == TPoint2D(302, 302);
    })) << "the button is filled with it";
}

TEST_F(ColorEditors, CancelARightPickAndAPickBesideTheTableChangeNothing)
{
    MakeEditor();
    ClickAt(CentreOf(*editor->select));
    PointTo(OverPixel({5, 5}));
    // Pressed and released with button 2 right on the table, where a left click would pick.
    DeskTop().HI_MouseDown(OverPixel({5, 5}), 2);
    DeskTop().HI_MouseUp(OverPixel({5, 5}), 2);
    Frame();
    EXPECT_EQ(PopUp().cur_color, 0xFF112233u);
    // Below the table lies the panel; beside it, on the pop-up's own border, the pixel is outside the table.
    for (const TPoint2D pixel : {TPoint2D(5, 256), TPoint2D(256, 5), TPoint2D(-1, 5), TPoint2D(5, -1)})
    {
        // The table's pixels run from 0 to 255, so 256 and -1 are the first ones outside on each
        // side.
        ClickAt(OverPixel(pixel));
        EXPECT_EQ(PopUp().cur_color, 0xFF112233u) << pixel.x << ", " << pixel.y;
    }

    ClickAt(OverPixel({5, 5}));
    // Proves that a colour had been picked, so that the cancel below has something to drop.
    EXPECT_NE(PopUp().cur_color, 0xFF112233u);
    ClickAt(CentreOf(*PopUp().bt_cancel));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Text(), "0x80112233");
    EXPECT_EQ(target->window_color, 0x80112233u);
}

TEST_F(ColorEditors, TheMarkerGoesToTheTopmostThenLeftmostPixelOfTheColour)
{
    // Has to come before the editor is made, because the pop-up loads its table then.
    WriteSmallTable();
    MakeEditor();
    CColorDialogPopUp& popUp = PopUp();
    // 0x202020 stands at (1, 0) and (0, 1), and the upper one wins although the file stores the
    // bottom row first. 0x101010 stands at both ends of the top row, and the left one wins. The
    // alpha is not compared, and a colour that is off by one in blue is not found and gives (-10,
    // -10).
    for (const auto& [color, marker] : {std::pair{0x7F202020u, TPoint2D(1, 0)},
                                        {0x00101010u, TPoint2D(0, 0)},
                                        {0xFF303030u, TPoint2D(1, 1)},
                                        {0xFF404041u, TPoint2D(-10, -10)}})
    {
        popUp.cur_color = color;
        popUp.UpdateColor(color);
        EXPECT_EQ(popUp.marker_pos, marker) << std::hex << color;
    }
    // These are the channels of the last colour of the loop, 0x404041: they are updated even when
    // the table does not hold the colour.
    EXPECT_EQ(Channels(popUp), (std::vector<std::string>{"64", "64", "65", "255"}));
}

TEST_F(ColorEditors, WithoutTheTableNoEditorIsMade)
{
    // An empty file cannot be loaded as an image. The failure climbs from the image to the pop-up
    // and on to the editor, with a problem told at each step, and the caller gets null.
    WriteFile("textures/gui/colortable.tga", "");
    EXPECT_EQ(g_pGUIManager->CreateControl("CColorVarEditorControl", g_pDeskTop), nullptr);
    ExpectProblem("Image Load Failure");
    ExpectProblem("Init of control 'CColorDialogPopUp' fails");
    ExpectProblem("Init of control 'CColorVarEditorControl' fails");
}

TEST_F(ColorEditors, TheTableFillsThePopUpInsideItsBorderAndACrossInTheSelectionColourMarksThePick)
{
    MakeEditor();
    ClickAt(CentreOf(*editor->select));
    ClickAt(OverPixel({40, 100}));
    // Draws the pop-up once more, so that the sprites show the state after the pick.
    Frame();
    const std::vector<host::TSprite> table = Sprites("colortable");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(PlaceOf(table[0]), TRect2D::At(ScreenOrigin(PopUp()) + TPoint2D(2, 2), {256, 256}))
        << "over the client area, the panel below left out";
    EXPECT_EQ(table[0].color, 0xFFFFFFFFu);
    for (const TRect2D& arm : ArmsAround({40, 100}))
    {
        const std::vector<TColor32> colors = FillsOf(arm);
        ASSERT_EQ(colors.size(), 1u) << arm.left << ", " << arm.top << ": " << arm.Width() << " x " << arm.Height();
        // The mask leaves out the green byte, which changes with time as the selection pulses.
        // Alpha must be full, and red and blue must be 0.
        EXPECT_EQ(colors[0] & 0xFFFF00FFu, 0xFF000000u) << "the pulsing green of the selection";
    }

    // A colour that the table does not hold puts the cross out of sight.
    PopUp().cur_color = 0xFF123457;
    PopUp().UpdateColor(PopUp().cur_color);
    ASSERT_EQ(PopUp().marker_pos, TPoint2D(-10, -10));
    Frame();
    // Looks at the place outside the table too, where the arms would reach from -16 to -4: the
    // cross must be neither drawn there nor left at the old pick.
    for (const TRect2D& arm : ArmsAround({-10, -10}))
        EXPECT_TRUE(FillsOf(arm).empty());
    for (const TRect2D& arm : ArmsAround({40, 100}))
        EXPECT_TRUE(FillsOf(arm).empty());
}

TEST_F(ColorEditors, TheSwatchesFollowTheColourOnlyWhileThePopUpDrawsItsContent)
{
    MakeEditor();
    ClickAt(CentreOf(*editor->select));
    CColorDialogPopUp& popUp = PopUp();
    // Only the field is set, with no update call, so it is the drawing that must copy the colour
    // to the swatches. One keeps the alpha of 0x40, the other is made opaque.
    popUp.cur_color = 0x40A0B0C0;
    Frame();
    EXPECT_EQ(popUp.preview_alpha->window_color, 0x40A0B0C0u);
    EXPECT_EQ(popUp.preview_opaque->window_color, 0xFFA0B0C0u);

    // Asked to draw its content when its flags leave the content out, it draws nothing and paints no swatch.
    popUp.draw_flags.Clear(EControlDraw::WindowContent);
    popUp.cur_color = 0x10203040;
    Frame();
    // Called directly as well, because the frame alone might not reach this method with the flag
    // cleared. The method has to check the flag itself, or the swatches would take the new colour
    // here.
    popUp.DrawWindowContext(ScreenOrigin(popUp), TRect2D::At({}, DeskTop().size), g_pRendererWrapper);
    EXPECT_EQ(popUp.preview_alpha->window_color, 0x40A0B0C0u);
    EXPECT_EQ(popUp.preview_opaque->window_color, 0xFFA0B0C0u);
    EXPECT_TRUE(Sprites("colortable").empty());
}

TEST_F(ColorEditors, TypingIntoTheChannelsChangesNeitherTheColourNorTheSwatches)
{
    MakeEditor();
    ClickAt(CentreOf(*editor->select));
    CColorDialogPopUp& popUp = PopUp();
    ClickAt(CentreOf(*popUp.spin_r));
    Press('9');
    Press(Key::Enter);
    // Without this check the test would also pass if the key had never reached the spin edit,
    // since nothing below it is expected to change.
    ASSERT_NE(popUp.spin_r->text.text.View(), "17") << "the text took the key";
    EXPECT_EQ(popUp.cur_color, 0xFF112233u);
    EXPECT_EQ(popUp.preview_opaque->window_color, 0xFF112233u);
    EXPECT_EQ(popUp.preview_alpha->window_color, 0xFF112233u);
}

} // namespace
