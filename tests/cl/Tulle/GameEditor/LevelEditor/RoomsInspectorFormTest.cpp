/*
 * Drives the rooms inspector as a user would, through its boxes, spin and buttons, and checks the
 * effects on the client's rooms, the obstacle table, the player and the rooms file. The form edits
 * its own copy of each room; Apply, or leaving the room, carries the copy to the live records, and
 * Reset fetches them back. The room box and the second box together name a pair, whose obstacle is
 * shown and set by the third box. The last test swaps in a world without a player while the form
 * is being created.
 */
#include "cl/Tulle/GameEditor/LevelEditor/RoomsInspectorForm.h"
#include "Tulle/Controls/ComboBoxPopUpWindowItem.h"
#include "Tulle/GUIManager.h"
#include "cl/game/rooms/Obstacles.h"
#include "tests/cl/Tulle/GameEditor/LevelEditor/GameEditorTest.h"

namespace
{

// These are positions in the obstacle list, which the third box shows as door, wall, rock. A cell
// of the pair table holds such a position, or -1 for no obstacle.
constexpr int Door = 0;
constexpr int Wall = 1;
constexpr int Rock = 2;

// Names yard and hall but not cellar, and gives the pair's obstacle in one direction only.
constexpr const char* RoomsFile = "room yard\n{\nEAXPreset\t\tforest\nAmbient\t\t\"ambient/wind.ogg\"\n"
                                  "SoundTrack\t\t\"music/yard.ogg\"\n}\n\n"
                                  "room hall\n{\nEAXPreset\t\tstoneroom\nAmbient\t\t\"ambient/hall.ogg\"\n}\n\n"
                                  "room_absticle[ yard, hall ] = wall\n";

/// A level of rooms 1 to 3 with a file that names the first two, and the rooms inspector opened from the editor's
/// View menu.
class RoomsInspector : public GameEditor
{
protected:
    void SetUp() override
    {
        GameEditor::SetUp();
        // The first entry here becomes room number 1, so yard is 1, hall is 2 and cellar is 3.
        engine.geometry.m_Rooms = {{.name = "yard", .bounds = {{0, 0, 0}, {100, 200, 300}}},
                                   {.name = "hall", .bounds = {{-400, 10, 20}, {-200, 50, 80}}},
                                   {.name = "cellar", .bounds = {{0, -100, 0}, {50, -50, 50}}}};
        // The file has to exist before the level starts, because the rooms are read from it then.
        WriteFile("areas/test/rooms_info", RoomsFile);
        StartLevel();
        editor = &OpenEditor();
        ChooseIn(*editor, editor->mi_rooms_inspector);
        form = Cast<CRoomsInspectorForm>(editor->m_pRoomsInspector.Get());
        ASSERT_NE(form, nullptr);
    }

    /// Chooses the item of that caption, as a click on it in the open list does.
    static void Choose(CComboBox* box, std::string_view caption)
    {
        ASSERT_NE(box, nullptr);
        for (int index = 0; index < box->ItemsCount(); ++index)
        {
            if (box->GetItem(index)->caption.text.View() == caption)
                return box->SelectedItem(box->GetItem(index));
        }
        ADD_FAILURE() << "no item " << caption;
    }

    /// Types a text into the box and commits it with Enter, as a person does with one that is no item.
    static void Type(CComboBox* box, const char* text)
    {
        box->text.text = text;
        box->ThisControlSelectItem(box);
    }

    static std::vector<std::string> Items(const CComboBox* box)
    {
        std::vector<std::string> items;
        for (int index = 0; index < box->ItemsCount(); ++index)
            items.emplace_back(box->GetItem(index)->caption.text.View());
        return items;
    }

    /// The panel of the boxes and buttons.
    CBaseControl& Panel() const
    {
        // The form has several children, and the panel is recognised as the one that contains the
        // spin.
        for (CBaseControl& child : TChildsOf<CBaseControl>(*form))
            if (FirstChildOf<CSpinEdit64>(child))
                return child;
        ADD_FAILURE() << "no panel";
        return *form;
    }

    // The boxes are told apart by their positions, so a change of the form's layout must be
    // repeated here. Any name other than "room" and "second" stands for the obstacle box.
    CComboBox* Named(const char* name) const
    {
        for (CComboBox& box : TChildsOf<CComboBox>(Panel()))
            if (box.pos == (name == std::string_view("room")     ? TPoint2D{4, 14}
                            : name == std::string_view("second") ? TPoint2D{4, 48}
                                                                 : TPoint2D{100, 48}))
                return &box;
        return nullptr;
    }

    CSpinEdit64* Spin() const { return FirstChildOf<CSpinEdit64>(Panel()); }

    CImageButton* Button(std::string_view caption) const
    {
        for (CImageButton& button : TChildsOf<CImageButton>(Panel()))
            if (button.caption.text.View() == caption)
                return &button;
        return nullptr;
    }

    static void Click(CImageButton* button)
    {
        ASSERT_NE(button, nullptr);
        CMouseEvent event = Mouse({1, 1}, 1);
        // The event is raised on the button itself, so its sender and target are filled in by
        // hand.
        event.sender = button;
        event.target = button;
        Raise(*button, EV_THIS_CONTROL_MOUSE_CLICK, &event);
    }

