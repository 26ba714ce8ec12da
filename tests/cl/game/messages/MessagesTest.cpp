/*
 * Drives the client with the messages that a server sends and checks the HUD texts, sprites,
 * sounds, console lines and forms that come of them. Say queues a book line, Ability switches a
 * special state, and Transfer writes or reads a saved game through the same archive call. Messages
 * take effect on the HUD in the frames after them, so the tests send first, then run frames and
 * then read. Much of the expected output depends on played time, with one line following another
 * in a queue.
 */
#include "cl/game/entity/LocalEntPool.h"
#include "cl/game/messages/MessageState.h"
#include "cl/ui/FormManager.h"
#include "cl/ui/base/Form.h"
#include "cl/ui/controls/Control.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/game/WeaponId.h"
#include "shared/system/Media.h"
#include "shared/system/Numeric.h"
#include "tests/cl/game/PlayingTest.h"
#include "tests/support/DrawnText.h"

#include <algorithm>

namespace
{
class MessagesTest : public PlayingTest
{
protected:
    void AddLine(const char* key, std::u16string_view text)
    {
        // Each line lasts one second and has a sound named after its key, which the tests count as
        // "talk/" plus the key.
        host::TMessage& line = engine.books.Add(key, text, host::GameBook);
        line.time = 1;
        line.sound = std::string("waves/talk/") + key;
    }

    void Say(const char* key, int speaker = NoEntity, int queue = DialogQueue)
    {
        Send({.entity = speaker, .type = EClientFX::HUDMessage, .param = queue, .text = key});
    }

    void Ability(EAbilityCommand command, int amount = 0)
    {
        Send({.entity = amount, .type = EClientFX::Ability, .param = amount, .extra = ToUnderlying(command)});
    }

    /// Whether this frame has drawn the line in the help list's font.
    bool IsWritten(std::string_view line) const
    {
        const TDrawnTexts drawn = CTextReader("font/hud_text").Read(engine.frame);
        return std::ranges::count(drawn, line, &TDrawnText::text) > 0;
    }

    // The member pointer picks saving or loading. The archive call between start and stop is the
    // same, as the media object knows its direction.
    void Transfer(bool (CMedia::*start)(const char*, const char*, uint32_t))
    {
        CMedia media(true);
        ASSERT_TRUE((media.*start)("game", "cls", 1 << 20));
        API().Archive(media);
        media.Stop();
        // Asked after Stop, so that an error in finishing the file counts too.
        EXPECT_FALSE(media.HasFailed());
    }

