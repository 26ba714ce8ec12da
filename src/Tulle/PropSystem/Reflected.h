#pragma once

class CClassInfo;

/// The description of a class or structure; null while it is not registered.
template <class T>
inline constinit CClassInfo* g_pClassInfo = nullptr;

/// The base of the classes whose objects can tell their description.
class CReflected
{
public:
    virtual ~CReflected() = default;

    virtual CClassInfo* GetClassInfoA() const = 0;
    /// The object as the operations of that description take it.
    virtual void* GetInstance() = 0;
};

/// Opens the public part of a reflected class, which then defines `Register` (see Reflection.h).
#define REFLECTED_CLASS(Class, Parent)                                                                                 \
public:                                                                                                                \
    using Self = Class;                                                                                                \
    using Super = Parent;                                                                                              \
    static constexpr const char* ClassName = #Class;                                                                   \
    CClassInfo* GetClassInfoA() const override                                                                         \
    {                                                                                                                  \
        return g_pClassInfo<Class>;                                                                                    \
    }                                                                                                                  \
    void* GetInstance() override                                                                                       \
    {                                                                                                                  \
        return this;                                                                                                   \
    }                                                                                                                  \
    static void Register()

/// The object or event as a `T`; null if it is none.
template <class T>
T* Cast(CReflected* object)
{
    return dynamic_cast<T*>(object);
}

template <class T>
const T* Cast(const CReflected* object)
{
    return dynamic_cast<const T*>(object);
}
