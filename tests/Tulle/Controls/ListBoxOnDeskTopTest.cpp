#include "Tulle/Controls/ListBox.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/Controls/ScrollButton.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "shared/system/Format.h"
#include "tests/Tulle/Forms/FormTest.h"

namespace
{

/// A list box on the desk top, driven by the pointer and the keys as a person drives it.
class ListBoxOnDeskTop : public DeskTopFormTest
{
protected:
    /// 200 rows in a view 200 high at (100, 100), laid out.
    CListBox* MakeLongList()
    {
        auto* list = Make<CListBox>();
        list->pos = {100, 100};
        list->size = {200, 226};
        for (int row = 1; row <= 200; ++row)
            list->AddItem(Va("%d", row));
        Frame();
        Frame();
        return list;
    }

    static std::string Selected(const CListBox& list)
    {
        const CListItem* row = list.GetSelectedItem();
        return row ? row->caption.text.c_str() : "";
    }

    /// The left button held on the control for a number of frames.
    void Hold(CBaseControl& control, int frames)
    {
        const TPoint2D at = CentreOf(control);
        DeskTop().HI_MouseMove(at, 0);
        DeskTop().HI_MouseDown(at, 1);
        for (int frame = 0; frame < frames; ++frame)
            Frame();
        DeskTop().HI_MouseUp(at, 1);
        Frame();
    }
};

TEST_F(ListBoxOnDeskTop, TwoHundredRowsFollowTheKeysTheWheelTheThumbAndAHeldArrow)
{
    CListBox* list = MakeLongList();
    const int& offset = list->ctrl_client->top_left.y;
    CScrollBar& bar = *list->ctrl_client->vert_sb;
    ASSERT_FALSE(bar.state_flags.Has(EControlState::Hidden));

    ClickAt(CentreOf(*list->ctrl_client->FindWindowByCaption("3", CListItem::ClassName)));
    EXPECT_EQ(Selected(*list), "3");
    EXPECT_EQ(offset, 0);

    // 200 rows of 20 in a view of 200.
    Press(Key::End);
    EXPECT_EQ(Selected(*list), "200");
    EXPECT_EQ(offset, 3800);
    EXPECT_EQ(bar.value, 3800) << "the bar follows";
    for (int press = 0; press < 15; ++press)
        Press(Key::Up);
    EXPECT_EQ(Selected(*list), "185");
    EXPECT_EQ(offset, 184 * 20);

    // A turn of 10 moves a range of 3,800 back by 10 times 5 % of 2 % of it.
    DeskTop().m_Mouse.mouse_pos = CentreOf(*list); // As the host keeps it.
    DeskTop().HI_MouseWheel({10, 0});
    Frame();
    EXPECT_EQ(offset, 3680 - 38);
    EXPECT_EQ(Selected(*list), "185");

    CScrollButton& thumb = *bar.scroller;
    DragFromTo(CentreOf(thumb), CentreOf(thumb) + TPoint2D(0, 400));
    EXPECT_EQ(offset, 3800) << "past the end of the track";
    DragFromTo(CentreOf(thumb), CentreOf(thumb) - TPoint2D(0, 100));
    const int dragged = offset;
    EXPECT_GT(dragged, 0);
    EXPECT_LT(dragged, 3800);
    DragFromTo(CentreOf(thumb), CentreOf(thumb) - TPoint2D(0, 400));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(Selected(*list), "185");

    // Held for a second of 20 ms frames, the arrow repeats from 320 ms on, a step of a row each 220 ms after that.
    Hold(*bar.more, 50);
    EXPECT_EQ(offset, 3 * 20);
    Hold(*bar.more, 2);
    EXPECT_EQ(offset, 4 * 20) << "a short press steps once";
    EXPECT_EQ(Selected(*list), "185");
}

} // namespace