    static CControl& TutorialControl(const char* name)
    {
        // The form and the control must exist, since neither lookup is checked for null.
        return *g_pFM->FindForm("tutorial")->FindControl(false, name);
    }
};

TEST_F(MessagesTest, DialogueWaitsInAPauseAndGoesOnAfterASaveAndALoad)
{
    AddLine("halt", u"Halt, 100%s!");
    AddLine("who", u"Who goes there?");
    engine.assets.Sound("march").length = 60;
    SpawnEntity(5, {3000, 0, 0});
    Send({.entity = 25, .type = EClientFX::ObtainHealth});
    Send({.entity = 2, .type = EClientFX::AudioControl, .text = "march"});
    // The low byte, 2, counts torpedoes from zero and the high byte is the sprite, so torpedo3
    // shows sprite 3.
    Send({.entity = 0x0302, .type = EClientFX::TorpedoSprite});
    Say("halt", 5);
    Say("who", 5);
    Play(400);
    EXPECT_EQ(engine.sound.CountStarted("pickup_health"), 1);
    EXPECT_EQ(engine.sound.CountStarted("talk/halt"), 1);

    engine.SetPaused(true);
    // The first line lasts one second of game time. Were the clock not stopped, 100 frames would
    // use it up.
    Frames(100);
    EXPECT_EQ(TextOf("dialog_slot"), "Halt, 100%s!");
    EXPECT_TRUE(IsWritten("Health +25"));
    engine.SetPaused(false);

    Transfer(&CMedia::StartSave);
    QuitClient();
    // Stops the music, so that its name after the load can only come from the saved game.
    engine.sound.PlayMusic("", false);
    StartClient();
    StartLevel();
    // Gives the new level a different clock from the saved one: the time left for a line has to
    // survive that.
    Play(1400);
    SpawnEntity(5, {3000, 0, 0});
    // Loading replaces the queue, so this line must not turn up below.
    Say("stale");
    Transfer(&CMedia::StartLoad);
    EXPECT_STREQ(engine.sound.GetMusicName(), "march");

    // With the 400 ms before the save, the first line has had 960 of its 1000 ms. The next 120 ms
    // bring on the second line, and 1060 more end that one too.
    Play(560);
    EXPECT_EQ(SpriteOf("torpedo3"), 3);
    EXPECT_EQ(TextOf("dialog_slot"), "Halt, 100%s!");
    EXPECT_TRUE(IsShown("dialog_back"));
    Play(120);
    EXPECT_EQ(TextOf("dialog_slot"), "Who goes there?");
    EXPECT_EQ(engine.sound.CountStarted("talk/who"), 1);
    Play(1060);
    EXPECT_EQ(TextOf("dialog_slot"), "");
    EXPECT_FALSE(IsShown("dialog_back"));
}

TEST_F(MessagesTest, ASaveBringsDelayedSoundsAndOneCutShortLoadsWhatItHolds)
{
    AddLine("late", u"");
    // Two sounds are due within the 200 ms played below and the third is not, so two are heard.
    for (const float delay : {0.1f, 0.1f, 9.0f})
    {
        CClEntManager::SoundInfo& sound = *g_pCEM->m_pMessages->m_DelayedSounds.AllocateFresh();
        sound.m_Key = "late";
        sound.m_fDelay = delay;
    }
    g_pCEM->BloodSpurt(g_vNull, 100);
    const int spurts = g_pCEM->m_pLocalEnts->Count();
    Say("waiting");
    Transfer(&CMedia::StartSave);
    Transfer(&CMedia::StartLoad);
    // Loading over a running level must replace its local entities, not add to them.
    EXPECT_EQ(g_pCEM->m_pLocalEnts->Count(), spurts);
    Play(200);
    EXPECT_EQ(engine.sound.CountStarted("talk/late"), 2);

    const std::string whole = ReadFile("saves/game.cls");
    // Cuts every length from 1 to 16 bytes off the end and then takes growing steps, which keeps
    // the number of loads small for a long file.
    for (size_t cut = 1; cut < whole.size(); cut += 1 + cut / 16)
    {
        WriteFile("saves/game.cls", whole.substr(0, whole.size() - cut));
        CMedia media(true);
        ASSERT_TRUE(media.StartLoad("game", "cls", 1 << 20));
        API().Archive(media);
        EXPECT_TRUE(media.HasFailed());
        // A file cut short may bring back some of the entities but not more than were saved.
        EXPECT_LE(g_pCEM->m_pLocalEnts->Count(), spurts);
        // Runs a frame on the half-loaded state, which has to be usable even though the load
        // failed.
        Play(FrameMs);
    }
}

TEST_F(MessagesTest, ASpeakersLinesCanBeWithdrawnAndAFullQueueDropsTheNewest)
{
    // Speaker 17 has the first, second and fourth line. These keys have no text in the book, so
    // the key itself is shown.
    for (const auto& [key, speaker] : {std::pair{"a", 17}, {"b", 17}, {"c", 5}, {"d", 17}, {"e", 9}})
        Say(key, speaker, UseQueue);
    // Puts the first line on the screen, so the withdrawal has to remove a line being shown as
    // well as waiting ones.
    Frame();
    Send({.entity = 17, .type = EClientFX::HUDClearQueue, .param = UseQueue});
    Frame();
    EXPECT_EQ(TextOf("use_slot"), "c");
    Send({.entity = 17, .type = EClientFX::HUDClearQueue, .param = UseQueue});
    Frame();
    EXPECT_EQ(TextOf("use_slot"), "c");
    Frames(32, 100);
    // After "c" comes "e": the "d" that waited between them was withdrawn with the others.
    EXPECT_EQ(TextOf("use_slot"), "e");

    // The line's own slot wins over the queue it is sent to, so it appears in the emotion slot.
    engine.books.Add("first", u"First").slot = "emotion_slot";
    Say("first", NoEntity, UseQueue);
    // More lines than the queue takes. The first one must stay on show, so it is the late ones
    // that are lost.
    for (int extra = 0; extra < 300; ++extra)
        Say("more", NoEntity, EmotionQueue);
    Frame();
    EXPECT_EQ(TextOf("emotion_slot"), "First");
    EXPECT_EQ(TextOf("emotion_slot_back"), "First");
}

TEST_F(MessagesTest, WithoutSubtitlesALineIsOnlyHeard)
{
    AddLine("halt", u"Halt!");
    engine.variables.SetInt("cl_hud_subtitles", 0);
    Say("halt", PlayerEntity);
    Play(100);
    EXPECT_EQ(TextOf("dialog_slot"), "");
    EXPECT_FALSE(IsShown("dialog_back"));
    EXPECT_EQ(engine.sound.CountStarted("talk/halt"), 1);
}

TEST_F(MessagesTest, ANewObjectiveIsAnnouncedOnceAndFades)
{
    engine.books.Add("gate", u"Open the gate");
    engine.books.Add("gate_again", u"Open the gate");
    // A key without a text is not announced. The next is, and the last two repeat it, once in
    // other letter case and once under another key with the same text.
    for (const char* key : {"missing", "gate", "GATE", "gate_again"})
        Say(key, NoEntity, ObjectiveQueue);
    EXPECT_EQ(engine.sound.CountStarted("ui/objective"), 1);

    // The fade takes the fifth second: at about 4.5 seconds the alpha is half of 255, and at 5 the
    // text is gone.
    Play(4520);
    EXPECT_EQ(TextOf("obj_slot"), "Open the gate");
    EXPECT_EQ(Sprites("plate_objective").at(0).color >> 24, 127u);
    Play(520);
    EXPECT_FALSE(IsShown("obj_slot"));

    engine.variables.SetString("game_objectives", "gate key");
    // The value 2 marks the second objective, "key", as accomplished and leaves "gate" pending.
    engine.variables.SetInt("game_objectives_acmpl", 2);
    Command("objectives");
    EXPECT_TRUE(Printed("Open the gate (pending)"));
    EXPECT_TRUE(Printed("key (accomplished)"));
}

TEST_F(MessagesTest, WithoutTheHUDsListTheObjectivesShowWhileTheKeyIsHeldAndFadeAfter)
{
    for (const auto& [key, text] : {std::pair{"objective_header", u"Objectives"}, {"gate", u"Gate"}, {"key", u"Key"}})
        engine.books.Add(key, text, host::GameBook);
    Say("gate", NoEntity, ObjectiveQueue);
    engine.variables.SetString("game_objectives", "gate key");
    engine.variables.SetInt("game_objectives_acmpl", 2);
    // Reads the current frame anew at each call, so its result changes as frames are run.
    const auto shown = [&] { return CTextReader("font/kbfsmf").Read(engine.frame); };

    Command("playerlist_on");
    Frame();
    EXPECT_TRUE(shown().empty()) << "the HUD shows them by default";

    engine.variables.SetInt("cl_use_hud_objectives", 0);
    Frame(100);
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[0].text, "Objectives");
    EXPECT_EQ(shown()[0].color, 0xFFC0C0C0);
    EXPECT_EQ(shown()[1].text, "Gate");
    EXPECT_EQ(shown()[1].color, 0xFF00C0C0) << "pending";
    EXPECT_EQ(shown()[2].text, "Key");
    EXPECT_EQ(shown()[2].color, 0xFF004000) << "accomplished";

