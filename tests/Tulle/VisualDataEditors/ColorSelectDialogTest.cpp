/*
 * Checks the colour dialog first on its own, for its layout and for how the typed number and the
 * rows of channels feed one colour, and then as the editor opens it. A row or the number changes
 * the dialog's colour, and the other parts are refreshed from that. The edited property changes
 * only on Ok. The fixture types through real clicks and keys, so the controls must have been laid
 * out by a frame before they are used.
 */
#include "Tulle/VisualDataEditors/ColorSelectDialog.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/Label.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/Forms/FormKit.h"
#include "Tulle/VisualDataEditors/ColorValueSetup.h"
#include "Tulle/VisualDataEditors/SpinEdit64.h"
#include "shared/system/Text.h"
#include "tests/Tulle/VisualDataEditors/ColorEditorTest.h"

namespace
{

class ColorDialogs : public ColorEditorTest
{
protected:
    CColorSelectDialog* MakeDialog()
    {
        auto* dialog = Make<CColorSelectDialog>();
        dialog->pos = {0, 0};
        // The frame lays the dialog out, so that the clicks that follow find its controls.
        Frame();
        return dialog;
    }

    /// Types the text into the spin edit on the desk top, and Enter.
    void TypeInto(CSpinEdit64& spin, std::string_view text)
    {
        ClickAt(CentreOf(spin));
        // Emptied after the click has given it the focus, or the keys would add to the old number.
        // The cast keeps characters above 127 from becoming negative key codes, and the final 13
        // is Enter, which commits the text.
        spin.text.text = "";
        for (const char c : text)
            Press(static_cast<unsigned char>(c));
        Press(13);
    }

    static std::vector<int> Rows(const CColorSelectDialog& dialog)
    {
        // Alpha comes first, as in the colour 0xAARRGGBB, so the expected lists read like the
        // hexadecimal number.
        return {dialog.row_alpha->GetValue(), dialog.row_red->GetValue(), dialog.row_green->GetValue(),
                dialog.row_blue->GetValue()};
    }

