#pragma once
// The counting windows of a run: what its first and its last frames draw, trace, allocate and hold, and their rates.

#include "host/services/Engine.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <iterator>
#include <optional>

namespace host::randomplayer
{

/// What a frame costs, counted rather than timed, and what is held while it runs: the same over the same frames
/// whatever else the machine is doing. Each is summed over a window's frames; what is held, frame by frame, so that its
/// mean over the window does not hang on the frame where a tool happens to open or close.
struct TFrameCounts
{
    static constexpr const char* Names[] = {"sprites",        "glyphs",   "billboards", "beams",       "models",
                                            "puffs",          "lights",   "traces",     "allocations", "toolkit_bytes",
                                            "toolkit_blocks", "textures", "instances"};
    static constexpr size_t Count = std::size(Names);
    /// Counted by the engine over the whole window, not frame by frame.
    static constexpr size_t Traces = 7;
    static constexpr size_t Allocations = 8;
    /// From "toolkit_bytes" on, what is held rather than done.
    static constexpr size_t FirstHeld = 9;

    std::array<uint64_t, Count> values{};
};

/// Adds up a frame that has just been played.
void CountFrame(CEngine& engine, TFrameCounts& counts);

/// The first and the last frames of a run: their frames a second, in the processor time of the program, which the
/// other programs of a busy machine do not lengthen but do slow, and so only told; and their counts, which no machine
/// changes, and which a script can expect.
class CRunWindows
{
public:
    CRunWindows(CEngine& engine, int frames, int window)
        : m_Engine(engine), m_nFrames(frames), m_nWindow(std::min(window, frames / 2))
    {
    }

    void BeforeFrame(int frame);
    void AfterFrame(int frame);

    /// As "random_first_rate", "random_last_rate" and their ratio "random_slowdown"; each count of the windows as
    /// "random_first_NAME" and "random_last_NAME", and the growth from one to the other in per cent as
    /// "random_growth_NAME"; and all of it on the terminal.
    void Publish() const;

private:
    /// The window a frame belongs to, 0 the first and 1 the last.
    std::optional<size_t> WindowOf(int frame) const;

    bool IsWindowStart(int frame) const { return m_nWindow > 0 && (frame == 1 || frame == m_nFrames - m_nWindow + 1); }
    static int ClampedInt(uint64_t value);
    float Rate() const;

    CEngine& m_Engine;
    int m_nFrames;
    int m_nWindow;
    std::clock_t m_Start = 0;
    size_t m_nTraces = 0;
    size_t m_nAllocations = 0;
    std::array<float, 2> m_fRates{};
    std::array<TFrameCounts, 2> m_Counts{};
};

} // namespace host::randomplayer
