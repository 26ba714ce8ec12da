/*
 * Carries errno in and out as a std::error_code, and has a guard that puts back on destruction the
 * errno it found when it was made.
 */
#include "shared/platform/LastError.h"

#include <cerrno>

namespace platform
{

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

void SetLastError(std::errc reason)
{
    errno = static_cast<int>(reason);
}

void SetLastError(const std::error_code& error)
{
    errno = error.value();
}

CLastErrorGuard::CLastErrorGuard() : m_nCode(static_cast<uint32_t>(errno)) {}

CLastErrorGuard::~CLastErrorGuard()
{
    errno = static_cast<int>(m_nCode);
}

} // namespace platform
