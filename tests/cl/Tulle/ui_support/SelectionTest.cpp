/*
 * Selects controls on an open form and checks what the inspector makes of it: the status line, the
 * tree under the selection root, the row chosen again for the next selection and the editor that a
 * row opens. One selected control gets a node of its own, while several get nodes for the
 * properties they share. The tests look the nodes up again after a new pick instead of keeping the
 * pointers from the last one. The name editor on the Forms page is covered too, including the case
 * where its control is destroyed under it.
 */
#include "Tulle/Controls/CheckBox.h"
#include "Tulle/VisualDataEditors/UncknownVarEditorControl.h"
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/MSPropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/ui/base/Property.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"

#include <tuple>

namespace
{

class SelectionTest : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        // The controls a and c are of one type and b is of another, so a test can pick a pair of
        // either kind.
        Open(R"(text a { x 400 y 100 width 50 height 20 }
                sprite b { x 400 y 200 width 50 height 20 }
                text c { x 400 y 300 width 50 height 20 })");
        OpenInspector();
    }

    // Each point lies 10 right of and 10 below its control's corner: OnB is (410, 210) for b at
    // (400, 200), well inside its 50 by 20 area.
    static constexpr TPoint2D OnA{410, 110};
    static constexpr TPoint2D OnB{410, 210};
    static constexpr TPoint2D OnC{410, 310};

    /// The common nodes: caption and type.
    std::vector<std::string> Common() const
    {
        std::vector<std::string> common;
        // The name comes from the caption and the type from the first text column, so an int
        // property x gives "x:int".
        for (const CMSPropertyInfoTreeNode& node : TChildsOf<CMSPropertyInfoTreeNode>(*SelectedRoot()))
            common.push_back(std::string(node.caption.text.View()) + ":" + std::string(node.m_ColumnTexts[0]->View()));
        return common;
    }
};

TEST_F(SelectionTest, NothingOneOrSeveralEachSayWhatIsSelected)
{
    Pick({OnA});
    EXPECT_EQ(Status(), "Selected 'text' 'a'");
    EXPECT_EQ(Caption(SelectedRoot()), "Selected");
    CControlInfoTreeNode* node = FirstChildOf<CControlInfoTreeNode>(*SelectedRoot());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(Caption(node), "text");
    EXPECT_EQ(node->m_ColumnTexts[1]->View(), "");
    // No property row has been selected yet, so the node stays closed. After one has been, the
    // next control's node opens by itself, as ThePropertyLastSelectedIsSelectedAgainWhereItExists
    // shows.
    EXPECT_FALSE(node->IsExpanded());

    Pick({OnA, OnB});
    EXPECT_EQ(Status(), "Selected 2 Items");
    EXPECT_EQ(Caption(SelectedRoot()), "Multyselection");
    EXPECT_EQ(CountChildsOf<CControlInfoTreeNode>(*SelectedRoot()), 0);

    DropSelection();
    EXPECT_EQ(Status(), "No Selection");
    EXPECT_EQ(Caption(SelectedRoot()), "no selection");
    EXPECT_EQ(CountChildsOf<CTreeNode>(*SelectedRoot()), 0);
}

TEST_F(SelectionTest, CommonPropertiesShareNameAndTypeInTheFirstControlsOrder)
{
    CControl& a = *Form().FindControl(true, "a");
    CControl& b = *Form().FindControl(true, "b");
    std::vector<std::string> expected;
    // The expected list is built from the controls themselves: it walks a's properties, as a is
    // picked first, and keeps those that b has with the same name and type. The tree must
    // therefore follow a's order.
    for (const auto& property : a.m_Props)
    {
        const CProperty* other = b.m_Props.FindProperty(property->GetName(), true);
        if (other && other->GetType() == property->GetType())
            expected.push_back(std::string(property->GetName()) + ":" + CProperty::GetTypeName(property->GetType()));
    }
    // With an empty expectation, a tree that shows no nodes would pass the comparison.
    ASSERT_FALSE(expected.empty());
    Pick({OnA, OnB});
    EXPECT_EQ(Common(), expected);
    EXPECT_NE(std::ranges::find(expected, "x:int"), expected.end());
}

