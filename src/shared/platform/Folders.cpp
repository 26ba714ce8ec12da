#include "shared/platform/Folders.h"

namespace platform
{
namespace
{

constinit uint64_t g_nFolderCalls = 0;

} // namespace

uint64_t GetFolderCallsCount()
{
    return g_nFolderCalls;
}

void CountFolderCall()
{
    ++g_nFolderCalls;
}

} // namespace platform
