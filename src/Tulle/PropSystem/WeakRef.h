#pragma once

#include <cstddef>
#include <memory>

/// Points at a `CObjWithProps` for as long as that lives, and is null afterwards.
template <class T>
class TWeakRef
{
public:
    TWeakRef() = default;
    TWeakRef(std::nullptr_t) {}
    TWeakRef(T* object) : m_pObject(object)
    {
        if (object)
            m_pLife = object->GetLifeToken();
    }

    T* Get() const { return m_pLife.expired() ? nullptr : m_pObject; }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    T* m_pObject = nullptr;
    std::weak_ptr<void> m_pLife;
};
