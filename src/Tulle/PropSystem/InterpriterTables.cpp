#include "Tulle/PropSystem/InterpriterTables.h"

#include "Tulle/GUIShared/FindLast.h"

const TReservedWordInfoRec* CReservedWords::RegisterWord(int id, const char* word)
{
    m_Words.push_back({word, id});
    return &m_Words.back();
}

const TReservedWordInfoRec* CReservedWords::FindReservedWordRecByID(int id) const
{
    return FindLast(m_Words, [&](const TReservedWordInfoRec& record) { return record.m_nID == id; });
}

const TReservedWordInfoRec* CReservedWords::FindReservedWordRecByWord(std::string_view word) const
{
    return FindLast(m_Words, [&](const TReservedWordInfoRec& record) { return record.m_pszWord == word; });
}

int CReservedWords::GetReservedWordID(std::string_view word) const
{
    const TReservedWordInfoRec* record = FindReservedWordRecByWord(word);
    return record ? record->m_nID : NoReservedWord;
}

std::string_view CReservedWords::FindReservedWordByID(int id) const
{
    const TReservedWordInfoRec* record = FindReservedWordRecByID(id);
    return record ? record->m_pszWord : "";
}

CBIUncknownIdentifier& CBIIdentifiersList::Add(const CBIUncknownIdentifier& identifier)
{
    return *m_Items.emplace_back(MakeUnique<CBIUncknownIdentifier>(EMemoryTag::Toolkit, identifier));
}

CBIUncknownIdentifier* CBIIdentifiersList::FindIdentifier(std::string_view name) const
{
    return FindLastOwned(m_Items, [&](const CBIUncknownIdentifier& identifier) { return identifier.m_sName == name; });
}
