/*
 * Routes questions about the disk to the folder system that the engine offered, or to the native
 * functions while none is set. A listing picks its side once, when it is constructed, and stays
 * with it until it is destroyed.
 */
#include "shared/platform/Folders.h"

#include <algorithm>

namespace platform
{
namespace
{

constinit uint64_t g_nFolderCalls = 0;
constinit IFolderSystem* g_pOfferedFolders = nullptr;

/// ASCII letters folded to capitals, as Windows' own file system orders names.
constexpr unsigned char Folded(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 'a' && code <= 'z' ? static_cast<unsigned char>(code - 'a' + 'A') : code;
}

} // namespace

bool ListedBefore(std::string_view a, std::string_view b)
{
    // Folding to capitals decides where '_' falls: "aB" comes before "a_b", since 'B' is 0x42 and
    // '_' is 0x5F, while small letters would reverse them.
    const auto folded = std::ranges::lexicographical_compare(a, b, {}, Folded, Folded);
    if (folded || std::ranges::lexicographical_compare(b, a, {}, Folded, Folded))
        return folded;
    // Reached only when neither name precedes the other after folding, so "File" comes before
    // "file".
    return a < b;
}

void UseFolderSystem(IFolderSystem* offered)
{
    g_pOfferedFolders = offered;
}

uint32_t GetLogicalDrives()
{
    return g_pOfferedFolders ? g_pOfferedFolders->GetLogicalDrives() : GetNativeLogicalDrives();
}

bool GetCurrentFolder(std::span<char> folder)
{
    return g_pOfferedFolders ? g_pOfferedFolders->GetCurrentFolder(folder) : GetNativeCurrentFolder(folder);
}

// Keeping the pointer means that a later UseFolderSystem cannot send this search's handle to
// another system. The offered object must therefore outlive the listing.
CFolderListing::CFolderListing(const char* pattern) : m_pOffered(g_pOfferedFolders)
{
    if (m_pOffered)
        m_hOffered = m_pOffered->OpenSearch(pattern);
    else
        m_Native.emplace(pattern);
}

CFolderListing::~CFolderListing()
{
    if (m_pOffered && m_hOffered)
        m_pOffered->CloseSearch(m_hOffered);
}

bool CFolderListing::IsOpen() const
{
    // m_Native is filled exactly when m_pOffered is null, so it can be dereferenced here without a
    // check.
    return m_pOffered ? m_hOffered != nullptr : m_Native->IsOpen();
}

std::optional<TFolderEntry> CFolderListing::Next()
{
    if (m_pOffered)
        return m_hOffered ? m_pOffered->NextEntry(m_hOffered) : std::nullopt;
    return m_Native->Next();
}

uint64_t GetFolderCallsCount()
{
    return g_nFolderCalls;
}

void CountFolderCall()
{
    ++g_nFolderCalls;
}

} // namespace platform
