/*
 * Checks the starting state of dialogs and message boxes, how a dialog reports its outcome, and
 * how a message box lays out its buttons. Outcomes travel from the dialog through a bound event to
 * a small recorder. Layout is done in Think, so the tests set sizes or add buttons first, call
 * Think, and read the places afterwards.
 */
#include "Tulle/Dialogs/BaseDialog.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Dialogs/MessageBox.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/Forms/SystemMenuButton.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "shared/system/Text.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

using enum TSystemButtonID;

/// Writes down the outcomes that dialogs report.
class COutcomes : public CObjWithProps
{
public:
    void OnEnded(CBaseDialog* dialog, int result) { told.emplace_back(dialog, result); }

    // The outcomes in the order told, each with its dialog, so a test can see who reported and how
    // often.
    std::vector<std::pair<CBaseDialog*, int>> told;
};

using Dialogs = FormTest;

/// The buttons that a message box lays out in a row: its own, not its caption's or its scrolling's corner button.
std::vector<CButton*> RowButtons(CMessageBox& box)
{
    std::vector<CButton*> buttons;
    // The children are walked in their own order, which is also the row's order from left to
    // right.
    for (CBaseControl* child : *box.GetChilds())
    {
        auto* button = Cast<CButton>(child);
        // The cast to a plain button alone would let in the corner buttons too, and they would
        // upset the counts and places expected of the row.
        if (button && !Cast<CSystemButton>(child) && child != box.icon_button.Get() && !box.IsCommonWindow(child))
            buttons.push_back(button);
    }
    return buttons;
}

TEST_F(Dialogs, ADialogStartsHiddenInScreenCoordinatesWithOnlyItsCloseButtonAndItem)
{
    auto* dialog = Make<CBaseDialog>(screen);
    EXPECT_EQ(dialog->size, TPoint2D(500, 400));
    // The top byte of the colour is full, so the window is opaque.
    EXPECT_EQ(dialog->window_color >> 24, 0xFFu);
    EXPECT_TRUE(dialog->abilities.Has({EControlAbility::HorzSize, EControlAbility::VertSize, EControlAbility::StaticTop,
                                       EControlAbility::StaticLeft, EControlAbility::SystemControl}));
    EXPECT_TRUE(dialog->state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(dialog->draw_flags.Has(EControlDraw::ScreenPositioned));
    EXPECT_EQ(dialog->close_action, TBaseFormCloseAction::Free);

    // The buttons are read after a Think, which brings them in line with what the dialog allows.
    dialog->Think();
    EXPECT_EQ(ShownButtons(*dialog), std::vector{Close});
    std::vector<std::string> items;
    for (const CBaseControl* child : *dialog->sys_menu->GetChilds())
    {
        if (const auto* item = Cast<CMenuItem>(child); item && !item->state_flags.Has(EControlState::Hidden))
            items.emplace_back(item->caption.text.c_str());
    }
    // The entry with the empty caption is not hidden, so it is counted along with Close.
    EXPECT_EQ(items, (std::vector<std::string>{"", "Close"}));

    auto* inside = Make<CBaseControl>(dialog);
    // A plain control without the ability counts as part of the system through the dialog that
    // holds it.
    EXPECT_TRUE(inside->HasSystemParent(nullptr));
}

TEST_F(Dialogs, TheOutcomeGoesToTheBoundHandlerAndLeavesTheDialogAsItIs)
{
    auto* dialog = Make<CBaseDialog>(screen);
    dialog->ExecuteDialogNotification(EDialogResult::Ok); // Nobody listens.

    COutcomes outcomes;
    dialog->Bind<EV_DIALOG_NOTIFICATION, &COutcomes::OnEnded>(&outcomes, "OnEnded");
    dialog->SetVisible(true);
    dialog->ExecuteDialogNotification(EDialogResult::Help);
    dialog->ExecuteDialogNotification(EDialogResult::Cancel);
    // The earlier Ok is missing, since it was sent before the handler was bound. Help arrives as 2
    // and Cancel as 1.
    EXPECT_EQ(outcomes.told, (std::vector<std::pair<CBaseDialog*, int>>{{dialog, 2}, {dialog, 1}}));
    // Even Cancel does not hide the dialog: the notification reports and leaves closing to others.
    EXPECT_FALSE(dialog->state_flags.Has(EControlState::Hidden));
}

TEST_F(Dialogs, AMessageBoxIsOfFixedSizeOnTopAndNeverScrolls)
{
    auto* box = Make<CMessageBox>(screen);
    EXPECT_EQ(box->size, TPoint2D(480, 100));
    EXPECT_FALSE(box->sized);
    EXPECT_EQ(box->text_extent, TPoint2D());
    EXPECT_EQ(box->text.align.horz, TAlign::Center);
    EXPECT_EQ(box->text.align.vert, TAlign::Center);
    EXPECT_TRUE(box->abilities.Has({EControlAbility::StayOnTop, EControlAbility::SystemControl}));
    EXPECT_FALSE(box->abilities.Has({EControlAbility::HorzSize, EControlAbility::VertSize,
                                     EControlAbility::HorzScrollBar, EControlAbility::VertScrollBar}));
    EXPECT_EQ(box->close_action, TBaseFormCloseAction::Free);

    const std::vector<CButton*> buttons = RowButtons(*box);
    // A box has one button from the start, which the layout test below counts on.
    ASSERT_EQ(buttons.size(), 1u);
    // The caption is held in a multibyte form, so the wide literal is converted before the two are
    // compared.
    EXPECT_STREQ(buttons[0]->caption.text.c_str(), Str_WideCharToMBCS(u"Слушаюсь !"));
    EXPECT_EQ(buttons[0]->size.y, 26);
}

TEST_F(Dialogs, TheButtonsStandInACentredRowAlongTheBottom)
{
    struct TCase
    {
        int width;
        int buttons;
        int buttonWidth;
        std::vector<int> xs;
    };
    // The row takes 20 a button besides its width, and 80 more.
    for (const TCase& row : {TCase{300, 1, 120, {40}}, TCase{200, 2, 40, {0, 50}}, TCase{600, 2, 120, {120, 250}},
                             TCase{100, 2, 8, {-18, 0}}})
    {
        SCOPED_TRACE(row.width);
        auto* box = Make<CMessageBox>(screen);
        // Starts at 1 because the box already brings one button.
        for (int extra = 1; extra < row.buttons; ++extra)
            Make<CButton>(box);
        // Marks the size as settled, so that Think lays the row out for the size given here.
        box->sized = true;
        box->size = {row.width, 150};
        box->Think();

        std::vector<int> xs;
        for (CButton* child : RowButtons(*box))
        {
            xs.push_back(child->pos.x);
            EXPECT_EQ(child->size, TPoint2D(row.buttonWidth, 26));
            // The row keeps its distance from the bottom: 150 - 42 - 18 = 90, whatever the width.
            EXPECT_EQ(child->pos.y, 150 - 42 - 18);
        }
        EXPECT_EQ(xs, row.xs);
        EXPECT_EQ(box->auto_bt->size, TPoint2D(16, 16)) << "the corner button of its scrolling is none of them";
        g_pGUIManager->DestroyControl(box);
    }
}

TEST_F(Dialogs, WithoutAnOwnerOrADeskTopNoBoxIsShown)
{
    // The count shows that the refused call leaves no half-made box behind, besides returning -1.
    const int objects = g_pObjectsList->Count();
    EXPECT_EQ(xMessageBox(nullptr, "Lost", "Nobody", 0), -1);
    EXPECT_EQ(g_pObjectsList->Count(), objects);
}

} // namespace
