#pragma once

#include "Tulle/RendererWrapper/Words.h"
#include "cl/Tulle/EngineBinding/Sprites.h"
#include "shared/system/Memory.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

/// The inputs of one drawing call, compared where they lie with the words kept for a call. A value given is held in
/// the key; an input given through `std::cref` is read where it lies, as its owner stored it, and so is given anything
/// that lies in memory.
///
/// Each input is read a word at a time, and the call's words are put together only when it is kept anew. What the
/// caller has just stored, field by field or in wider pieces, is so read back from the stores themselves: a load that
/// is wider than a store it reads, or spans two, waits until they have reached the cache, as a key put together on the
/// stack and compared sixteen bytes at a time did in every call. So the key is not put together to be compared.
template <class... TInputs>
class TCallKey
{
public:
    static_assert(((std::is_trivially_copyable_v<std::remove_cvref_t<TInputs>> && sizeof(TInputs) % 4 == 0) && ...));

    template <class... TArgs>
    explicit TCallKey(TArgs&&... inputs) : m_Inputs(std::forward<TArgs>(inputs)...)
    {
    }

    static constexpr size_t Size() { return (WordsIn<TInputs> + ...); }

    /// Whether the words at `kept` are these inputs'.
    [[gnu::always_inline]] bool IsIn(const uint32_t* kept) const
    {
        return IsIn(kept, std::index_sequence_for<TInputs...>{});
    }

    /// The key as it is kept, the words of `::ToWords`. Read a word at a time as the comparing reads the inputs, so
    /// that a key of values stays in registers: a copy of an input whole would have it kept in memory for this.
    std::array<uint32_t, Size()> ToWords() const
    {
        std::array<uint32_t, Size()> words;
        Write(words.data(), std::index_sequence_for<TInputs...>{});
        return words;
    }

private:
    /// Where each input's words begin in the key.
    static constexpr std::array<size_t, sizeof...(TInputs)> FirstWords = [] {
        std::array<size_t, sizeof...(TInputs)> first{};
        size_t input = 0;
        size_t word = 0;
        ((first[input++] = word, word += WordsIn<TInputs>), ...);
        return first;
    }();

    template <size_t... Input>
    [[gnu::always_inline]] bool IsIn(const uint32_t* kept, std::index_sequence<Input...>) const
    {
        return (Differ(std::get<Input>(m_Inputs), kept + FirstWords[Input]) | ...) == 0;
    }
    template <class T>
    [[gnu::always_inline]] static uint32_t Differ(const T& input, const uint32_t* kept)
    {
        return Differ(input, kept, std::make_index_sequence<WordsIn<T>>{});
    }
    template <class T, size_t... Word>
    [[gnu::always_inline]] static uint32_t Differ(const T& input, const uint32_t* kept, std::index_sequence<Word...>)
    {
        const std::span<const std::byte> bytes = std::as_bytes(std::span(&input, 1));
        return ((WordAt(bytes, Word) ^ kept[Word]) | ...);
    }
    template <size_t... Input>
    void Write(uint32_t* words, std::index_sequence<Input...>) const
    {
        (Write(std::get<Input>(m_Inputs), words + FirstWords[Input], std::make_index_sequence<WordsIn<TInputs>>{}),
         ...);
    }
    template <class T, size_t... Word>
    static void Write(const T& input, uint32_t* words, std::index_sequence<Word...>)
    {
        const std::span<const std::byte> bytes = std::as_bytes(std::span(&input, 1));
        ((words[Word] = WordAt(bytes, Word)), ...);
    }
    [[gnu::always_inline]] static uint32_t WordAt(std::span<const std::byte> bytes, size_t index)
    {
        uint32_t word;
        std::memcpy(&word, bytes.data() + index * sizeof word, sizeof word);
        return word;
    }

    std::tuple<TInputs...> m_Inputs;
};

template <class... TArgs>
TCallKey(TArgs&&...) -> TCallKey<std::unwrap_ref_decay_t<TArgs>...>;

/// The words of a call whose inputs vary in number, put together in a buffer (`TDrawKey`) and compared there, by the
/// library: they are many.
struct TKeyWords
{
    std::span<const uint32_t> words;

    size_t Size() const { return words.size(); }
    bool IsIn(const uint32_t* kept) const { return std::memcmp(kept, words.data(), words.size_bytes()) == 0; }
    std::span<const uint32_t> ToWords() const { return words; }
};

/// The inputs of a call that vary in number, word by word.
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
    TKeyWords Key() const { return {{m_Words, m_nCount}}; }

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

    /// Pushes what is kept for the call at its place when it comes there with this key, a `TCallKey` or `TKeyWords`.
    /// After the frame's last call it is looked for at the first place: a call that repeats the frame's first one
    /// begins the frame anew. Inline whole, and the key goes no further, so that a key of values is compared where the
    /// caller holds it.
    template <class TKey>
    [[gnu::always_inline]] EFound Find(const TKey& key)
    {
        // By the places' ends, not their count: a count is a division by a place's size.
        const TPlace* const first = m_Places.data();
        const TPlace* const end = first + m_Places.size();
        const bool atEnd = first + m_nNext >= end;
        const size_t at = atEnd ? 0 : m_nNext;
        if (first + at != end && Holds(first[at], key)) [[likely]]
        {
            m_nNext = at + 1;
            return Found(first[at]);
        }
        BeginRecording();
        return EFound::Record;
    }
    /// The words that the call replayed last kept besides its sprites.
    std::span<const uint32_t> ReplayedState() const
    {
        const TPlace& place = m_Places[m_nNext - 1];
        return {m_Words.data() + place.firstWord + place.wordCount, place.stateCount};
    }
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

    template <class TKey>
    [[gnu::always_inline]] bool Holds(const TPlace& place, const TKey& key) const
    {
        return place.wordCount == key.Size() && key.IsIn(m_Words.data() + place.firstWord);
    }
    EFound Found(const TPlace& place) const
    {
        if (place.spriteCount == NotKept)
            return EFound::WorkOut;
        // Most calls are one rectangle.
        if (place.spriteCount == 1)
            PushSprite(m_Sprites[place.firstSprite]);
        else
            Replay(place);
        return EFound::Replayed;
    }
    void BeginRecording();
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
