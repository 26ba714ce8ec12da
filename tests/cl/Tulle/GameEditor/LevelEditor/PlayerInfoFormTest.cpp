/*
 * Checks the layout of the player info form and the values it shows for the player entity. The
 * form copies the player's place and room into its fields when it thinks, which a test triggers
 * directly or by letting frames pass. The fixture opens it with the fields still empty.
 */
#include "cl/Tulle/GameEditor/LevelEditor/PlayerInfoForm.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/EditorFilesTest.h"

class PlayerInfo : public EditorFiles
{
protected:
    void SetUp() override
    {
        EditorFiles::SetUp();
        player = Add("$client0", TEntityType::Player, {1.5f, -2, 100});
        // Room 7 has no name in this level.
        Entity(player).room = 7;
        form = Open<CPlayerInfoForm>();
        ASSERT_NE(form, nullptr);
    }
    std::string Field(int row) const { return std::string(form->m_aFields[size_t(row)]->text.text.View()); }

    CEntObj* player = nullptr;
    CPlayerInfoForm* form = nullptr;
};

TEST_F(PlayerInfo, FiveReadOnlyRowsUnderEachOther)
{
    EXPECT_STREQ(form->caption.text.c_str(), "Player Info");
    EXPECT_EQ(form->pos.y, 100);
    // A row is a field's height plus a gap of 4, and the first row starts 4 below the top.
    const int rowHeight = form->m_aFields[0]->size.y + 4;
    EXPECT_EQ(form->m_aFields[4]->pos, TPoint2D(100, 4 + 4 * rowHeight));
    EXPECT_EQ(form->size, TPoint2D(200, 4 + 5 * rowHeight + form->header_height + 12));
    EXPECT_STREQ(form->m_aLabels[3]->caption.text.c_str(), "Room Name");
    EXPECT_TRUE(form->m_aFields[2]->state_flags.Has(EControlState::ReadOnly));
}

TEST_F(PlayerInfo, ShowsThePlayersPlaceAndFollowsItEveryTwoSeconds)
{
    Entity(player).room = 1;
    form->Think();
    EXPECT_EQ(Field(0), "1.500000");
    EXPECT_EQ(Field(1), "-2.000000");
    EXPECT_EQ(Field(2), "100.000000");
    EXPECT_EQ(Field(3), "hall");
    EXPECT_EQ(Field(4), "1");

    Entity(player).origin = {500, 0, 500};
    Entity(player).room = 7;
    // The first 1000 is inside the two seconds; with the next 1100 it makes 2100 and passes them.
    Frame(1000);
    EXPECT_EQ(Field(0), "1.500000") << "not yet";
    Frame(1100);
    EXPECT_EQ(Field(0), "500.000000");
    EXPECT_EQ(Field(4), "7");
    EXPECT_EQ(Field(3), "") << "room 7 has no name: not the hall's";

    Entity(player).room = -3;
    Frame(2100);
    EXPECT_EQ(Field(4), "-3");
}

TEST_F(PlayerInfo, AHiddenFormAndAMissingPlayerChangeNothing)
{
    form->CloseWindow();
    EXPECT_FALSE(IsShown(form)) << "closing hides";
    // Calling this directly rules out the interval as the reason for the empty field.
    form->Think();
    EXPECT_EQ(Field(0), "") << "hidden";

    form->SetVisible(true);
    world.Clear();
    form->Think();
    EXPECT_EQ(Field(0), "") << "no player";
}
