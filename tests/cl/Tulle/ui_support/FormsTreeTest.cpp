/*
 * Drives the inspector through the same handlers, clicks and selections a person would cause, then
 * compares its forms tree, form combo and selected page with what the form manager holds. Tests
 * start from a form of three controls with the inspector opened over it, change the form or the
 * panel, and read the result back as captions, control names or node pointers. Changes arrive
 * either through the manager's own notices or by a direct call of the panel's rebuild and clear
 * handlers. Where the panel defers work to its thinking, a Frame has to run before the outcome is
 * read.
 */
#include "cl/Tulle/ui_support/ControlInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormInfoTreeNode.h"
#include "cl/Tulle/ui_support/FormsInfoTreeNode.h"
#include "cl/Tulle/ui_support/InspectorKit.h"
#include "cl/Tulle/ui_support/SelRootTreeNode.h"
#include "cl/Tulle/ui_support/UnknownUIPropEditorControl.h"
#include "cl/Tulle/ui_support/VisualEditorsCashe.h"
#include "tests/cl/Tulle/ui_support/InspectorTest.h"

#include <functional>

namespace
{

// Fixture whose lookups go by caption on every call, so a node that a rebuild replaced is found
// anew rather than kept as a stale pointer.
class FormsTreeTest : public InspectorTest
{
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        // Every control is 50 by 20 at x 400, so the points the tests pick, (410, 110), (410, 210)
        // and (410, 310), fall inside a, b and c in that order. Moving a control here means
        // changing those points too.
        Open(R"(font caption { file "font/regular" }
                text a { x 400 y 100 width 50 height 20 }
                text b { x 400 y 200 width 50 height 20 }
                button c { x 400 y 300 width 50 height 20 })");
        // This sets the panel; until then FormsRoot answers null and the lookups below find
        // nothing.
        OpenInspector();
    }

    // A missing form gives null, and Child accepts a null parent, so Section on an unknown form is
    // null too instead of a crash.
    CTreeNode* FormNode(const char* form = "design") const { return Child(FormsRoot(), form); }
    CTreeNode* Section(const char* section, const char* form = "design") const
    {
        return Child(FormNode(form), section);
    }
};

// The expected form names are read from the manager instead of being written out, so forms that
// the base fixtures load do not matter here; what is checked is that tree and combo keep the
// manager's order.
TEST_F(FormsTreeTest, EachFormHasItsPropertiesAndFourSectionsAndTheComboListsThemInOrder)
{
    std::vector<std::string> forms;
    for (const auto& form : g_pFM->GetForms())
        forms.emplace_back(form->GetName());
    EXPECT_EQ(Captions(FormsRoot()), forms);
    EXPECT_EQ(ComboItems(), forms);

    EXPECT_EQ(Captions(FormNode()),
              (std::vector<std::string>{"Form Propertys", "Fonts", "Transitions", "Controls", "blocks"}));
    EXPECT_EQ(Captions(Section("Fonts")), (std::vector<std::string>{"body", "caption"}));
    // The lookup yields null and Captions turns null into an empty list, so this passes without
    // touching a node.
    EXPECT_EQ(Captions(FormNode("empty_form_that_is_missing")), std::vector<std::string>{});
    EXPECT_TRUE(FormsRoot()->GetDrawObject()->state_flags.Has(EControlState::Hidden));
}

TEST_F(FormsTreeTest, ControlsAreListedLastFirstAndANewOneComesOnTop)
{
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "b", "a"}));
    ASSERT_NE(g_pFM->CreateControl("text", "d", nullptr), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"d", "c", "b", "a"}));

    // Control b already has a node from the opening, so a second creation notice for it must find
    // that node and add nothing.
    panel->CreationUI_ControlCheck(Form().FindControl(true, "b"), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"d", "c", "b", "a"})) << "a control never gets two nodes";
    CControlInfoTreeNode* d = panel->Get_ControlNode(Form().FindControl(true, "d"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Caption(d), "text");
    EXPECT_EQ(d->m_ColumnTexts[0]->View(), "XString");
    EXPECT_EQ(d->m_ColumnTexts[1]->View(), "d");
}

