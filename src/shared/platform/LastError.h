#pragma once

#include <cstdint>
#include <system_error>

namespace platform
{

/// The thread's last error from a file operation of this layer, which names the reason in the system's words.
std::error_code LastError();

/// Makes a reason of this layer's own the thread's last error, in the system's terms, and so what `LastError` says.
/// One that the system has no word for becomes a general failure.
void SetLastError(std::errc reason);
/// Makes an error that `LastError` gave the thread's last error again.
void SetLastError(const std::error_code& error);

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
