#include "Tulle/Controls/Button.h"
#include "Tulle/RendererWrapper/ImageInfo.h"
#include "Tulle/VisualDataEditors/ColorDialogPopUp.h"
#include "Tulle/VisualDataEditors/RegistredVarEditorControls.h"
#include "Tulle/VisualDataEditors/SpinEdit.h"
#include "tests/Tulle/VisualDataEditors/ColorEditorTest.h"

#include <algorithm>

namespace
{

class ColorEditors : public ColorEditorTest
{
protected:
    CColorDialogPopUp& PopUp() const { return *editor->popup; }

    static std::vector<std::string> Channels(const CColorDialogPopUp& popUp)
    {
        std::vector<std::string> texts;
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
        return std::ranges::any_of(Sprites("white_blend"), [&](const host::TSprite& sprite) {
            return sprite.color == color && PlaceOf(sprite).Move({-1, -1}) == rect;
        });
    }

    /// A true-colour table of 3 by 2 pixels, written bottom row first, which hides the demo's.
    void WriteSmallTable()
    {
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
    editor->SetValue(0x40ABCDEF);
    EXPECT_EQ(Text(), "0x40ABCDEF");
    EXPECT_EQ(editor->select->window_color, 0xFFABCDEFu);
    EXPECT_EQ(editor->GetValue(), 0x40ABCDEFu);
    EXPECT_EQ(target->window_color, 0x80112233u) << "the property is not written";

    editor->GetStringValue() = "0x80FF0000";
    editor->UpdateFromText();
    EXPECT_EQ(editor->select->window_color, 0xFFFF0000u);
    EXPECT_EQ(PopUp().cur_color, 0xFFFF0000u);
    EXPECT_EQ(Channels(PopUp()), (std::vector<std::string>{"255", "0", "0", "255"}));

    editor->GetStringValue() = "red";
    editor->UpdateFromText();
    EXPECT_EQ(editor->select->window_color, 0xFFFF0000u) << "a text that is no number changes nothing";
    EXPECT_EQ(editor->GetValue(), 0u);
    editor->UpdateColor();
    EXPECT_EQ(editor->select->window_color, 0xFF000000u);

    // A number wider than a colour: its low 32 bits; the toolkit's scan reads more than eight hexadecimal digits as
    // 0xFFFFFFFF.
    for (const auto& [text, color] :
         {std::pair{"4294967313", 0x11u}, {"-1", 0xFFFFFFFFu}, {"0x1FF00FF00", 0xFFFFFFFFu}})
    {
        editor->GetStringValue() = text;
        EXPECT_EQ(editor->GetValue(), color) << text;
    }
}

TEST_F(ColorEditors, APickOnTheTableAndOkRepaintTheControlInThatColour)
{
    MakeEditor();
    ClickAt(CentreOf(*editor->select));
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(ScreenOrigin(PopUp()), ScreenOrigin(*editor->select) + TPoint2D(0, editor->select->size.y));
    EXPECT_EQ(PopUp().cur_color, 0xFF112233u);
    EXPECT_EQ(Channels(PopUp()), (std::vector<std::string>{"17", "34", "51", "255"}));

    CImageInfo table;
    ASSERT_EQ(table.LoadFromFile("textures/gui/colortable.tga"), 0);
    const TColor32 pixel = table.GetPixel({40, 100});
    DragFromTo(OverPixel({10, 10}), OverPixel({40, 100}));
    EXPECT_EQ(PopUp().cur_color, 0xFF000000 | pixel);
    EXPECT_EQ(PopUp().marker_pos, TPoint2D(40, 100)) << "under the pointer";
    EXPECT_TRUE(
        Filled(TRect2D::At(ScreenOrigin(*PopUp().preview_opaque) + TPoint2D(2, 2), {36, 16}), 0xFF000000 | pixel));

    ClickAt(CentreOf(*PopUp().bt_ok));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(target->window_color, 0xFF000000 | pixel) << "opaque, whatever alpha it had";
    EXPECT_EQ(Text(), Va("0x%08X", 0xFF000000 | pixel));
    EXPECT_EQ(editor->select->window_color, 0xFF000000 | pixel);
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
    DeskTop().HI_MouseDown(OverPixel({5, 5}), 2);
    DeskTop().HI_MouseUp(OverPixel({5, 5}), 2);
    Frame();
    EXPECT_EQ(PopUp().cur_color, 0xFF112233u);
    ClickAt(OverPixel({5, 256}));
    EXPECT_EQ(PopUp().cur_color, 0xFF112233u) << "below the table, on the panel";

    ClickAt(OverPixel({5, 5}));
    EXPECT_NE(PopUp().cur_color, 0xFF112233u);
    ClickAt(CentreOf(*PopUp().bt_cancel));
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Text(), "0x80112233");
    EXPECT_EQ(target->window_color, 0x80112233u);
}

TEST_F(ColorEditors, TheMarkerGoesToTheTopmostThenLeftmostPixelOfTheColour)
{
    WriteSmallTable();
    MakeEditor();
    CColorDialogPopUp& popUp = PopUp();
    for (const auto& [color, marker] : {std::pair{0x7F202020u, TPoint2D(1, 0)},
                                        {0x00101010u, TPoint2D(0, 0)},
                                        {0xFF303030u, TPoint2D(1, 1)},
                                        {0xFF404041u, TPoint2D(-10, -10)}})
    {
        popUp.cur_color = color;
        popUp.UpdateColor(color);
        EXPECT_EQ(popUp.marker_pos, marker) << std::hex << color;
    }
    EXPECT_EQ(Channels(popUp), (std::vector<std::string>{"64", "64", "65", "255"}));
}

TEST_F(ColorEditors, WithoutTheTableNoEditorIsMade)
{
    WriteFile("textures/gui/colortable.tga", "");
    EXPECT_EQ(g_pGUIManager->CreateControl("CColorVarEditorControl", g_pDeskTop), nullptr);
    ExpectProblem("Image Load Failure");
    ExpectProblem("Init of control 'CColorDialogPopUp' fails");
    ExpectProblem("Init of control 'CColorVarEditorControl' fails");
}

} // namespace
