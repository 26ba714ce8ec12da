/*
 * Measures frames as differences between readings of a count, taken from the platform's counter or
 * from the parent clock's elapsed count. `Poll` ends a frame by a fixed step or by real time, and
 * `SetCounts` moves the start so that pauses and loaded saves leave no gap. A child sees time pass
 * only as its parent's elapsed count changes, so the parent should be polled first. `Init` has to
 * come before the first real-time frame, as it sets the period all clocks share.
 */
#include "shared/system/SysTimer.h"

#include "shared/platform/Clock.h"
#include "shared/system/Media.h"
#include "shared/system/Numeric.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float SecondsPerMs = 0.001f;
constexpr float ScaleTolerance = 0.0001f;

/// Truncates a time that cannot be negative, whatever a scale or a save made of it. The cap leaves room to subtract
/// a count from the counter's reading.
int64_t ToCount(double value)
{
    constexpr double Longest = 1e18;
    return ToInt<int64_t>(std::clamp(value, 0.0, Longest));
}
} // namespace

void CSysTimer::Init()
{
    if (m_dPeriod == 0)
    {
        m_dCPUFreq = static_cast<double>(platform::GetCounterFrequency());
        m_dPeriod = 1 / m_dCPUFreq;
    }

    m_fScale = 1;
    m_dwTime = m_dwFrameTime = m_dwFixedFrameTime = 0;
    m_fTime = m_fFrameTime = 0;
    m_bPaused = false;
    SetCounts(0, 0);
}

bool CSysTimer::Poll(uint32_t minMs)
{
    if (m_bPaused)
        return true;

    m_nNow = ReadSource();
    m_nElapsed = m_nNow - m_nStartCount;
    m_nFrameCount = m_nElapsed - m_nLastCount;

    // The larger fixed step of clock and parent wins, and `minMs` then has no effect.
    if (const uint32_t fixedMs = std::max(m_dwFixedFrameTime, m_pParent ? m_pParent->m_dwFixedFrameTime : 0))
        StepFixed(fixedMs);
    else if (!StepRealTime(minMs))
        return false;

    // Skipped when the frame goes on, so its counts add up: with a `minMs` of 10, polls at 4 and
    // 11 ms give one frame of 11 ms.
    m_nLastCount = m_nElapsed;
    return true;
}

void CSysTimer::Pause()
{
    if (m_bPaused)
        return;

    // Must precede the flag, since `Poll` does nothing on a paused clock.
    Poll();
    m_bPaused = true;
    RememberPause();
}

void CSysTimer::Resume()
{
    if (!m_bPaused)
        return;

    m_dwTime = m_dwPausedTime;
    m_dwFrameTime = m_dwPausedFrameTime;
    m_fTime = m_dwTime * SecondsPerMs;
    m_fFrameTime = m_dwFrameTime * SecondsPerMs;
    SetCounts(m_nPausedElapsed, m_nPausedFrameCount);
    m_bPaused = false;
    Poll();
}

void CSysTimer::Archive(CMedia& archive)
{
    archive.Mark("CSysTimer");
    archive.ArchiveAll(m_dwFixedFrameTime, m_bPaused, m_dwTime, m_dwFrameTime, m_fTime, m_fFrameTime, m_dwPausedTime,
                       m_dwPausedFrameTime, m_fScale);
    if (archive.IsWriting())
        return;

    // Counts are not archived, so they are rebuilt from seconds with this machine's frequency.
    // This comes before `RememberPause`, which copies them.
    SetCounts(ToCount(m_fTime * m_dCPUFreq), ToCount(m_fFrameTime * m_dCPUFreq));
    if (m_bPaused)
        RememberPause();
}

int64_t CSysTimer::ReadSource() const
{
    return m_pParent ? m_pParent->m_nElapsed : platform::ReadCounter();
}

void CSysTimer::StepFixed(uint32_t frameMs)
{
    m_dwFrameTime = frameMs;
    m_fFrameTime = frameMs * SecondsPerMs;
    ScaleFrame();
    m_dwTime += m_dwFrameTime;
    m_fTime += m_fFrameTime;
}

bool CSysTimer::StepRealTime(uint32_t minMs)
{
    const double seconds = m_nFrameCount * m_dPeriod;
    m_fFrameTime = static_cast<float>(seconds);
    m_dwFrameTime = static_cast<uint32_t>(ToCount(seconds * 1000));
    // Compares unscaled time.
    if (m_dwFrameTime < minMs)
        return false;

    ScaleFrame();
    if (m_dwFrameTime == 0)
    {
        m_dwFrameTime = 1;
        m_fFrameTime = SecondsPerMs;
    }

    // The running time is a sum of whole milliseconds: the fractions are lost.
    m_dwTime += m_dwFrameTime;
    m_fTime = m_dwTime * SecondsPerMs;
    return true;
}

void CSysTimer::ScaleFrame()
{
    const float scale = GetTotalScale();
    if (std::abs(scale - 1) > ScaleTolerance)
    {
        m_fFrameTime *= scale;
        // Cut, not rounded: 0.0167 s at scale 0.5 gives 8 ms.
        m_dwFrameTime = static_cast<uint32_t>(ToCount(m_fFrameTime * 1000));
    }
}

void CSysTimer::RememberPause()
{
    m_dwPausedTime = m_dwTime;
    m_dwPausedFrameTime = m_dwFrameTime;
    m_nPausedElapsed = m_nElapsed;
    m_nPausedFrameCount = m_nFrameCount;
}

/// Moves the start so that `elapsed` counts have passed by now, the last `frame` of them in the current frame.
void CSysTimer::SetCounts(int64_t elapsed, int64_t frame)
{
    m_nElapsed = elapsed;
    m_nFrameCount = frame;
    // With 1000 elapsed and a frame of 20, the start lies 1000 counts back and the last frame
    // ended at 980, so an immediate `Poll` measures about 20 again.
    m_nStartCount = ReadSource() - elapsed;
    m_nLastCount = elapsed - frame;
}
