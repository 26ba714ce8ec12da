#include "Tulle/Controls/HintWindow.h"
#include "Tulle/Controls/ImageButton.h"
#include "Tulle/Controls/PopUpMenu.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/DeskTop/FormInfoMenuItem.h"
#include "Tulle/Forms/EditorForm.h"
#include "Tulle/Forms/Menu.h"
#include "Tulle/PropSystem/ClassInfo.h"
#include "Tulle/PropSystem/Types/TypesList.h"
#include "tests/Tulle/DeskTop/DeskTopTest.h"

namespace
{

class DeskTopMenu : public DeskTopTest
{
protected:
    void TearDown() override
    {
        g_dwDeskTopStateFlags = {};
        DeskTopTest::TearDown();
    }

    CMenu& Bar() const { return *deskTop->main_menu.Get(); }

    /// The captions of the menu's items, hidden ones in brackets.
    static std::vector<std::string> Captions(const CBaseControl& menu)
    {
        std::vector<std::string> captions;
        for (const CMenuItem& item : TChildsOf<CMenuItem>(menu))
        {
            const std::string caption = item.caption.text.c_str();
            captions.push_back(item.state_flags.Has(EControlState::Hidden) ? "(" + caption + ")" : caption);
        }
        return captions;
    }

    /// The middle of the item on the screen.
    static TPoint2D MiddleOf(CBaseControl& item)
    {
        TPoint2D corner;
        item.ClientToScreen(corner);
        return corner + TPoint2D{item.size.x / 2, item.size.y / 2};
    }

    /// Lays out the bar and the menus as a frame does, once a held-back click has gone out: menu items take double
    /// clicks, so that their clicks wait for the interval.
    void Settle() { Frame(g_dwMouseDblClickTime); }

    static bool IsOpen(const CPopUpWindow* popUp) { return popUp && !popUp->state_flags.Has(EControlState::Hidden); }
};

} // namespace

TEST_F(DeskTopMenu, TheBarHoldsTheDeveloperMenu)
{
    TDeskTopMenuState& menu = deskTop->m_Menu;
    EXPECT_EQ(Captions(Bar()), (std::vector<std::string>{"File", "Edit", "(Windows)", "Debug"}));
    ASSERT_TRUE(menu.mi_file && menu.mi_file->sub_menu);
    EXPECT_EQ(Captions(*menu.mi_file->sub_menu),
              (std::vector<std::string>{"New", "Open", "Save", "Save As", "Save All", "Lan Menu", "", "Exit"}));
    EXPECT_EQ(Captions(*menu.mi_edit->sub_menu),
              (std::vector<std::string>{"Design Mode", "GUI Editor", "Game Editor"}));
    EXPECT_EQ(Captions(*menu.mi_debug->sub_menu), (std::vector<std::string>{"GUI", "Sys Obj Insp"}));

    constexpr uint32_t BarItem = 0x10; // No sub-menu arrow.
    struct TRow
    {
        CMenuItem* item;
        const char* caption;
        int code;
        uint32_t flags;
    };
    for (const TRow& row : {TRow{menu.mi_file_new, "New", 1, 0},
                            {menu.mi_file_open, "Open", 2, 0},
                            TRow{menu.mi_file_save, "Save", 3, 0},
                            {menu.mi_file_save_as, "Save As", 4, 0},
                            TRow{menu.mi_file_save_all, "Save All", 5, 0},
                            {menu.mi_file_exit, "Exit", 6, 0},
                            TRow{menu.mi_edit, "Edit", 8, BarItem},
                            {menu.mi_edit_design_mode, "Design Mode", 9, 0xD},
                            TRow{menu.mi_edit_gui_editor, "GUI Editor", 10, 0},
                            TRow{menu.mi_edit_game_editor, "Game Editor", 11, 0},
                            {menu.mi_debug, "Debug", 12, BarItem},
                            TRow{menu.mi_debug_gui, "GUI", 13, 9},
                            {menu.mi_debug_sys_obj_insp, "Sys Obj Insp", 15, 0},
                            TRow{menu.mi_windows, "Windows", EV_NONE, BarItem},
                            {menu.mi_file, "File", 0, BarItem}})
    {
        SCOPED_TRACE(row.caption);
        ASSERT_NE(row.item, nullptr);
        EXPECT_STREQ(row.item->caption.text.c_str(), row.caption);
        EXPECT_EQ(static_cast<int>(row.item->event_code), row.code);
        EXPECT_EQ(row.item->menu_item_flags.ToBits(), row.flags);
    }
    EXPECT_EQ(menu.mi_debug_spare, nullptr);
    EXPECT_FALSE(IsDesignMode()) << "the Design Mode item starts checked all the same";
}

TEST_F(DeskTopMenu, TheDeskTopsOwnWindowsKeepTheirInputInDesignMode)
{
    EXPECT_TRUE(Bar().abilities.Has(EControlAbility::SystemControl));
    EXPECT_TRUE(deskTop->abilities.Has(EControlAbility::SystemBoundary));
    EXPECT_FALSE(deskTop->draw_flags.Has({EControlDraw::Border, EControlDraw::Header, EControlDraw::WindowContent}));
    EXPECT_EQ(deskTop->m_pDeskTop, deskTop);
    for (CScrollBar* bar : {deskTop->vert_sb.Get(), deskTop->horz_sb.Get()})
    {
        ASSERT_NE(bar, nullptr);
        for (CBaseControl* part : std::initializer_list<CBaseControl*>{bar, bar->less, bar->scroller, bar->more})
            EXPECT_TRUE(part && part->abilities.Has(EControlAbility::SystemControl));
    }
    EXPECT_TRUE(deskTop->auto_bt->abilities.Has(EControlAbility::SystemControl));

    CHintWindow* hint = deskTop->m_PopUps.hint_window;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->parent, deskTop);
    EXPECT_TRUE(hint->state_flags.Has(EControlState::Hidden));
    EXPECT_TRUE(hint->draw_flags.Has(EControlDraw::DrawApart));
}

TEST_F(DeskTopMenu, FileThenEditAlongTheBarThenDesignModeFlipsTheCheckAndTheMode)
{
    TDeskTopMenuState& menu = deskTop->m_Menu;
    Settle();
    Click(MiddleOf(*menu.mi_file));
    Settle();
    EXPECT_TRUE(IsOpen(menu.mi_file->sub_menu));

    Move(MiddleOf(*menu.mi_edit));
    Settle();
    EXPECT_FALSE(IsOpen(menu.mi_file->sub_menu));
    ASSERT_TRUE(IsOpen(menu.mi_edit->sub_menu));

    Move(MiddleOf(*menu.mi_edit_design_mode));
    Click(MiddleOf(*menu.mi_edit_design_mode));
    Settle();
    EXPECT_TRUE(IsDesignMode());
    EXPECT_FALSE(menu.mi_edit_design_mode->IsChecked());
    EXPECT_FALSE(IsOpen(menu.mi_edit->sub_menu));
    EXPECT_TRUE(deskTop->m_PopUps.popups.IsEmpty());

    Click(MiddleOf(*menu.mi_edit));
    Settle();
    ASSERT_TRUE(IsOpen(menu.mi_edit->sub_menu));
    Move(MiddleOf(*menu.mi_edit_design_mode));
    Click(MiddleOf(*menu.mi_edit_design_mode));
    Settle();
    EXPECT_FALSE(IsDesignMode()) << "the menus keep their input in design mode";
    EXPECT_TRUE(menu.mi_edit_design_mode->IsChecked());
}