    // What the client plays by, in contrast to the form's own copy from GetRecord.
    const CClientRoom& Live(int room) const { return g_pCEM->m_Rooms.m_Records[static_cast<size_t>(room)]; }

    CMainGameEditorForm* editor = nullptr;
    CRoomsInspectorForm* form = nullptr;
};

TEST_F(RoomsInspector, OpensOnEveryRoomAndAppliesNothing)
{
    EXPECT_STREQ(form->caption.text.c_str(), "Room Inspector");
    EXPECT_EQ(form->size, (TPoint2D{200, 300}));
    // This world numbers its rooms from 1: number 0 is no room, and has no name.
    const std::vector<std::string> names{"", "yard", "hall", "cellar"};
    EXPECT_EQ(Items(Named("room")), names);
    EXPECT_EQ(Items(Named("second")), names);
    EXPECT_EQ(Items(Named("kinds")), (std::vector<std::string>{"door", "wall", "rock"}));
    EXPECT_EQ(Spin()->spin_data.max, 3);
    EXPECT_EQ(form->GetCurrentRoom(), 0);
    // Still the value loaded for yard's "forest": opening the form wrote nothing into the live
    // rooms.
    EXPECT_EQ(Live(1).m_nEAXPreset, 15);

    // Closing only hides it.
    form->CloseWindow();
    EXPECT_EQ(Cast<CRoomsInspectorForm>(editor->m_pRoomsInspector.Get()), form);
}

TEST_F(RoomsInspector, LeavingARoomAppliesItsEditAndResetBringsBackTheLiveRoom)
{
    Choose(Named("room"), "hall");
    ASSERT_EQ(form->GetCurrentRoom(), 2);
    EXPECT_EQ(form->GetRecord(2)->m_Ambient.View(), "waves/ambient/hall.ogg");
    // Changes the form's copy only. Choosing another room below is what carries it to the live
    // record.
    form->GetRecord(2)->m_nEAXPreset = 8;
    Choose(Named("room"), "yard");
    EXPECT_EQ(Live(2).m_nEAXPreset, 8);

    form->GetRecord(1)->m_Ambient = "other.ogg";
    Click(Button("Reset"));
    EXPECT_EQ(form->GetRecord(1)->m_Ambient.View(), "waves/ambient/wind.ogg");
    EXPECT_EQ(Live(1).m_Ambient.View(), "waves/ambient/wind.ogg");
}

TEST_F(RoomsInspector, ApplyInTheListenersRoomIsHeardAtOnce)
{
    // The listener has to be in the edited room, or Apply would have nothing to make heard.
    g_pCEM->ChangeRoomTo(1);
    Choose(Named("room"), "yard");
    // The name is given with a backslash and without its folder; the engine gets it as
    // "waves/music/new.ogg".
    form->GetRecord(1)->m_SoundTrack = "music\\new.ogg";
    form->GetRecord(1)->m_nEAXPreset = 22;
    Click(Button("Apply"));
    EXPECT_EQ(engine.sound.m_Music.name, "waves/music/new.ogg");
    EXPECT_EQ(engine.sound.m_Mixer.environment, 22);

    // Once more the same track starts over.
    Click(Button("Apply"));
    EXPECT_EQ(engine.sound.CountStarted("waves/music/new.ogg"), 2);
}

TEST_F(RoomsInspector, TheObstacleBoxShowsAndSetsThePairsCell)
{
    Choose(Named("room"), "hall");
    // The file gives the pair as yard, hall and the boxes name it the other way round, yet both
    // lead to the same obstacle.
    Choose(Named("second"), "yard");
    EXPECT_EQ(Named("kinds")->text.text.View(), "wall");

    Choose(Named("kinds"), "rock");
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(1, 2), Rock);
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(2, 1), Rock);

    // The spin changes the pair, and the box follows it.
    Spin()->SetValue(int64_t{3});
    Spin()->ValueChanged();
    EXPECT_EQ(form->GetCurrentRoom(), 3);
    EXPECT_EQ(Named("kinds")->text.text.View(), "");
    Choose(Named("kinds"), "door");
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(1, 3), Door);

    // "fog" is not in the obstacle list, so it empties the cell of the current pair and leaves the
    // one of yard and hall alone.
    Type(Named("kinds"), "fog");
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(3, 1), -1);
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(1, 2), Rock);

    // A second room that the world does not know names no pair: the cell that every such pair shares stays empty.
    Type(Named("second"), "attic");
    Choose(Named("kinds"), "wall");
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(3, -1), -1);
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(-1, 2), -1);
}

TEST_F(RoomsInspector, GotoPutsThePlayerAtTheRoomsCentre)
{
    Choose(Named("room"), "hall");
    Click(Button("Goto"));
    // The middle of the hall's bounds on each axis: (-400 - 200) / 2 = -300, (10 + 50) / 2 = 30
    // and (20 + 80) / 2 = 50.
    EXPECT_EQ(Of(player).origin, (XVec3{-300, 30, 50}));
    EXPECT_EQ(Of(player).room, 2);

    // An unknown name makes the current room -1, and the goto then leaves the player in the hall.
    Type(Named("room"), "attic");
    Click(Button("Goto"));
    EXPECT_EQ(Of(player).room, 2);
    EXPECT_EQ(form->GetCurrentRoom(), -1);
}

