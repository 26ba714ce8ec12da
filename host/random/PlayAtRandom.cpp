// The run: the player's frames, its counting windows, and the replay of its first window at its end.
#include "host/RandomPlayer.h"

#include "host/Program.h"
#include "host/random/Player.h"
#include "host/random/Replay.h"
#include "host/random/RunStart.h"
#include "host/random/RunWindows.h"
#include "host/random/Vocabulary.h"
#include "shared/system/Memory.h"

#include <cstdio>
#include <optional>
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
    std::fprintf(stderr, "%d of %d random frames; the toolkit holds %zu bytes in %zu blocks, %d textures\n", frame,
                 frames, toolkit.bytes, toolkit.blocks, engine.draw2D.GetLoadedTextureCount());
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
            start.Restore();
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