    static std::string ValueText(const CColorSelectDialog& dialog)
    {
        return std::string(dialog.value_spin->text.text.View());
    }
};

TEST_F(ColorDialogs, TheFormHoldsSevenRowsTheButtonsTheSwatchesAndTheTable)
{
    CColorSelectDialog* dialog = MakeDialog();
    // The expected text is converted from UTF-8 to the multi-byte encoding, as the caption does
    // not hold UTF-8.
    EXPECT_EQ(dialog->caption.text, Str_WideCharToMBCS(Str_UTF8ToWideChar("Выбор цвета")));
    EXPECT_EQ(dialog->size, TPoint2D(640, 340));
    EXPECT_FALSE(dialog->abilities.Has({EControlAbility::HorzSize, EControlAbility::VertSize}));
    EXPECT_TRUE(dialog->draw_flags.Has(EControlDraw::ScreenPositioned));

    std::vector<std::pair<std::string, int>> rows;
    for (const CColorValueSetup* row :
         {dialog->row_red.Get(), dialog->row_green.Get(), dialog->row_blue.Get(), dialog->row_alpha.Get(),
          dialog->row_hue.Get(), dialog->row_sat.Get(), dialog->row_value.Get()})
    {
        EXPECT_EQ(row->pos.x, 280);
        rows.emplace_back(row->row_label->caption.text.View(), row->pos.y);
    }
    EXPECT_EQ(
        rows,
        (std::vector<std::pair<std::string, int>>{
            {"Red", 20}, {"Green", 50}, {"Blue", 80}, {"Alpha", 110}, {"Hue", 140}, {"Sat", 170}, {"Value", 200}}));

    const CColorValueSetup& row = *dialog->row_red;
    EXPECT_EQ(row.size, TPoint2D(340, 24));
    const CScrollBar& bar = *row.row_scroll_bar;
    EXPECT_EQ(TRect2D::At(row.row_label->pos, row.row_label->size).left, 0);
    EXPECT_EQ(bar.pos.x, 60);
    EXPECT_EQ(bar.size.x, 200);
    EXPECT_EQ(row.row_spin->pos.x, 270);
    // The bar has no arrow buttons, so its full 200 pixels, from 60 to 260, are left to the
    // scroller, with a gap of 10 before the spin edit.
    EXPECT_EQ(bar.less.Get(), nullptr);
    EXPECT_EQ(bar.more.Get(), nullptr);
    EXPECT_EQ(bar.scroller->scroll_size, 5);
    EXPECT_EQ(row.row_spin->spin_data.max, 255);

    // The buttons are 80 wide and 10 apart, so each starts 90 after the one before. Their tags
    // count from 0 in the same order.
    for (const auto& [button, text, x, tag] : {std::tuple{dialog->bt_ok.Get(), "Ok", 10, 0},
                                               {dialog->bt_cancel.Get(), "Cancel", 100, 1},
                                               {dialog->bt_reset.Get(), "Reset", 190, 2}})
    {
        EXPECT_EQ(button->caption.text, text);
        EXPECT_EQ(TRect2D::At(button->pos, button->size), TRect2D::At({x, 280}, {80, 25}));
        EXPECT_EQ(button->tag, tag);
    }
    EXPECT_EQ(dialog->preview_opaque->pos, TPoint2D(300, 230));
    EXPECT_EQ(dialog->preview_alpha->pos, TPoint2D(390, 230));
    EXPECT_EQ(dialog->table_button->size, TPoint2D(260, 260));
    EXPECT_EQ(dialog->table_button->im_default->file_name, "textures/gui/colortable.tga");
    EXPECT_FALSE(dialog->table_button->abilities.Has(EControlAbility::CanClick));
    EXPECT_EQ(dialog->value_spin->pos, TPoint2D(480, 256));
    EXPECT_EQ(ValueText(*dialog), "0");
}

TEST_F(ColorDialogs, TheNumberIsTakenWholeAndSpreadOverTheRows)
{
    CColorSelectDialog* dialog = MakeDialog();
    TypeInto(*dialog->value_spin, "255");
    EXPECT_EQ(Rows(*dialog), (std::vector{0, 0, 0, 255}));
    // 255 fills only the lowest byte, which is blue. One swatch replaces the alpha with 0xFF, the
    // other keeps the 0 of the number.
    EXPECT_EQ(dialog->preview_opaque->window_color, 0xFF0000FFu);
    EXPECT_EQ(dialog->preview_alpha->window_color, 0x000000FFu);

    // -1 sets all 32 bits, so each row shows 255 and the number is written back without a sign.
    TypeInto(*dialog->value_spin, "-1");
    EXPECT_EQ(Rows(*dialog), (std::vector{255, 255, 255, 255}));
    EXPECT_EQ(ValueText(*dialog), "4294967295");
}

TEST_F(ColorDialogs, ARowRecomposesTheColourUnmaskedAndTheOtherRowsTakeNoPart)
{
    CColorSelectDialog* dialog = MakeDialog();
    dialog->SetColor(0x80102030);
    TypeInto(*dialog->row_alpha->row_spin, "0");
    EXPECT_EQ(dialog->preview_opaque->window_color, 0xFF102030u);
    EXPECT_EQ(dialog->preview_alpha->window_color, 0x00102030u);
    EXPECT_EQ(dialog->row_alpha->row_scroll_bar->value, 0) << "the bar follows the number";

    TypeInto(*dialog->row_red->row_spin, "300");
    // 300 is 0x12C. Moved up by 16 bits it gives 0x012C0000, so its ninth bit lands in the alpha
    // byte, which was set to 0 above, and the alpha row then shows 1.
    EXPECT_EQ(dialog->GetColor(), 0x002C2030u | 0x01000000u);
    EXPECT_EQ(Rows(*dialog), (std::vector{1, 0x2C, 0x20, 0x30})) << "bit 8 spilled into alpha";

    // The hue row takes the number but the colour is not composed from it, so neither the swatch
    // nor the channel rows move.
    TypeInto(*dialog->row_hue->row_spin, "77");
    EXPECT_EQ(dialog->preview_alpha->window_color, 0x012C2030u);
    EXPECT_EQ(Rows(*dialog), (std::vector{1, 0x2C, 0x20, 0x30}));
}

TEST_F(ColorDialogs, ARightClickOnTheSwatchShowsTheDialogWhoseOkWritesItsColour)
{
    MakeEditor();
    // A left click opens the small table instead of the dialog. It is closed again before the
    // right click, to show that the two do not disturb each other.
    ClickAt(CentreOf(*editor->select));
    ClickAt({5, 5}); // Closes the table.
    PointTo(CentreOf(*editor->select));
    // Button 2 is the right one. It is pressed and released by hand with a frame after each, so
    // the desk top sees a whole click.
    DeskTop().HI_MouseDown(CentreOf(*editor->select), 2);
    Frame();
    DeskTop().HI_MouseUp(CentreOf(*editor->select), 2);
    Frame();
    CColorSelectDialog* dialog = editor->dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->state_flags.Has(EControlState::Hidden));
    // Closing only hides the dialog, so the pointer stays valid after Ok and Cancel and the same
    // dialog can be shown again.
    EXPECT_EQ(dialog->close_action, TBaseFormCloseAction::Hide);
    EXPECT_EQ(dialog->pos, CentredOn(DeskTop(), dialog->size));
    EXPECT_EQ(Rows(*dialog), (std::vector{0x80, 0x11, 0x22, 0x33})) << "it shows the editor's colour";

    TypeInto(*dialog->row_blue->row_spin, "255");
    // Reset returns to the colour that the dialog was opened with, so blue has to be typed again
    // before Ok has anything to write.
    ClickAt(CentreOf(*dialog->bt_reset));
    EXPECT_EQ(dialog->GetColor(), 0x80112233u);
    TypeInto(*dialog->row_blue->row_spin, "255");
    ClickAt(CentreOf(*dialog->bt_ok));
    EXPECT_TRUE(dialog->state_flags.Has(EControlState::Hidden));
    // The alpha of 0x80 survives here, since the dialog edits all four channels.
    EXPECT_EQ(target->window_color, 0x801122FFu);
    EXPECT_EQ(Text(), "0x801122FF");

    // Called without an event and then with a right click, the handler still leaves the editor
    // with the dialog it already had.
    editor->BtSelectClick(nullptr);
    CMouseEvent right;
    right.butons = 2;
    editor->BtSelectClick(&right);
    EXPECT_EQ(editor->dialog.Get(), dialog) << "the same dialog again";
    ClickAt(CentreOf(*dialog->bt_cancel));
    EXPECT_TRUE(dialog->state_flags.Has(EControlState::Hidden));
    // Cancel leaves the property at the colour that Ok wrote before.
    EXPECT_EQ(target->window_color, 0x801122FFu);
}

} // namespace
