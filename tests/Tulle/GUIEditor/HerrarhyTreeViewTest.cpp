/*
 * Drives the hierarchy tree over a small panel of named controls and compares what its nodes show
 * as one line of text. SelectObject puts an object at the root, Expand replaces a node's children
 * with one node for each child control, and ObjectOf leads from a node back to its object.
 * Children are read only on expansion, until when a "?dummy?" node may hold their place. The later
 * tests destroy or swap the objects behind nodes that are already shown.
 */
#include "Tulle/GUIEditor/HerrarhyTreeView.h"
#include "Tulle/PropSystem/ObjectsList.h"
#include "tests/Tulle/GUIEditor/InspectorTest.h"

namespace
{

/// A hierarchy tree on the desk top beside a panel "Form" of three children, of which "Middle" holds "Inner".
class HerrarhyTree : public InspectorTest
{
protected:
    // The tree spans x from 100 to 400 and the panel starts at 450, so a click on a row cannot
    // land on the panel.
    void SetUp() override
    {
        InspectorTest::SetUp();
        tree = Make<CHerrarhyTreeView>();
        tree->pos = {100, 40};
        tree->size = {300, 300};
        form = MakeNamed(nullptr, "Form");
        form->pos = {450, 40};
        MakeNamed(form, "First");
        middle = MakeNamed(form, "Middle");
        inner = MakeNamed(middle, "Inner");
        MakeNamed(form, "Last");
        Frame();
    }

    static CBaseControl* MakeNamed(CBaseControl* parent, const char* name)
    {
        CBaseControl* control = Make<CBaseControl>(parent);
        control->SetObjectIDs(name);
        control->draw_flags.Clear(EControlDraw::Header);
        return control;
    }

    /// What the node shows: its caption, then its child nodes in braces.
    std::string Shown(const CTreeNode& node) const
    {
        std::string shown(node.caption.text.View());
        // Captions counts tree nodes only, so a node whose children are all of other kinds is
        // shown without braces.
        const std::vector<std::string> below = Captions(node);
        if (below.empty())
            return shown;
        shown += " {";
        for (const CBaseControl* child : *node.GetChilds())
        {
            // Recurses, so a whole subtree becomes one string: an unexpanded root over "Form"
            // gives its caption followed by " { ?dummy? }".
            if (const auto* row = Cast<CTreeNode>(child))
                shown += " " + Shown(*row);
        }
        return shown + " }";
    }

    // Builds the caption expected for a control: Name("First") gives Object "First" of class
    // "CBaseControl".
    static std::string Name(const char* name, const char* className = "CBaseControl")
    {
        return "Object \"" + std::string(name) + "\" of class \"" + className + "\"";
    }

    CHerrarhyTreeView* tree = nullptr;
    CBaseControl* form = nullptr;
    CBaseControl* middle = nullptr;
    CBaseControl* inner = nullptr;
};

/// A registered object that is no control.
class CNotAControl : public CObjWithProps
{
};

} // namespace

TEST_F(HerrarhyTree, NothingSelectedLeavesOnlyTheRootToShow)
{
    tree->SelectObject(nullptr);
    EXPECT_EQ(Shown(*tree->root), "nothing selected");
    EXPECT_EQ(tree->GetSelectedControl(), nullptr);
    EXPECT_EQ(tree->ObjectOf(tree->root), nullptr);
}

TEST_F(HerrarhyTree, ExpandingANodeListsItsControlsChildrenOneLevelAtATime)
{
    tree->SelectObject(form);
    // Selecting does not list the three children yet; the root has just the placeholder.
    EXPECT_EQ(Shown(*tree->root), Name("Form") + " { ?dummy? }");
    EXPECT_FALSE(tree->root->IsExpanded());
    EXPECT_EQ(tree->ObjectOf(tree->root), form);

    tree->root->Expand();
    // Of the new rows only "Middle" has a placeholder, since "First" and "Last" have no children
    // to list.
    EXPECT_EQ(Shown(*tree->root),
              Name("Form") + " { " + Name("First") + " " + Name("Middle") + " { ?dummy? } " + Name("Last") + " }");

    CTreeNode* node = Row(*tree->root, Name("Middle"));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(tree->ObjectOf(node), middle);
    node->Expand();
    EXPECT_EQ(Shown(*node), Name("Middle") + " { " + Name("Inner") + " }");
}