TEST_F(RoomsInspector, AfterAMapLoadTheRecordsStandAtTheirRooms)
{
    Choose(Named("room"), "hall");
    // The blocks come in another order than the rooms and hall has none, so records filled by
    // their order in the file would land at the wrong rooms.
    WriteFile("areas/test/rooms_info", "room cellar\n{\nEAXPreset\t\tcave\n}\n\nroom yard\n{\nEAXPreset\t\tcity\n}\n");
    StartLevel();
    Frame();
    EXPECT_EQ(form->GetCurrentRoom(), 0);
    EXPECT_EQ(form->GetRecord(3)->m_nEAXPreset, 8);
    EXPECT_EQ(form->GetRecord(1)->m_nEAXPreset, 16);
    // The new file has no obstacle line, so the wall between yard and hall from the first load
    // must be gone.
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(1, 2), -1);

    Choose(Named("room"), "yard");
    Choose(Named("second"), "cellar");
    Choose(Named("kinds"), "wall");
    ChooseIn(*editor, editor->mi_save);
    // Rooms are written in the order of their numbers, hall with empty values, and the pair in
    // both directions.
    EXPECT_EQ(ReadFile("areas/test/rooms_info"),
              "//\tScript generated by Tulle Room Editor v-1.-1 :-D\n\n"
              "room yard\n{\nEAXPreset\t\tcity\nAmbient\t\t\"\"\nSoundTrack\t\t\"\"\n}\n\n"
              "room hall\n{\nEAXPreset\t\t\nAmbient\t\t\"\"\nSoundTrack\t\t\"\"\n}\n\n"
              "room cellar\n{\nEAXPreset\t\tcave\nAmbient\t\t\"\"\nSoundTrack\t\t\"\"\n}\n\n"
              "room_absticle[ yard, cellar ] = wall\n"
              "room_absticle[ cellar, yard ] = wall\n");
}

TEST_F(RoomsInspector, ReloadedObstaclesFillTheBox)
{
    WriteFile("scripts/obstacles.cfg", "fog 0.9\n");
    Command("reload_obstacles");
    EXPECT_EQ(Items(Named("kinds")), (std::vector<std::string>{"fog"}));
    // The cells keep their numbers through a reload, even though the new list has no item at
    // position 1.
    EXPECT_EQ(g_Absticles.GetRoomAbsticles(1, 2), Wall);
}

TEST_F(RoomsInspector, DestroyedDuringADispatchItIsForgottenAtOnce)
{
    // While this scope lives, a destroyed control's memory is not released yet, so the global
    // pointer has to be cleared by the destruction itself.
    const TDispatchScope dispatch;
    g_pGUIManager->DestroyControl(form);
    EXPECT_EQ(spRIForm, nullptr) << "no reload of the obstacles reaches it while its memory waits";
}

} // namespace

namespace
{

/// A level's world without entities, counting the moves into a room that it is asked for.
struct CCountingWorld : host::CLevelInfo
{
    using CLevelInfo::CLevelInfo;
    void TeleportEntityToRoom(CEntObj* entity, const XVec3* position, const XVec3* angles, int room) override
    {
        ++teleports;
        CLevelInfo::TeleportEntityToRoom(entity, position, angles, room);
    }
    int teleports = 0;
};

TEST_F(GameEditor, GotoWithoutThePlayerAsksTheEngineForNothing)
{
    engine.geometry.m_Rooms = {{.name = "yard", .bounds = {{0, 0, 0}, {100, 200, 300}}}};
    CCountingWorld empty(engine.geometry, engine.scripts, engine.sound, engine.draw2D);
    CArdexGameState* game = gm->GAME_GetState();
    // The form takes up its world while it is created, so the swap surrounds just that call.
    IArdexWorld* kept = std::exchange(game->pWorld, &empty);
    auto* form = CreateChild<CRoomsInspectorForm>(deskTop);
    // Put back before the ASSERT below, which could otherwise leave the test with the game
    // pointing at a local world.
    game->pWorld = kept;
    ASSERT_NE(form, nullptr);

    // The room name box is the first box of the panel that holds the spin.
    CComboBox* names = nullptr;
    for (CBaseControl& child : TChildsOf<CBaseControl>(*form))
        if (FirstChildOf<CSpinEdit64>(child))
            names = FirstChildOf<CComboBox>(child);
    ASSERT_NE(names, nullptr);
    names->text.text = "yard";
    // The handler is called directly and without an event. The room is known here, so the missing
    // player alone must stop the move.
    form->OnGotoClick(nullptr);
    EXPECT_EQ(empty.teleports, 0);
    // The form still refers to the local world and has to go before that world leaves its scope.
    g_pGUIManager->DestroyControl(form);
}

} // namespace
