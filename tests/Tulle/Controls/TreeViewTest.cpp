#include "tests/Tulle/Controls/TreeViewTest.h"
#include "Tulle/Controls/HeaderItem.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

using Lines = std::vector<std::string>;

// A tree view of 200 by 160 at (0, 0) has its client at (2, 24) on the screen, 196 by 134, with the root at its
// corner. Each level is 8 pixels further in: the root's children lie at x 10 on the screen, theirs at 18. A row has a
// border of 1, so its client area begins a pixel in.
class TreeRows : public TreeViewTest
{
protected:
    /// The left edge of each glyph that the frame drew, and the right edge of the last.
    struct TGlyphs
    {
        std::vector<int> lefts;
        int right = 0;
    };

    TGlyphs Glyphs() const
    {
        TGlyphs glyphs;
        for (const host::TSprite& glyph : Sprites("font"))
        {
            const int left = static_cast<int>(std::lround(glyph.x - glyph.width / 2));
            glyphs.lefts.push_back(left);
            glyphs.right = std::max(glyphs.right, left + static_cast<int>(glyph.width));
        }
        return glyphs;
    }

    /// Where the frame drew pictures of the texture: a picture is carried half a pixel up and left.
    std::vector<TRect2D> Pictures(std::string_view texture) const
    {
        std::vector<TRect2D> places;
        for (const host::TSprite& sprite : Sprites(texture))
        {
            const TPoint2D size{static_cast<int>(sprite.width), static_cast<int>(sprite.height)};
            places.push_back(TRect2D::At({static_cast<int>(std::lround(sprite.x + 0.5f - sprite.width / 2)),
                                          static_cast<int>(std::lround(sprite.y + 0.5f - sprite.height / 2))},
                                         size));
        }
        return places;
    }

    int FirstGlyph() const
    {
        const TGlyphs glyphs = Glyphs();
        EXPECT_FALSE(glyphs.lefts.empty());
        return glyphs.lefts.empty() ? 0 : glyphs.lefts.front();
    }

    /// An event at x in the row's client area, as the desk top gives it.
    static THandlerResult SendAt(CTreeNodeDrawObject& row, TEventCode code, int x, uint32_t buttons = 1)
    {
        CMouseEvent event;
        event.event_code = code;
        event.sender = event.target = event.cn_mouse_clicked_at = &row;
        event.coords = {x, 8};
        event.butons = buttons;
        return g_pEventsList->SendEvent(event);
    }

    static CTreeNodeDrawObject& RowOf(const CTreeView& view, std::string_view caption)
    {
        return *Node(view, caption)->GetDrawObject();
    }
};

TEST_F(TreeRows, NodesLieARowUnderEachOtherAndACollapsedNodeIsOneRowHigh)
{
    CTreeView* view = MakeThreeLevels();
    CTreeNode* root = view->root;
    CTreeNode* a = Node(*view, "A");
    EXPECT_EQ(root->size, TPoint2D(196, 18)) << "collapsed, whatever its children";

    root->Expand();
    Frames(*view);
    for (const auto& [caption, pos] : {std::pair("A", TPoint2D(8, 18)), {"B", {8, 36}}, {"C", {8, 54}}})
    {
        EXPECT_EQ(Node(*view, caption)->pos, pos) << caption;
        EXPECT_EQ(Node(*view, caption)->size, TPoint2D(188, 18)) << caption;
    }
    EXPECT_EQ(root->size, TPoint2D(196, 72));
    EXPECT_EQ(root->GetDrawObject()->size, TPoint2D(196, 18));

    a->Expand();
    Frames(*view);
    EXPECT_EQ(Node(*view, "A1")->pos, TPoint2D(8, 18));
    EXPECT_EQ(Node(*view, "A2")->pos, TPoint2D(8, 36));
    EXPECT_EQ(Node(*view, "A2")->size, TPoint2D(180, 18));
    EXPECT_EQ(a->size, TPoint2D(188, 54)) << "its row and its two children";
    EXPECT_EQ(Node(*view, "B")->pos, TPoint2D(8, 72));
    EXPECT_EQ(root->size, TPoint2D(196, 108));

    Node(*view, "A1")->state_flags.Set(EControlState::Hidden);
    Frames(*view);
    EXPECT_EQ(Node(*view, "A2")->pos, TPoint2D(8, 18)) << "a hidden node takes no room";
    EXPECT_EQ(a->size, TPoint2D(188, 36));

    root->GetDrawObject()->state_flags.Set(EControlState::Hidden);
    Frames(*view);
    EXPECT_EQ(a->pos, TPoint2D(0, 0)) << "under a hidden row, from the node's own corner";
    EXPECT_EQ(a->size, TPoint2D(196, 36));
    EXPECT_EQ(Node(*view, "B")->pos, TPoint2D(0, 36));
    EXPECT_EQ(root->size, TPoint2D(196, 72));

    auto* loose = Make<CTreeNode>();
    loose->AddNode("X");
    loose->Expand();
    Frames(*loose);
    EXPECT_EQ(loose->size, TPoint2D(200, 36)) << "a node in nothing is 200 wide";
}