    // Half of the second after the release: alpha 0.5.
    Command("playerlist_off");
    Frames(5, 100);
    ASSERT_EQ(shown().size(), 3u);
    EXPECT_EQ(shown()[1].color, 0x7F00C0C0);
    // Brings the time since the release to 1.1 seconds, past the end of the fade.
    Frames(6, 100);
    EXPECT_TRUE(shown().empty());
}

TEST_F(MessagesTest, TheServerSetsHintsCaptionsNamesSoundsWeaponsAndPartsOfTheLevel)
{
    // A caption fades out before it changes.
    const auto send = [&](const CClientFX& message) {
        Send(message);
        Play(400);
    };
    send({.entity = 1, .type = EClientFX::UseHint, .param = 0});
    EXPECT_EQ(TextOf("technics_use"), "E  Take the controls");
    EXPECT_EQ(TextOf("technics_use_back"), "E  Take the controls");
    // An unknown hint leaves the old one standing, while a zero in the entity field clears it
    // whatever the number.
    send({.entity = 1, .type = EClientFX::UseHint, .param = 7});
    EXPECT_EQ(TextOf("technics_use"), "E  Take the controls") << "no such hint";
    send({.entity = 0, .type = EClientFX::UseHint, .param = 40});
    EXPECT_EQ(TextOf("technics_use"), "");
    EXPECT_EQ(TextOf("technics_use_back"), "");

    engine.books.Add("caption", u"Depot <$use_on$>", host::GameBook);
    send({.type = EClientFX::PlaceAndTime, .text = "caption"});
    // Unlike a translated message, the caption keeps its key tag as written.
    EXPECT_EQ(TextOf("place_and_time"), "Depot <$use_on$>");

    send({.entity = 77, .type = EClientFX::EntityInfo, .text = "Guard"});
    // The report is all that happens: the name on the HUD stays empty.
    EXPECT_TRUE(Printed("SetEntityInfo : entity 77 does not exists"));
    EXPECT_EQ(TextOf("namestring"), "");
    send({.entity = PlayerEntity, .type = EClientFX::EntityInfo, .text = "Hans"});
    EXPECT_EQ(TextOf("namestring"), "Hans");

    const host::TMixer& mixer = engine.sound.m_Mixer;
    send({.entity = 51, .type = EClientFX::MasterFilter});
    // The entity field holds a fraction of 255, so 51 gives 0.2.
    EXPECT_FLOAT_EQ(mixer.timeScale, 0.2f);
    send({.type = EClientFX::RoomEnvironment, .text = "cave"});
    EXPECT_EQ(mixer.environment, 3);
    // An unknown room name keeps the environment that was set before.
    send({.type = EClientFX::RoomEnvironment, .text = "nowhere"});
    EXPECT_EQ(mixer.environment, 3);

    // By name, the entity field is the on or off state. By number, it is the switch and param is
    // the state.
    send({.entity = 1, .type = EClientFX::RenderSwitchByName, .text = "bridge"});
    send({.entity = 4, .type = EClientFX::RenderSwitchById, .param = 0});
    EXPECT_TRUE(engine.render.m_NamedSwitches.at("bridge"));
    EXPECT_FALSE(engine.render.m_NumberedSwitches.at(4));

    // A weapon that a remote server names is loaded first; one's own server has loaded it already.
    for (const auto& [localhost, weapon] : {std::pair{0, EWeaponId::Mp40}, {1, EWeaponId::Ppsh}})
    {
        engine.variables.SetInt("sv_localhost", localhost);
        send({.entity = ToUnderlying(weapon), .type = EClientFX::RegisterWeapon});
        EXPECT_EQ(engine.game.weapons.m_Remote.contains(weapon), localhost == 0);
        EXPECT_TRUE(engine.game.itemsTables.m_Weapons.contains(weapon));
    }
}

