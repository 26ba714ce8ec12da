/*
 * Tracks presence with bits beside the records, so removing or clearing entities frees no record.
 */
#include "cl/game/entity/EntityTable.h"

CEntityTable::CEntityTable()
    : m_pRegular(MakeUniqueArray<CClEnt>(EMemoryTag::Client, NumRegular)), m_Present(NumRegular, EMemoryTag::Client)
{
    m_UpdateList.reserve(NumRegular);
}

CClEnt& CEntityTable::Acquire(int number)
{
    if (number >= NumRegular)
    {
        const auto index = static_cast<size_t>(number - NumRegular);
        // On an empty list, number 4097 has index 2 and makes three slots, of which just the last
        // gets a record.
        if (index >= m_Irregular.size())
            m_Irregular.resize(index + 1);
        if (!m_Irregular[index])
            m_Irregular[index] = MakeUnique<CClEnt>(EMemoryTag::Client);
    }
    m_Present.Set(number);
    return (*this)[number];
}

void CEntityTable::Remove(int number)
{
    if (CClEnt* const ent = Find(number))
    {
        // Otherwise the entity pass would go on visiting an absent entity.
        std::erase(m_UpdateList, ent);
        m_Present.Set(number, false);
    }
}

void CEntityTable::Clear()
{
    m_UpdateList.clear();
    m_Present.ClearAll();
}
