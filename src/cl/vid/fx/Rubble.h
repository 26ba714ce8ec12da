#pragma once

// What flies from blasts and broken walls: the `m_nParam` of an EarthPiece3 and of a Brick.

#include <cstdint>

/// What an EarthPiece3 is made of.
enum class ERubble : int32_t
{
    Earth,
    Big,
    Metal,
    Concrete
};

/// An EarthPiece3 of earth that trails fire.
constexpr int32_t BurningEarth = 0x10000;

/// Which of its two models a Brick has.
enum class EBrickModel : int32_t
{
    First,
    Second
};
