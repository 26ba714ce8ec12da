/*
 * Runs the client for whole frames against a test engine and checks what the screen made of them:
 * the order of the drawing steps, the sprites, the text and the console variables. A test sets up
 * state through console commands, engine fields or input, advances one or more frames, then reads
 * the record in engine.frame. The recorded steps belong to the latest frame alone, so a check has
 * to come before the next frame is run. Commands and variables last for the rest of a test, and
 * later expectations build on earlier ones.
 */
#include "cl/vid/screen/Screen.h"

#include "cl/game/ClEntManager.h"
#include "cl/ui/FormManager.h"
#include "shared/engine/ConsoleDevice.h"
#include "tests/support/ClientTest.h"
#include "tests/support/DrawnText.h"

#include <algorithm>
#include <optional>

namespace
{

using enum host::EFrameStep;
using TSteps = std::vector<host::EFrameStep>;
using Screen = ClientTest;

constexpr uint32_t DebugYellow = 0xC0FFFF00;

// The left operand is taken by value and extended, so the named step lists stay unchanged and can
// be joined again in another order.
TSteps operator+(TSteps first, const TSteps& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(Screen, TheWorldComesLastExceptInTheFirstFrameOrWhenAskedFor)
{
    const TSteps world = {BeginScene,        RenderScene,       FlushSceneBeams,    FlushSceneSprites,
                          RenderPostEffects, FlushOverlayBeams, FlushOverlaySprites};
    const TSteps overlay = {PrepareWorld, SelectTarget, FlushOverlayBeams, FlushOverlaySprites};
    const TSteps worldFirst = TSteps{FinishEntities} + world + overlay + TSteps{EndScene};
    const TSteps worldLast = TSteps{FinishEntities} + overlay + world + TSteps{EndScene};

    StartLevel();
    Frame();
    EXPECT_EQ(engine.frame.steps, worldFirst);
    Frame();
    EXPECT_EQ(engine.frame.steps, worldLast);
    // With this variable at 0 the world goes first in a later frame too, not just in the level's
    // first.
    Command("r_optimizedgpupipeline 0");
    Frame();
    EXPECT_EQ(engine.frame.steps, worldFirst);
}

TEST_F(Screen, TheDebuggersFramesDrawNoWorld)
{
    StartLevel();
    // The console is opened beforehand so that the check below shows InitLuaDebug closing it.
    API().pConsole->SetShowState(true);
    API().InitLuaDebug(1, "a.lua");
    EXPECT_FALSE(API().pConsole->GetShowState());

    // The debugger's form is drawn by the desk top, which hands its sprites over in batches of its own: the first
    // frame opens the scene before it, later ones after it.
    const auto deskTopBatches = [](TSteps steps, size_t from, size_t to) {
        // Checks that the steps in [from, to) are all sprite batches and cuts them out. How many
        // batches the form needs doesn't matter then, as long as there is at least one.
        EXPECT_GE(steps.size(), to);
        EXPECT_TRUE(std::ranges::all_of(steps.begin() + static_cast<ptrdiff_t>(from),
                                        steps.end() - static_cast<ptrdiff_t>(steps.size() - to),
                                        [](host::EFrameStep step) { return step == FlushSceneSprites; }));
        EXPECT_GT(to, from) << "the form is drawn";
        steps.erase(steps.begin() + static_cast<ptrdiff_t>(from), steps.begin() + static_cast<ptrdiff_t>(to));
        return steps;
    };
    engine.BeginFrame(FrameMs);
    API().LuaDebugFrame(nullptr);
    const TSteps first = engine.frame.steps;
    // Three steps come before the form's batches and EndScene after them. With 9 steps, indices 3
    // to 7 are cut and four remain.
    EXPECT_EQ(deskTopBatches(first, 3, first.size() - 1),
              (TSteps{BeginScene, FlushSceneSprites, FlushOverlaySprites, EndScene}));

    engine.BeginFrame(FrameMs);
    API().LuaDebugFrame(nullptr);
    const TSteps second = engine.frame.steps;
    // Here the batches lead and the last three steps are the frame's own, so the cut runs from 0
    // to size - 3.
    EXPECT_EQ(deskTopBatches(second, 0, second.size() - 3), (TSteps{BeginScene, FlushSceneSprites, EndScene}));
    EXPECT_EQ(engine.game.debuggerFrames, 2);
}

TEST_F(Screen, ASavesPictureIsTakenOnceFromBehindAFormAndTheSaveFollows)
{
    // The engine's save command ends the request for a picture, as this handler does when the
    // deferred command is run.
    engine.commands.Add("save", [this](const CVarsContainer&) { Entities().TakeSaveScreenshot(false, ""); });
    StartLevel();
    Frames(30);
    Command("r_optimizedgpupipeline 0; activate savegame");
    Frame();
    EXPECT_FALSE(engine.frame.Has(FinishEntities) || engine.frame.Has(RenderScene));

    // This hides the form and brings the HUD back, while the world stays off.
    Command("cl_noui 1");
    Entities().TakeSaveScreenshot(true, "slot");
    Frame();
    EXPECT_TRUE(engine.frame.Has(FinishEntities) && engine.frame.Has(RenderScene));
    EXPECT_FALSE(Sprites("hud").empty());
    // The HUD's sprites are in this same frame, so a count of zero means that the picture was
    // taken without them.
    EXPECT_EQ(engine.draw2D.m_Requests.spritesInPicture, 0u);
    EXPECT_TRUE(Entities().IsSaveScreenshotTaken());

    g_pFM->Activate(nullptr);
    Frames(3);
    // Still one after three more frames: the request isn't served again, and the save command
    // below is likewise sent once.
    EXPECT_EQ(engine.draw2D.m_Requests.savePictures, 1);
    const host::CCommands::TReceived save{"save slot", EExecute::Deferred};
    EXPECT_EQ(std::ranges::count(engine.commands.m_Received, save), 1);
}

TEST_F(Screen, TheToolsCoverTheHud)
{
    StartLevel();
    Frames(30);
    Command("cl_show_ui_editor 1");
    Frame();

    // Sprites are laid down in the order they come: every one of the HUD's must come before the desk top's first.
    const auto indexOf = [this](std::string_view texture, bool last) {
        // With last set, each match replaces the one before; otherwise the first is kept. For
        // matches at 2, 5 and 7 the result is 7 or 2, and with no match it is empty.
        const std::vector<host::TSprite>& sprites = engine.frame.sprites;
        std::optional<size_t> found;
        for (size_t i = 0; i < sprites.size(); ++i)
        {
            if (TextureName(sprites[i].texture).find(texture) != std::string::npos && (last || !found))
                found = i;
        }
        return found;
    };
    const std::optional<size_t> lastHud = indexOf("hud", true);
    const std::optional<size_t> firstTool = indexOf("white_blend", false);
    ASSERT_TRUE(lastHud && firstTool) << "both are drawn";
    EXPECT_LT(*lastHud, *firstTool);
}

TEST_F(Screen, AFormFreesTheMouseEvenWhileSomethingCoversIt)
{
    // The rows run in order on one client, so each starts from what the previous ones left. The
    // main menu activated in the second row is still there in the last two, where credits or a
    // scene hide it but the mouse stays free.
    const struct
    {
        const char* command;
        bool drawn;
        int exclusiveMouse;
    } cases[] = {
        {"", false, 1},
        {"activate mainmenu", true, 0},
        {"cl_noui 1", false, 1},
        {"cl_noui 0; cl_show_vkl_ui 0", false, 1},
        {"cl_show_vkl_ui 1; startcredits final", false, 0},
        {"stopcredits; g_startscene intro", false, 0},
    };
    for (const auto& [command, drawn, exclusiveMouse] : cases)
    {
        Command(command);
        Frame();
        EXPECT_EQ(!Sprites("ui/sky").empty(), drawn) << command;
        EXPECT_EQ(engine.variables.GetInt("cl_exclusive_mouse"), exclusiveMouse) << command;
    }
}

TEST_F(Screen, StatisticsClimbFromTheLowerLeftCorner)
{
    engine.draw2D.SetScreenSize(1024, 768);
    engine.draw2D.m_Screen.m_nVisibleModels = 12;
    engine.heap.CreateTag(EMemoryTag{1}, 10, 1, "%s%d");
    Command("cl_showinfo 1; cl_drawfps 1");
    // Frames of 150 ms give 1000 / 150 = 6.667 frames a second.
    Frames(7, 150);
    EXPECT_NEAR(engine.variables.GetFloat("cl_fps"), 6.667, 0.001);

    const CTextReader reader("font/sys");
    TDrawnTexts lines = reader.Read(engine.frame);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], (TDrawnText{"fps = 6.66", 10, 692, DebugYellow}));
    EXPECT_EQ(lines[3].text, "nvm = 12");
    // Lines are 16 pixels apart and climb: 692 - 9 * 16 = 548.
    EXPECT_EQ(lines[9].y, 548);
    EXPECT_EQ(CTextReader("font/kbfsmf").Read(engine.frame).back(), (TDrawnText{"FPS: 6.67", 10, 410, 0xFFFFFF00}));

