#pragma once

// Values as the 32-bit words that what a drawing call depends on is kept in.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

/// How many words a value takes.
template <class T>
constexpr size_t WordsIn = sizeof(std::remove_cvref_t<T>) / 4;

/// The inputs of one drawing call, word by word: everything that the sprites it makes depend on. Floats count by their
/// bits: equal bits give equal sprites, where equal values may not (0 and -0, NaN).
template <class... TInputs>
auto ToWords(const TInputs&... inputs)
{
    static_assert(((std::is_trivially_copyable_v<TInputs> && sizeof(TInputs) % 4 == 0) && ...));
    std::array<uint32_t, (WordsIn<TInputs> + ...)> words;
    size_t at = 0;
    ((std::memcpy(words.data() + at, &inputs, sizeof(TInputs)), at += WordsIn<TInputs>), ...);
    return words;
}

/// A value read back from the words that `ToWords` made of it, which must be as many at least.
template <class T>
T FromWords(std::span<const uint32_t> words)
{
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
    T value;
    std::memcpy(static_cast<void*>(&value), words.template first<WordsIn<T>>().data(), sizeof value);
    return value;
}