// The creation notice skips companions, while a rebuild walks all the form's controls. If fire
// came with two companions, the list would show 4 rows for 6 controls after the notice, and 6 rows
// after the rebuild.
TEST_F(FormsTreeTest, ACompanionGetsItsNodeOnlyWhenTheFormIsRebuilt)
{
    ASSERT_NE(g_pFM->CreateControl("key_pair", "fire", nullptr), nullptr);
    const std::vector<std::string> afterNotice = Listed();
    int companions = 0;
    for (CControl* control : Form().m_Controls)
        companions += control->m_bCompanion ? 1 : 0;
    // Without at least one companion the sums below would hold trivially and prove nothing.
    ASSERT_GT(companions, 0);
    EXPECT_EQ(afterNotice.size() + companions, static_cast<size_t>(Form().m_Controls.Count()));

    panel->ReBild_FormInfo(&Form());
    EXPECT_EQ(Listed().size(), static_cast<size_t>(Form().m_Controls.Count()));
}

TEST_F(FormsTreeTest, ARebuiltSectionIsClosedAndWaitsForItsItemsAgain)
{
    CTreeNode* fonts = Section("Fonts");
    fonts->Expand();
    ASSERT_TRUE(fonts->IsExpanded());
    panel->ReBild_FormInfo(&Form());
    EXPECT_EQ(Section("Fonts"), fonts) << "the section keeps its place";
    EXPECT_FALSE(fonts->IsExpanded());
    EXPECT_TRUE(inspector::HasDummy(*fonts));
    // The placeholder comes first and the font nodes already stand behind it, although the section
    // is closed.
    EXPECT_EQ(Captions(fonts), (std::vector<std::string>{inspector::DummyCaption, "body", "caption"}));
}

TEST_F(FormsTreeTest, ARebuildKeepsTheControlNodesOnlyWhereMakingThemAgainWouldShowTheSame)
{
    // Reading the form anew: the nodes that its notices made stay, in the order of a rebuild.
    ASSERT_EQ(Form().LoadFromFile("ui/design.form"), 0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "b", "a"}));
    CControlInfoTreeNode* c = panel->Get_ControlNode(&Control("c"));
    ASSERT_NE(c, nullptr);
    // The watch is needed beside the pointer comparison: a new node could be allocated at the
    // freed node's address and compare equal.
    const TControlWatch kept(c);
    panel->ReBild_FormInfo(&Form());
    ASSERT_FALSE(kept.Lost());
    EXPECT_EQ(panel->Get_ControlNode(&Control("c")), c);

    // Each of these makes the section's nodes anew, and the row shows what a new node would.
    const std::vector<std::pair<const char*, std::function<void(CControlInfoTreeNode&)>>> changes = {
        {"opened", [](CControlInfoTreeNode& node) { node.Expand(); }},
        {"selected", [this](CControlInfoTreeNode& node) { panel->fp_tv_forms->SelectNode(&node, false); }},
        {"renamed", [](CControlInfoTreeNode& node) { node.m_pControl->m_Name = "z"; }},
    };
    // Each pass needs b under its own name, unselected and with a closed node, which is why the
    // end of the loop puts these back.
    for (const auto& [what, change] : changes)
    {
        CControlInfoTreeNode* node = panel->Get_ControlNode(&Control("b"));
        ASSERT_NE(node, nullptr) << what;
        const TControlWatch watch(node);
        change(*node);
        panel->ReBild_FormInfo(&Form());
        EXPECT_TRUE(watch.Lost()) << what;
        // The lookup goes by index because the last change renames the control to z, so a search
        // for b would fail. The controls are stored as a, b, c, which makes b index 1.
        CControlInfoTreeNode* made = panel->Get_ControlNode(Form().m_Controls[1]);
        ASSERT_NE(made, nullptr) << what;
        EXPECT_FALSE(made->IsExpanded()) << what;
        EXPECT_TRUE(inspector::HasDummy(*made)) << what;
        EXPECT_EQ(made->m_ColumnTexts[1]->View(), Form().m_Controls[1]->GetName()) << what;
        // Undoes the change for the next pass. After the rename the row still reads z, so the
        // rebuild that follows has to make the nodes again for the final list to be right.
        Form().m_Controls[1]->m_Name = "b";
        panel->fp_tv_forms->SelectNode(nullptr, false);
        panel->ReBild_FormInfo(&Form());
    }
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "b", "a"}));
}

