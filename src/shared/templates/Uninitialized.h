#pragma once

/// Room for a T that its owner constructs and destroys by hand.
template <class T>
union TUninitialized
{
    constexpr TUninitialized() : m_cNothing() {}
    constexpr ~TUninitialized() {}

    char m_cNothing;
    T m_Value;
};
