/*
 * Checks the tree rows that edit a form's blocks and their commands against the form's own lists
 * and the text it saves. The fixture opens a form with two blocks at its blocks node; tests then
 * choose an event or command in a combo box, click the plus and minus buttons, and look the rows
 * up again. Saving the form to a string shows that an edit made in the tree reaches the written
 * form as well.
 */
#include "cl/Tulle/ui_support/BlockCommandInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlockCommandsInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlockInfoTreeNode.h"
#include "cl/Tulle/ui_support/BlocksInfoTreeNode.h"
#include "cl/ui/base/CommandBlock.h"
#include "tests/cl/Tulle/ui_support/ModelNodesTest.h"

namespace
{

/// A form with two blocks, the first with a command, opened at its blocks.
class BlockNodes : public ModelNodesTest
{
protected:
    void SetUp() override
    {
        ModelNodesTest::SetUp();
        form = &OpenWith("text a { x 7 y 8 width 10 height 10 }\n"
                         "block on_leftclick a\n{\n    close_form\n}\n"
                         "block on_activate form\n{\n}\n");
        blocks = OpenSection<CBlocksInfoTreeNode>(*form);
        ASSERT_NE(blocks, nullptr);
    }

    // Builds a new list on each call. Pointers from an earlier call may dangle once a block has
    // been removed.
    std::vector<CBlockInfoTreeNode*> Rows() const { return Nodes<CBlockInfoTreeNode>(blocks); }
    // The text of a row's second column. A missing node or a row with one column gives "none", so
    // a failed lookup shows up as a wrong text and not as a crash.
    static std::string Value(const CTreeNode* node)
    {
        return node && node->m_ColumnTexts.Count() > 1 ? std::string(node->m_ColumnTexts[1]->View()) : "none";
    }
    // Opens the block's row, then its commands node, and runs a frame so that the command rows can
    // be read. Returns null when the row has no such node.
    CBlockCommandsInfoTreeNode* Commands(CBlockInfoTreeNode* row)
    {
        row->Expand();
        auto* commands = FirstChildOf<CBlockCommandsInfoTreeNode>(*row);
        if (commands)
            commands->Expand();
        Frame();
        return commands;
    }
    std::string Saved()
    {
        TSmartStr<255> text;
        EXPECT_EQ(form->SaveToString(text), 0);
        return std::string(text.View());
    }
    static size_t Count(const std::string& text, const std::string& word)
    {
        size_t count = 0;
        // Searching resumes one character after each match, so overlapping matches count too: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            ++count;
        return count;
    }

    CForm* form = nullptr;
    CBlocksInfoTreeNode* blocks = nullptr;
};

TEST_F(BlockNodes, BlocksAndCommandsShowTheirNamesAndTheirRows)
{
    const std::vector<CBlockInfoTreeNode*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Caption(blocks), "blocks");
    EXPECT_EQ(Value(rows[0]), "on_leftclick");
    EXPECT_EQ(Value(rows[1]), "on_activate");

    CBlockCommandsInfoTreeNode* commands = Commands(rows[0]);
    ASSERT_NE(commands, nullptr);
    EXPECT_EQ(Captions(rows[0]), (std::vector<std::string>{"Control Name", "Commands"}));
    EXPECT_EQ(Value(Child(rows[0], "Control Name")), "a");
    const std::vector<CBlockCommandInfoTreeNode*> lines = Nodes<CBlockCommandInfoTreeNode>(commands);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Caption(lines[0]), "command");
    EXPECT_EQ(Value(lines[0]), "close_form");
    lines[0]->Expand();
    EXPECT_EQ(Captions(lines[0]), std::vector<std::string>{"Formal Args"});
}

