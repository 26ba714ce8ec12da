#include "Tulle/Controls/HeaderItem.h"
#include "tests/cl/Tulle/ui_support/NodesTest.h"

#include <tuple>

namespace
{

/// A menu "design" of three buttons a, b and c, in that order of drawing, shown in the tree.
class ControlNodes : public NodesTest
{
protected:
    void SetUp() override
    {
        NodesTest::SetUp();
        Show(Open("button a { x 420 y 10 }\nbutton b { x 420 y 40 }\nbutton c { x 420 y 70 }"));
    }

    /// The names the control nodes show, first to last.
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        for (const CControlInfoTreeNode& node : TChildsOf<CControlInfoTreeNode>(*controls))
            names.emplace_back(node.m_pControl ? node.m_pControl->GetName() : "none");
        return names;
    }
    static std::vector<std::string> Drawn(const CForm& form)
    {
        std::vector<std::string> names;
        for (const CControl* control : form.m_Controls)
            names.emplace_back(control->GetName());
        return names;
    }

    CControlInfoTreeNode* NodeOf(const char* name) const
    {
        return controls->FindNodeByControl(Form().FindControl(true, name));
    }

    void Click(const TWeakRef<CImageButton>& button, uint32_t shift = Left) { ClickOn(button, shift); }
};

TEST_F(ControlNodes, ListTheFrontmostControlFirst)
{
    EXPECT_EQ(Caption(controls), "Controls");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(Caption(NodeOf("b")), "button");
    EXPECT_STREQ(NodeOf("b")->m_ColumnTexts.GetItem(1)->c_str(), "b");
}

TEST_F(ControlNodes, TypeBoxOffersEveryTypeFromTheTablesEnd)
{
    CComboBox* types = controls->m_pTypesCombo;
    ASSERT_NE(types, nullptr);
    std::vector<std::string> items;
    for (const CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*types->popup))
        items.emplace_back(item.caption.text.View());
    EXPECT_EQ(items, (std::vector<std::string>{"key_pair", "progress_bar", "vmsetting", "fx_logo", "setting", "keyslot",
                                               "scrollbox", "slider", "box", "list", "button", "sprite", "text"}));
    EXPECT_TRUE(types->state_flags.Has(EControlState::ReadOnly));
}

// The tree lists the front of the drawing first, so up the tree is later in the form's list.
TEST_F(ControlNodes, OrderButtonMovesNodeAndControlTheSameWay)
{
    struct TCase
    {
        const char* name;
        uint32_t button;
        std::vector<std::string> listed;
        std::vector<std::string> drawn;
    };
    const TCase cases[] = {
        {"a", Left, {"c", "a", "b"}, {"b", "a", "c"}},
        {"a", Left, {"a", "c", "b"}, {"b", "c", "a"}},
        {"a", Left, {"a", "c", "b"}, {"b", "c", "a"}}, // first already: nothing
        {"b", Left, {"a", "b", "c"}, {"c", "b", "a"}},
        {"c", Right, {"a", "b", "c"}, {"c", "b", "a"}}, // last already: nothing
        {"a", Right, {"b", "a", "c"}, {"c", "a", "b"}},
    };
    for (const TCase& step : cases)
    {
        Click(NodeOf(step.name)->m_pOrderButton, step.button);
        EXPECT_EQ(Listed(), step.listed) << step.name;
        EXPECT_EQ(Drawn(Form()), step.drawn) << step.name;
    }
}