TEST_F(MessagesTest, PickUpsFillInTheBooksTexts)
{
    // This text is shown without any arguments, so its "%d" must appear as it stands.
    engine.books.Add("SYS_diaryupdated", u"100%d", host::GameBook);
    engine.books.Add("SYS_poweruppickup", u"Got %s", host::GameBook); // Short enough not to be wrapped.
    Send({.entity = 25, .type = EClientFX::ObtainArmor});
    // There is no ammunition 999, so the line falls back on "something" but keeps the amount.
    Send({.entity = 8, .type = EClientFX::ObtainAmmo, .param = 999});
    Send({.entity = 5, .type = EClientFX::ObtainPowerup});
    Send({.type = EClientFX::ObtainDiaryNote});
    Frame();
    for (const char* line : {"Armour +25", "something +8", "Got the shocker", "100%d"})
        EXPECT_TRUE(IsWritten(line)) << line;

    engine.ClearHistory();
    Send({.entity = 6, .type = EClientFX::ObtainPowerup});
    // Powerup 6 is picked up in silence. The history was cleared just before, so the sounds of the
    // earlier pick-ups do not count.
    EXPECT_TRUE(engine.sound.m_Started.empty());

    // Rage changes the text but not the sound; a weapon that the engine does not know is still named.
    engine.books.Add("SYS_wpnpickedup", u"Got %s", host::GameBook);
    g_pCLFX->SetRage(ERage::Berserk);
    Send({.entity = 25, .type = EClientFX::ObtainHealth});
    Send({.entity = 77, .type = EClientFX::ObtainWeapon});
    Frame();
    for (const char* line : {"Rage: health +25", "Got something"})
        EXPECT_TRUE(IsWritten(line)) << line;
    EXPECT_EQ(engine.sound.CountStarted("pickup_health"), 1);
}

