#pragma once

#include <array>

/// The video variables at one moment, so that the options menu applies no more than what changed.
class CVideoSettings
{
public:
    static CVideoSettings Current();

    /// A change of bump mapping needs a restart, so with one nothing at all is applied.
    static void ApplyChangesSince(const CVideoSettings& saved);

private:
    std::array<int, 2> m_BumpMapping{};
    std::array<int, 7> m_Device{}; ///< Those that take a reset of the device.
    float m_fGamma = 0;
};
