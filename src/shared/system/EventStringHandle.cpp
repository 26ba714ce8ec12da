#include "shared/system/EventStringHandle.h"

#include "shared/engine/Main.h"
#include "shared/engine/MemoryManager.h"
#include "shared/system/Memory.h"
#include "shared/system/Text.h"

#include <cstring>

// The block goes straight to the memory manager, because the engine and the module both grow and free it.

void CEventStringHandle::SetText(const char* text)
{
    const int length = static_cast<int>(ViewOf(text).size());
    if (length == 0)
    {
        if (m_pText)
            *m_pText = 0;
        return;
    }

    if (length >= m_nCapacity)
    {
        Free();
        m_nCapacity = length + 1;
        m_pText = static_cast<char*>(im->Alloc(m_nCapacity, EMemoryTag::EventStrings));
    }
    std::memmove(m_pText, text, length + 1);
}

void CEventStringHandle::Free()
{
    if (m_pText)
        im->Free(m_pText);
    m_pText = nullptr;
    m_nCapacity = 0;
}
