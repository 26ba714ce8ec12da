#pragma once

#include "shared/system/Media.h"
#include "shared/templates/FastStatic.h"

#include <cstdint>

class CClEnt;

/// An entity goes by its number. One that no longer exists loads as null.
void ArchiveEntity(CMedia& media, const CClEnt*& ent);

/// Writes a count and the elements, newest first.
template <class T>
void SavePool(CMedia& media, XFastStatic<T>& pool, void (*archive)(CMedia&, T&))
{
    int32_t count = pool.Count();
    media.Archive(count);
    for (T& element : pool)
        archive(media, element);
}

/// Reads what SavePool wrote, and offers each record that was read whole to `take`.
template <class T, class Take>
void LoadRecords(CMedia& media, void (*archive)(CMedia&, T&), Take take)
{
    int32_t count = 0;
    media.Archive(count);
    for (int32_t i = 0; i < count; ++i)
    {
        T record;
        archive(media, record);
        if (media.HasFailed())
            return;
        take(record);
    }
}

/// Copies a record into a new element; null when the pool is full.
template <class T>
T* AddToPool(XFastStatic<T>& pool, T record)
{
    T* const element = pool.Allocate();
    if (element)
    {
        record.m_pNext = element->m_pNext;
        record.m_pPrev = element->m_pPrev;
        *element = record;
    }
    return element;
}
