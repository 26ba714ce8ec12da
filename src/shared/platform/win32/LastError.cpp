#include "shared/platform/LastError.h"

#include <windows.h>

namespace platform
{

std::error_code LastError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

CLastErrorGuard::CLastErrorGuard() : m_nCode(GetLastError()) {}

CLastErrorGuard::~CLastErrorGuard()
{
    SetLastError(m_nCode);
}

} // namespace platform
