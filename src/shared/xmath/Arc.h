#pragma once

#include <algorithm>
#include <cmath>

/// How much of each of two unit vectors makes a point on the arc between them.
struct TArcWeights
{
    float from;
    float to;
};

/// The weights at `t` for vectors whose dot product is `cosine`; linear when it is within `tolerance` of 1.
inline TArcWeights ArcWeights(float cosine, float t, float tolerance)
{
    if (1 - cosine <= tolerance)
        return {1 - t, t};

    const float angle = std::acos(std::max(cosine, -1.0f));
    const float sine = std::sin(angle);
    return {std::sin((1 - t) * angle) / sine, std::sin(t * angle) / sine};
}
