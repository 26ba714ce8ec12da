/*
 * Drives the tree rows that edit a transition's actions by clicking their buttons, then compares
 * the form's model with what the rows show. The fixture loads one form and opens its transitions
 * section, the transition's row and its actions node in turn, keeping pointers to the transition
 * and to the actions node. A test writes the text of a combo box or changes the model, lets
 * Frame() bring the rows up to date, and reads transition->m_Actions beside the rows. Rows are
 * looked up again by index where they may have changed, because adding and removing creates and
 * destroys nodes.
 */
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/Controls/Header.h"
#include "Tulle/Controls/HeaderItem.h"
#include "Tulle/Controls/ScrolledControl.h"
#include "Tulle/Controls/TreeView.h"
#include "cl/Tulle/ui_support/ActionInfoTreeNode.h"
#include "cl/Tulle/ui_support/ActionModifierTreeNode.h"
#include "cl/Tulle/ui_support/ActionModifiersTreeNode.h"
#include "cl/Tulle/ui_support/ActionsInfoTreeNode.h"
#include "cl/Tulle/ui_support/PropertyInfoTreeNode.h"
#include "cl/Tulle/ui_support/TransitionInfoTreeNode.h"
#include "cl/Tulle/ui_support/TransitionsInfoTreeNode.h"
#include "cl/ui/base/Property.h"
#include "cl/ui/base/Transition.h"
#include "tests/cl/Tulle/ui_support/ModelNodesTest.h"

namespace
{

/// One transition "move" whose action on "a" drives x and y, opened down to its actions.
class ActionNodes : public ModelNodesTest
{
protected:
    void SetUp() override
    {
        ModelNodesTest::SetUp();
        // Both groups of the action get two entries in the written order: m_From holds x 0 and y
        // 0, m_To holds x 100 and y 50. Tests rely on x being index 0, y index 1, and a newly
        // added modifier index 2.
        form = &OpenWith("text a { x 7 y 8 width 10 height 10 }\n"
                         "transition move { duration 1 action a { x 0 100 y 0 50 } }\n");
        transition = form->m_Transitions[0];
        auto* section = OpenSection<CTransitionsInfoTreeNode>(*form);
        ASSERT_NE(section, nullptr);
        CTransitionInfoTreeNode* row = Nodes<CTransitionInfoTreeNode>(section).at(0);
        row->Expand();
        actions = FirstChildOf<CActionsInfoTreeNode>(*row);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // actions without checking it again.
        ASSERT_NE(actions, nullptr);
        actions->Expand();
        Frame();
    }

    // The index counts rows from the top, not entries of m_Actions: after an addition, row 0 is
    // the action at the end of the list. The lookup is made afresh on each call, and at() throws
    // when there is no such row.
    CActionInfoTreeNode* ActionRow(int index) const { return Nodes<CActionInfoTreeNode>(actions).at(index); }
    // Opens the action's row and then its modifiers node, and runs a frame so that the modifier
    // rows can be read. Returns null when the row has no modifiers node.
    CActionModifiersTreeNode* Modifiers(CActionInfoTreeNode* row)
    {
        row->Expand();
        auto* modifiers = FirstChildOf<CActionModifiersTreeNode>(*row);
        if (modifiers)
            modifiers->Expand();
        Frame();
        return modifiers;
    }
    /// Chooses the texts of the modifiers node's two boxes and clicks its plus button.
    void AddModifier(CActionModifiersTreeNode& modifiers, const char* type, const char* name)
    {
        // Writing the text directly bypasses the drop-down list, so a test can also try a name
        // that the list would not offer, such as "speed".
        modifiers.m_pTypeCombo->text.text = type;
        modifiers.m_pPropertyCombo->text.text = name;
        ClickButton(modifiers.m_pAddButton.Get());
        Frame();
    }

