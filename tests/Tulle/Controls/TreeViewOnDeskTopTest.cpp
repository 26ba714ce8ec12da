#include "Tulle/Controls/Button.h"
#include "Tulle/Controls/ComboBox.h"
#include "Tulle/Controls/ControlAreas.h"
#include "Tulle/Controls/ScrollBar.h"
#include "Tulle/EventSystem/KeyCodes.h"
#include "tests/Tulle/Controls/TreeViewTest.h"
#include "tests/Tulle/Forms/FormTest.h"

#include <algorithm>

namespace
{

using Lines = std::vector<std::string>;

/// A tree view of three levels on the desk top, driven by the pointer and the keys as a person drives it.
class TreeViewOnDeskTop : public DeskTopFormTest
{
protected:
    /// 200 by 120 at (100, 100): its client lies at (102, 124), 94 high; the root's row is its first 18 pixels.
    /// Root: A (A1, A2 (A2a)), B (B1), C. Tab renames, Delete deletes, Insert adds.
    CTreeView* MakeTree()
    {
        auto* view = Make<CTreeView>();
        view->pos = {100, 100};
        view->size = {200, 120};
        view->m_dwKeyActionFlags = {ETreeKeyAction::ReName, ETreeKeyAction::Delete, ETreeKeyAction::Insert};
        CTreeNode* root = view->root;
        root->caption.text = "Root";
        CTreeNode* a = root->AddNode("A");
        a->AddNode("A1");
        a->AddNode("A2")->AddNode("A2a");
        root->AddNode("B")->AddNode("B1");
        root->AddNode("C");
        nodes.Listen(*view);
        Frame();
        Frame();
        return view;
    }

    void DoubleClickAt(TPoint2D point)
    {
        PointTo(point);
        for (int press = 0; press < 2; ++press)
        {
            DeskTop().HI_MouseDown(point, 1);
            Frame();
            DeskTop().HI_MouseUp(point, 1);
            Frame();
        }
        for (uint32_t waited = 0; waited <= g_dwMouseDblClickTime; waited += FrameMs)
            Frame();
    }

    void Type(std::string_view chars)
    {
        for (const char c : chars)
            Press(static_cast<unsigned char>(c));
    }

    /// The fills that the last frame drew, in screen pixels.
    std::vector<TRect2D> Fills() const
    {
        std::vector<TRect2D> fills;
        for (const host::TSprite& sprite : Sprites("white_blend"))
            fills.push_back(TRect2D::At(
                {static_cast<int>(sprite.x - sprite.width / 2), static_cast<int>(sprite.y - sprite.height / 2)},
                {static_cast<int>(sprite.width), static_cast<int>(sprite.height)}));
        return fills;
    }

    bool Filled(const TRect2D& rect) const { return std::ranges::count(Fills(), rect) > 0; }

    static std::string Selected(const CTreeView& view)
    {
        const CTreeNode* node = view.GetSelectedNode();
        return node ? node->caption.text.c_str() : "";
    }

    CNodeLog nodes;
};

TEST_F(TreeViewOnDeskTop, ThreeLevelsByThePointerTheWheelAndTheKeys)
{
    CTreeView* view = MakeTree();
    CTreeNode* root = view->root;
    const int& offset = view->client_ctrl->top_left.y;

    // A click on the root's sign: the press selects, the click that follows expands.
    ClickAt({108, 133});
    EXPECT_EQ(nodes.Take(), Lines({"select Root", "expand Root"}));
    EXPECT_EQ(root->size.y, 4 * 18);
    EXPECT_TRUE(Filled({103, 125, 297, 141})) << "the root's row, selected, inverted across the client";
    EXPECT_EQ(Sprites("im_minus").size(), 1u);
    EXPECT_EQ(Sprites("im_plus").size(), 2u) << "A and B, which have children";

    // A double click on A's row, at (110, 142), expands it; the tree then overflows its client.
    DoubleClickAt({161, 151});
    EXPECT_EQ(nodes.Take(), Lines({"deselect Root", "select A", "expand A"}));
    EXPECT_EQ(root->size.y, 6 * 18);
    EXPECT_FALSE(view->client_ctrl->vert_sb->state_flags.Has(EControlState::Hidden));

    // The keys walk the rows; B, at 90 in the content, is scrolled to the client's bottom edge.
    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Right);
    EXPECT_EQ(nodes.Take(),
              Lines({"deselect A", "select A1", "deselect A1", "select A2", "expand A2", "deselect A2", "select A2a"}));
    EXPECT_EQ(offset, 0) << "A2a, at 72, shows";
    Press(Key::Down);
    EXPECT_EQ(nodes.Take(), Lines({"deselect A2a", "select B"}));
    EXPECT_EQ(offset, 90 + 18 - 94);

