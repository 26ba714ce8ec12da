/*
 * Loads the client library for as long as the object lives and looks up its exports, throwing when
 * either fails.
 */
#include "host/Library.h"

#include <stdexcept>
#include <string>
#include <windows.h>

namespace host
{

CLibrary::CLibrary() : m_hLibrary(LoadLibraryExA("ardex_client.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS))
{
    if (!m_hLibrary)
        throw std::runtime_error("cannot load the client library ardex_client.dll: error " +
                                 std::to_string(GetLastError()));
}

CLibrary::~CLibrary()
{
    // Function pointers from FindExport must not be called after this.
    FreeLibrary(static_cast<HMODULE>(m_hLibrary));
}

CLibrary::TAnyFunction* CLibrary::FindExport(const char* name) const
{
    // The caller has to cast the result to the function's true type, as nothing here checks it.
    const FARPROC address = GetProcAddress(static_cast<HMODULE>(m_hLibrary), name);
    if (!address)
        throw std::runtime_error(std::string("the client library does not export ") + name);
    return reinterpret_cast<TAnyFunction*>(address);
}

} // namespace host