    CForm* form = nullptr;
    CTransition* transition = nullptr;
    CActionsInfoTreeNode* actions = nullptr;
};

TEST_F(ActionNodes, ANewActionNamesAControlAndIsListedFirst)
{
    EXPECT_EQ(Caption(actions), "Actions [1]");
    ClickButton(actions->m_pAddButton.Get());
    Frame();
    EXPECT_EQ(Caption(actions), "Actions [2]");
    ASSERT_EQ(transition->m_Actions.Count(), 2);
    const CAction* added = transition->m_Actions[1];
    EXPECT_TRUE(added->m_bControlEntry);
    EXPECT_TRUE(added->m_ElementAsRead.IsEmpty());
    EXPECT_EQ(added->m_From.Count(), 0);
    // The new action is appended to the model, at index 1, while its row is placed on top, at
    // index 0.
    EXPECT_EQ(ActionRow(0)->m_pAction, added);
    EXPECT_EQ(Caption(ActionRow(0)), "action");
}

TEST_F(ActionNodes, TheToggleSwitchesTheKindAndBackAgain)
{
    // The same row pointer serves both clicks: the toggle changes the action in place, true to
    // false and back to true, without replacing its node.
    CActionInfoTreeNode* row = ActionRow(0);
    ClickButton(row->m_pKindToggle.Get());
    Frame();
    EXPECT_FALSE(row->m_pAction->m_bControlEntry);
    EXPECT_EQ(Caption(row), "element");
    ClickButton(row->m_pKindToggle.Get());
    Frame();
    EXPECT_TRUE(row->m_pAction->m_bControlEntry);
    EXPECT_EQ(Caption(row), "action");
}

// The toggle stands at the right end of the name column, 2 pixels inside it, wherever the column's edge is dragged.
TEST_F(ActionNodes, TheToggleFollowsTheNameColumnsRightEdge)
{
    ShowPage(panel->pg_forms_page);
    CActionInfoTreeNode* row = ActionRow(0);
    CHeaderItem* name = row->GetTreeView()->header->GetHeadaerSection(0);
    // A control's pos is relative to its parent, so the parent converts it to screen coordinates.
    // Only then can the edges of two controls with different parents be compared.
    const auto rightEdge = [](const CBaseControl& control) {
        TPoint2D corner = control.pos;
        control.parent->ClientToScreen(corner);
        return corner.x + control.size.x;
    };
    for (const int width : {120, 150})
    {
        name->size.x = width;
        Frame();
        EXPECT_EQ(rightEdge(*row->m_pKindToggle), rightEdge(*name) - 2) << width;
        EXPECT_EQ(row->m_pKindToggle->size, (TPoint2D{14, 14}));
        EXPECT_EQ(row->m_pKindToggle->pos.y, 2);
    }
}

TEST_F(ActionNodes, AnEditedNameReachesAnActionAtOnce)
{
    CAction& action = *transition->m_Actions[0];
    // The row edits the action's own string through this pointer, so writing to m_ElementAsRead
    // below has the effect of an edit in the row. The next frame carries the text over to
    // m_Element.
    EXPECT_EQ(ActionRow(0)->m_pValue, &action.m_ElementAsRead);
    action.m_ElementAsRead = "b";
    Frame();
    EXPECT_STREQ(action.m_Element.c_str(), "b"); // what the form's own playing looks up
}

TEST_F(ActionNodes, AModifierOfAnActionCopiesTheControlsValueToBothEnds)
{
    CActionModifiersTreeNode* modifiers = Modifiers(ActionRow(0));
    ASSERT_NE(modifiers, nullptr);
    ASSERT_EQ(Nodes<CActionModifierTreeNode>(modifiers).size(), 2u);

    // The type is left blank because the control supplies it: "a" has an int width of 10, so the
    // new entry becomes int, with 10 as both its start and its end.
    AddModifier(*modifiers, "", "width");
    CAction& action = *transition->m_Actions[0];
    ASSERT_EQ(action.m_From.Count(), 3);
    EXPECT_STREQ(action.m_From[2].GetName(), "width");
    EXPECT_EQ(action.m_From[2].GetN(), 10);
    EXPECT_EQ(action.m_To[2].GetN(), 10);
    const std::vector<CActionModifierTreeNode*> rows = Nodes<CActionModifierTreeNode>(modifiers);
    ASSERT_EQ(rows.size(), 3u);
    // Modifier rows follow the order of m_From, so the addition is the last row, unlike a new
    // action, whose row goes on top.
    EXPECT_EQ(rows[2]->m_pFrom, &action.m_From[2]);
    EXPECT_EQ(std::string(rows[2]->m_ColumnTexts[1]->View()), "width");
    EXPECT_EQ(std::string(rows[2]->m_pFromNode->m_ColumnTexts[0]->View()), "int");
}

TEST_F(ActionNodes, WhatCannotBeAddedIsToldAndNothingChanges)
{
    CActionModifiersTreeNode* modifiers = Modifiers(ActionRow(0));
    ASSERT_NE(modifiers, nullptr);
    const std::string error = Str_WideCharToMBCS(u"Ошибка");

    // The control "a" has no property "speed", so there is nothing to take a type or value from.
    AddModifier(*modifiers, "", "speed");
    EXPECT_EQ(TakeMessageBoxes(),
              std::vector<std::string>{error + ": " +
                                       Str_WideCharToMBCS(u"Не валидное имя модификатора для\n"
                                                          u"элемента UI с именем 'a' и типом 'text'")});

    // As an element, the action takes the type from the type box, so the refusal now comes from
    // creating the property and not from looking it up on a control. The list below holds only
    // this second message, as the first was already taken.
    ClickButton(ActionRow(0)->m_pKindToggle.Get());
    AddModifier(*modifiers, "font", "face");
    EXPECT_EQ(TakeMessageBoxes(), std::vector<std::string>{error + ": " +
                                                           Str_WideCharToMBCS(u"Не могу создать проперти "
                                                                              u"типа 'font' с именем 'face'")});
    EXPECT_EQ(transition->m_Actions[0]->m_From.Count(), 2);
    EXPECT_EQ(Nodes<CActionModifierTreeNode>(modifiers).size(), 2u);
}

TEST_F(ActionNodes, AParameterReferenceMakesTheActionCarryItsOwnTypes)
{
    CAction& action = *transition->m_Actions[0];
    // "$1" names no control, so no property type can be looked up. Adding a modifier with an
    // explicit type turns the action into an element without a click on the toggle.
    action.m_ElementAsRead = "$1";
    CActionModifiersTreeNode* modifiers = Modifiers(ActionRow(0));
    AddModifier(*modifiers, "float", "alpha");
    EXPECT_FALSE(action.m_bControlEntry);
    ASSERT_EQ(action.m_From.Count(), 3);
    EXPECT_EQ(action.m_From[2].GetType(), EPROPERTY_TYPE::Float);
}

TEST_F(ActionNodes, RemovingOneModifierLeavesTheOthersFoundByName)
{
    CActionModifiersTreeNode* modifiers = Modifiers(ActionRow(0));
    CActionModifierTreeNode* first = Nodes<CActionModifierTreeNode>(modifiers).at(0);
    ClickButton(first->m_pRemoveButton.Get()); // destroys its own button and node
    Frame();
    CAction& action = *transition->m_Actions[0];
    ASSERT_EQ(action.m_From.Count(), 1);
    // Removing x moves y from index 1 to index 0 in both groups. A lookup by name that still used
    // the old positions would miss y or return the wrong entry.
    ASSERT_NE(action.m_To.FindProperty("y", true), nullptr);
    EXPECT_EQ(action.m_To.FindProperty("y", true)->GetN(), 50);
    EXPECT_EQ(action.m_To.FindProperty("x", true), nullptr);
    EXPECT_EQ(Nodes<CActionModifierTreeNode>(modifiers).size(), 1u);
}

TEST_F(ActionNodes, MinusRemovesTheActionWithItsRows)
{
    // The row is opened first, so that the removal has nested modifier rows to destroy along with
    // it.
    Modifiers(ActionRow(0));
    ClickButton(ActionRow(0)->m_pRemoveButton.Get());
    Frame();
    EXPECT_TRUE(transition->m_Actions.IsEmpty());
    EXPECT_TRUE(Nodes<CActionInfoTreeNode>(actions).empty());
    EXPECT_EQ(Caption(actions), "Actions [0]");
}

TEST_F(ActionNodes, GroupsOfDifferentSizesShowNoModifiers)
{
    // Only m_To loses its y, leaving two starts against one end. This has to happen before the
    // node is opened, since the sizes are compared when the modifier rows are built.
    transition->m_Actions[0]->m_To.Remove(transition->m_Actions[0]->m_To[1]);
    CActionModifiersTreeNode* modifiers = Modifiers(ActionRow(0));
    EXPECT_TRUE(Printed("Warning ! Invalid Action Midifiers, ( from, to ) size missmatch."));
    EXPECT_TRUE(Nodes<CActionModifierTreeNode>(modifiers).empty());
}

// An action takes its modifiers' types from its control: the name box alone fills the value column beside the plus
// button. An element's modifiers carry their own types, and the type box shares the column with the name box.
TEST_F(ActionNodes, TheTypeBoxSharesTheValueColumnOnlyForAnElement)
{
    ShowPage(panel->pg_forms_page);
    Frame(); // the page's tree takes its width
    Frame();
    CActionModifiersTreeNode* modifiers = Modifiers(ActionRow(0));
    ASSERT_NE(modifiers, nullptr);
    Frame(); // the rows just opened bring the tree's scroll bar, which the boxes make room for in the next frame
    const CTreeView* tree = modifiers->GetTreeView();
    ASSERT_NE(tree, nullptr);
    TRect2D client;
    tree->client_ctrl->GetWindowClientRect(client, ClientRect::Client);
    // What the value column leaves for the boxes: the client width less the name column and less 6
    // and 16 pixels. A client 300 wide with a name column of 100 would give 178, and 89 for each
    // box when two share it. The client area is measured after the frames above because a scroll
    // bar narrows it.
    const int column = client.Size().x - tree->header->GetHeadaerSection(0)->size.x - 6 - 16;
    // With a column of zero, the comparisons of widths below could pass without any layout having
    // been done.
    ASSERT_GT(column, 0);
    EXPECT_TRUE(modifiers->m_pTypeCombo->state_flags.Has(EControlState::Hidden));
    EXPECT_EQ(modifiers->m_pPropertyCombo->size.x, column);

    ClickButton(ActionRow(0)->m_pKindToggle.Get());
    Frame();
    EXPECT_FALSE(modifiers->m_pTypeCombo->state_flags.Has(EControlState::Hidden));
    // Integer division drops the odd pixel: a column of 179 gives each box 89.
    EXPECT_EQ(modifiers->m_pPropertyCombo->size.x, column / 2);
    EXPECT_EQ(modifiers->m_pTypeCombo->size.x, column / 2);
    std::vector<std::string> types;
    for (const CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*modifiers->m_pTypeCombo->popup))
        types.emplace_back(item.caption.text.View());
    EXPECT_EQ(types, (std::vector<std::string>{"bool", "float", "int", "text", "image", "color", "font"}));
}

