// The random player's frame and its habits in the game.
#include "host/random/Player.h"

#include "host/Program.h"
#include "host/services/Engine.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/engine/EntityManager.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace host::randomplayer
{

// m_nSeed must stay declared ahead of the dice, since members are made in the order of their
// declaration and both m_Dice and m_Plan read it. The player keeps references to the program and
// to the told lines, so both must outlive it.
CRandomPlayer::CRandomPlayer(CProgram& program, int framesPlayed, std::vector<TToldLine>& told)
    : m_Program(program), m_Engine(program.GetEngine()), m_nSeed(program.GetSeed()), m_Dice(m_nSeed),
      m_Plan(MakeDice(m_nSeed, EDicePart::Plan, 0)), m_nFrame(framesPlayed), m_Told(told)
{
}

// Seed, part and index are mixed together, so that the same three give the same throws with every
// standard library, while another part or index starts a sequence of its own.
std::mt19937 CRandomPlayer::MakeDice(uint32_t seed, EDicePart part, int index)
{
    std::seed_seq sequence{seed, static_cast<uint32_t>(part), static_cast<uint32_t>(index)};
    return std::mt19937(sequence);
}

void CRandomPlayer::PlayFrame()
{
    // It begins with the tools, so that a short run reaches them too.
    if (m_nToolFrames == 0 && m_Engine.scripts.IsInBreak())
        CloseBreak();
    else if (std::exchange(m_bFirstFrame, false))
        OpenTool();
    // Asked anew and not as an else of the choice above, so that a stretch begun there can play
    // its first frame at once.
    if (m_nToolFrames > 0)
        PlayToolFrame();
    else
        PlayGameFrame();
    // The step comes after the input, so that the program meets this frame's keys and pointer in
    // this very frame.
    m_Program.Step();
    m_Engine.ClearHistory();
    ++m_nFrame;
}

void CRandomPlayer::LetGo()
{
    for (const EKey key : PlayingKeys)
        m_Engine.input.Release(key);
    for (const EKey key : ToolButtons)
        m_Engine.input.Release(key);
}

void CRandomPlayer::ClearWeather()
{
    // The flag is cleared as it is read, so a second call sends nothing. It does not tell which
    // kind was switched on, hence the 0 to each weather command.
    if (!std::exchange(m_bWeather, false))
        return;
    for (const std::string_view command : WeatherCommands)
        m_Program.Execute(Va("%s 0", std::string(command).c_str()));
}

void CRandomPlayer::FreeServerStreams()
{
    for (const std::string& name : std::exchange(m_ServerStreams, {}))
        m_Engine.sound.FreeStream(name.c_str());
}

void CRandomPlayer::WindUp()
{
    m_bWindingUp = true;
    // A stretch with fewer frames left keeps them, and 0 stays 0, which sends PlayFrame to the
    // winding branch of PlayGameFrame.
    m_nToolFrames = std::min(m_nToolFrames, ClosingFrames + 1);
}

void CRandomPlayer::LeaveAll()
{
    CloseTools();
    LetGo();
    FreeServerStreams();
    ClearWeather();
}

void CRandomPlayer::PlayGameFrame()
{
    // Each habit throws for itself, so one frame may see several of them, in this order, or none.
    // A changed order or period changes all that a seed plays afterwards.
    static constexpr THabit Habits[] = {
        {&CRandomPlayer::Look, 3},         {&CRandomPlayer::HoldKey, 6},     {&CRandomPlayer::Point, 5},
        {&CRandomPlayer::Click, 12},       {&CRandomPlayer::TapMenuKey, 30}, {&CRandomPlayer::TapAnyKey, 15},
        {&CRandomPlayer::Type, 30},        {&CRandomPlayer::RunCommand, 60}, {&CRandomPlayer::SendEffect, 4},
        {&CRandomPlayer::ChangeWorld, 40}, {&CRandomPlayer::Resume, 100},    {&CRandomPlayer::Save, 200},
        {&CRandomPlayer::Load, 400},       {&CRandomPlayer::ChangeMap, 400},
    };
    if (m_bWindingUp)
    {
        // The count goes up first, so the first Resume comes after a full wait. The return below
        // skips the countdown, and so no new stretch opens.
        if (++m_nWindingFrames % FramesBetweenEscapes == 0)
            Resume();
        return;
    }
    PlayHabits(Habits);
    // With 3 frames left, the tool opens at the end of the third, and its first frame is the next
    // PlayFrame.
    if (--m_nFramesToStretch <= 0)
        OpenTool();
}

void CRandomPlayer::Tell(const char* what, bool planned) const
{
    // m_nFrame goes up only at the end of PlayFrame, so the frame under way is one more: the first
    // of a run is told as 1. ToldAlike counts on this.
    std::fprintf(stderr, "the tools, frame %d: %s\n", m_nFrame + 1, what);
    m_Told.push_back({m_nFrame + 1, what, planned});
}

XVec3 CRandomPlayer::PickVector(int reach)
{
    const auto pick = [&] { return static_cast<float>(Around(reach)); };
    // Braces evaluate from left to right, so x, y and z take their throws in the same order with
    // every compiler.
    return {pick(), pick(), pick()};
}

bool CRandomPlayer::IsInLevel()
{
    return m_Program.GetClient().IsInLevel();
}

void CRandomPlayer::Look()
{
    // Thrown in a statement of its own, since the order in which a call's arguments are evaluated
    // is left to the compiler, and the same seed could otherwise move the mouse differently.
    const int dx = Around(200);
    m_Engine.input.MoveMouse(dx, Around(60));
}

void CRandomPlayer::HoldKey()
{
    const EKey key = Pick(PlayingKeys);
    // A key pressed here stays down over the coming frames, until it is picked again or LetGo
    // releases it.
    m_Engine.input.IsKeyDown(key) ? m_Engine.input.Release(key) : m_Engine.input.Press(key);
}

void CRandomPlayer::Point()
{
    const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
    m_Engine.windows.m_Pointer = {Below(screen.m_nWidth), Below(screen.m_nHeight)};
    m_Engine.input.TurnWheel(Below(10) == 0 ? Around(2) : 0);
}

void CRandomPlayer::Click()
{
    m_Engine.input.Tap(MouseLeft);
}

void CRandomPlayer::TapMenuKey()
{
    m_Engine.input.Tap(Pick(MenuKeys));
}

void CRandomPlayer::TapAnyKey()
{
    m_Engine.input.Tap(static_cast<EKey>(Below(KeyCount)));
}

void CRandomPlayer::Type()
{
    std::string text = Pick(Words);
    // One time in twenty up to 399 bytes, otherwise at most 3; any byte may come, zero and control
    // codes too.
    for (int count = Below(20) == 0 ? Below(400) : Below(4); count > 0; --count)
        text += static_cast<char>(Below(256));
    if (Below(3) == 0)
        text += static_cast<char>(EConsoleKey::Enter);
    m_Program.GetClient().Type(text);
}

void CRandomPlayer::RunCommand()
{
    const std::string command = Pick(m_Engine.commands.GetModuleCommands()).first;
    std::string line = command;
    for (int count = Below(4); count > 0; --count)
        line.append(" ").append(Pick(Words));
    // Such a command is dropped only after its arguments are thrown, so the dice move on as for
    // any other.
    if (std::ranges::find(ToolWindowCommands, command) != std::end(ToolWindowCommands))
        return;
    m_bWeather |= std::ranges::find(WeatherCommands, command) != std::end(WeatherCommands);
    m_Program.Execute(line);
}

void CRandomPlayer::SendEffect()
{
    if (!IsInLevel())
        return;

    constexpr int First = ToUnderlying(EClientFX::BulletHit);
    constexpr int Last = ToUnderlying(EClientFX::ZornFX);
    const XVec3 eye = m_Engine.render.GetCamera().m_vOrigin;
    // The members are filled in the order written, which fixes the order of the throws. The entity
    // runs from -1 to EntityRange - 2, and the type takes in both First and Last. A negative
    // number for extra wraps: -1 becomes 4294967295.
    const CClientFX message{
        .entity = Below(EntityRange) - 1,
        .type = static_cast<EClientFX>(First + Below(Last - First + 1)),
        .flags = static_cast<uint32_t>(m_Dice()),
        .param = PickNumber(),
        .pos = eye + PickVector(5000),
        .vec = Below(2) == 0 ? eye : PickVector(1),
        .extra = static_cast<uint32_t>(PickNumber()),
        .text = Pick(Words),
        .values = PickVector(Below(2) == 0 ? 1 : 1000),
    };
    if (message.type == EClientFX::StreamControl)
        m_ServerStreams.emplace(message.text.c_str());
    m_Program.GetClient().GetEntities().AddClientFX(message);
}

void CRandomPlayer::ChangeWorld()
{
    // All five lines are made before one is picked, so every call takes six throws, whichever
    // command goes out.
    const std::string commands[] = {
        Va("spawn %s", Pick(Things)),     Va("give %s", Pick(Things)),
        Va("hurt %d", Below(40)),         Va("entityfx %d", Below(EntityEffectRange)),
        Va("place %d 0 0", Below(54000)),
    };
    m_Program.Execute(Pick(commands));
}

void CRandomPlayer::Resume()
{
    const CExportedAPI_Client& client = m_Program.GetClient().GetAPI();
    // The console goes first; a menu that is also open waits for a later call, as each call taps
    // one key at most.
    if (client.pConsole->GetShowState())
        m_Engine.input.Tap(Grave);
    else if (client.CL_UIActive())
        m_Engine.input.Tap(Escape);
}

void CRandomPlayer::Save()
{
    m_Program.Execute(Va("save %s", Pick(Saves)));
}

void CRandomPlayer::Load()
{
    m_Program.Execute(Va("load %s", Pick(Saves)));
}

void CRandomPlayer::ChangeMap()
{
    // Streams and weather are seen to before the shutdown, and the mode is changed between two
    // levels. One time in six no map follows, and the player stays out of a level.
    FreeServerStreams();
    ClearWeather();
    m_Program.Execute("shutdown");
    m_Program.Execute(Va("changemode %s", Pick(Modes)));
    if (const char* const command = Below(3) == 0 ? "map" : "devmap"; Below(6) != 0)
        m_Program.Execute(Va("%s %s", command, Pick(Maps)));
}

} // namespace host::randomplayer