TEST_F(BlockNodes, NewBlocksAreListedNewestFirstAndSavedInTheirOrder)
{
    // "on_input" is added twice on purpose: a form may hold several blocks for the same event, and
    // each must be kept and saved.
    for (const char* event : {"on_select", "on_input", "on_input"})
    {
        blocks->m_pEventsCombo->text.text = event;
        ClickButton(blocks->m_pAddButton.Get());
    }
    Frame();
    ASSERT_EQ(form->m_Blocks.Count(), 5);
    EXPECT_EQ(form->m_Blocks[2]->m_Event, EEvent::Select);
    EXPECT_TRUE(form->m_Blocks[2]->m_Element.IsEmpty());
    EXPECT_TRUE(form->m_Blocks[2]->m_Commands.IsEmpty());
    const std::vector<CBlockInfoTreeNode*> rows = Rows();
    ASSERT_EQ(rows.size(), 5u);
    // The additions take indices 2, 3 and 4 of m_Blocks, and each new row goes on top, so row 0
    // shows block 4 and row 2 shows block 2. The two loaded blocks stay below them.
    EXPECT_EQ(rows[0]->m_pBlock, form->m_Blocks[4]);
    EXPECT_EQ(rows[2]->m_pBlock, form->m_Blocks[2]);
    EXPECT_EQ(Value(rows[2]), "on_select");

    const std::string saved = Saved();
    // Saving follows m_Blocks and not the rows: on_select was added first, so it is written before
    // on_input although its row stands lower.
    EXPECT_LT(saved.find("block\ton_select"), saved.find("block\ton_input")) << saved;
    EXPECT_EQ(Count(saved, "block\ton_input"), 2u);

    // A text that names no event adds no block, and the count stays at five.
    blocks->m_pEventsCombo->text.text = "on_nothing";
    ClickButton(blocks->m_pAddButton.Get());
    EXPECT_EQ(form->m_Blocks.Count(), 5);
}

TEST_F(BlockNodes, ACommandAddedAndABlockRemovedReachTheSavedText)
{
    // Row 1 is the on_activate block, which starts without commands, so the command added here is
    // its only one.
    CBlockCommandsInfoTreeNode* commands = Commands(Rows()[1]);
    ASSERT_NE(commands, nullptr);
    commands->m_pCommandsCombo->text.text = "push_form";
    ClickButton(commands->m_pAddButton.Get());
    Frame();
    // This reference outlives the removal of the other block below: the list holds pointers, so
    // only the pointer moves from index 1 to index 0 while the block stays where it is.
    CCommandBlock& activate = *form->m_Blocks[1];
    ASSERT_EQ(activate.m_Commands.Count(), 1);
    EXPECT_EQ(activate.m_Commands[0]->m_Command, EEventCommand::PushForm);
    // The argument is set in the model and not through a row, so the saved text can be searched
    // for it.
    activate.m_Commands[0]->m_ArgumentsAsRead = "menu";
    EXPECT_EQ(Value(Nodes<CBlockCommandInfoTreeNode>(commands).at(0)), "push_form");

    ClickButton(Rows()[0]->m_pRemoveButton.Get()); // destroys its own button and node with the block
    Frame();
    ASSERT_EQ(form->m_Blocks.Count(), 1);
    EXPECT_EQ(form->m_Blocks[0], &activate);
    ASSERT_EQ(Rows().size(), 1u);

    const std::string saved = Saved();
    EXPECT_EQ(saved.find("block\ton_leftclick"), std::string::npos) << saved;
    EXPECT_NE(saved.find("push_form"), std::string::npos) << saved;
    EXPECT_NE(saved.find("menu"), std::string::npos) << saved;
}

TEST_F(BlockNodes, MinusOnACommandRemovesTheCommand)
{
    CBlockCommandsInfoTreeNode* commands = Commands(Rows()[0]);
    ClickButton(Nodes<CBlockCommandInfoTreeNode>(commands).at(0)->m_pRemoveButton.Get());
    Frame();
    EXPECT_TRUE(form->m_Blocks[0]->m_Commands.IsEmpty());
    EXPECT_TRUE(Nodes<CBlockCommandInfoTreeNode>(commands).empty());
}

TEST_F(BlockNodes, OnlyCtrlWithTheOtherButtonClearsAList)
{
    CBlockCommandsInfoTreeNode* commands = Commands(Rows()[0]);
    // The right button alone and the right button with Ctrl and Shift both leave the command in
    // place; only Ctrl on its own with the right button clears the list.
    ClickButton(commands->m_pAddButton.Get(), Right);
    ClickButton(commands->m_pAddButton.Get(), Right | LeftCtrl | LeftShift);
    EXPECT_EQ(form->m_Blocks[0]->m_Commands.Count(), 1);
    ClickButton(commands->m_pAddButton.Get(), Right | LeftCtrl);
    EXPECT_TRUE(form->m_Blocks[0]->m_Commands.IsEmpty());
    EXPECT_TRUE(Nodes<CBlockCommandInfoTreeNode>(commands).empty());

    // Clearing the blocks destroys their rows and the nodes below them, so the commands pointer
    // must not be used from here on.
    ClickButton(blocks->m_pAddButton.Get(), Right | LeftCtrl);
    Frame();
    EXPECT_TRUE(form->m_Blocks.IsEmpty());
    EXPECT_TRUE(Rows().empty());
}

} // namespace
