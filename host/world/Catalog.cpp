/*
 * Fills the game's tables of maps and rules from the files on disk. For both, the names are
 * collected first and each file is then read on its own, so one that fails to load is left out
 * without stopping the rest.
 */
#include "host/world/Catalog.h"

#include "host/services/Engine.h"
#include "host/services/TextFile.h"
#include "host/world/Level.h"

namespace host
{
namespace
{

std::vector<std::string> FindNames(CFiles& files, const char* pattern)
{
    std::vector<std::string> names;
    TFindFileData found;
    int search = files.FindFirst(pattern, &found);
    // Nothing was found, so there is no search to close.
    if (search == 0)
        return names;

    // FindFirst has already filled in the first match, so it is taken before FindNext is asked.
    do
        names.emplace_back(Str_StripOffExtension(ViewOf(found.m_szName)));
    while (files.FindNext(search, &found));
    files.FindClose(&search);
    return names;
}

bool ReadRule(CGameRules& rules, const std::string& keyword, std::istream& words)
{
    static constexpr std::pair<std::string_view, TPathText CGameRules::*> Paths[] = {
        {"book", &CGameRules::m_sBook},
        {"hud", &CGameRules::m_sHUDScript},
        {"config", &CGameRules::m_sGameConfig},
        {"server_form", &CGameRules::m_sServerForm},
        {"client_form", &CGameRules::m_sClientForm},
        {"game_form", &CGameRules::m_sGameForm},
    };

    const std::string value = ReadRest(words);
    for (const auto& [name, path] : Paths)
    {
        if (keyword == name)
        {
            rules.*path = value.c_str();
            return true;
        }
    }
    // An unknown keyword lands here too, but it returns false, and ScanCatalog enters the rules
    // only if the reading succeeds.
    rules.m_sTitle = value.c_str();
    return keyword == "title";
}

} // namespace

void ScanCatalog(CEngine& engine)
{
    for (const std::string& name : FindNames(engine.files, "areas/*"))
    {
        // The key keeps the folder: the level "demo" is entered as "areas/demo".
        if (const std::optional<TLevel> level = LoadLevel(engine.files, name))
            engine.game.maps["areas/" + name] = level->entry;
    }

    for (const std::string& name : FindNames(engine.files, "game_rules/*.rules"))
    {
        CGameRules rules{.m_sName = name.c_str()};
        if (ReadStatements(engine.files, "game_rules/" + name + ".rules",
                           [&](const auto& keyword, auto& words) { return ReadRule(rules, keyword, words); }))
            engine.game.rules[name] = rules;
    }
}

} // namespace host
