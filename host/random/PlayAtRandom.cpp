// The run: the player's frames, its counting windows, and the replay of its first window at its end.
#include "host/RandomPlayer.h"

#include "host/Program.h"
#include "host/random/Player.h"
#include "host/random/Replay.h"
#include "host/random/RunStart.h"
#include "host/random/RunWindows.h"
#include "host/random/Vocabulary.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"
#include "shared/system/Numeric.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace host
{
namespace
{

using namespace randomplayer;

/// How far it has come, with what the toolkit holds at that frame, so that a run that grows shows when it grows.
void ReportProgress(CEngine& engine, int frame, int frames)
{
    const CHeap::TAccount& toolkit = engine.heap.GetAccount(EMemoryTag::Toolkit);
    std::fprintf(stderr,
                 "%d of %d random frames; the toolkit holds %zu bytes in %zu blocks and %zu in %zu set aside, "
                 "%d textures\n",
                 frame, frames, toolkit.KeptBytes(), toolkit.KeptBlocks(), toolkit.asideBytes, toolkit.asideBlocks,
                 engine.draw2D.GetLoadedTextureCount());
}

/// What is held at the replay's start, after all but the last window of the run, once what the run changed is put back
/// and the level begun anew, before its first frame, as "random_left_NAME" (toolkit_bytes, toolkit_blocks, textures),
/// and its growth in per cent on the latest "stats" (the short run's, in the long run's script) as
/// "random_left_growth_NAME", told and not compared: what the run between the two met by chance, it may keep by
/// design. The stats are taken there anew, so that the script's next "stats", once it has begun the level anew after
/// the run, compares what the replay left with what the run left before it: the same stretches played again add to
/// what is held only what grows. A level's start takes away the forms that the game loaded for the one before (a
/// page read from a file by a command, with the rows that the UI inspector makes for it, some 377 KB), which the
/// game keeps until then: both points come after one, so that a page loaded by chance in the run's last frames
/// weighs on neither.
void KeepWhatIsHeld(CProgram& program, int frame)
{
    CVariables& variables = program.GetEngine().variables;
    const std::string toolkit = Va("tag%d", ToUnderlying(EMemoryTag::Toolkit));
    const std::pair<const char*, std::string> counts[] = {
        {"toolkit_bytes", toolkit}, {"toolkit_blocks", toolkit + "_blocks"}, {"textures", "textures"}};
    program.Execute("stats");
    std::string told;
    for (const auto& [name, stat] : counts)
    {
        const int held = variables.GetInt(Va("stat_%s", stat.c_str()));
        const int growth = variables.GetInt(Va("stat_growth_%s", stat.c_str()));
        variables.SetInt(Va("random_left_%s", name), held);
        variables.SetInt(Va("random_left_growth_%s", name), growth);
        told += Va(" %s %d (%+d %%)", name, held, growth);
    }
    std::fprintf(stderr, "random held with the level begun anew after frame %d:%s\n", frame, told.c_str());
}

} // namespace

void PlayAtRandom(CProgram& program, int frames, int window)
{
    CEngine& engine = program.GetEngine();
    const CRunStart start(program);
    std::vector<TToldLine> told;
    std::optional<CRandomPlayer> player(std::in_place, program, 0, told);
    CRunWindows windows(engine, frames, window);
    const int replayAfter = window > 0 && frames >= WindowsBeforeReplay * window ? frames - window : 0;
    const auto echo = std::exchange(engine.output.m_Echo, nullptr);
    program.SetUnattended(true);
    for (int frame = 1; frame <= frames; ++frame)
    {
        if (frames - frame == ClosingFrames || (replayAfter > 0 && replayAfter - frame == ClosingFrames))
            player->WindUp();
        if (replayAfter > 0 && frame == replayAfter + 1)
        {
            player->LeaveAll();
            start.LeaveLevel();
            start.Restore();
            KeepWhatIsHeld(program, frame - 1);
            player.emplace(program, replayAfter, told);
        }
        windows.BeforeFrame(frame);
        player->PlayFrame();
        windows.AfterFrame(frame);
        if (frame % FramesPerReport == 0)
            ReportProgress(engine, frame, frames);
    }
    player->LeaveAll();
    program.SetUnattended(false);
    engine.output.m_Echo = echo;
    windows.Publish();
    if (replayAfter > 0)
        engine.variables.SetInt("random_replayed", ToldAlike(told, replayAfter, window));
}

} // namespace host
