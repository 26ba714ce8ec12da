/*
 * Finds the map of a saved game for a list, and warns of one that can't be read once, not at each
 * call: the warning comes again only when the header's length, checksum or write time has changed.
 */
#include "host/world/SavedGameList.h"

#include "host/world/SavedGame.h"
#include "shared/platform/SystemNames.h"
#include "shared/system/Print.h"
#include "shared/system/Text.h"

namespace host
{

CSavedGameList::TStamp CSavedGameList::StampOf(const std::string& name)
{
    const std::string header = Str_GetFullSetupPath("saves/") + name + '.' + HeaderExtension;
    std::error_code failure;
    TStamp stamp{TieOf(header), std::filesystem::last_write_time(platform::SystemPath(header), failure)};
    // A missing header so gets an equal stamp each time, and is told of once.
    if (failure)
        stamp.written = {};
    return stamp;
}

std::optional<std::string> CSavedGameList::FindMap(const std::string& name)
{
    std::string why;
    std::optional<std::string> map = ReadSavedMap(name, &why);
    if (map)
    {
        // Should the game fail later, it is told of again, even with a stamp told before.
        m_Told.erase(name);
        return map;
    }
    // A name that no saved game can have leads to no file of the folder.
    TStamp stamp = IsValidSaveName(name) ? StampOf(name) : TStamp{};
    const auto told = m_Told.find(name);
    if (told != m_Told.end() && told->second == stamp)
        return std::nullopt;
    // Only the last stamp is kept: a header that goes from A to B and back to A, unreadable each
    // time, is warned of three times.
    m_Told.insert_or_assign(name, std::move(stamp));
    Errorf(EErrorLevel::Warning, "Can't list saved game '%s': %s", name.c_str(), why.c_str());
    return std::nullopt;
}

} // namespace host
