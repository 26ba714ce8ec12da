#pragma once

/// A refresh that a tool window runs from its frame step: at once on the first frame, then only when more than the
/// interval has passed since the last one. The clock's unit is the caller's, and so is the interval's.
class TRefreshThrottle
{
public:
    explicit TRefreshThrottle(float interval) : m_fInterval(interval) {}

    /// True when a refresh is due at `now`, which then counts as the last one.
    [[nodiscard]] bool Due(float now)
    {
        if (m_fLast != 0 && now <= m_fLast + m_fInterval)
            return false;
        m_fLast = now;
        return true;
    }
    /// The time of the last refresh; 0 for never.
    [[nodiscard]] float Last() const { return m_fLast; }

private:
    float m_fInterval;
    float m_fLast = 0;
};
