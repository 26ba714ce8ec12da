#pragma once

#include "shared/system/Flags.h"
#include "shared/system/Memory.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

enum class EListFlag : uint32_t
{
    OwnsItems = 0x2,        ///< Items that leave the list go to LowFreeItem.
    CopiesItems = 0x4,      ///< CopyItem and Assign make new items instead of sharing pointers.
    AllowsDuplicates = 0x10 ///< Otherwise adding an item twice is a run error.
};

/// A growable list of item pointers. On its own it neither makes nor frees items: a derived list says how.
/// Searches run from the last item to the first. Use it through TPointerList or TAdvList, which know the item's type.
class CAdvList
{
public:
    constexpr CAdvList() = default;
    CAdvList(const CAdvList&) = delete;
    CAdvList& operator=(const CAdvList&) = delete;
    virtual ~CAdvList();

    int Count() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    int Capacity() const { return m_nCapacity; }
    bool IsValidIndex(int index) const { return index >= 0 && index < m_nCount; }
    /// Null outside the list.
    void* GetItem(int index) const { return IsValidIndex(index) ? m_ppItems[index] : nullptr; }
    /// -1 if the item is not in the list.
    int IndexOf(const void* item) const;

    /// Returns the item's index (for a refused duplicate, the one it already has), or -1 without memory.
    int AddItem(void* item) { return InsertItem(m_nCount, item); }
    /// As AddItem, before `index`, which is clamped to 0 to Count().
    int InsertItem(int index, void* item);
    /// Replaces a pointer without freeing the old item.
    void SetItem(int index, void* item);
    /// Takes an item out, and frees it if `free` is set and the list owns it.
    void DeleteItem(int index, bool free = true);
    /// As DeleteItem; returns the index that the item had, or -1.
    int RemoveItem(const void* item, bool free = true);
    /// Shifts the items between toward the old place. An index outside the list is a run error.
    void MoveItem(int from, int to);
    /// Moves all of `source`'s items, in order, to the end of this list. Items of another size are a run error.
    void TakeItemsFrom(CAdvList& source);
    /// New entries are null; dropped items are not freed.
    void SetCount(int count);
    virtual void Clear();
    virtual void Assign(const CAdvList& source);

    /// A new item, not yet in the list.
    void* AllocateItem();
    void FreeItem(void*& item);
    /// Makes `target` a copy of `source`, which is not added to the list. An item that `target` held is deleted.
    virtual void CopyItem(void*& target, void* source);
    /// The size of one item.
    virtual int GetFieldSize() const { return 0; }

    /// Adds `step` entries to the capacity: 0 doubles it, -1 takes the list's own step.
    bool Grow(int step = -1);
    /// Gives back the unused entries.
    void Compact();

    TFlags<EListFlag> m_Flags{EListFlag::OwnsItems, EListFlag::AllowsDuplicates};
    int m_nGrowStep = 0; ///< 0 doubles.

protected:
    virtual void** IntAllocate(int count);
    virtual void IntFree(void** items);
    virtual void* LowAllocateItem() { return nullptr; }
    virtual void LowFreeItem(void*& item) { item = nullptr; }
    virtual void LowCopyItem(void* target, void* source);

private:
    bool Reallocate(int capacity);

    void** m_ppItems = nullptr;
    int m_nCapacity = 0;
    int m_nCount = 0;
};

/// A plain CAdvList of T: it only looks at its items, and accepts duplicates.
template <class T>
class TPointerList : public CAdvList
{
public:
    /// Goes by index and asks for the count at each step, so a loop survives changes to the list.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T*;

        Iterator() = default;
        explicit Iterator(const TPointerList* list) : m_pList(list) {}

        T* operator*() const { return m_pList->GetItem(m_nIndex); }
        Iterator& operator++()
        {
            ++m_nIndex;
            return *this;
        }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++m_nIndex;
            return before;
        }
        bool operator==(const Iterator& other) const { return Position() == other.Position(); }

    private:
        int Position() const { return m_pList && m_nIndex < m_pList->Count() ? m_nIndex : -1; }

        const TPointerList* m_pList = nullptr;
        int m_nIndex = 0;
    };

    T* GetItem(int index) const { return static_cast<T*>(CAdvList::GetItem(index)); }
    T* operator[](int index) const { return GetItem(index); }
    T* Last() const { return GetItem(Count() - 1); }
    int IndexOf(const T* item) const { return CAdvList::IndexOf(item); }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    int AddItem(T* item) { return CAdvList::AddItem(Untyped(item)); }
    int InsertItem(int index, T* item) { return CAdvList::InsertItem(index, Untyped(item)); }
    void SetItem(int index, T* item) { CAdvList::SetItem(index, Untyped(item)); }
    int RemoveItem(const T* item, bool free = true) { return CAdvList::RemoveItem(item, free); }
    T* AllocateItem() { return static_cast<T*>(CAdvList::AllocateItem()); }

    Iterator begin() const { return Iterator(this); }
    Iterator end() const { return {}; }

private:
    static void* Untyped(T* item) { return const_cast<std::remove_const_t<T>*>(item); }
};

/// A list that owns its items, copies them one by one, and refuses duplicates.
template <class T, EMemoryTag Tag = EMemoryTag::Toolkit>
class TAdvList : public TPointerList<T>
{
public:
    constexpr TAdvList() { this->m_Flags = {EListFlag::OwnsItems, EListFlag::CopiesItems}; }
    TAdvList(const TAdvList& other) : TAdvList() { CAdvList::Assign(other); }
    TAdvList& operator=(const TAdvList& other)
    {
        this->Assign(other);
        return *this;
    }
    ~TAdvList() override { CAdvList::Clear(); }

    /// Appends an item and takes it over. Null if it could not be stored.
    template <class U>
    U* Add(std::unique_ptr<U> item)
    {
        return this->AddItem(item.get()) >= 0 ? item.release() : nullptr;
    }

    /// Appends a new item.
    template <class... Args>
    T* Emplace(Args&&... args)
    {
        return Add(MakeUnique<T>(Tag, std::forward<Args>(args)...));
    }

    /// Appends a new item from `AllocateItem`, which reports when there is no memory; null then.
    T* AppendNew()
    {
        T* item = this->AllocateItem();
        if (item && this->AddItem(item) < 0)
        {
            void* lost = item;
            this->FreeItem(lost);
            return nullptr;
        }
        return item;
    }

    int GetFieldSize() const override { return sizeof(T); }

protected:
    void* LowAllocateItem() override
    {
        if constexpr (std::is_default_constructible_v<T>)
            return new (Tag) T();
        else
            return nullptr;
    }

    void LowFreeItem(void*& item) override { delete static_cast<T*>(item); }

    void LowCopyItem(void* target, void* source) override
    {
        if constexpr (std::is_assignable_v<T&, T&>)
            *static_cast<T*>(target) = *static_cast<T*>(source);
        else
            CAdvList::LowCopyItem(target, source);
    }
};