TEST_F(HerrarhyTree, AControlWithoutChildrenKeepsThePlaceholderUntilExpanded)
{
    tree->SelectObject(inner);
    // Unlike the rows below it, the root gets a placeholder even when its control has no children;
    // expanding it then leaves nothing.
    EXPECT_EQ(Captions(*tree->root), std::vector<std::string>{"?dummy?"});
    tree->root->Expand();
    EXPECT_TRUE(Captions(*tree->root).empty());
}

TEST_F(HerrarhyTree, ADoubleClickOnTheRootExpandsIt)
{
    tree->SelectObject(form);
    // The root's caption needs a place on the screen before CaptionOf can give the point to press.
    Frame();
    const TPoint2D row = CaptionOf(*tree->root);
    // Two presses at the same point make the double click, with a frame after each press and each
    // release.
    for (int press = 0; press < 2; ++press)
    {
        DeskTop().HI_MouseDown(row, 1);
        Frame();
        DeskTop().HI_MouseUp(row, 1);
        Frame();
    }
    EXPECT_TRUE(tree->root->IsExpanded());
    EXPECT_EQ(Captions(*tree->root).size(), 3u);
}

TEST_F(HerrarhyTree, ANodeOfAGoneControlOrOfNoControlSaysSo)
{
    tree->SelectObject(form);
    tree->root->Expand();
    CTreeNode* node = Row(*tree->root, Name("Middle"));
    g_pGUIManager->DestroyControl(middle);
    // The node outlives its control. Expanding it must notice that the object is gone, and the
    // exact match also proves that its placeholder was removed.
    node->Expand();
    EXPECT_EQ(Shown(*node), "error, invalid object");

    CNotAControl object;
    // The object lives on the stack, so it has to be unregistered before the test returns, or the
    // list would keep a record of a dead object.
    g_pObjectsList->RegisterObject(&object, g_pClassInfo<CObjWithProps>);
    // Points the same node at another object, so its earlier error caption has to give way to the
    // new one.
    tree->SetObjectOf(*node, &object);
    node->Expand();
    EXPECT_EQ(Shown(*node), "error, not CBaseControl");

    g_pObjectsList->UnRegisterObject(&object);
    // Registered anew without class info: the object is known, but its class is not, which is a
    // different error from not being a control.
    g_pObjectsList->RegisterObject(&object, nullptr);
    node->Expand();
    EXPECT_EQ(Shown(*node), "error, missing class info");
    g_pObjectsList->UnRegisterObject(&object);
}

TEST_F(HerrarhyTree, NodesStandForTheirOwnControlsWhileOthersComeAndGo)
{
    // Each expansion destroys the nodes that it made before: the first level's first nodes go, the second ones stay
    // while the node below the middle one is made anew again and again.
    tree->SelectObject(form);
    tree->root->Expand();
    tree->root->Expand();
    // Looked up after the second expansion, because the nodes of the first one are destroyed by
    // then.
    CTreeNode* node = Row(*tree->root, Name("Middle"));
    ASSERT_NE(node, nullptr);
    for (int round = 0; round < 40; ++round)
    {
        node->Expand();
        // Collects the objects in a fixed order: the root's, those of its three rows, then that of
        // the single row below "Middle", five in all.
        std::vector<const CObjWithProps*> shown{tree->ObjectOf(tree->root)};
        for (const CTreeNode& row : TChildsOf<CTreeNode>(*tree->root))
            shown.push_back(tree->ObjectOf(&row));
        for (const CTreeNode& row : TChildsOf<CTreeNode>(*node))
            shown.push_back(tree->ObjectOf(&row));
        const CBaseControl* first = form->GetChilds()->GetItem(0);
        const CBaseControl* last = form->GetChilds()->GetItem(2);
        // A node made anew must not take over or disturb the object of another node, so the whole
        // list is compared in every round.
        ASSERT_EQ(shown, (std::vector<const CObjWithProps*>{form, first, middle, last, inner})) << round;
    }
}

TEST_F(HerrarhyTree, TheShownControlsDestructionEmptiesTheTree)
{
    tree->SelectObject(form);
    // Called directly as a notice, while the control itself stays alive. "Middle" is not the
    // selected object, so the selection stays; the same notice for "Form" empties the tree.
    tree->ObjectDestroyed(middle);
    EXPECT_EQ(tree->GetSelectedControl(), form);
    tree->ObjectDestroyed(form);
    EXPECT_EQ(Shown(*tree->root), "nothing selected");
    EXPECT_EQ(tree->GetSelectedControl(), nullptr);
}

TEST_F(HerrarhyTree, HasNoHeaderBand)
{
    EXPECT_FALSE(tree->draw_flags.Has(EControlDraw::Header));
    EXPECT_EQ(CHerrarhyTreeView().size, TPoint2D(200, 40));
}