    Command("cl_showinfo 2");
    Frame();
    lines = reader.Read(engine.frame);
    ASSERT_EQ(lines.size(), 23u);
    // One line is left blank between the two blocks: 692 - 11 * 16 = 516, not 532.
    EXPECT_EQ(lines[10].y, 516);
    // The tag created above is named "%s%d" and has to appear literally, not be expanded as a
    // format.
    EXPECT_TRUE(lines[10].text.ends_with("(%s%d)")) << "The engine's text is no format";

    Command("cl_showinfo 0");
    engine.draw2D.m_Screen.m_nLevelFaces = 5;
    Frame();
    EXPECT_EQ(reader.Read(engine.frame).at(0), (TDrawnText{"pws faces = 5", 10, 692, DebugYellow}));
}

TEST_F(Screen, DebugTextStandsInPixelsInLayoutUnitsOrInTheWorld)
{
    ICLDrawToolz& tools = *API().pDrawToolz;
    tools.PrintTextRel(0, 0, "a");
    // Text is cut at 255 characters, so 300 of them yield 255 sprites after the single one from
    // PrintTextRel.
    tools.PrintText(0, 0, std::string(300, 'b').c_str());
    ASSERT_EQ(engine.frame.sprites.size(), 1u + 255);
    EXPECT_FALSE(engine.frame.sprites[0].flags.Has(ESpriteFlag::Pixels));
    EXPECT_TRUE(engine.frame.sprites[1].flags.Has(ESpriteFlag::Pixels));

    StartLevel();
    Frames(2);
    const XViewer& camera = engine.render.GetCamera();
    const XVec3 ahead = (camera.m_vTarget - camera.m_vOrigin).getNormalized();
    tools.Print3DText(camera.m_vOrigin + ahead * 5000, "near %d", 1);
    // Too far away to be drawn, so only the nearer text is read back.
    tools.Print3DText(camera.m_vOrigin + ahead * 1e9f, "far");
    const TDrawnTexts texts = CTextReader("font/sysprop").Read(engine.frame);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "near 1");
    // Both points lie on the camera's line of sight, which meets the middle of a 640 by 480
    // layout.
    EXPECT_NEAR(texts[0].x, 320, 1);
    EXPECT_NEAR(texts[0].y, 240, 1);
}

