#pragma once

namespace host
{

/// The client library, which lies beside the program. Failures throw `std::runtime_error`.
class CLibrary
{
public:
    CLibrary();
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;
    ~CLibrary();

    template <class Function>
    Function* GetExport(const char* name) const
    {
        return reinterpret_cast<Function*>(FindExport(name));
    }

private:
    using TAnyFunction = void();

    TAnyFunction* FindExport(const char* name) const;

    void* m_hLibrary;
};

} // namespace host