// Covers both shapes of the selected page: several controls are held in the selection list, while
// a single one has its node directly under the root and leaves the list empty.
TEST_F(FormsTreeTest, DestroyingAControlTakesItsNodesAndItsPlaceInTheSelection)
{
    Pick({{410, 110}, {410, 210}, {410, 310}});
    auto* root = Cast<CSelRootTreeNode>(SelectedRoot());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_SelectionList.Count(), 3);

    g_pFM->DestroyControl(Form().FindControl(true, "b"), nullptr);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(root->m_SelectionList.Count(), 2);
    // Destroying b only marks the root; its rows are made again in the next frame. The list itself
    // is already down from 3 to 2 at this point.
    EXPECT_TRUE(root->m_bNeedRebuild);
    Frame();
    EXPECT_FALSE(root->m_bNeedRebuild);
    EXPECT_EQ(Caption(root), "Multyselection");

    Pick({{410, 110}});
    ASSERT_EQ(Caption(root), "Selected");
    EXPECT_EQ(root->m_SelectionList.Count(), 0) << "a single selection empties the list";
    g_pFM->DestroyControl(Form().FindControl(true, "a"), nullptr);
    EXPECT_EQ(CountChildsOf<CControlInfoTreeNode>(*root), 0);
}

TEST_F(FormsTreeTest, AFormChangedUnderTheInspectorEmptiesTheSelectionsListAndClosesItsEditor)
{
    WriteFile("ui/other.form", "form { text x { } }");
    CForm& other = g_pFM->LoadForm("other", "ui/other.form");
    auto* root = Cast<CSelRootTreeNode>(SelectedRoot());
    ASSERT_NE(root, nullptr);

    Pick({{410, 110}, {410, 210}});
    ASSERT_EQ(root->m_SelectionList.Count(), 2);
    // The picked controls belong to design, yet clearing the other form empties the list as well:
    // the list is dropped whichever form was cleared.
    other.Clear();
    EXPECT_EQ(root->m_SelectionList.Count(), 0) << "a form cleared";

    Pick({{410, 110}, {410, 210}});
    ASSERT_EQ(root->m_SelectionList.Count(), 2);
    ShowPage(panel->pg_selected);
    CTreeNode* x = Child(root, "x");
    ASSERT_NE(x, nullptr);
    // Selecting with true opens the row's property editor, which the assertion below requires;
    // otherwise the later check that it is closed would be empty.
    panel->cp_sel_tv_sel->SelectNode(x, true);
    ASSERT_NE(panel->_pec.Get(), nullptr);
    panel->Handle_FromClearControls(&Form());
    EXPECT_EQ(root->m_SelectionList.Count(), 0) << "a form's controls removed";
    EXPECT_EQ(panel->cp_sel_tv_sel->m_pSelectedNode.Get(), nullptr);
    EXPECT_EQ(panel->_pec.Get(), nullptr);
}

// Unlike the list of a multiple selection, a single selection survives a reload of another form
// and goes only when its own form is cleared.
TEST_F(FormsTreeTest, LoadingOrClearingTheCurrentFormClearsTheSelectionAndAnotherFormsKeepsIt)
{
    WriteFile("ui/other.form", "form { text x { } }");
    CForm& other = g_pFM->LoadForm("other", "ui/other.form");
    EXPECT_EQ(Captions(FormsRoot()).back(), "other") << "a form taken into the list gets its node";
    EXPECT_EQ(ComboItems().back(), "other");

    Pick({{410, 110}});
    ASSERT_EQ(Caption(SelectedRoot()), "Selected");
    other.LoadFromFile("ui/other.form");
    EXPECT_EQ(Caption(SelectedRoot()), "Selected");
    EXPECT_EQ(Listed("other"), std::vector<std::string>{"x"});

    Form().Clear();
    EXPECT_EQ(Caption(SelectedRoot()), "no selection");
    EXPECT_EQ(Status(), "No Selection");
}

TEST_F(FormsTreeTest, ActivationShowsTheFormInTheComboAndSelectsItsNode)
{
    // A null form must be accepted, and the combo then shows the text NULL. The current form is
    // still design, as the checks below rely on.
    panel->Activated_FormHandler(nullptr);
    EXPECT_EQ(panel->fp_cb_select_form->text.text.View(), "NULL");

    ShowPage(panel->pg_options);
    // The first click hides the nodes of all forms but the current one and selects that one's
    // node; the second click further down must bring every node back.
    ClickOn(panel->m_pHideInactiveFormsBox);
    Frame();
    int shown = 0;
    for (const CFormInfoTreeNode& node : TChildsOf<CFormInfoTreeNode>(*FormsRoot()))
        shown += node.state_flags.Has(EControlState::Hidden) ? 0 : 1;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(panel->fp_tv_forms->m_pSelectedNode.Get(), FormNode());

    ClickOn(panel->m_pHideInactiveFormsBox);
    for (const CFormInfoTreeNode& node : TChildsOf<CFormInfoTreeNode>(*FormsRoot()))
        EXPECT_FALSE(node.state_flags.Has(EControlState::Hidden));
}