    // Seven rows in a view of 94 leave 32 to scroll: a turn of 200 moves it by 6.4, cut to 6.
    DeskTop().m_Mouse.mouse_pos = {150, 200};
    DeskTop().HI_MouseWheel({-200, 0});
    Frame();
    EXPECT_EQ(offset, 14 + 6);
    DeskTop().HI_MouseWheel({1000, 0});
    Frame();
    EXPECT_EQ(offset, 0);

    // Tab lays the editor over B's row, inside its border, with B's caption; what is typed there and entered names B.
    Press(Key::Tab);
    auto* editor = Cast<CComboBox>(view->GetReNameEditor());
    ASSERT_NE(editor, nullptr);
    CTreeNode* b = FindNode(*view, "B");
    EXPECT_EQ(editor->parent, b->GetDrawObject());
    EXPECT_EQ(DeskTop().active_control, editor);
    EXPECT_EQ(editor->m_rScreenRect, TRect2D(111, 215, 281, 218)) << "at 90 in the content, cut by the client's edge";
    Press(Key::SelectAll);
    Type("Bee");
    Press(Key::Enter);
    EXPECT_EQ(b->caption.text.View(), "Bee");
    EXPECT_EQ(nodes.Take(), Lines({"rename Bee"}));
    EXPECT_EQ(editor->parent, nullptr);
    EXPECT_EQ(DeskTop().active_control, b) << "the node has the focus again";

    // Escape, or a click elsewhere, leaves the caption.
    Press(Key::Tab);
    Type("zz");
    Press(Key::Escape);
    EXPECT_EQ(b->caption.text.View(), "Bee");
    EXPECT_EQ(DeskTop().active_control, b) << "Escape hands the focus back to the node";
    Press(Key::Tab);
    Type("zz");
    ClickAt({150, 124 + 36 + 8}); // A1's row.
    EXPECT_EQ(b->caption.text.View(), "Bee");
    EXPECT_EQ(editor->parent, nullptr);
    EXPECT_EQ(nodes.Take(), Lines({"deselect Bee", "select A1"}));
    const CBaseControl* a1Row = FindNode(*view, "A1")->GetDrawObject();
    EXPECT_EQ(DeskTop().active_control, a1Row) << "the focus stays where the click put it";
    EXPECT_EQ(DeskTop().GetLastActiveWindow(), a1Row);

    // Insert adds an empty node at the end of A1's level; Delete takes A1; the root stays.
    CTreeNode* a = FindNode(*view, "A");
    Press(Key::Insert);
    EXPECT_EQ(nodes.Take(), Lines({"add "}));
    EXPECT_EQ(a->NodesCount(), 3);
    EXPECT_TRUE(a->LastNode()->caption.text.IsEmpty());
    Press(Key::Delete);
    EXPECT_EQ(nodes.Take(), Lines({"delete A1"}));
    EXPECT_EQ(DeskTop().active_control, view) << "the focus was on A1's row; the keys go on to the tree";
    EXPECT_EQ(FindNode(*view, "A1"), nullptr);
    EXPECT_EQ(view->GetSelectedNode(), nullptr);
    Press(Key::Down);
    Press(Key::Delete);
    EXPECT_EQ(nodes.Take(), Lines({"select Root"}));
    ASSERT_EQ(view->root, root);
    EXPECT_EQ(offset, 0) << "the root is higher than the view, and is shown from its top";
    Press(Key::Down);
    EXPECT_EQ(Selected(*view), "A");
}

// A row's buttons sit at its right end: they are clickable only while every node above lies as wide as the row. After
// the view changes its width, the deepest node follows within the frames that the top one takes.
TEST_F(TreeViewOnDeskTop, ANodeDeepDownTakesTheViewsWidthAsSoonAsTheTopOne)
{
    CTreeView* view = MakeTree();
    view->root->Expand();
    CTreeNode* a2 = FindNode(*view, "A2");
    FindNode(*view, "A")->Expand();
    auto* button = CreateChild<CButton>(a2->GetDrawObject());
    ASSERT_NE(button, nullptr);
    button->size = {16, 16};
    button->SetAlign(TAlign::Right);

    for (const int width : {300, 150, 260})
    {
        view->SetWindowSize({width, 120});
        for (int frame = 0; frame < 3; ++frame)
            Frame();
        const int rootWidth = view->root->size.x;
        TRect2D client;
        view->client_ctrl->GetWindowClientRect(client, ClientRect::Client);
        EXPECT_EQ(rootWidth, client.Width()) << "the client, inside the border and left of the bar";
        EXPECT_EQ(a2->size.x, rootWidth - 2 * 8) << "two levels in, collapsed";
        EXPECT_EQ(a2->GetDrawObject()->size.x, a2->size.x);
        TPoint2D middle{8, 8};
        button->ClientToScreen(middle);
        EXPECT_GT(middle.x, 100 + 2 + rootWidth - 16) << "at the right end of the row";
        EXPECT_EQ(DeskTop().FindWindowAt(middle, EFindWindow::Descend), button) << "at width " << width;
    }
}

} // namespace
