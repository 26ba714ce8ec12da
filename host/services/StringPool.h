#pragma once

#include "shared/engine/StringPool.h"
#include "shared/system/EventStringHandle.h"

#include <vector>

namespace host
{

/// A fixed number of text blocks, which keep their memory when they are released.
class CStringPool final : public IArdexStringPool
{
public:
    static constexpr int Capacity = 8192;

    CStringPool() : m_Handles(Capacity) {}
    /// Needs `im`.
    ~CStringPool();

    CEventStringHandle* Alloc() override;
    int GetIndex(const CEventStringHandle* handle) override { return static_cast<int>(handle - m_Handles.data()); }
    CEventStringHandle* Get(int index) override { return &m_Handles.at(static_cast<size_t>(index)); }
    void Release(int index) override { m_Released.push_back(index); }

    int GetUsedCount() const { return m_nTouched - static_cast<int>(m_Released.size()); }

    /// How many blocks may be in use at once.
    int m_nLimit = Capacity;

private:
    std::vector<CEventStringHandle> m_Handles;
    std::vector<int> m_Released;
    int m_nTouched = 0;
};

} // namespace host
