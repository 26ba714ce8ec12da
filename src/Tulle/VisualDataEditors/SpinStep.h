#pragma once

// What the 64-bit and the floating-point spin edits share: the shape of their numbers, how far a step goes, how it
// meets the limits, and where the pop-up's bar stands between them.

#include "Tulle/VisualDataEditors/SpinEdit.h"

#include <cstdint>

class CScrollBar;

/// A spin edit's number, its limits and its step, in the type of its field.
template <class Number>
struct TSpinNumbers
{
    Number min = 0; ///< With `min_limit`.
    Number max = 0; ///< With `max_limit`.
    Number value = 0;
    Number delta = 0; ///< The step; 0 steps faster the longer an arrow is held.
    TSpinDataFlags flags;
};

/// How far a step goes while an arrow has been held: the pace rises after half a second, a second and a half, two and
/// a half, five and ten seconds.
enum class ESpinPace
{
    One,
    Five,
    TwentyFive,
    Fifty,
    TenthOfRange, ///< A hundred without a lower limit.
    Thousand,
};

/// The pace of a step, with an arrow held since `pressTime` (host milliseconds), or none for 0.
ESpinPace SpinPace(uint32_t pressTime);

/// The number that a pace stands for, given a tenth of the range.
template <class Number>
Number SpinPaceStep(ESpinPace pace, Number tenthOfRange, TSpinDataFlags flags)
{
    switch (pace)
    {
    case ESpinPace::One:
        return 1;
    case ESpinPace::Five:
        return 5;
    case ESpinPace::TwentyFive:
        return 25;
    case ESpinPace::Fifty:
        return 50;
    case ESpinPace::TenthOfRange:
        return flags.Has(ESpinDataFlag::MinLimit) ? tenthOfRange : Number{100};
    case ESpinPace::Thousand:
        break;
    }
    return 1000;
}

/// `max` less `min`, saturating.
int64_t SpinRange(int64_t min, int64_t max);

/// `value` and `step` times `factor`, up or down, saturating; the limit that the direction meets applies when its flag
/// is set, the other not at all.
int64_t SpinStepUp(int64_t value, int64_t step, float factor, int64_t max, TSpinDataFlags flags);
int64_t SpinStepDown(int64_t value, int64_t step, float factor, int64_t min, TSpinDataFlags flags);
float SpinStepUp(float value, float step, float factor, float max, TSpinDataFlags flags);
float SpinStepDown(float value, float step, float factor, float min, TSpinDataFlags flags);

/// The bar of the spin edit's pop-up, when there is one.
CScrollBar* SpinPopUpBar(const CSpinEdit& spin);
/// The bar that tells of its move, or else the pop-up's.
const CScrollBar* SpinMovedBar(const CSpinEdit& spin, CBaseControl* sender);

/// The pop-up's bar spans this many steps where the limits do not fit its own numbers.
constexpr int SpinPopUpSteps = 65535;

/// Where the bar stands for a value between the limits, 0 to `SpinPopUpSteps`, truncated; 0 when they are equal.
int SpinPopUpPosition(double value, double min, double max);
/// The value that a place of the bar stands for.
double SpinPopUpValue(int position, double min, double max);
