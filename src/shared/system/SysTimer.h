#pragma once

#include <cstdint>

class CMedia;

/// A frame clock over the system's counter, or over a parent clock whose scale and fixed step it inherits.
/// The engine's clock is one too, so the layout is shared.
class CSysTimer
{
public:
    explicit CSysTimer(CSysTimer* parent = nullptr) : m_pParent(parent) {}
    virtual ~CSysTimer() = default;

    /// Starts from zero, unscaled and in real time.
    void Init();

    /// Ends a frame, which lasts at least 1 ms. False, and the frame goes on, until `minMs` have passed.
    bool Poll(uint32_t minMs = 0);

    void Pause();
    /// Repeats the frame that `Pause` ended.
    void Resume();

    /// Its own scale times its parent's.
    float GetTotalScale() const { return m_pParent ? m_fScale * m_pParent->m_fScale : m_fScale; }

    void Archive(CMedia& archive);

    static inline constinit double m_dCPUFreq = 0; ///< Counts in a second; 0 until the first `Init`.
    static inline constinit double m_dPeriod = 0;  ///< Seconds in a count.

    int64_t m_nStartCount = 0;
    int64_t m_nLastCount = 0; ///< `m_nElapsed` when the last frame ended.
    int64_t m_nElapsed = 0;   ///< The count that child clocks run on.
    int64_t m_nNow = 0;
    int64_t m_nFrameCount = 0;
    int64_t m_nPausedFrameCount = 0;
    int64_t m_nPausedElapsed = 0;
    CSysTimer* m_pParent = nullptr;
    uint32_t m_dwTime = 0;      ///< Running time in milliseconds.
    uint32_t m_dwFrameTime = 0; ///< The last frame in milliseconds, scaled.
    uint32_t m_dwPausedTime = 0;
    uint32_t m_dwPausedFrameTime = 0;
    float m_fTime = 0;      ///< Running time in seconds.
    float m_fFrameTime = 0; ///< The last frame in seconds, scaled.
    float m_fScale = 1;
    bool m_bPaused = false;
    uint32_t m_dwFixedFrameTime = 0; ///< Milliseconds; 0 for real time.

private:
    int64_t ReadSource() const;
    void StepFixed(uint32_t frameMs);
    bool StepRealTime(uint32_t minMs);
    void ScaleFrame();
    void RememberPause();
    void SetCounts(int64_t elapsed, int64_t frame);
};

/// The client's clock, made at start-up.
inline constinit CSysTimer* g_Timer = nullptr;
