#pragma once

#include "cl/game/ClEntManager.h"
#include "shared/engine/Types.h"
#include "shared/system/Memory.h"

struct CClEntManager::GameConfigVar
{
    TShortText m_Name;
    TShortText m_Value;
};

/// The named values of the game configuration file, in the file's order.
class CGameConfig
{
public:
    using Group = TaggedVector<CClEntManager::GameConfigVar, EMemoryTag::Client>;

    /// Replaces both groups; they stay empty, and the answer is false, when the file cannot be opened.
    bool Load(const char* file);
    bool Save(const char* path) const;
    void Clear();

    Group& operator[](EConfigVariableType type) { return type == EConfigVariableType::Client ? m_Client : m_Server; }

private:
    Group m_Client;
    Group m_Server;
};
