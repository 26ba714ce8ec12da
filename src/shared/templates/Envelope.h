#pragma once

#include <algorithm>

/// A piecewise-linear function of time through up to 16 keys, constant before the first and after the last.
template <class T>
class CEnvelope
{
public:
    static constexpr int MaxKeys = 16;

    /// Adds a key, or replaces the one at the same time. A full envelope takes no new key.
    constexpr void AddKey(float time, T value)
    {
        Key* const end = m_Keys + m_nKeyCount;
        Key* const key = std::find_if(m_Keys, end, [time](const Key& other) { return other.m_fTime >= time; });
        if (key == end || key->m_fTime != time)
        {
            if (m_nKeyCount == MaxKeys)
                return;
            std::copy_backward(key, end, end + 1);
            ++m_nKeyCount;
        }
        *key = {time, value};
        FitSegments();
    }

    /// T{} without keys.
    constexpr T Evaluate(float time) const
    {
        if (m_nKeyCount == 0)
            return T{};
        for (int i = m_nKeyCount - 1; i >= 0; --i)
        {
            if (time >= m_Keys[i].m_fTime)
                return m_Keys[i].m_Slope * time + m_Keys[i].m_Offset;
        }
        return m_Keys[0].m_Value;
    }

    constexpr void Clear() { m_nKeyCount = 0; }
    constexpr int KeyCount() const { return m_nKeyCount; }

private:
    /// A key and the line from it to the next.
    struct Key
    {
        float m_fTime = 0;
        T m_Value{};
        T m_Slope{};
        T m_Offset{};
    };

    constexpr void FitSegments()
    {
        for (int i = 0; i < m_nKeyCount; ++i)
        {
            Key& key = m_Keys[i];
            key.m_Slope = T{};
            if (i + 1 < m_nKeyCount)
                key.m_Slope = (m_Keys[i + 1].m_Value - key.m_Value) * (1 / (m_Keys[i + 1].m_fTime - key.m_fTime));
            key.m_Offset = key.m_Value - key.m_Slope * key.m_fTime;
        }
    }

    int m_nKeyCount = 0;
    Key m_Keys[MaxKeys]{};
};
