/*
 * Wraps an enumeration's bit masks in a type that keeps single flags and sets of them
 * interchangeable. The operators compute on the underlying integer, cast the result back to E and
 * let the implicit constructor wrap it again. The changing methods are built on the ones that
 * return a new set.
 */
#pragma once

#include <initializer_list>
#include <type_traits>

/// A set of the enumerators of E, whose values are bit masks. It is laid out as E's underlying integer.
template <class E>
class TFlags
{
public:
    using Bits = std::underlying_type_t<E>;

    constexpr TFlags() = default;
    // Implicit on purpose of use: the `static_cast<E>` results below and single enumerators passed
    // as `TFlags` rely on it.
    constexpr TFlags(E flag) : m_nBits(static_cast<Bits>(flag)) {}
    constexpr TFlags(std::initializer_list<E> flags)
    {
        for (const E flag : flags)
            Set(flag);
    }

    static constexpr TFlags FromBits(Bits bits) { return static_cast<E>(bits); }
    constexpr Bits ToBits() const { return m_nBits; }

    /// Whether any of `flags` is set.
    constexpr bool Has(TFlags flags) const { return (m_nBits & flags.m_nBits) != 0; }
    // An empty `flags` gives true here but false from `Has`.
    constexpr bool HasAll(TFlags flags) const { return (m_nBits & flags.m_nBits) == flags.m_nBits; }
    constexpr bool IsEmpty() const { return m_nBits == 0; }

    constexpr void Set(TFlags flags, bool on = true) { *this = on ? *this | flags : Without(flags); }
    constexpr void Clear(TFlags flags) { *this = Without(flags); }
    constexpr void Toggle(TFlags flags) { *this = *this ^ flags; }
    // Bits that are not set stay clear: 6 without 3 is 4.
    constexpr TFlags Without(TFlags flags) const { return static_cast<E>(m_nBits & ~flags.m_nBits); }

    constexpr TFlags& operator|=(TFlags flags) { return *this = *this | flags; }
    constexpr TFlags& operator&=(TFlags flags) { return *this = *this & flags; }
    friend constexpr TFlags operator|(TFlags a, TFlags b) { return static_cast<E>(a.m_nBits | b.m_nBits); }
    friend constexpr TFlags operator&(TFlags a, TFlags b) { return static_cast<E>(a.m_nBits & b.m_nBits); }
    friend constexpr TFlags operator^(TFlags a, TFlags b) { return static_cast<E>(a.m_nBits ^ b.m_nBits); }
    friend constexpr bool operator==(TFlags a, TFlags b) { return a.m_nBits == b.m_nBits; }

private:
    Bits m_nBits = 0;
};
