#include "host/Library.h"

#include <dlfcn.h>
#include <filesystem>
#include <stdexcept>

namespace host
{

CLibrary::CLibrary()
{
    const std::filesystem::path file =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("ardex_client.so");
    // It stays mapped to the end: its own copy of the C++ runtime keeps a reserve that would count as a leak.
    m_hLibrary = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!m_hLibrary)
        throw std::runtime_error(std::string("cannot load the client library: ") + dlerror());
}

CLibrary::~CLibrary()
{
    dlclose(m_hLibrary);
}

CLibrary::TAnyFunction* CLibrary::FindExport(const char* name) const
{
    void* const address = dlsym(m_hLibrary, name);
    if (!address)
        throw std::runtime_error(std::string("the client library does not export ") + name);
    return reinterpret_cast<TAnyFunction*>(address);
}

} // namespace host
