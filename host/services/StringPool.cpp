/*
 * Hands out blocks of a fixed array by index, the last released first and an untouched one only
 * when none waits.
 */
#include "host/services/StringPool.h"

#include <algorithm>

namespace host
{

CStringPool::~CStringPool()
{
    for (int index = 0; index < m_nTouched; ++index)
        Get(index)->Free();
}

CEventStringHandle* CStringPool::Alloc()
{
    // A limit set above Capacity gives no more blocks than the array has.
    if (GetUsedCount() >= std::min(m_nLimit, Capacity))
        return nullptr;
    if (m_Released.empty())
        return Get(m_nTouched++);

    CEventStringHandle* handle = Get(m_Released.back());
    m_Released.pop_back();
    return handle;
}

} // namespace host