// The forms tree lists the new control when it hears of it; the Controls node itself moves no other node.
TEST_F(ControlNodes, AddMakesTheChosenTypeInTheNodesForm)
{
    CForm& design = Form();
    CForm& other = g_pFM->LoadForm("other", "ui/design.form");
    g_pFM->Activate("other");
    Frame();
    controls->m_pTypesCombo->text.text = "text";
    Click(controls->m_pAddButton);

    ASSERT_EQ(design.m_Controls.Count(), 4);
    EXPECT_STREQ(design.m_Controls.Last()->GetTypeName(), "text");
    EXPECT_EQ(other.m_Controls.Count(), 3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ControlNodes, AddWithNoTypeChosenMakesNothing)
{
    controls->m_pTypesCombo->text.text = "";
    Click(controls->m_pAddButton);
    EXPECT_EQ(Form().m_Controls.Count(), 3);
}

TEST_F(ControlNodes, CtrlRightClickOnAddClearsTheForm)
{
    CForm& form = Form();
    form.SetFocus(form.FindControl(true, "b"));
    Click(controls->m_pAddButton, Right | LeftCtrl | LeftShift);
    EXPECT_EQ(Form().m_Controls.Count(), 3) << "Shift held as well";
    Click(controls->m_pAddButton, Right);
    EXPECT_EQ(Form().m_Controls.Count(), 3) << "no Ctrl";

    Click(controls->m_pAddButton, Right | LeftCtrl);
    EXPECT_EQ(Form().m_Controls.Count(), 0);
    EXPECT_EQ(Form().GetFocus(), nullptr);
    EXPECT_EQ(CountChildsOf<CControlInfoTreeNode>(*controls), 0);
    Draw();
}

// The destroy button's click ends in the form manager's notice, on which the forms tree destroys the node, and the
// button with it; until then the node reads nothing of the control that went.
TEST_F(ControlNodes, DestroyButtonRemovesTheControlFromTheNodesForm)
{
    CControlInfoTreeNode* node = NodeOf("b");
    g_pFM->LoadForm("other", "ui/design.form");
    g_pFM->Activate("other");
    Click(node->m_pDestroyButton);
    EXPECT_EQ(Drawn(*g_pFM->FindForm("design")), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(Drawn(*g_pFM->FindForm("other")).size(), 3u);
    Draw();
    EXPECT_EQ(Column(node, 1), "b");
}

TEST_F(ControlNodes, SelectButtonReplacesOrWithCtrlTogglesTheSelection)
{
    Click(NodeOf("a")->m_pSelectButton);
    Click(NodeOf("c")->m_pSelectButton);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(NodeOf("c")->GetDrawObject()->window_color, 0xFF1CC01C);
    EXPECT_EQ(NodeOf("a")->GetDrawObject()->window_color, 0xFF7FC07F);

    Hold({EKey::LeftControl});
    Click(NodeOf("a")->m_pSelectButton, Left | LeftCtrl);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"c", "a"}));
    Click(NodeOf("c")->m_pSelectButton, Left | LeftCtrl);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(NodeOf("c")->GetDrawObject()->window_color, 0xFF7FC07F);
}

// The row's name is read from the control every frame, whatever the column was given meanwhile.
TEST_F(ControlNodes, RowShowsTheControlsNameOfThisFrame)
{
    CControlInfoTreeNode* node = NodeOf("b");
    for (const char* name : {"renamed", "renamed", "b"})
    {
        node->m_pControl->m_Name = name;
        Frame();
        EXPECT_STREQ(node->m_ColumnTexts.GetItem(1)->c_str(), name);
    }
    node->m_ColumnTexts.SetItem(1, "typed over");
    Frame();
    EXPECT_STREQ(node->m_ColumnTexts.GetItem(1)->c_str(), "b") << "the name, though the control kept it";
}

// The tree is 360 wide inside a border of 2, its name column 150: the box takes the rest but 6, less the add
// button's 16.
TEST_F(ControlNodes, TypeBoxFollowsTheTreesWidth)
{
    CComboBox* types = controls->m_pTypesCombo;
    const int before = types->size.x;
    EXPECT_EQ(before, 360 - 2 * 2 - 150 - 6 - 16);
    view->SetWindowSize({view->size.x + 30, view->size.y});
    Frame();
    EXPECT_EQ(types->size.x, before + 30);
}

// The tree lies at x 20 and its name column ends 150 further on: "S" ends 2 short of it, "O" 4 short of "S".
TEST_F(ControlNodes, SelectAndOrderButtonsEndTheNameColumn)
{
    const auto screenRight = [](const CBaseControl& control) {
        TPoint2D corner = control.pos;
        control.parent->ClientToScreen(corner);
        return corner.x + control.size.x;
    };
    const CControlInfoTreeNode* node = NodeOf("b");
    for (const auto& [column, select, order] : {std::tuple{150, 168, 148}, std::tuple{180, 198, 178}})
    {
        CBaseControl* section = view->header->GetHeadaerSection(0);
        section->SetWindowSize({column, section->size.y});
        Frame();
        EXPECT_EQ(screenRight(*node->m_pSelectButton), select) << column;
        EXPECT_EQ(screenRight(*node->m_pOrderButton), order) << column;
        EXPECT_EQ(node->m_pSelectButton->size, (TPoint2D{16, 16}));
    }
}

} // namespace