// Opening the name box's list offers exactly the properties of the control that the action names, in its order.
TEST_F(ActionNodes, TheNameListOffersTheNamedControlsProperties)
{
    CActionModifiersTreeNode* modifiers = Modifiers(ActionRow(0));
    ASSERT_NE(modifiers, nullptr);
    CComboBox& names = *modifiers->m_pPropertyCombo;
    // Reads the popup's items anew on each call, since opening the list replaces them.
    const auto listed = [&names] {
        std::vector<std::string> items;
        for (const CComboBoxPopUpWindowItem& item : TChildsOf<CComboBoxPopUpWindowItem>(*names.popup))
            items.emplace_back(item.caption.text.View());
        return items;
    };
    // Until it is first opened, the list holds a single blank item; the properties are filled in
    // on opening.
    EXPECT_EQ(listed(), std::vector<std::string>{""});

    names.OpenPopUp();
    Frame();
    std::vector<std::string> properties;
    for (const auto& property : form->FindControl(true, "a")->m_Props)
        properties.emplace_back(property->GetName());
    // The form's text sets four properties on "a". Requiring more than four shows that the list
    // also covers those the text leaves out.
    ASSERT_GT(properties.size(), 4u);
    EXPECT_EQ(listed(), properties);
    names.ClosePopUp();

    transition->m_Actions[0]->m_ElementAsRead = "nobody";
    names.OpenPopUp();
    Frame();
    EXPECT_EQ(listed(), properties) << "no control of that name: the list stays as it was";
    names.ClosePopUp();
}

} // namespace
