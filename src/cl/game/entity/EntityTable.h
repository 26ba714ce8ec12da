#pragma once

#include "cl/game/entity/ClEnt.h"
#include "shared/system/Memory.h"
#include "shared/system/VKLBitArr.h"
#include "shared/templates/IndexIterator.h"

#include <memory>
#include <span>

/// A level's entities by number, and the list of those that take part in a frame.
/// Records never move and outlive their entities, so a pointer to one stays good for the whole level.
class CEntityTable
{
public:
    /// Records for the numbers that a server uses are made at once; any other when it is first asked for.
    static constexpr int NumRegular = 4095;
    static constexpr int MaxNumber = 0xFFFF;

    CEntityTable();

    static bool IsValidNumber(int number) { return number >= 0 && number <= MaxNumber; }

    /// Makes a valid number present and returns its record, as its last user left it.
    CClEnt& Acquire(int number);
    void Remove(int number);
    /// Makes every number absent and leaves the records as they are.
    void Clear();

    CClEnt* Find(int number) { return m_Present.Test(number) ? &(*this)[number] : nullptr; }
    int Count() const { return m_Present.CountSet(); }
    /// The lowest present number above this one, or -1.
    int GetNext(int number) const { return number < MaxNumber ? m_Present.FindSet(number < 0 ? 0 : number + 1) : -1; }

    /// Only for a number that is present.
    CClEnt& operator[](int number)
    {
        return number < NumRegular ? m_pRegular[number] : *m_Irregular[number - NumRegular];
    }
    TIndexIterator<CEntityTable> begin() { return {*this, GetNext(-1)}; }
    TIndexIterator<CEntityTable> end() { return {*this, -1}; }

    /// The entities that think and are drawn, in the order of their numbers.
    std::span<CClEnt* const> UpdateList() const { return m_UpdateList; }
    void ClearUpdateList() { m_UpdateList.clear(); }
    void AddToUpdateList(CClEnt& ent) { m_UpdateList.push_back(&ent); }

private:
    std::unique_ptr<CClEnt[]> m_pRegular;
    TaggedVector<std::unique_ptr<CClEnt>, EMemoryTag::Client> m_Irregular;
    CVKLBitArray m_Present;
    TaggedVector<CClEnt*, EMemoryTag::Client> m_UpdateList;
};
