/*
 * Checks the window that edits two room lists of an entity, viewedFrom and locatedIn, through one
 * tree of room nodes. Selecting an entity loads the first list into the check marks; the mode
 * button stores the list shown and loads the other, OK stores and hides, and Cancel stores
 * nothing. The tests change check marks directly on the nodes and then compare the entity's own
 * vectors.
 */
#include "cl/Tulle/GameEditor/LevelEditor/EntEditorViewedFromEditor.h"
#include "Tulle/Controls/TreeNode.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/EditorFilesTest.h"

// The rooms are hall (1) and yard (2); room 5 has no name, so no node.
class ViewedFromEditor : public EditorFiles
{
protected:
    void SetUp() override
    {
        EditorFiles::SetUp();
        crate = Add("crate", TEntityType::Static, {100, 0, 100});
        Entity(crate).viewedFrom = {2, 5};
        Entity(crate).locatedIn = {1};
        editor = Open<CEntEditorViewedFromEditor>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the editor
        // without a check.
        ASSERT_NE(editor, nullptr);
    }

    std::string Checks() const
    {
        std::string marks;
        for (CTreeNode& node : TChildsOf<CTreeNode>(*editor->m_pRoomsTree->root))
            marks +=
                std::string(node.caption.text.View()) + (node.check_state == TCheckBoxState::Checked ? "+" : "-") + " ";
        return marks;
    }
    CTreeNode* Node(const char* room) const
    {
        // Null when no node has the caption; the callers dereference the result, so they must name
        // a listed room.
        return Cast<CTreeNode>(editor->m_pRoomsTree->root->FindWindowByCaption(room, "CTreeNode"));
    }

    CEntObj* crate = nullptr;
    CEntEditorViewedFromEditor* editor = nullptr;
};

TEST_F(ViewedFromEditor, ListsTheNamedRoomsAndShowsTheViewedFromListFirst)
{
    EXPECT_STREQ(editor->caption.text.c_str(), "Viewed From Editor");
    EXPECT_EQ(editor->size, TPoint2D(200, 400));
    EXPECT_EQ(editor->m_pModeButton->pos, TPoint2D(130, 2));
    EXPECT_EQ(Checks(), "hall- yard- ");
    editor->SelectEntity(crate);
    EXPECT_STREQ(editor->caption.text.c_str(), "VFE [crate]");
    EXPECT_EQ(Checks(), "hall- yard+ ");
    // Room 5 has no node to carry a check mark, yet the editor still knows it belongs to the list.
    EXPECT_TRUE(editor->IsViewedFrom(5));
}

TEST_F(ViewedFromEditor, ModeStoresTheListLeftAndOkWritesTheOneShown)
{
    editor->SelectEntity(crate);
    Node("hall")->check_state = TCheckBoxState::Checked;
    Press(editor->m_pModeButton);
    // The list is rebuilt and not patched: room 5 comes first, then the checked nodes in tree
    // order, which turns {2, 5} into {5, 1, 2}.
    EXPECT_EQ(Entity(crate).viewedFrom, (std::vector<int>{5, 1, 2})) << "the room without a node is kept";
    EXPECT_EQ(Checks(), "hall+ yard- ");
    EXPECT_EQ(editor->m_pModeButton->hint.View(), "Located In");

    Node("hall")->check_state = TCheckBoxState::Unchecked;
    Node("yard")->check_state = TCheckBoxState::Checked;
    Press(editor->m_pOkButton);
    // The mode was flipped above, so OK writes the marks to locatedIn and viewedFrom is not the
    // target.
    EXPECT_EQ(Entity(crate).locatedIn, (std::vector<int>{2}));
    EXPECT_FALSE(IsShown(editor)) << "hidden, for the next use";

    Node("hall")->check_state = TCheckBoxState::Checked;
    Press(editor->m_pCancelButton);
    EXPECT_EQ(Entity(crate).locatedIn, (std::vector<int>{2})) << "Cancel writes nothing";
}

TEST_F(ViewedFromEditor, WithoutAnEntityModeOnlyFlipsAndANullNameIsEmpty)
{
    Press(editor->m_pModeButton);
    EXPECT_TRUE(editor->m_bLocatedIn);
    EXPECT_EQ(Entity(crate).viewedFrom, (std::vector<int>{2, 5}));
    editor->SelectEntity(Add("", TEntityType::Static, {}));
    EXPECT_STREQ(editor->caption.text.c_str(), "VFE []");
}

TEST_F(ViewedFromEditor, ANewMapListsItsOwnRoomsAndForgetsTheOldEntity)
{
    editor->SelectEntity(crate);
    // The rooms must be replaced before the level starts, since the tree is filled from the
    // geometry of the new map.
    engine.geometry.m_Rooms = {{"cellar", {{0, 0, 0}, {1000, 1000, 1000}}}};
    StartLevel("other");
    Frame();
    EXPECT_EQ(Checks(), "cellar- ");
    EXPECT_EQ(editor->m_pEntity, nullptr);
}
