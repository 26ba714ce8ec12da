#include "shared/platform/LastError.h"

#include <windows.h>

namespace platform
{

CLastErrorGuard::CLastErrorGuard() : m_nCode(GetLastError()) {}

CLastErrorGuard::~CLastErrorGuard()
{
    SetLastError(m_nCode);
}

} // namespace platform
