/*
 * Keeps the console variables by name, each with its present value and, once registered, the value
 * it started from. Registering, setting and resetting work on the same table: a setter adds a name
 * that is not there yet, while a getter only looks, and answers zero or an empty string for such a
 * name. The constructor registers the engine's own variables first, so a later registration of one
 * of them finds it already made.
 */
#include "host/services/Variables.h"

namespace host
{
namespace
{

// Numbers are written as text too, since the constructor registers all of these as strings.
constexpr std::pair<const char*, const char*> EngineVariables[] = {
    {"cl_username", "Player"},
    {"cl_usermodel", "models/mifs/players/soldier.mif"},
    {"cl_userstring", ""},
    {"cl_vol_snd", "1"},
    {"cl_vol_stream", "1"},
    {"cl_vol_ambient", "1"},
    {"cl_connection_timer", "0"},
    {"snd_on", "1"},
    {"snd_music_vol", "1"},
    {"g_paused", "0"},
    {"g_gamemode", "0"},
    {"g_demomode", "0"},
    {"g_level_start_video", ""},
    {"g_game_cur_rules", "single"},
    {"g_sptimer", "0"},
    {"g_developer", "0"},
    {"g_crossblendtime", "0.4"},
    {"g_video_started", "0"},
    {"g_loadedfromsavegame", "0"},
    {"sv_dedicated", "0"},
    {"sv_localhost", "1"},
    {"game_debugentities", "0"},
    {"game_debugentitiesfilter", "-1"},
    {"game_endmessage", ""},
    {"game_fraglimit", "0"},
    {"game_timelimit", "0"},
    {"game_objectives", ""},
    {"game_objectives_acmpl", "0"},
    {"game_cfg_disttodetectingobj", "2000"},
    {"game_cfg_default_attach_item_overforce", "1000"},
    {"game_cfg_zorndoc_max_time", "10"},
    {"game_cfg_zorndamage_max_time", "10"},
    {"r_enableprojectors", "1"},
    {"r_resolution", "0"},
    {"r_gamma", "1"},
    {"r_texturesize", "0"},
    {"r_texturesizeforpws", "0"},
    {"r_texturesizeforlm", "0"},
    {"r_texturesizeforwpn", "0"},
    {"r_vsync", "1"},
    {"r_currfsaalevel", "0"},
    {"r_enabledmodelbump", "1"},
    {"r_enablelevelbump", "1"},
    {"r_vision_mode", "0"},
    {"r_pe_param1", "0.003"},
    {"r_pe_param2", "1"},
    {"r_pe_param3", "0"},
    {"r_pe_param4", "0"},
    {"g_desable_toggle_menu", "0"},
    {"g_loadmap", ""},
    {"sv_levelresult", "0"},
    {"sv_level_comp_reason", ""},
    {"sv_wish_to_break_cutscene", "0"},
    {"net_hostport", "27500"},
};

} // namespace

CVariables::CVariables()
{
    for (const auto& [name, text] : EngineVariables)
        RegisterString(name, text, CVarFlag::None);
}

CVariables::TEntry& CVariables::FindOrAdd(const char* name)
{
    if (TEntry* entry = FindIn(m_Entries, name))
        return *entry;

    // The variable is made with the caller's pointer, which may not outlive the call, so its name
    // is then pointed at the map's own key.
    auto& [key, entry] = *m_Entries.emplace(name, TEntry{CVar(name, "", CVarFlag::None)}).first;
    entry.value.m_pName = key.c_str();
    return entry;
}

// The first registration of a name fixes its initial value and flags; a later one changes nothing
// and returns the same variable. A value set before registration survives it: after SetInt("x",
// 5), RegisterInt("x", 1, 0) leaves 5 in place, and a reset then gives 1.
template <class T>
CVar* CVariables::Register(const char* name, T value, uint32_t flags)
{
    // Asked before FindOrAdd, after which the name is there in either case.
    const bool existed = m_Entries.contains(name);
    TEntry& entry = FindOrAdd(name);
    if (!entry.initial)
    {
        entry.initial.emplace(entry.value.m_pName, value, flags);
        entry.value.m_nFlags = flags;
    }
    if (!existed)
        entry.value = *entry.initial;
    return &entry.value;
}

CVar* CVariables::RegisterInt(const char* name, int value, uint32_t flags)
{
    return Register(name, value, flags);
}

CVar* CVariables::RegisterFloat(const char* name, float value, uint32_t flags)
{
    return Register(name, value, flags);
}

CVar* CVariables::RegisterString(const char* name, const char* text, uint32_t flags)
{
    return Register(name, text, flags);
}

CVar* CVariables::Find(const char* name)
{
    TEntry* entry = FindIn(m_Entries, name);
    return entry ? &entry->value : nullptr;
}

int CVariables::GetInt(const char* name)
{
    const CVar* variable = Find(name);
    return variable ? variable->GetInt() : 0;
}

float CVariables::GetFloat(const char* name)
{
    const CVar* variable = Find(name);
    return variable ? variable->GetFloat() : 0;
}

const char* CVariables::GetString(const char* name)
{
    const CVar* variable = Find(name);
    return variable ? variable->GetString() : "";
}

void CVariables::SetInt(const char* name, int value, ECVarSet)
{
    FindOrAdd(name).value.SetInt(value);
}

void CVariables::SetFloat(const char* name, float value, ECVarSet)
{
    FindOrAdd(name).value.SetFloat(value);
}

void CVariables::SetString(const char* name, const char* text, ECVarSet)
{
    FindOrAdd(name).value.SetString(text);
}

// The whole variable is copied, so its flags come back along with its value. One that was set but
// never registered has nothing to go back to and stays as it is; an unknown name is not added.
void CVariables::ResetToDefault(const char* name)
{
    if (TEntry* entry = FindIn(m_Entries, name); entry && entry->initial)
        entry->value = *entry->initial;
}

} // namespace host
