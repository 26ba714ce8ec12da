#pragma once

#include "shared/system/Memory.h"

#include <cstddef>
#include <memory>
#include <string_view>

/// A file read whole through the engine's file system, with a terminator behind it.
class CFileContents
{
public:
    CFileContents() = default;
    CFileContents(const char* path, EMemoryTag tag);

    /// Whether the file could be opened.
    explicit operator bool() const { return m_pText != nullptr; }

    const char* c_str() const { return m_pText ? m_pText.get() : ""; }
    size_t Size() const { return m_nSize; }
    std::string_view View() const { return {c_str(), m_nSize}; }

private:
    std::unique_ptr<char[]> m_pText;
    size_t m_nSize = 0;
};
