#pragma once

#include <cstdint>

namespace platform
{

/// Puts the thread's last error code back at the end of a scope, for code that runs while an error is being reported.
class CLastErrorGuard
{
public:
    CLastErrorGuard();
    CLastErrorGuard(const CLastErrorGuard&) = delete;
    CLastErrorGuard& operator=(const CLastErrorGuard&) = delete;
    ~CLastErrorGuard();

private:
    uint32_t m_nCode;
};

} // namespace platform