TEST_F(SelectionTest, ANameThatDiffersInCaseOrTypeIsNotCommon)
{
    CControl& a = *Form().FindControl(true, "a");
    CControl& c = *Form().FindControl(true, "c");
    // There are three pairs: "tag" and "Tag" differ in case, "flag" is an int on a and a text on
    // c, and "both" agrees in name and type. The properties are added before the pick, so they are
    // in place when the common nodes are made.
    for (const auto& [control, type, name] : {std::tuple{&a, "int", "tag"},
                                              {&c, "int", "Tag"},
                                              {&a, "int", "flag"},
                                              {&c, "text", "flag"},
                                              {&a, "float", "both"},
                                              {&c, "float", "both"}})
        control->m_Props.AddObject(CProperty::Create(type, name));

    Pick({OnA, OnC});
    const std::vector<std::string> common = Common();
    EXPECT_EQ(std::ranges::count(common, "both:float"), 1);
    for (const std::string& node : common)
    {
        // The colon belongs to the compared part, so the name is refused with any type, while a
        // longer name that merely begins with these letters is let through.
        EXPECT_NE(node.substr(0, 4), "tag:");
        EXPECT_NE(node.substr(0, 5), "flag:");
    }
}

TEST_F(SelectionTest, ThePropertyLastSelectedIsSelectedAgainWhereItExists)
{
    Pick({OnA});
    CControlInfoTreeNode* node = FirstChildOf<CControlInfoTreeNode>(*SelectedRoot());
    node->Expand();
    Frame();
    CTreeNode* y = Child(node, "y");
    ASSERT_NE(y, nullptr);
    panel->cp_sel_tv_sel->SelectNode(y, true);

    // c has nodes of its own, so the row y has to be found again by its name, and the node above
    // it must be expanded without a call from the test.
    Pick({OnC});
    node = FirstChildOf<CControlInfoTreeNode>(*SelectedRoot());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->IsExpanded());
    CTreeNode* selected = panel->cp_sel_tv_sel->m_pSelectedNode;
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(Caption(selected), "y");
    EXPECT_EQ(selected->parent, node);

    // With two controls y is no longer a row under a control's node but a common node, and the
    // same name must lead to it.
    Pick({OnA, OnC});
    selected = panel->cp_sel_tv_sel->m_pSelectedNode;
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(Caption(selected), "y") << "the common node";
}

TEST_F(SelectionTest, ARowLetGoOfWhenItsPageWasLeftIsStillSelectedAgainForTheNextSelection)
{
    Pick({OnA});
    CControlInfoTreeNode* node = FirstChildOf<CControlInfoTreeNode>(*SelectedRoot());
    node->Expand();
    Frame();
    panel->cp_sel_tv_sel->SelectNode(Child(node, "y"), true);
    ASSERT_NE(panel->_pec.Get(), nullptr);
    ShowPage(panel->pg_script);
    ShowPage(panel->pg_selected);
    // Leaving the page has emptied the tree's selection. The name y must therefore be remembered
    // somewhere else, or the next pick could not choose it again.
    ASSERT_EQ(panel->cp_sel_tv_sel->m_pSelectedNode.Get(), nullptr);

    Pick({OnC});
    const CTreeNode* selected = panel->cp_sel_tv_sel->m_pSelectedNode;
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(Caption(selected), "y");
}

