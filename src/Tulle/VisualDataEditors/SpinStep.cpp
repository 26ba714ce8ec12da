/*
 * Computes how big a step is, where it ends and how a value maps to the pop-up's bar. `SpinPace`
 * turns the time an arrow is held into a pace, the step functions scale, add and clamp, and the
 * last functions serve the bar. Nothing is stored between calls. The integer sums saturate instead
 * of wrapping, so a step near the ends of 64 bits cannot change sign.
 */
#include "Tulle/VisualDataEditors/SpinStep.h"

#include "Tulle/Controls/ControlKit.h"
#include "Tulle/VisualDataEditors/SpinPopUpWindow.h"
#include "shared/system/Numeric.h"

#include <cmath>
#include <limits>

namespace
{

/// From how many milliseconds on each pace holds.
struct TPaceStart
{
    uint32_t m_nFromMs;
    ESpinPace m_ePace;
};

// The order, longest first, is needed: `SpinPace` takes the first row reached. A hold of 3000
// passes over 10000 and 5000 and stops at 2500, `Fifty`; in rising order it would stop at 500.
constexpr TPaceStart PaceStarts[] = {
    {10000, ESpinPace::Thousand},  {5000, ESpinPace::TenthOfRange}, {2500, ESpinPace::Fifty},
    {1500, ESpinPace::TwentyFive}, {500, ESpinPace::Five},
};

/// `step` times `factor`, truncated toward zero, as exactly as 64 bits hold it.
int64_t Scaled(int64_t step, float factor)
{
    const float whole = std::trunc(factor);
    // Whole factors are multiplied as integers because a double holds whole numbers exactly only
    // up to 2^53. The bound keeps the cast in range, and a NaN fails the comparison.
    if (whole == factor && std::fabs(whole) < 0x1p31f)
    {
        int64_t product = 0;
        if (!__builtin_mul_overflow(step, static_cast<int64_t>(whole), &product))
            return product;
    }
    // Reached for a fraction or an overflowing product: 3 times 2.5 gives 7.
    return ToInt<int64_t>(static_cast<double>(step) * static_cast<double>(factor));
}

int64_t SaturatedSum(int64_t a, int64_t b)
{
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both numbers have the same sign, so the sign of `b` tells which
    // end was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatedDifference(int64_t a, int64_t b)
{
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    // Taking away a negative number is the only way to overflow upwards.
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

ESpinPace SpinPace(uint32_t pressTime)
{
    if (pressTime == 0)
        return ESpinPace::One;
    const uint32_t held = HostTime() - pressTime;
    for (const TPaceStart& start : PaceStarts)
    {
        if (held >= start.m_nFromMs)
            return start.m_ePace;
    }
    return ESpinPace::One;
}

int64_t SpinRange(int64_t min, int64_t max)
{
    return SaturatedDifference(max, min);
}

int64_t SpinStepUp(int64_t value, int64_t step, float factor, int64_t max, TSpinDataFlags flags)
{
    const int64_t next = SaturatedSum(value, Scaled(step, factor));
    // From 95 with step 1, factor 10 and a maximum of 100, 105 becomes 100. A value already above
    // the maximum also lands on it, even though the step was up.
    return flags.Has(ESpinDataFlag::MaxLimit) && next > max ? max : next;
}

int64_t SpinStepDown(int64_t value, int64_t step, float factor, int64_t min, TSpinDataFlags flags)
{
    const int64_t next = SaturatedDifference(value, Scaled(step, factor));
    return flags.Has(ESpinDataFlag::MinLimit) && next < min ? min : next;
}

float SpinStepUp(float value, float step, float factor, float max, TSpinDataFlags flags)
{
    const float next = value + step * factor;
    return flags.Has(ESpinDataFlag::MaxLimit) && next > max ? max : next;
}

float SpinStepDown(float value, float step, float factor, float min, TSpinDataFlags flags)
{
    const float next = value - step * factor;
    return flags.Has(ESpinDataFlag::MinLimit) && next < min ? min : next;
}

int SpinPopUpPosition(double value, double min, double max)
{
    // Equal limits would divide by zero below.
    if (max == min)
        return 0;
    // 50 between 0 and 100 gives 32767.5 and so 32767, which `SpinPopUpValue` turns back into
    // about 49.9992: a round trip is not exact.
    return ToInt((value - min) / (max - min) * SpinPopUpSteps);
}

double SpinPopUpValue(int position, double min, double max)
{
    return min + position * (1.0 / SpinPopUpSteps) * (max - min);
}

CScrollBar* SpinPopUpBar(const CSpinEdit& spin)
{
    const CSpinPopUpWindow* window = spin.popup.Get();
    return window ? window->scroll_bar.Get() : nullptr;
}
