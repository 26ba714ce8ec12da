#pragma once

#include "cl/game/entity/LocalEnt.h"
#include "shared/templates/FastStatic.h"

/// The local entities. The tail of the active list is the oldest.
class CLocalEntPool : public XFastStatic<CLocalEnt>
{
public:
    static constexpr int Size = 1024;

    CLocalEntPool() : XFastStatic(Size) {}

    /// Visits them from the oldest to the newest. The visitor may free the one it is given, and make others.
    template <class Visitor>
    void ForEachOldestFirst(Visitor visit)
    {
        for (CLocalEnt* ent = Tail(); ent; ent = m_pNextVisited)
        {
            m_pNextVisited = ent->m_pPrev;
            visit(*ent);
        }
    }

    /// Finishes an active one and takes it back.
    void Free(CLocalEnt* ent)
    {
        if (ent == m_pNextVisited)
            m_pNextVisited = ent->m_pPrev;
        ent->Finish();
        Release(ent);
    }

private:
    CLocalEnt* m_pNextVisited = nullptr;
};