TEST_F(TreeRows, ARowShowsTheSignTheCheckBoxAndTheCaptionFromLeftToRight)
{
    CTreeView* view = MakeThreeLevels();
    view->root->Expand();
    Frames(*view);
    CTreeNode* a = Node(*view, "A"); // Its row's client area begins at (11, 43) on the screen, 186 by 16.
    CTreeNodeDrawObject& row = *a->GetDrawObject();

    // Unaligned text keeps the wrapper's margin of 4.
    Draw(row);
    EXPECT_EQ(Pictures("im_plus"), std::vector<TRect2D>({{11, 43, 23, 59}})) << "as high as the row";
    EXPECT_EQ(FirstGlyph(), 11 + 16 + 4) << "the sign and 4";
    Draw(RowOf(*view, "C"));
    EXPECT_EQ(FirstGlyph(), 11 + 12 + 4) << "a leaf keeps the sign's 12";
    EXPECT_TRUE(Sprites("im_plus").empty());

    CHeaderItem* first = nullptr;
    struct TCase
    {
        const char* what;
        TCheckBoxState state;
        bool section;      ///< Once there, it stays.
        const char* image; ///< The check box's, or null.
        int caption;
    };
    for (const TCase& shown : {
             TCase{"unchecked", TCheckBoxState::Unchecked, false, "chb_im_unchecked_1", 16 + 12},
             TCase{"grayed, which has no picture but takes its 8", TCheckBoxState::Grayed, false, nullptr, 16 + 8},
             TCase{"under section 0", TCheckBoxState::Unchecked, true, "chb_im_unchecked_1", 16 + 12 + 2},
             TCase{"checked", TCheckBoxState::Checked, true, "chb_im_checked_2", 16 + 12 + 2},
             TCase{"grayed under section 0", TCheckBoxState::Grayed, true, nullptr, 16 + 8 + 2},
             TCase{"of no state", static_cast<TCheckBoxState>(5), true, nullptr, 16},
         })
    {
        SCOPED_TRACE(shown.what);
        a->tree_node_flags = ETreeNodeFlag::ShowCheck;
        a->check_state = shown.state;
        if (shown.section && !first)
            first = view->header->AddItem("Name", 120);
        Frames(*view);
        Draw(row);
        EXPECT_EQ(FirstGlyph(), 11 + shown.caption + 4);
        if (shown.image)
            EXPECT_EQ(Pictures(shown.image), std::vector<TRect2D>({{27, 43, 39, 59}}));
    }

    a->Expand();
    Draw(row);
    EXPECT_EQ(Sprites("im_plus").size(), 0u);
    EXPECT_EQ(Sprites("im_minus").size(), 1u) << "an expanded node shows the collapse sign";
}

