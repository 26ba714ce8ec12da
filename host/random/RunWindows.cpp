// Counting what the first and the last frames of a run draw, trace, allocate and hold.
#include "host/random/RunWindows.h"

#include "host/Program.h"
#include "host/services/Geometry.h"
#include "shared/system/Format.h"
#include "shared/system/Memory.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>

namespace host::randomplayer
{
namespace
{

/// Whether a sprite is a glyph: the fonts' pictures lie in their own folder.
bool IsGlyph(CEngine& engine, int texture)
{
    // A texture without a name counts as a plain sprite. Both slashes are tried, since a name may
    // be spelled with either.
    const char* const name = engine.draw2D.GetTextureName(texture);
    return name && (std::string_view(name).starts_with("font\\") || std::string_view(name).starts_with("font/"));
}

} // namespace

// Adds to what is already in the counts and never clears them, so calling it once for each frame
// of a window builds that window's sums.
void CountFrame(CEngine& engine, TFrameCounts& counts)
{
    const TDrawLists& frame = engine.frame;
    const size_t glyphs = static_cast<size_t>(
        std::ranges::count_if(frame.sprites, [&](const TSprite& sprite) { return IsGlyph(engine, sprite.texture); }));
    const CHeap::TAccount& toolkit = engine.heap.GetAccount(EMemoryTag::Toolkit);
    // The values stand in the order of TFrameCounts::Names. The assertion below checks only how
    // many there are, so a swapped pair would compile and be published under the wrong names. The
    // two zeros keep places that AfterFrame fills from running totals.
    const size_t frameValues[] = {frame.sprites.size() - glyphs,
                                  glyphs,
                                  frame.billboards.size(),
                                  frame.beams.size(),
                                  frame.models.size(),
                                  frame.puffs.size(),
                                  frame.lights.size(),
                                  0, // traces
                                  0, // allocations
                                  toolkit.KeptBytes(),
                                  toolkit.KeptBlocks(),
                                  static_cast<size_t>(engine.draw2D.GetLoadedTextureCount()),
                                  engine.render.GetInstances().size()};
    static_assert(std::size(frameValues) == TFrameCounts::Count);
    for (size_t index = 0; index < TFrameCounts::Count; ++index)
        counts.values[index] += frameValues[index];
}

void CRunWindows::BeforeFrame(int frame)
{
    // The engine's totals only matter as differences, so they are noted before the window's first
    // frame plays. One set of marks serves both windows, because the first window has closed
    // before the second starts.
    if (IsWindowStart(frame))
    {
        m_Start = std::clock();
        m_nTraces = CGeometry::GetTraceCount();
        m_nAllocations = m_Engine.heap.GetAllocationCount();
    }
}

void CRunWindows::AfterFrame(int frame)
{
    const std::optional<size_t> window = WindowOf(frame);
    if (!window)
        return;
    TFrameCounts& counts = m_Counts[*window];
    CountFrame(m_Engine, counts);
    // Only the window's last frame goes on to close it. With 1000 frames and a window of 100, that
    // is frame 100 for the first window and frame 1000 for the last.
    if (frame != (*window == 0 ? m_nWindow : m_nFrames))
        return;
    m_fRates[*window] = Rate();
    counts.values[TFrameCounts::Traces] = CGeometry::GetTraceCount() - m_nTraces;
    counts.values[TFrameCounts::Allocations] = m_Engine.heap.GetAllocationCount() - m_nAllocations;
    // Turns the sums of what is held into means, by whole-number division that drops the fraction.
    // The counts before FirstHeld stay sums over the window.
    for (size_t index = TFrameCounts::FirstHeld; index < TFrameCounts::Count; ++index)
        counts.values[index] /= static_cast<uint64_t>(m_nWindow);
}

void CRunWindows::Publish() const
{
    if (m_nWindow == 0)
        return;
    // Above 1 the last frames ran slower: 60 against 40 frames a second gives 1.5. A last rate of
    // 0 gives 0 rather than a division by zero.
    const float slowdown = m_fRates[1] > 0 ? m_fRates[0] / m_fRates[1] : 0;
    m_Engine.variables.SetFloat("random_first_rate", m_fRates[0]);
    m_Engine.variables.SetFloat("random_last_rate", m_fRates[1]);
    m_Engine.variables.SetFloat("random_slowdown", slowdown);
    std::fprintf(stderr, "random frames a second: %.0f in the first %d, %.0f in the last %d; %.2fx slower\n",
                 static_cast<double>(m_fRates[0]), m_nWindow, static_cast<double>(m_fRates[1]), m_nWindow,
                 static_cast<double>(slowdown));
    std::string work;
    std::string held;
    for (size_t index = 0; index < TFrameCounts::Count; ++index)
    {
        const char* const name = TFrameCounts::Names[index];
        const uint64_t first = m_Counts[0].values[index];
        const uint64_t last = m_Counts[1].values[index];
        const int growth = GrowthFromFirstInPerCent(first, last);
        m_Engine.variables.SetInt(Va("random_first_%s", name), ClampedInt(first));
        m_Engine.variables.SetInt(Va("random_last_%s", name), ClampedInt(last));
        m_Engine.variables.SetInt(Va("random_growth_%s", name), growth);
        const bool isHeld = index >= TFrameCounts::FirstHeld;
        // The variables get a window's whole sum of the work, but the terminal shows it for one
        // frame, so it is divided here. Held values are already means and are divided by 1.
        const double perFrame = isHeld ? 1.0 : static_cast<double>(m_nWindow);
        (isHeld ? held : work) += Va(" %s %.1f / %.1f (%+d %%)", name, static_cast<double>(first) / perFrame,
                                     static_cast<double>(last) / perFrame, growth);
    }
    std::fprintf(stderr, "random work a frame, first / last %d:%s\n", m_nWindow, work.c_str());
    std::fprintf(stderr, "random held on average, first / last %d:%s\n", m_nWindow, held.c_str());
}

std::optional<size_t> CRunWindows::WindowOf(int frame) const
{
    // The constructor holds the window to half the run, so no frame falls in both. Seven frames
    // with a window of 5 asked for give windows of 3: frames 1 to 3 and 5 to 7, with frame 4 in
    // neither.
    if (m_nWindow == 0)
        return std::nullopt;
    if (frame >= 1 && frame <= m_nWindow)
        return 0;
    if (frame > m_nFrames - m_nWindow && frame <= m_nFrames)
        return 1;
    return std::nullopt;
}

int CRunWindows::ClampedInt(uint64_t value)
{
    // The comparison is made in 64 bits before narrowing, so a count above 2147483647 is published
    // as that limit instead of wrapping.
    return static_cast<int>(std::min<uint64_t>(value, static_cast<uint64_t>(std::numeric_limits<int>::max())));
}

float CRunWindows::Rate() const
{
    // Measures from the mark BeforeFrame left, so it holds only when called at the window's last
    // frame. A window of 100 frames that took 2 seconds gives 50; one too short for the clock to
    // tick gives 0.
    const double seconds = static_cast<double>(std::clock() - m_Start) / CLOCKS_PER_SEC;
    return seconds > 0 ? static_cast<float>(m_nWindow / seconds) : 0;
}

} // namespace host::randomplayer
