#include "Tulle/Controls/ListBoxRows.h"
#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ListBox.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/PropSystem/Reflection.h"
#include "tests/Tulle/Controls/ListControlsTest.h"

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <utility>

namespace
{

/// A child of a list's client that is no row: it counts its frames, and runs once what it is told.
class CThinker : public CBaseControl
{
    REFLECTED_CLASS(CThinker, CBaseControl);

    void Think() override
    {
        ++thoughts;
        if (const auto hook = std::exchange(once, nullptr))
            hook();
        CBaseControl::Think();
    }

    int thoughts = 0;
    std::function<void()> once;
};

void CThinker::Register()
{
    RegisterClass<CThinker>();
}

/// Two lists that go through the same changes, one of which walks every row in each frame: whatever the index lets
/// the other pass over must make no difference to what either draws or keeps.
class ListBoxRows : public ListControlsTest
{
protected:
    static constexpr int FirstRows = 60;

    CListBox* MakeList(bool indexed)
    {
        auto* list = Make<CListBox>();
        list->size = {200, 226};
        for (const int width : {60, 60, 60})
            list->header->AddItem("Column", width);
        if (!indexed)
            list->ctrl_client->IndexChildren(nullptr);
        for (int row = 0; row < FirstRows; ++row)
            AddRow(*list, row);
        return list;
    }

    static void AddRow(CListBox& list, int name)
    {
        CListItem* item = list.AddItem(Va("Row %d", name));
        item->m_ColumnTexts.Add("second");
    }

    static int RowsOf(const CListBox& list)
    {
        int rows = 0;
        for (const CBaseControl* child : *list.ctrl_client->GetChilds())
            rows += Cast<CListItem>(child) ? 1 : 0;
        return rows;
    }

    /// The same change to the row at the same place of each list.
    static void Change(int kind, int which, int value, CListBox& list)
    {
        const std::vector<CBaseControl*> childs = Childs(*list.ctrl_client);
        CBaseControl* row = childs[static_cast<size_t>(which) % childs.size()];
        CScrolledControl& client = *list.ctrl_client;
        switch (kind)
        {
        case 0:
            AddRow(list, value);
            break;
        case 1:
            row->SetWindowPosition({row->pos.x, value * 7 % 1400 - 100});
            break;
        case 2:
            row->SetWindowSize({row->size.x, 8 + value % 40});
            break;
        case 3:
            row->SetVisible(row->state_flags.Has(EControlState::Hidden));
            break;
        case 4:
            if (Cast<CListItem>(row))
                g_pGUIManager->DestroyControl(row);
            break;
        case 5:
            client.BringToFront(row);
            break;
        case 6:
            if (auto* item = Cast<CListItem>(row))
                list.SelectItem(item, value % 3 == 0);
            break;
        case 7:
            // A row with a child of its own has a frame to think: the scrolled child brings its offset back to 0.
            if (Cast<CListItem>(row) && value % 5 == 0)
                CreateChild<CScrolledControl>(row)->size = {8, 8};
            break;
        case 8:
            row->SetAbilities(row->abilities ^ TControlAbilities{EControlAbility::StaticTop});
            break;
        case 9:
            row->SetStateFlags(row->state_flags ^ TControlStateFlags{EControlState::Minimized});
            break;
        case 10:
            row->Disable(!row->state_flags.Has(EControlState::Disabled));
            break;
        default:
            // Scrolling writes the offset: the bars and the rows take it up in the next frame.
            client.top_left.y = value % 1600 - 100;
            break;
        }
    }

    /// Gives the scrolled child of each row that has one an offset that its frame takes back.
    static void Nudge(const CListBox& list)
    {
        for (const CBaseControl* row : Childs(*list.ctrl_client))
        {
            if (Cast<CListItem>(row) && !row->GetChilds()->IsEmpty())
                row->GetChilds()->GetItem(0)->top_left.y = 1;
        }
    }

    /// What the frame drew, a line a sprite.
    std::string Picture() const
    {
        std::ostringstream out;
        for (const host::TSprite& sprite : Sprites())
            out << TextureName(sprite.texture) << ' ' << sprite.x << ' ' << sprite.y << ' ' << sprite.width << ' '
                << sprite.height << ' ' << sprite.color << '\n';
        return out.str();
    }