TEST_F(TreeRows, ColumnTextsLieUnderTheirSectionsLessTheRowsIndent)
{
    CTreeView* view = MakeThreeLevels({500, 160});
    view->header->AddItem("Name", 200);
    view->header->AddItem("Value", 200);
    view->root->Expand();
    Node(*view, "A")->Expand();
    CTreeNode* a1 = Node(*view, "A1"); // 16 in from the root: its row's client area begins at x 19.
    a1->caption.text = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
    Frames(*view);
    CTreeNodeDrawObject& row = *a1->GetDrawObject();

    Draw(row);
    EXPECT_LE(Glyphs().right, 19 + 200 - 16) << "the caption ends where section 0 ends";
    a1->m_ColumnTexts.Add("BB");
    Draw(row);
    const std::vector<int> lefts = Glyphs().lefts;
    ASSERT_GE(lefts.size(), 2u);
    EXPECT_EQ(lefts[lefts.size() - 2], 19 + 200 - 16 + 4 + 4) << "4 into section 1, and the margin";

    view->header->GetHeadaerSection(1)->state_flags.Set(EControlState::Hidden);
    Draw(row);
    EXPECT_LE(Glyphs().right, 19 + 184) << "a hidden section hides its column";

    a1->tree_node_flags = ETreeNodeFlag::DontClipIfNoItems;
    Draw(row);
    EXPECT_LE(Glyphs().right, 19 + 184) << "with a column text, section 0 still clips";
    a1->m_ColumnTexts.Clear();
    Draw(row);
    EXPECT_GT(Glyphs().right, 19 + 300) << "without one, the caption runs over all the columns";
}

TEST_F(TreeRows, SeparatorsStandLeftOfEverySectionButTheFirst)
{
    CTreeView* view = MakeThreeLevels();
    // The columns of the vertical lines, at least a row long, that lie between x 50 and 150, where the tree's own
    // frame does not. A line's sprite is centred on its column.
    const auto separatorLines = [this] {
        std::set<int> columns;
        for (const host::TSprite& line : Sprites("white_blend"))
        {
            if (line.width == 1 && line.height > 100 && line.x > 50 && line.x < 150)
                columns.insert(static_cast<int>(std::lround(line.x)));
        }
        return columns;
    };

    view->header->AddItem("Name", 100);
    Frames(*view);
    Draw(*view);
    EXPECT_TRUE(separatorLines().empty()) << "one section, no separator";

    // Section 1's client area begins at (102, 2) in the tree's: inside its border of 2. Two rings 4 wide end there.
    CHeaderItem* value = view->header->AddItem("Value", 80);
    Frames(*view);
    Draw(*view);
    EXPECT_EQ(separatorLines(), std::set<int>({100, 101, 102, 103}));

    value->state_flags.Set(EControlState::Hidden);
    Frames(*view);
    Draw(*view);
    EXPECT_TRUE(separatorLines().empty());
}

TEST_F(TreeRows, TheSelectedRowIsInvertedOverItsWholeVisibleWidth)
{
    CTreeView* view = MakeThreeLevels();
    view->root->Expand();
    Frames(*view);
    CTreeNodeDrawObject& row = RowOf(*view, "A");
    Draw(row);
    const size_t plain = Sprites("white_blend").size();

    view->SelectNode(Node(*view, "A"), false);
    Draw(row);
    ASSERT_EQ(Sprites("white_blend").size(), plain + 1);
    EXPECT_EQ(Drawn("white_blend").back(), TRect2D(11, 43, 197, 59)) << "sign and caption alike";
    EXPECT_TRUE(row.state_flags.Has(EControlState::Selected));

    view->SelectNode(Node(*view, "B"), false);
    Draw(row);
    EXPECT_EQ(Sprites("white_blend").size(), plain);
    EXPECT_FALSE(row.state_flags.Has(EControlState::Selected)) << "the row follows its node";
}

