#pragma once

#include "cl/Tulle/EngineBinding/Sprites.h"
#include "shared/system/Memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

/// The inputs of one drawing call, word by word: everything that the sprites it makes depend on. Floats count by
/// their bits: equal bits give equal sprites, where equal values may not (0 and -0, NaN).
template <class... TInputs>
auto ToWords(const TInputs&... inputs)
{
    static_assert(((std::is_trivially_copyable_v<TInputs> && sizeof(TInputs) % 4 == 0) && ...));
    std::array<uint32_t, ((sizeof(TInputs) / 4) + ...)> words;
    size_t at = 0;
    ((std::memcpy(words.data() + at, &inputs, sizeof(TInputs)), at += sizeof(TInputs) / 4), ...);
    return words;
}

/// The same, for inputs that vary in number.
class TDrawKey
{
public:
    /// Enough for a full batch of glyphs compared glyph by glyph.
    static constexpr size_t MaxWords = 640;

    template <class... TInputs>
    void Add(const TInputs&... inputs)
    {
        const auto words = ToWords(inputs...);
        if (m_nCount + words.size() <= MaxWords)
            std::ranges::copy(words, m_Words + m_nCount);
        m_nCount += words.size();
    }

    /// False when the inputs were too many to be kept.
    bool IsWhole() const { return m_nCount <= MaxWords; }
    std::span<const uint32_t> Words() const { return {m_Words, m_nCount}; }

private:
    size_t m_nCount = 0;
    uint32_t m_Words[MaxWords];
};

/// The sprites that each drawing call of a frame made, kept by the call's place in the frame with its inputs. When the
/// call at a place comes again with the same inputs, its sprites go to the engine again as they were; one whose inputs
/// differ is worked out and takes the place over, so what is kept follows any change by the next frame.
class CKeptDrawCalls
{
public:
    /// What is kept grows no further: when it is full, it is dropped and kept anew from the call that found no room.
    /// A plain window's border, two fills and caption take one place, 43 words and 16 sprites, so there is room for
    /// some 4,000 windows, in about 4 MB.
    static constexpr size_t MaxPlaces = 1 << 14;
    static constexpr size_t MaxWords = 1 << 18;
    static constexpr size_t MaxSprites = 1 << 16;
    /// A call that makes more sprites is worked out each time; it bounds what one call holds while it is worked out.
    static constexpr size_t MaxSpritesOfACall = 256;

    /// The store takes all its room at once, so that its memory stays the same however many calls the frames make.
    CKeptDrawCalls()
    {
        m_Places.reserve(MaxPlaces);
        m_Words.reserve(MaxWords);
        m_Sprites.reserve(MaxSprites);
        m_Recorded.reserve(MaxSpritesOfACall);
    }

    enum class EFound
    {
        Replayed, ///< its sprites have gone to the engine
        Record,   ///< to be worked out, and its sprites kept until `EndCall`
        WorkOut,  ///< to be worked out, and not kept
    };

    /// The next call is the first of a frame.
    void Rewind() { m_nNext = 0; }

    /// Pushes what is kept for the call at its place when it has these inputs there; false when it has not.
    template <size_t N>
    bool Replay(const std::array<uint32_t, N>& key)
    {
        if (m_nNext >= m_Places.size())
            return false;
        const TPlace& place = m_Places[m_nNext];
        if (place.wordCount != N || place.spriteCount == NotKept || !IsSame(m_Words.data() + place.firstWord, key))
            return false;
        ++m_nNext;
        // Most calls are one rectangle.
        if (place.spriteCount == 1)
            PushSprite(m_Sprites[place.firstSprite]);
        else
            Replay(place);
        return true;
    }
    /// The same for a call that keeps words of its own besides its sprites, given back in `state` when it is replayed.
    template <size_t N, size_t S>
    bool Replay(const std::array<uint32_t, N>& key, std::array<uint32_t, S>& state)
    {
        if (!Replay(key))
            return false;
        std::memcpy(state.data(), m_Words.data() + m_Places[m_nNext - 1].firstWord + N, sizeof state);
        return true;
    }
    /// Looks the call up at its place, then at the first: a call that repeats the frame's first one after the frame's
    /// last begins the frame anew. A call replayed gives back in `state` the words that it kept.
    EFound Find(std::span<const uint32_t> key, std::span<uint32_t> state = {});
    /// Of a call that `Find` did not replay; `key` is the one it was given, and `state` is kept with its sprites.
    void EndCall(std::span<const uint32_t> key, std::span<const uint32_t> state = {});
    /// While a call is worked out for keeping, what it pushes.
    bool IsRecording() const { return m_bRecording; }
    void Record(const TToolkitSprite& sprite)
    {
        if (m_Recorded.size() < MaxSpritesOfACall)
            m_Recorded.push_back(ToSent(sprite));
        else
            m_bNotKept = true;
    }
    /// The call being worked out does more than push sprites: it is worked out each time.
    void RefuseRecording()
    {
        if (m_bRecording)
            m_bNotKept = true;
    }

private:
    /// The sprite count of a call that made too many: it is worked out each time.
    static constexpr uint32_t NotKept = UINT32_MAX;

    /// The key's words are followed by those of the state.
    struct TPlace
    {
        uint32_t firstWord;
        uint32_t wordCount;
        uint32_t firstSprite;
        uint32_t spriteCount;
        uint32_t stateCount;

        size_t GetKeptSprites() const { return spriteCount == NotKept ? 0 : spriteCount; }
    };

    /// Two words at a time; the call of a library compare would cost as much as the comparing.
    template <size_t N>
    static bool IsSame(const uint32_t* kept, const std::array<uint32_t, N>& key)
    {
        uint64_t differ = 0;
        for (size_t at = 0; at + 1 < N; at += 2)
        {
            uint64_t was;
            uint64_t is;
            std::memcpy(&was, kept + at, sizeof was);
            std::memcpy(&is, key.data() + at, sizeof is);
            differ |= was ^ is;
        }
        if constexpr (N % 2 == 1)
            differ |= kept[N - 1] ^ key[N - 1];
        return differ == 0;
    }

    EFound Found(const TPlace& place, std::span<uint32_t> state) const
    {
        if (place.spriteCount == NotKept)
            return EFound::WorkOut;
        Replay(place);
        std::copy_n(m_Words.data() + place.firstWord + place.wordCount,
                    std::min<size_t>(state.size(), place.stateCount), state.data());
        return EFound::Replayed;
    }
    bool Matches(const TPlace& place, std::span<const uint32_t> key) const;
    void Replay(const TPlace& place) const;
    /// The call at the next place, in place of what was there.
    void Place(std::span<const uint32_t> key, std::span<const uint32_t> state, bool kept);
    bool HasRoom(size_t words, size_t sprites) const;

    TaggedVector<TPlace, EMemoryTag::Toolkit> m_Places;
    /// The places' inputs and sprites, one after the other in the places' order.
    TaggedVector<uint32_t, EMemoryTag::Toolkit> m_Words;
    TaggedVector<TSentSprite, EMemoryTag::Toolkit> m_Sprites;
    /// What the call being worked out has pushed so far.
    TaggedVector<TSentSprite, EMemoryTag::Toolkit> m_Recorded;
    size_t m_nNext = 0; ///< The place of the next call.
    bool m_bRecording = false;
    bool m_bNotKept = false; ///< The call being worked out made too many sprites, or did more than push them.
};