TEST_F(MessagesTest, ADeathIsToldWithNamesAndGenders)
{
    constexpr auto book = IBookManager::BookType::Multiplayer;
    engine.books.LoadBook("scripts/multiplayer.book", book);
    engine.books.Add("SYS_MP_death_MOD_K98_0", u"%1 %3 %5, %2 %4 %6", book);
    // There is no variant 1, so the numbering breaks off after 0 and this text must not be chosen.
    // That makes the result below predictable.
    engine.books.Add("SYS_MP_death_MOD_K98_2", u"after a gap", book);
    // The "%s" in the name shows that names are inserted as text and not used as a format.
    CGameClientInfo ann{.name = "Ann%s", .gender = "female"}, bo{.name = "Bo", .gender = "neutral"};
    Entities().SetClientInfo(1, &ann);
    Entities().SetClientInfo(2, &bo);

    const auto told = [&](int victim, uint32_t killer, int means) {
        Send({.entity = victim, .type = EClientFX::DeathMessage, .param = means, .extra = killer});
        return engine.output.m_Lines.back();
    };
    // The odd inserts belong to the killer and the even ones to the victim: name, reflexive
    // pronoun and possessive. Bo killed Ann, so Bo comes first.
    EXPECT_EQ(told(1, 2, 21), "Bo themselves their, Ann%s herself her");
    // Client 999 does not exist, so the victim takes the killer's place as well.
    EXPECT_EQ(told(1, 999, 21), "Ann%s herself her, Ann%s herself her");
    // Client 7 has no info, so a general word stands in for the name.
    EXPECT_EQ(told(7, 7, 50), "Somebody has only himself to blame");

    engine.variables.SetInt("cl_onlylongdeathmessages", 0);
    // With long messages no longer the sole form, the short form is put before the long one. The
    // next setting leaves the short form alone.
    EXPECT_EQ(told(1, 2, 0), "Bo > Ann%s : Ann%s ran out of luck");
    engine.variables.SetInt("cl_shortdeathmessages", 1);
    EXPECT_EQ(told(1, 2, 0), "Bo > Ann%s");
}

TEST_F(MessagesTest, TextsNameTheKeysThatThePlayerHasBound)
{
    engine.books.Add("SYS_UnknownBind", u"?", host::GameBook);
    // The cases cover two keys in one text, a lone "<" with a tag that has no binding, a tag
    // without its end and a null text.
    const std::pair<const char16_t*, std::u16string_view> cases[] = {
        {u"Hold <$forward_on$> or <$backward_on$>.", u"Hold W or S."},
        {u"1 < 2 <$unbound$>", u"1 < 2 ?"},
        {u"Open <$forward_on", u"Open W"},
        {nullptr, u"(null)"},
    };
    for (const auto& [text, translated] : cases)
        EXPECT_TRUE(g_pCEM->TranslateMessage(text) == translated) << Str_WideCharToMBCS(translated);
    // A text of 20000 characters is cut to 16383.
    EXPECT_EQ(ViewOf(g_pCEM->TranslateMessage(std::u16string(20000, u'x').c_str())).size(), 16383u);
}