TEST_F(FormsTreeTest, ChoosingAFormInTheComboActivatesItAndMarksItsRow)
{
    ShowPage(panel->pg_forms_page);
    CComboBox* combo = panel->fp_cb_select_form;
    CComboBoxPopUpWindowItem* item = combo->GetItem(0);
    ASSERT_NE(item, nullptr);
    const std::string name(item->caption.text.View());
    // If the first item were design, already the current form, choosing it would change nothing
    // and the checks below would pass without an activation.
    ASSERT_NE(name, "design");
    combo->RollActiveItem(false); // what Down does in the box: the first item
    Frame();
    ASSERT_NE(g_pFM->GetCurrentForm(), nullptr);
    EXPECT_EQ(g_pFM->GetCurrentForm()->GetName(), name);
    EXPECT_EQ(panel->fp_tv_forms->m_pSelectedNode.Get(), FormNode(name.c_str()));
    EXPECT_EQ(combo->text.text.View(), name);
}

TEST_F(FormsTreeTest, AFormThatLeavesTheListTakesItsNodeAndItsComboItem)
{
    WriteFile("ui/temporary.form", "form { }");
    CForm* temporary = &g_pFM->LoadForm("temporary", "ui/temporary.form");
    // Proves the node was there before the removal, so that its absence afterwards means
    // something.
    ASSERT_NE(FormNode("temporary"), nullptr);
    g_pFM->RemoveForm(temporary);
    EXPECT_EQ(FormNode("temporary"), nullptr);
    for (const std::string& item : ComboItems())
        EXPECT_NE(item, "temporary");
}

// Both counts start from the nodes present before. The new form could reach the tree through the
// manager's notice as well as from the handler, and the sum of before + 1 allows just one node for
// it.
TEST_F(FormsTreeTest, AFormAddedFromTheTreeGetsOneNode)
{
    auto* root = Cast<CFormsInfoTreeNode>(FormsRoot());
    ASSERT_NE(root, nullptr);
    const int before = CountChildsOf<CFormInfoTreeNode>(*root);
    root->HandleFormAdd();
    EXPECT_EQ(CountChildsOf<CFormInfoTreeNode>(*root), before + 1);
    EXPECT_EQ(g_pFM->GetForms().size(), static_cast<size_t>(before + 1));
}

TEST_F(FormsTreeTest, TheParentFormOfASelectedPageNodeIsTheCurrentFormOnlyOnThatPage)
{
    Pick({{410, 110}});
    CTreeNode* node = FirstChildOf<CControlInfoTreeNode>(*SelectedRoot());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(panel->GetParent_Form(Section("Controls")), &Form());
    panel->SetActivePage(panel->pg_forms_page.Get());
    // The same root gives null here and the current form after the page is switched back, so the
    // answer depends on the active page and not on the node alone.
    EXPECT_EQ(panel->GetParent_Form(SelectedRoot()), nullptr);
    panel->SetActivePage(panel->pg_selected.Get());
    EXPECT_EQ(panel->GetParent_Form(SelectedRoot()), &Form());
}

} // namespace

TEST_F(FormsTreeTest, FoldingANodeAboveAnOpenEditorClosesItAndKeepsTheRow)
{
    ShowPage(panel->pg_forms_page);
    FormNode()->Expand();
    Section("Controls")->Expand();
    Frame();
    CControlInfoTreeNode* node = panel->Get_ControlNode(Form().FindControl(true, "b"));
    ASSERT_NE(node, nullptr);
    node->Expand();
    Frame();
    // The row is selected with its editor open, so the collapse below happens while the editor is
    // attached to a row inside the folded node.
    panel->fp_tv_forms->SelectNode(Child(node, "x"), true);
    Frame();
    ASSERT_NE(panel->_pec.Get(), nullptr);

    node->Collapse();
    Frame();
    EXPECT_EQ(panel->_pec.Get(), nullptr);
    node->Expand();
    Frame();
    CTreeNode* x = Child(node, "x");
    ASSERT_NE(x, nullptr);
    // Child finds a row by caption even when it is hidden, so finding x is not enough and the flag
    // has to be checked on its own.
    EXPECT_FALSE(x->state_flags.Has(EControlState::Hidden)) << "the row shows again with its node";
}
