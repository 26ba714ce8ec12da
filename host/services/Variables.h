/*
 * Declares the table of console variables behind the engine's cvar interface, where an entry pairs
 * the present value with the registered one.
 */
#pragma once

#include "host/services/Names.h"
#include "shared/engine/Cvars.h"

#include <optional>

namespace host
{

/// The console variables. The engine's own exist from the start.
class CVariables final : public IArdexCvars
{
public:
    CVariables();

    CVar* RegisterInt(const char* name, int value, uint32_t flags) override;
    CVar* RegisterFloat(const char* name, float value, uint32_t flags) override;
    CVar* RegisterString(const char* name, const char* text, uint32_t flags) override;
    // Null for a name that was neither registered nor set.
    CVar* Find(const char* name) override;
    int GetInt(const char* name) override;
    float GetFloat(const char* name) override;
    const char* GetString(const char* name) override;
    void SetInt(const char* name, int value, ECVarSet how = ECVarSet::Normal) override;
    void SetFloat(const char* name, float value, ECVarSet how = ECVarSet::Normal) override;
    void SetString(const char* name, const char* text, ECVarSet how = ECVarSet::Normal) override;
    void ResetToDefault(const char* name) override;

    struct TEntry
    {
        CVar value;
        std::optional<CVar> initial; ///< none for a variable that was set but never registered
    };
    // Includes the variables that were only set, whose `initial` is empty.
    const TNameMap<TEntry>& GetAll() const { return m_Entries; }

private:
    TEntry& FindOrAdd(const char* name);
    template <class T>
    CVar* Register(const char* name, T value, uint32_t flags);

    // Owns the variables that Register and Find hand out pointers to, and in its keys the text of
    // their names, so an entry has to stay while such a pointer is in use.
    TNameMap<TEntry> m_Entries;
};

} // namespace host
