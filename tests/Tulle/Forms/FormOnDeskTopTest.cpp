#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/MenuItem.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/Forms/SystemMenu.h"
#include "Tulle/Forms/SystemMenuButton.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

using enum TSystemButtonID;

class FormOnDeskTop : public DeskTopFormTest
{
protected:
    /// 300 by 200 at (100, 50), after a frame.
    CBaseForm* MakeForm()
    {
        auto* form = Make<CBaseForm>();
        form->pos = {100, 50};
        form->size = {300, 200};
        Frame();
        return form;
    }

    void ClickButton(CBaseForm& form, TSystemButtonID id) { ClickAt(CentreOf(*form.sys_buttons->FindButtonByID(id))); }
};

TEST_F(FormOnDeskTop, ThePointerMovesAndSizesAFormAndItsCaptionButtonsBringTheGeometryBack)
{
    CBaseForm* form = MakeForm();
    DragFromTo({250, 60}, {270, 90}); // By the caption.
    EXPECT_EQ(form->pos, TPoint2D(120, 80));
    DragFromTo({120 + 299, 80 + 199}, {120 + 319, 80 + 229}); // By the bottom-right corner.
    EXPECT_EQ(form->size, TPoint2D(320, 230));

    // The desk top's client area lies below its menu bar, which is 22 high.
    ClickButton(*form, Maximize);
    EXPECT_EQ(form->window_state, EWindowState::Maximized);
    EXPECT_EQ(form->pos, TPoint2D(0, 22));
    EXPECT_EQ(form->size, TPoint2D(640, 480 - 22));
    ClickButton(*form, Minimize);
    EXPECT_EQ(form->size, TPoint2D(640, 22));
    ClickButton(*form, Normalize);
    EXPECT_EQ(form->pos, TPoint2D(120, 80));
    EXPECT_EQ(form->size, TPoint2D(320, 230));

    const TControlWatch watch(form);
    ClickButton(*form, Close);
    EXPECT_TRUE(watch.Lost());
    Frame();
}

TEST_F(FormOnDeskTop, AFormFoldedToItsCaptionClosesByItsCloseBoxWhateverItsContent)
{
    // Content below the folded form's caption would want a bar, whose corner would lie over the close box.
    CBaseForm* form = MakeForm();
    auto* content = Make<CButton>(form);
    content->pos = {10, 40};
    content->size = {280, 140};
    Frame();
    ClickButton(*form, Minimize);
    ASSERT_EQ(form->window_state, EWindowState::Minimized);
    Frame();
    EXPECT_TRUE(form->auto_bt->state_flags.Has(EControlState::Hidden));
    const TControlWatch watch(form);
    ClickButton(*form, Close);
    EXPECT_TRUE(watch.Lost());
    Frame();
}

TEST_F(FormOnDeskTop, TheIconOpensTheSystemMenuUnderItselfAndAnItemRunsItsCommand)
{
    CBaseForm* form = MakeForm();
    CSystemMenu& menu = *form->sys_menu;
    ClickAt(CentreOf(*form->icon_button));
    ASSERT_FALSE(menu.state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(DeskTop().GetTopPopUp(), &menu);
    EXPECT_EQ(menu.pos, TPoint2D(102, 52 + 18)) << "the icon's bottom-left corner";
    EXPECT_TRUE(menu.mi_normalize->state_flags.Has(EControlState::Disabled));

    ClickAt(CentreOf(*menu.mi_maximize));
    EXPECT_EQ(form->window_state, EWindowState::Maximized);
    EXPECT_TRUE(menu.state_flags.Has(EControlState::Hidden));
    EXPECT_FALSE(DeskTop().HasActivePopUps());

    // Asked while the menu is open, the icon's click closes it.
    form->HandleSysMenuMouseClick(nullptr);
    ASSERT_FALSE(menu.state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(menu.mi_maximize->state_flags.Has(EControlState::Disabled));
    form->HandleSysMenuMouseClick(nullptr);
    EXPECT_TRUE(menu.state_flags.Has(EControlState::Hidden));
}

TEST_F(FormOnDeskTop, AModalFormIsCentredAndClosingItTellsTheDeskTop)
{
    CBaseForm* form = MakeForm();
    form->DeskTopCenter();
    EXPECT_EQ(form->pos, TPoint2D(170, 140));
    // Taller than the desk top, it keeps its caption in reach: below the menu bar while the bar is shown, at the top
    // while it is not. Its sides stay as centring puts them.
    form->size = {800, 600};
    form->DeskTopCenter();
    EXPECT_EQ(form->pos, TPoint2D(-80, 22));
    DeskTop().main_menu->ChangeState(EControlState::Hidden);
    form->DeskTopCenter();
    EXPECT_EQ(form->pos, TPoint2D(-80, 0));
    DeskTop().main_menu->ChangeState(EControlState::Hidden, false);
    form->size = {300, 460};
    form->DeskTopCenter();
    EXPECT_EQ(form->pos, TPoint2D(170, 22)) << "nor under the bar when it is a little less tall";

    form->close_action = TBaseFormCloseAction::Hide;
    form->ShowModal();
    EXPECT_TRUE(form->state_flags.Has(EControlState::Modal));
    EXPECT_EQ(DeskTop().active_control.Get(), form);
    ASSERT_NE(DeskTop().GetModalOwnerRecFor(form), nullptr);
    form->MaximizeHandler();
    EXPECT_EQ(form->window_state, EWindowState::Normal);

    form->CloseWindow();
    EXPECT_EQ(DeskTop().GetModalOwnerRecFor(form), nullptr);
    EXPECT_TRUE(form->state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(form->state_flags.Has(EControlState::Modal)) << "the form's own bit stays";
}

} // namespace
