/*
 * Files the outcome of a call that `Find` did not replay, and sends filed sprites out again.
 * `BeginRecording` empties the recording, `Record` fills it, and `EndCall` has `Place` store it at
 * `m_nNext`, which then moves on. The three arrays run in step without gaps, so only a call of
 * unchanged size can be overwritten where it lies.
 */
#include "cl/Tulle/EngineBinding/CustomRendererWrapperKept.h"

#include <algorithm>

void CKeptDrawCalls::BeginRecording()
{
    m_bRecording = true;
    m_bNotKept = false;
    m_Recorded.clear();
}

void CKeptDrawCalls::EndCall(std::span<const uint32_t> key, std::span<const uint32_t> state)
{
    m_bRecording = false;
    Place(key, state, !m_bNotKept);
    m_Recorded.clear();
}

void CKeptDrawCalls::Replay(const TPlace& place) const
{
    PushSprites(std::span(m_Sprites).subspan(place.firstSprite, place.spriteCount));
}

bool CKeptDrawCalls::HasRoom(size_t words, size_t sprites) const
{
    return m_Places.size() < MaxPlaces && m_Words.size() + words <= MaxWords &&
           m_Sprites.size() + sprites <= MaxSprites;
}

void CKeptDrawCalls::Place(std::span<const uint32_t> key, std::span<const uint32_t> state, bool kept)
{
    const size_t sprites = kept ? m_Recorded.size() : 0;
    // A refused call still stores its key, so that `Find` recognises it and answers `WorkOut`
    // without recording.
    const auto spriteCount = static_cast<uint32_t>(kept ? sprites : NotKept);
    if (m_nNext < m_Places.size())
    {
        TPlace& place = m_Places[m_nNext];
        // With places starting at words 0, 10 and 25, a second call grown from 15 words to 16 cuts
        // the words back to 10 and drops two places.
        if (place.wordCount == key.size() && place.stateCount == state.size() && place.GetKeptSprites() == sprites)
        {
            std::ranges::copy(state, std::ranges::copy(key, m_Words.begin() + place.firstWord).out);
            std::copy_n(m_Recorded.begin(), sprites, m_Sprites.begin() + place.firstSprite);
            // Refused calls and calls without sprites match in size; only this count tells them
            // apart.
            place.spriteCount = spriteCount;
            ++m_nNext;
            return;
        }
        // What follows was laid out for calls of another size: it is kept anew as the frame goes on.
        m_Words.resize(place.firstWord);
        m_Sprites.resize(place.firstSprite);
        // Last, since `place` refers into this array.
        m_Places.resize(m_nNext);
    }
    if (!HasRoom(key.size() + state.size(), sprites))
    {
        m_Places.clear();
        m_Words.clear();
        m_Sprites.clear();
        m_nNext = 0;
    }
    m_Places.push_back({static_cast<uint32_t>(m_Words.size()), static_cast<uint32_t>(key.size()),
                        static_cast<uint32_t>(m_Sprites.size()), spriteCount, static_cast<uint32_t>(state.size())});
    m_Words.insert(m_Words.end(), key.begin(), key.end());
    m_Words.insert(m_Words.end(), state.begin(), state.end());
    m_Sprites.insert(m_Sprites.end(), m_Recorded.begin(), m_Recorded.begin() + static_cast<ptrdiff_t>(sprites));
    m_nNext = m_Places.size();
}