TEST_F(Screen, TheFreeCameraFliesAtOneSpeedAndStopsShortOfStraightUp)
{
    XViewer viewer;
    // The origin is reset before each step, so it then holds the distance flown in that one frame
    // of 100 ms.
    const auto fly = [&] {
        viewer.m_vOrigin = {};
        Frame(100);
        xscreen->DebugUpdateViewer(viewer);
    };
    Frame();

    engine.input.Press(EKey::W);
    engine.input.Press(EKey::D);
    fly();
    // Two keys together fly no faster than one: 300 / sqrt(2) = 212.13 along each axis.
    EXPECT_NEAR(viewer.m_vOrigin.x, 212.13, 0.01);
    EXPECT_NEAR(viewer.m_vOrigin.z, -212.13, 0.01);

    engine.input.Release(EKey::D);
    g_Timer->m_fScale = 0.5f;
    fly();
    EXPECT_NEAR(viewer.m_vOrigin.x, 300, 0.01) << "Slow motion leaves it alone";

    // At scale zero the camera stands still although W is held, but the mouse still turns it.
    g_Timer->m_fScale = 0;
    engine.input.MoveMouse(0, 30000);
    fly();
    EXPECT_EQ(viewer.m_vOrigin, XVec3{});
    // This is 1000 * cos(80 degrees); a view that reached the vertical would bring x down to zero.
    EXPECT_NEAR(viewer.m_vTarget.x, 173.65, 0.01);

    g_pCEM->m_View.m_vEye = {1, 2, 3};
    engine.input.Press(EKey::H);
    fly();
    // H aims from the game view's eye, 100 units along x: 1 + 100 = 101.
    EXPECT_EQ(viewer.m_vTarget, XVec3(101, 2, 3));
}

} // namespace