TEST_F(TreeRows, APressSelectsAClickOnTheSignOrCheckBoxActsAndADoubleClickExpands)
{
    CTreeView* view = MakeThreeLevels();
    view->root->Expand();
    Frames(*view);
    CTreeNodeDrawObject& a = RowOf(*view, "A");
    nodes.Take();

    EXPECT_EQ(SendAt(a, EV_THIS_CONTROL_MOUSE_DOWN, 50, 2), THandlerResult::Handled);
    EXPECT_EQ(SendAt(a, EV_THIS_CONTROL_MOUSE_DOWN, 50, 3), THandlerResult::Handled);
    EXPECT_TRUE(nodes.Take().empty()) << "the left button alone selects";
    SendAt(a, EV_THIS_CONTROL_MOUSE_DOWN, 50);
    EXPECT_EQ(nodes.Take(), Lines({"select A"}));
    EXPECT_EQ(view->client_ctrl->top_left.y, 0);

    // The sign area is 12 and 4 wide, the check box's 12 and 2 after it, whatever the node shows.
    struct TClick
    {
        const char* row;
        int x;
        THandlerResult result;
        Lines told;
    };
    for (const TClick& click : {
             TClick{"A", 0, THandlerResult::Handled, {"expand A"}},
             TClick{"A", 15, THandlerResult::Handled, {"collapse A"}},
             TClick{"C", 14, THandlerResult::Handled, {"expand C"}},
             TClick{"A", 16, THandlerResult::Handled, {"check A 1"}},
             TClick{"A", 29, THandlerResult::Handled, {"check A 0"}},
             TClick{"A", 30, THandlerResult::NotHandled, {}},
             TClick{"A", 120, THandlerResult::NotHandled, {}},
         })
    {
        SCOPED_TRACE(click.x);
        EXPECT_EQ(SendAt(RowOf(*view, click.row), EV_THIS_CONTROL_MOUSE_CLICK, click.x), click.result);
        EXPECT_EQ(nodes.Take(), click.told);
    }
    EXPECT_EQ(a.HandleMouseClick(nullptr), THandlerResult::NotHandled);

    SendAt(a, EV_THIS_CONTROL_MOUSE_DBL_CLICK, 100, 2);
    EXPECT_TRUE(nodes.Take().empty());
    SendAt(a, EV_THIS_CONTROL_MOUSE_DBL_CLICK, 100);
    SendAt(a, EV_THIS_CONTROL_MOUSE_DBL_CLICK, 100);
    EXPECT_EQ(nodes.Take(), Lines({"expand A", "collapse A"}));

    // A press on the strip beside the child nodes lands on the node, and selects it by any button.
    CTreeNode* b = Node(*view, "B");
    Send(*b, EV_THIS_CONTROL_MOUSE_DOWN, 2);
    EXPECT_EQ(nodes.Take(), Lines({"deselect A", "select B"}));
    Send(*b, EV_THIS_CONTROL_MOUSE_DOWN, 1);
    EXPECT_TRUE(nodes.Take().empty());

    // A handler that destroys the row's node ends the click.
    nodes.then = [&](const std::string&) { g_pGUIManager->DestroyControl(Node(*view, "A")); };
    view->Bind<EV_THIS_CONTROL_CHECK_STATE_CHANGED, &CNodeLog::OnSelect>(&nodes);
    const TControlWatch gone(&a);
    EXPECT_EQ(SendAt(a, EV_THIS_CONTROL_MOUSE_CLICK, 20), THandlerResult::Handled);
    EXPECT_TRUE(gone.Lost());
}

TEST_F(TreeRows, ARowFollowsItsNodeIntoAnotherTreeAndOutOfAnyTree)
{
    CTreeView* first = MakeThreeLevels();
    CTreeView* second = MakeTree();
    CTreeNode* b = Node(*first, "B");
    CTreeNode* b1 = Node(*first, "B1");

    b->SetParent(second->root);
    EXPECT_EQ(b->GetDrawObject()->GetTreeView(), second);
    EXPECT_EQ(b1->GetDrawObject()->GetTreeView(), second) << "the rows of the whole subtree";

    auto* plain = Make<CBaseControl>();
    b->SetParent(plain);
    EXPECT_EQ(b->GetDrawObject()->GetTreeView(), nullptr);
    EXPECT_EQ(b1->GetDrawObject()->GetTreeView(), second) << "a deeper row keeps what it had when no tree is found";

    // A row in a plain control draws its fill only, and takes clicks for nothing.
    auto* row = Make<CTreeNodeDrawObject>(plain);
    row->caption.text = "Row";
    row->state_flags.Set(EControlState::Selected);
    EXPECT_EQ(row->GetNode(), nullptr);
    Draw(*row);
    EXPECT_TRUE(Sprites("font").empty());
    EXPECT_EQ(SendAt(*row, EV_THIS_CONTROL_MOUSE_CLICK, 5), THandlerResult::NotHandled);
    EXPECT_EQ(SendAt(*row, EV_THIS_CONTROL_MOUSE_CLICK, 20), THandlerResult::NotHandled);
    EXPECT_TRUE(nodes.Take().empty());
}

} // namespace
