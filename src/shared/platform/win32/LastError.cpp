/*
 * Converts between the thread's Win32 error code and the standard error types, and lets a scope
 * keep that code unchanged. Codes from LastError() carry the system category, so they pass back
 * through SetLastError() as the same number.
 */
#include "shared/platform/LastError.h"

#include <windows.h>

namespace platform
{

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

void SetLastError(std::errc reason)
{
    // The leading :: selects the Win32 function instead of this namespace's overloads. Reasons
    // without a case here become ERROR_GEN_FAILURE.
    switch (reason)
    {
    case std::errc::invalid_argument:
        return ::SetLastError(ERROR_INVALID_PARAMETER);
    case std::errc::file_too_large:
        return ::SetLastError(ERROR_FILE_TOO_LARGE);
    case std::errc::permission_denied:
        return ::SetLastError(ERROR_ACCESS_DENIED);
    case std::errc::filename_too_long:
        return ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
    case std::errc::no_space_on_device:
        return ::SetLastError(ERROR_DISK_FULL);
    case std::errc::is_a_directory:
        return ::SetLastError(ERROR_DIRECTORY);
    default:
        return ::SetLastError(ERROR_GEN_FAILURE);
    }
}

void SetLastError(const std::error_code& error)
{
    // A system code is already a Win32 number; a value of any other category is read as a
    // std::errc and mapped.
    if (error.category() == std::system_category())
        return ::SetLastError(static_cast<DWORD>(error.value()));
    SetLastError(static_cast<std::errc>(error.value()));
}

CLastErrorGuard::CLastErrorGuard() : m_nCode(GetLastError()) {}

// Puts back the code saved at construction, hiding whatever calls inside the scope did to it.
CLastErrorGuard::~CLastErrorGuard()
{
    ::SetLastError(m_nCode);
}

} // namespace platform