    /// What the list keeps of its rows and bars after a frame.
    static std::string Kept(const CListBox& list)
    {
        std::ostringstream out;
        for (const CBaseControl* child : Childs(*list.ctrl_client))
        {
            const TRect2D& shown = child->m_rScreenRect;
            out << child->pos.x << ',' << child->pos.y << ' ' << child->size.x << ',' << child->size.y << " shown "
                << shown.left << ',' << shown.top << ',' << shown.right << ',' << shown.bottom << " state "
                << child->state_flags.ToBits();
            if (Cast<CListItem>(child) && !child->GetChilds()->IsEmpty())
                out << " child's offset " << child->GetChilds()->GetItem(0)->top_left.y;
            out << '\n';
        }
        for (const CScrollBar* bar : {list.ctrl_client->vert_sb.Get(), list.ctrl_client->horz_sb.Get()})
            out << "bar " << bar->min << ' ' << bar->max << ' ' << bar->value << '\n';
        out << "offset " << list.ctrl_client->top_left.y;
        return out.str();
    }
};

TEST_F(ListBoxRows, AFrameReachesWhatAWalkOverEveryRowWouldAfterAnyChange)
{
    CListBox* indexed = MakeList(true);
    CListBox* walked = MakeList(false);
    std::minstd_rand random(20261230);
    int scrolledAway = 0;
    int longLists = 0;
    for (int step = 0; step < 1500; ++step)
    {
        const int kind = std::uniform_int_distribution<int>(0, 16)(random);
        const int which = std::uniform_int_distribution<int>(0, 999)(random);
        const int value = std::uniform_int_distribution<int>(0, 9999)(random);
        // Every seventh change is followed by more frames, in which nothing is new.
        const int frames = step % 7 == 0 ? 3 : 1;
        for (CListBox* list : {indexed, walked})
        {
            Change(kind, which, value, *list);
            Nudge(*list);
        }
        for (int frame = 0; frame < frames; ++frame)
        {
            indexed->MegaThink();
            walked->MegaThink();
            Draw(*indexed);
            const std::string picture = Picture();
            Draw(*walked);
            ASSERT_EQ(picture, Picture()) << "at step " << step;
            ASSERT_EQ(Kept(*indexed), Kept(*walked)) << "at step " << step;
            // A plain row that did not hear its change in this frame would keep it for a later one.
            ASSERT_EQ(CListRowIndex::MustReach(*indexed->ctrl_client, EChildWalk::Think),
                      CListRowIndex::MustReach(*walked->ctrl_client, EChildWalk::Think))
                << "at step " << step;
        }
        scrolledAway += indexed->ctrl_client->top_left.y > 200 ? 1 : 0;
        longLists += RowsOf(*indexed) > 30 ? 1 : 0;
    }
    // The draws went through long lists scrolled away from their top.
    EXPECT_GT(scrolledAway, 300);
    EXPECT_GT(longLists, 300);
}

/// The rows out of the view are passed over by both walks of a quiet frame, and reached again once they change.
TEST_F(ListBoxRows, AQuietFrameReachesTheRowsInViewAndTheOtherChildren)
{
    CListBox* list = MakeList(true);
    CScrolledControl& client = *list->ctrl_client;
    for (int frame = 0; frame < 5; ++frame)
        list->MegaThink();
    client.top_left.y = 400;
    for (int frame = 0; frame < 2; ++frame)
    {
        list->MegaThink();
        Draw(*list);
    }

    // The hidden horizontal bar first, then the rows, then the vertical bar and the corner button, which came to the
    // front when they were shown. The frame thinks the parts alone, and paints them and the rows of 20 that meet the
    // client's 200 from 400 down.
    const std::optional<TChildPlaces> think = client.ChildrenToVisit(EChildWalk::Think);
    ASSERT_TRUE(think);
    EXPECT_EQ(std::vector<int>(think->begin(), think->end()), (std::vector<int>{0, 61, 62}));
    const std::optional<TChildPlaces> paint = client.ChildrenToVisit(EChildWalk::Paint);
    ASSERT_TRUE(paint);
    std::vector<int> painted{0};
    for (int row = 20; row < 30; ++row)
        painted.push_back(1 + row);
    painted.insert(painted.end(), {61, 62});
    EXPECT_EQ(std::vector<int>(paint->begin(), paint->end()), painted);

    // A row hidden far below the view: the next frame walks every child, and the one after is quiet again.
    Childs(client).back()->SetVisible(false);
    EXPECT_FALSE(client.ChildrenToVisit(EChildWalk::Think));
    EXPECT_TRUE(client.ChildrenToVisit(EChildWalk::Think));
}

/// A child that takes a row away while it thinks moves every later child down a place: the others after it still get
/// their turn in that frame, once.
TEST_F(ListBoxRows, AChildThatTakesARowAwayWhileItThinksLeavesTheOthersTheirTurn)
{
    CThinker::Register();
    CListBox* list = MakeList(true);
    CScrolledControl& client = *list->ctrl_client;
    auto* first = Make<CThinker>(&client);
    for (int row = 0; row < 5; ++row)
        AddRow(*list, FirstRows + row);
    auto* second = Make<CThinker>(&client);
    for (int frame = 0; frame < 5; ++frame)
        list->MegaThink();
    ASSERT_TRUE(client.ChildrenToVisit(EChildWalk::Think)) << "the next frame is a quiet one";
    EXPECT_EQ(first->thoughts, 5);
    EXPECT_EQ(second->thoughts, 5);

    const std::vector<CBaseControl*> childs = Childs(client);
    CBaseControl* next = *(std::find(childs.begin(), childs.end(), first) + 1);
    ASSERT_TRUE(Cast<CListItem>(next));
    first->once = [next] { g_pGUIManager->DestroyControl(next); };
    list->MegaThink();
    EXPECT_EQ(first->thoughts, 6);
    EXPECT_EQ(second->thoughts, 6);
    list->MegaThink();
    EXPECT_EQ(second->thoughts, 7);
}

/// A row written by hand where its list is not told: the sanitized build finds it at the next quiet frame.
TEST_F(ListBoxRows, ARowChangedWithoutTellingItsListIsReportedByTheCheckedBuild)
{
    if (!ChecksKeptChildren)
        GTEST_SKIP() << "only the sanitized build checks the index";
    CListBox* list = MakeList(true);
    list->caption.text = "Names";
    for (int frame = 0; frame < 5; ++frame)
    {
        list->MegaThink();
        Draw(*list);
    }
    Childs(*list->ctrl_client)[30]->abilities.Set(EControlAbility::StaticTop);
    Draw(*list);
    ExpectProblem("The index of the rows of 'Names' is out of date");
}

} // namespace
