// Data files. Each target loads the input in place of one, and then uses what was loaded.

#include "cl/game/ClEntManager.h"
#include "cl/game/map/LevelMap.h"
#include "cl/game/rooms/RoomsFile.h"
#include "cl/hud/HUD.h"
#include "cl/hud/SkarnFont.h"
#include "cl/vid/fx/families/Credits.h"
#include "shared/system/Color.h"
#include "tests/fuzz/Game.h"

namespace fuzz
{
namespace
{

// Targets whose loader takes a whole path share this name; the font and credits targets write
// where their loaders look.
constexpr const char* File = "fuzz.txt";

// Loads the input as the HUD script of a running level, then changes what a HUD may show: health,
// weapons, items, messages and the selected weapon. The level is started only if none runs, so the
// player keeps the state the last input left.
void RunHUD(CGame& game, std::string_view input)
{
    // The level's start was saved with another HUD, so there is no going back to it.
    if (!game.client->IsInLevel())
        game.EnterLevel();
    game.WriteFile(File, input);
    // ReloadHUD takes no path. The script's name comes from the current rules, so it is set first.
    game.engine.game.currentRules.m_sHUDScript = File;
    game.API().ReloadHUD();

    game.Frame();
    // Health must differ from the last input's value, or nothing would change on the HUD. After
    // 100 comes 20, and after 20 or any other value comes 100.
    game.player.health = game.player.health == 20 ? 100 : 20;
    game.player.readyWeapons = ~0u;
    game.player.items.bytes.fill(1);
    game.client->FinishTick(game.player);
    for (const EClientFX type : {EClientFX::HelpMessage, EClientFX::HUDMessage, EClientFX::DamageHit,
                                 EClientFX::CompasMark, EClientFX::TripleHit, EClientFX::ObtainHealth})
        game.Entities().AddClientFX({.entity = 1, .type = type, .param = 1, .text = "SYS_game_saving"});
    game.engine.commands.Run("selectnextweapon");
    game.Frames(2, 700);
}

void RunMap(CGame& game, std::string_view input)
{
    game.WriteFile(File, input);
    CLevelMap map;
    map.LoadMap(File);
    // One position is the map's origin and the other lies far out, so the lookup is tried near and
    // far. CurrentLayer() is asked for only after the update for the same position.
    for (const XVec3& position : {g_vNull, XVec3{25500, 1600, -4000}})
    {
        map.UpdateCompasMap(position);
        float u = 0, v = 0;
        map.PositionToMap(map.CurrentLayer(), position, u, v);
    }
}

TSeeds MakeMapSeeds(CGame& game)
{
    std::string boxed = game.ReadFile("areas/demo/map");
    // The inner find gets to "boxes", the outer one to the first closing brace after it, and the
    // new box goes in before that brace: "boxes { }" becomes "boxes { { min ... } }". The demo map
    // must hold both, as insert throws std::out_of_range when given npos.
    boxed.insert(boxed.find('}', boxed.find("boxes")), "{ min { x -1 y -1 z -1 } max { x 9 y 9 z 9 } } ");
    return {game.ReadFile("areas/demo/map"), game.ReadFile("areas/arena/map"), boxed};
}

void RunRooms(CGame& game, std::string_view input)
{
    game.WriteFile(File, input);
    // The manager outlives an input, so its rooms are emptied first; otherwise those of an earlier
    // input would still be there.
    g_pCEM->m_Rooms = {};
    RoomInfoList rooms;
    LoadRoomsInformation(File, &rooms);
    for (CRoomInfo& room : rooms)
    {
        LowResetData(room);
        g_pCEM->ChangeRoomTo(room.m_nRoom);
    }
}

void RunFont(CGame& game, std::string_view input)
{
    // The characters run from the line feed, 0x0A, to 0xFFFF, the largest char16_t, so the font is
    // asked for some that it may well lack.
    constexpr const char16_t* Text = u"Ab \\$t$\\я\\$FF00FF00$\\ \u4E2D\uFFFF\n\x7F\u00FF~";

    game.WriteFile("font/fuzz.sfn", input);
    CSkarnFont font;
    // The name goes without its extension here, though the file was written as "font/fuzz.sfn".
    font.FontLoad("font/fuzz");
    font.PrintXY(10, 10, ColorWhite, 1, 1, Text);
    font.PrintXYEx(10, 10, ColorWhite, 1, 1, Text, 1, 1, CSkarnFont::EPrintMode::Appear, 0.5f);
    font.PrintCharRHW(10, 10, ColorWhite, u'A', 0.5f, 1);

    int width = 0, height = 0;
    font.GetTextSize(1, Text, width, height);
    // The text has 28 units and a terminator, which leaves three of the 32 for whatever wrapping
    // adds.
    std::array<char16_t, 32> wrapped;
    font.FormatText(40, 1, Text, wrapped);
}

/// One font of each kind.
TSeeds MakeFontSeeds(CGame& game)
{
    return {game.ReadFile("font/sys.sfn"), game.ReadFile("font/hud.sfn")};
}

void RunConfig(CGame& game, std::string_view input)
{
    game.WriteFile(File, input);
    ICEntityManager& entities = game.Entities();
    entities.LoadGameConfig(File);
    for (const EConfigVariableType type : {EConfigVariableType::Client, EConfigVariableType::Server})
    {
        TShortText name, value;
        // The count is asked for on each pass, so the loop keeps to the list even if setting a
        // variable alters it.
        for (int i = 0; i < entities.GetNumConfigVariables(type); ++i)
        {
            entities.GetConfigVariable(type, i, name, value);
            // Each value is put back as it was read, which sends text from the file through the
            // setter as well.
            entities.SetConfigVariable(name.c_str(), value.c_str());
        }
    }
    entities.SaveGameConfig(File);
    // Commands put off during the load run now, within the input that caused them.
    game.engine.commands.RunDeferred();
}

void RunCredits(CGame& game, std::string_view input)
{
    game.WriteFile("scripts/fxmsgs.book", input);
    CCredits credits;
    credits.InitCredits();
    for (const int mode : {XCLFXManager::OpeningCredits, 1, 2, XCLFXManager::FinalCredits})
    {
        credits.Start(mode);
        // The frame's time is set first, then the timer is polled, and only then are the credits
        // updated; in another order an update would still see the old time.
        for (const uint32_t milliseconds : {5000, 14000, 4000, 9000})
        {
            game.engine.BeginFrame(milliseconds);
            g_Timer->Poll();
            credits.UpdateCredits();
        }
        credits.Stop();
    }
    game.engine.commands.RunDeferred();
}

} // namespace

// The number at the end is inputsPerStart: with 500, the inputs 500, 1000 and so on each meet a
// newly started game.
constexpr TTarget HUDTarget{"hud", RunHUD, [](CGame& game) { return game.ReadFiles("ui/*.hud"); }, 500};
constexpr TTarget MapTarget{"map", RunMap, MakeMapSeeds, 10000};
constexpr TTarget RoomsTarget{"rooms", RunRooms, [](CGame& game) { return game.ReadFiles("areas/demo/rooms_info"); },
                              10000};
// The last argument clears isText: a font is binary, so its inputs are changed by libFuzzer's own
// mutation alone.
constexpr TTarget FontTarget{"font", RunFont, MakeFontSeeds, 10000, false};
constexpr TTarget ConfigTarget{"config", RunConfig, [](CGame& game) { return game.ReadFiles("game_config.cfg"); },
                               10000};
constexpr TTarget CreditsTarget{"credits", RunCredits,
                                [](CGame& game) { return game.ReadFiles("scripts/fxmsgs.book"); }, 2000};

} // namespace fuzz