TEST_F(SelectionTest, AutoSetPageSwitchesToTheSelectedPageForOneControlOnly)
{
    ShowPage(panel->pg_options);
    ClickOn(panel->m_pAutoSetPageBox);
    ShowPage(panel->pg_forms_page);
    ClickAt(OnA);
    EXPECT_EQ(panel->GetActivePage(), panel->pg_selected.Get());

    ShowPage(panel->pg_forms_page);
    // With Control held the click adds b to the selection that holds a. The key is released
    // afterwards so that it does not count as held in later input.
    ClickAt(OnB, Hold({EKey::LeftControl}) | Left);
    engine.input.Release(EKey::LeftControl);
    // The page check below says nothing unless two controls are really selected, so that is
    // settled first.
    ASSERT_EQ(Caption(SelectedRoot()), "Multyselection");
    EXPECT_EQ(panel->GetActivePage(), panel->pg_forms_page.Get());
}

TEST_F(SelectionTest, SelectingAControlRowOpensTheEditorOfItsName)
{
    ShowPage(panel->pg_options);
    ClickOn(panel->m_pHideInactiveFormsBox);
    ShowPage(panel->pg_forms_page);
    CTreeNode* formNode = Child(FormsRoot(), "design");
    // The path to b's node is opened from the outside in, the form and then its controls, before
    // the panel is asked for the node.
    formNode->Expand();
    Child(formNode, "Controls")->Expand();
    Frame();
    CControlInfoTreeNode* node = panel->Get_ControlNode(Form().FindControl(true, "b"));
    ASSERT_NE(node, nullptr);
    panel->fp_tv_forms->SelectNode(node, true);
    Frame();
    CUncknownVarEditorControl* editor = panel->_ec;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parent, panel->fp_tv_forms->client_ctrl.Get());
    EXPECT_EQ(editor->GetStringValue().View(), "b");
}

TEST_F(SelectionTest, TheStatusLineTellsTheControlUnderThePointerOverTheGameOnly)
{
    panel->MouseMoveHook({410, 110}, 0);
    EXPECT_EQ(Status(), "410x110 - control [a]");
    panel->MouseMoveHook({600, 450}, 0);
    EXPECT_EQ(Status(), "600x450 - [no control]");

    // This point is over the inspector's window, so the status keeps its last text. The same holds
    // with cl_show_vkl_ui at 0, although (410, 110) is a point over a.
    TPoint2D overWindow{100, 100};
    panel->MouseMoveHook(overWindow, 0);
    EXPECT_EQ(Status(), "600x450 - [no control]");
    Command("cl_show_vkl_ui 0");
    panel->MouseMoveHook({410, 110}, 0);
    EXPECT_EQ(Status(), "600x450 - [no control]");

    // The search still finds b while cl_show_vkl_ui is 0: the variable holds back the status text
    // and not the lookup.
    EXPECT_EQ(panel->Find_ControlAt({410, 210}, 0), Form().FindControl(true, "b"));
    EXPECT_EQ(panel->Find_ControlAt({600, 450}, 0), nullptr);
}

} // namespace

namespace
{

TEST_F(SelectionTest, AControlDestroyedUnderItsOpenNameEditorClosesItWithoutWriting)
{
    ShowPage(panel->pg_forms_page);
    CTreeNode* formNode = Child(FormsRoot(), "design");
    formNode->Expand();
    Child(formNode, "Controls")->Expand();
    Frame();
    CControl* b = Form().FindControl(true, "b");
    panel->fp_tv_forms->SelectNode(panel->Get_ControlNode(b), true);
    Frame();
    ASSERT_NE(panel->_ec.Get(), nullptr);
    // The new name is put into the editor but not committed, so destroying the control must drop
    // it.
    panel->_ec->GetStringValue() = "renamed";

    // The pointer b must not be followed after this call, so the checks below go by names.
    g_pFM->DestroyControl(b, nullptr);
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(Form().FindControl(true, "renamed"), nullptr);
    CUncknownVarEditorControl* editor = panel->_ec;
    // Both outcomes count as closed: the reference has gone null, or the editor still exists but
    // has been taken from its parent.
    EXPECT_TRUE(!editor || !editor->parent) << "the editor is out of sight";
}

} // namespace