TEST_F(MessagesTest, TutorialPagesReachAsFarAsTheLatestAnnounced)
{
    const auto page = [] { return std::string(TutorialControl("notes").GetAnsi("text")); };
    // "knife" is not the first page, so there are two pages to go back to from it.
    for (const char* name : {"control", "control2", "knife"})
        engine.books.Add(Va("TUTORIAL_%s_desc", name), Str_MBCSToWideChar(name), host::GameBook);
    engine.books.Add("TUTORIAL_knife_short_desc", u"Stab", host::GameBook);

    Send({.type = EClientFX::Tutorial, .text = "knife"});
    Frame();
    EXPECT_EQ(TextOf("tutorial_desc"), "Stab");
    Command("show_tutorial");
    Frame();
    ASSERT_TRUE(g_pFM->IsFormCurrent("tutorial"));
    // Opening the form takes the short hint off the HUD.
    EXPECT_EQ(TextOf("tutorial_desc"), "");
    EXPECT_FALSE(TutorialControl("next").GetBool("visible"));

    // The announced page is the last one that can be reached, so going on from it changes nothing.
    g_pCEM->ShowNextTutorial();
    EXPECT_EQ(page(), "knife");
    // The third step back starts at the first page and stays there.
    for (const char* expected : {"control2", "control", "control"})
    {
        g_pCEM->ShowPrevTutorial();
        EXPECT_EQ(page(), expected);
    }
    EXPECT_FALSE(TutorialControl("prev").GetBool("visible"));
    g_pCEM->ShowNextTutorial();
    EXPECT_EQ(page(), "control2");

    // The same command closes the form that it opened.
    Command("show_tutorial");
    EXPECT_FALSE(g_pFM->HasCurrentForm());
}

TEST_F(MessagesTest, RequestsForFormsWaitWhileALevelLoads)
{
    engine.books.Add("note", u"Read me", host::GameBook);
    engine.variables.SetInt("g_loadedfromsavegame", 1);
    BeginLevel();
    Entities().FormControl(EFormControlActions::Activate, "tutorial", nullptr);
    // Fills the queue with requests for a control that does not exist. With the activation before
    // and the good request after, that makes 32, and the one after those is dropped.
    for (int request = 0; request < 30; ++request)
        Entities().FormControl(EFormControlActions::SetControlProperty, "tutorial", "absent text note");
    Entities().FormControl(EFormControlActions::SetControlProperty, "tutorial", "notes text note");
    Entities().FormControl(EFormControlActions::Activate, "loadgame", nullptr); // One too many.

    Tick();
    // The first tick leaves the requests waiting, and the second carries them out in order. Had
    // the last one been kept, "loadgame" would be the current form.
    EXPECT_FALSE(g_pFM->HasCurrentForm());
    Tick();
    EXPECT_TRUE(g_pFM->IsFormCurrent("tutorial"));
    EXPECT_STREQ(TutorialControl("notes").GetAnsi("text"), "Read me");

    Entities().FormControl(EFormControlActions::None, "tutorial", "");
    EXPECT_TRUE(Printed("WARN: Empty HUD control action parsed!"));
}

TEST_F(MessagesTest, TheAmmunitionAndTheHealthAreFedToTheHUD)
{
    const int model = engine.render.Precache("models/weapons/colt");
    const struct
    {
        int model, clip, ammo;
        const char* shown;
    } cases[] = {{model, 250, 600, "99/600"}, {model, -1, 3, "3/"}, {model, 5, -1, "/"}, {NoHandle, 5, 9, "0/0"}};
    for (const auto& test : cases)
    {
        player.weapon.model = test.model;
        player.weapon.clip = test.clip;
        player.weapon.ammo = test.ammo;
        Play(FrameMs);
        // A clip is shown as 99 at most. Without a clip, the ammunition moves into the clip's
        // place; with unlimited ammunition both stay empty; and without a weapon both are 0.
        EXPECT_EQ(TextOf("ammo_clip") + '/' + TextOf("ammo"), test.shown);
    }

    // The pairs sit on both sides of each limit: the sprite changes at 75, 25 and 5, with the
    // limit itself already in the lower step.
    for (const auto& [health, sprite] : {std::pair{76, 0}, {75, 1}, {26, 1}, {25, 2}, {6, 2}, {5, 3}})
    {
        player.health = health;
        Play(FrameMs);
        EXPECT_EQ(SpriteOf("helcd"), sprite) << health;
    }

    Send({.type = EClientFX::MissionTimer, .param = 6, .extra = 125500});
    // This second message must leave the timer alone. The first one's 125500 ms are 2 minutes and
    // 5.5 seconds, cut to "02:05".
    Send({.type = EClientFX::MissionTimer, .param = 2, .extra = 1000});
    Play(FrameMs);
    EXPECT_EQ(TextOf("mission_timer"), "02:05");
}

