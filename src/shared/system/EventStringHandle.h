#pragma once

/// A block of text in the engine's string pool. It only grows, so a reused block stops allocating.
class CEventStringHandle
{
public:
    void SetText(const char* text);
    void Free();

    char* m_pText = nullptr; ///< Null until a text that is not empty has been stored.
    int m_nCapacity = 0;
};
