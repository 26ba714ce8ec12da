#pragma once

#include <cstdint>
#include <system_error>

namespace platform
{

/// The thread's last error from a file operation of this layer, which names the reason in the system's words.
std::error_code LastError();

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