TEST_F(MessagesTest, TheLastRenderModeThatAppliesHolds)
{
    const auto mode = [&] {
        // Runs two frames before the mode is read, so that the change of state has reached the
        // HUD.
        Play(2 * FrameMs);
        return HUD().GetRenderMode();
    };
    EXPECT_EQ(mode(), 1u);
    // The rifle and the narrow field of view together give the scope's mode.
    player.weapon.id = EWeaponId::Svt40;
    player.fov = 20;
    EXPECT_EQ(mode(), 2u);
    EXPECT_TRUE(IsShown("zoom_crb"));

    player.move.viewType = EViewType::CutScene;
    EXPECT_EQ(mode(), 4u);
    player.move.viewType = EViewType::Normal;
    // The cutscene's mode is still held two frames after the view is back to normal, although the
    // rifle and the field of view still call for the scope.
    EXPECT_EQ(mode(), 4u);

    Ability(EAbilityCommand::SniperOn, 30);
    EXPECT_EQ(mode(), 0x10u);
    Ability(EAbilityCommand::BerserkOn, 30);
    // Both abilities are running now, and Berserk overrides Sniper. The dead view in turn
    // overrides both.
    EXPECT_EQ(mode(), 8u);
    Play(1400);
    EXPECT_TRUE(IsShown("berserk") && IsShown("knife_hit_timer"));
    player.move.viewType = EViewType::Dead;
    EXPECT_EQ(mode(), 0x40u);
}

TEST_F(MessagesTest, TheShieldChangesColourAsItWearsDown)
{
    Ability(EAbilityCommand::BeginPostEffect);
    const host::TPostEffect& shield = engine.render.m_PostEffect;
    EXPECT_EQ(shield.outerRadius, 2600);
    EXPECT_TRUE(IsNear(shield.center, {0, 1600, 0}));

    // A quarter of the start's BC D8 FF and three quarters of the end's 3A BC FD.
    player.stats = {.energyThreshold = 20, .shield = 10};
    Tick();
    // Half the threshold leaves a quarter of the start colour, not a half. Red is 188 / 4 + 58 * 3
    // / 4 = 90.5, cut to 0x5A; green is masked out of the comparison.
    EXPECT_EQ(shield.color & 0xFFFF00FF, 0xFF5A00FD);
    // One above the threshold of 20, where the colour turns to plain white.
    player.stats.shield = 21;
    Tick();
    EXPECT_EQ(shield.color, 0xFFFFFFFF);

    Ability(EAbilityCommand::BeginPostEffect);
    Ability(EAbilityCommand::EndPostEffect);
    EXPECT_EQ(shield.kind, EPostEffect::Shield) << "it was on already";
}

TEST_F(MessagesTest, ATorpedoIsArmedAndReloaded)
{
    Send({.entity = 5, .type = EClientFX::AimScaleEntity});
    Frame();
    EXPECT_TRUE(IsShown("torpedo_ready") && IsShown("torpedo4"));
    Send({.entity = 0x0302, .type = EClientFX::TorpedoSprite});
    // Index 4 is beyond the four torpedoes and must not disturb torpedo3, which is checked below.
    Send({.entity = 0x0304, .type = EClientFX::TorpedoSprite});
    // At 99 the reload is not finished and the sprite stays; at 100 it goes back to 0.
    Send({.entity = 99, .type = EClientFX::TorpedoReload});
    Frame();
    EXPECT_EQ(SpriteOf("torpedo3"), 3);
    Send({.entity = 100, .type = EClientFX::TorpedoReload});
    Frame();
    EXPECT_EQ(SpriteOf("torpedo3"), 0);
    // Taking the aim away from any entity hides the torpedo display again.
    Send({.entity = NoEntity, .type = EClientFX::AimScaleEntity});
    Frame();
    EXPECT_FALSE(IsShown("torpedo4"));
}
} // namespace
