#include "host/RandomPlayer.h"

#include "host/Program.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/ConsoleDevice.h"
#include "shared/engine/ConsoleKeys.h"
#include "shared/engine/EntityManager.h"
#include "shared/system/Format.h"
#include "shared/system/Numeric.h"

#include <cstdio>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace host
{
namespace
{

constexpr int FramesPerReport = 1000;
/// A few more than the demo's levels have.
constexpr int EntityRange = 24;
constexpr int EntityEffectRange = 128;

using enum EKey;
constexpr EKey PlayingKeys[] = {W, W, A, S, D, Space, LeftControl, LeftShift, MouseLeft, MouseRight, R, E, D1, D2, D3};
constexpr EKey MenuKeys[] = {Escape, Escape, Enter, Grave, Space, Tab, Up, Down, Left, Right, Backspace, F1, M};

constexpr const char* Maps[] = {"demo", "arena"};
constexpr const char* Modes[] = {"single", "single", "deathmatch", "team"};
constexpr const char* Saves[] = {"quick", "one", "two"};
constexpr const char* Things[] = {"ally", "guard", "barrel", "generator", "health", "armor", "ammo", "launcher", "key"};
constexpr const char* Words[] = {
    "",        "0",     "1",  "-1",     "7",    "0.5",      "2147483647",      "%s%n",
    "control", "final", "..", "skills", "demo", "loadgame", "dialog_greeting", "objective_key"};

class CRandomPlayer
{
public:
    explicit CRandomPlayer(CProgram& program)
        : m_Program(program), m_Engine(program.GetEngine()), m_Dice(program.GetSeed())
    {
    }

    void PlayFrame()
    {
        struct THabit
        {
            void (CRandomPlayer::*act)();
            int period; ///< once in so many frames, on average
        };
        static constexpr THabit Habits[] = {
            {&CRandomPlayer::Look, 3},         {&CRandomPlayer::HoldKey, 6},     {&CRandomPlayer::Point, 5},
            {&CRandomPlayer::Click, 12},       {&CRandomPlayer::TapMenuKey, 30}, {&CRandomPlayer::TapAnyKey, 15},
            {&CRandomPlayer::Type, 30},        {&CRandomPlayer::RunCommand, 60}, {&CRandomPlayer::SendEffect, 4},
            {&CRandomPlayer::ChangeWorld, 40}, {&CRandomPlayer::Resume, 100},    {&CRandomPlayer::Save, 200},
            {&CRandomPlayer::Load, 400},       {&CRandomPlayer::ChangeMap, 400},
        };

        for (const THabit& habit : Habits)
        {
            if (Below(habit.period) == 0)
                (this->*habit.act)();
        }
        m_Program.Step();
        m_Engine.ClearHistory();
    }

    void LetGo()
    {
        for (const EKey key : PlayingKeys)
            m_Engine.input.Release(key);
    }

    /// Its stream messages speak for a server, which frees the streams they loaded as it leaves.
    void FreeServerStreams()
    {
        for (const std::string& name : std::exchange(m_ServerStreams, {}))
            m_Engine.sound.FreeStream(name.c_str());
    }

private:
    // The standard's distributions differ between libraries.
    int Below(int limit) { return static_cast<int>(m_Dice() % static_cast<uint32_t>(limit)); }
    int Around(int reach) { return Below(2 * reach + 1) - reach; }

    template <class Range>
    const auto& Pick(const Range& range)
    {
        return *std::next(std::begin(range), Below(static_cast<int>(std::size(range))));
    }

    XVec3 PickVector(int reach)
    {
        const auto pick = [&] { return static_cast<float>(Around(reach)); };
        return {pick(), pick(), pick()};
    }

    /// Mostly one that could be an index or a sub-command.
    int PickNumber() { return Below(8) == 0 ? Below(5000) - 100 : Below(8); }

    bool IsInLevel() { return m_Program.GetClient().IsInLevel(); }

    void Look()
    {
        const int dx = Around(200);
        m_Engine.input.MoveMouse(dx, Around(60));
    }

    void HoldKey()
    {
        const EKey key = Pick(PlayingKeys);
        m_Engine.input.IsKeyDown(key) ? m_Engine.input.Release(key) : m_Engine.input.Press(key);
    }

    void Point()
    {
        const TScreenInfo& screen = m_Engine.draw2D.m_Screen;
        m_Engine.windows.m_Pointer = {Below(screen.m_nWidth), Below(screen.m_nHeight)};
        m_Engine.input.TurnWheel(Below(10) == 0 ? Around(2) : 0);
    }

    void Click() { m_Engine.input.Tap(MouseLeft); }
    void TapMenuKey() { m_Engine.input.Tap(Pick(MenuKeys)); }
    void TapAnyKey() { m_Engine.input.Tap(static_cast<EKey>(Below(KeyCount))); }

    void Type()
    {
        std::string text = Pick(Words);
        for (int count = Below(20) == 0 ? Below(400) : Below(4); count > 0; --count)
            text += static_cast<char>(Below(256));
        if (Below(3) == 0)
            text += static_cast<char>(EConsoleKey::Enter);
        m_Program.GetClient().Type(text);
    }

    void RunCommand()
    {
        std::string line = Pick(m_Engine.commands.GetModuleCommands()).first;
        for (int count = Below(4); count > 0; --count)
            line.append(" ").append(Pick(Words));
        m_Program.Execute(line);
    }

    void SendEffect()
    {
        if (!IsInLevel())
            return;

        constexpr int First = ToUnderlying(EClientFX::BulletHit);
        constexpr int Last = ToUnderlying(EClientFX::ZornFX);
        const XVec3 eye = m_Engine.render.GetCamera().m_vOrigin;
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

    void ChangeWorld()
    {
        const std::string commands[] = {
            Va("spawn %s", Pick(Things)),     Va("give %s", Pick(Things)),
            Va("hurt %d", Below(40)),         Va("entityfx %d", Below(EntityEffectRange)),
            Va("place %d 0 0", Below(54000)),
        };
        m_Program.Execute(Pick(commands));
    }

    /// Chance alone would spend most of its time in the console and the menus.
    void Resume()
    {
        const CExportedAPI_Client& client = m_Program.GetClient().GetAPI();
        if (client.pConsole->GetShowState())
            m_Engine.input.Tap(Grave);
        else if (client.CL_UIActive())
            m_Engine.input.Tap(Escape);
    }

    void Save() { m_Program.Execute(Va("save %s", Pick(Saves))); }
    void Load() { m_Program.Execute(Va("load %s", Pick(Saves))); }

    void ChangeMap()
    {
        FreeServerStreams();
        m_Program.Execute("shutdown");
        m_Program.Execute(Va("changemode %s", Pick(Modes)));
        if (const char* const command = Below(3) == 0 ? "map" : "devmap"; Below(6) != 0)
            m_Program.Execute(Va("%s %s", command, Pick(Maps)));
    }

    CProgram& m_Program;
    CEngine& m_Engine;
    std::mt19937 m_Dice;
    /// Named in its stream messages since the last change of map.
    std::set<std::string> m_ServerStreams;
};

} // namespace

void PlayAtRandom(CProgram& program, int frames)
{
    CRandomPlayer player(program);
    const auto echo = std::exchange(program.GetEngine().output.m_Echo, nullptr);
    program.SetUnattended(true);
    for (int frame = 1; frame <= frames; ++frame)
    {
        player.PlayFrame();
        if (frame % FramesPerReport == 0)
            std::fprintf(stderr, "%d of %d random frames\n", frame, frames);
    }
    player.LetGo();
    player.FreeServerStreams();
    program.SetUnattended(false);
    program.GetEngine().output.m_Echo = echo;
}

} // namespace host
