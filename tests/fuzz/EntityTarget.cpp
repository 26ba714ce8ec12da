// The level editor's entity file, as the world reads it when a level starts and writes it at the editor's Save.

#include "host/services/Engine.h"
#include "host/services/EntityFile.h"
#include "host/services/LevelInfo.h"
#include "tests/fuzz/Game.h"

#include <map>

namespace fuzz
{
namespace
{

using namespace host;

constexpr const char* Folder = "areas/fuzz";

/// One record as the file holds it.
std::string Written(const TEntityRecord& record)
{
    return WriteEntityFile(std::span(&record, 1), {});
}

/// What is written reads back the same: the records, and a file written whole reads whole.
void ReadBackWhatIsWritten(std::string_view input)
{
    const TEntityFile file = ReadEntityFile(input);
    const std::string written = WriteEntityFile(file.records, file.unread);
    const TEntityFile again = ReadEntityFile(written);
    Require(again.records.size() >= file.records.size(), "every record written reads back");
    for (size_t i = 0; i < file.records.size(); ++i)
        Require(Written(again.records[i]) == Written(file.records[i]), "a record reads back as it was written");
    if (file.unread.empty())
        Require(again.problems.empty() && again.unread.empty(), "records alone read whole");
    Require(!again.altered || file.altered, "what was written is taken as it stands");
    // Lines kept without their NUL may read now; others are written again byte for byte.
    if (input.find('\0') == std::string_view::npos)
        Require(WriteEntityFile(again.records, again.unread) == written, "a file written twice is the same");
}

/// A world of a few entities of the level's own, of the kinds that the file names by key.
void AddLevelEntities(CLevelInfo& world)
{
    world.Add({.number = 1, .name = "$client0", .type = TEntityType::Player});
    world.Add({.number = 2, .name = "hum", .type = TEntityType::Sound, .levelName = "hum"});
    world.Add({.number = 3, .name = "gate", .type = TEntityType::Trigger, .levelName = "gate"});
    world.Add({.number = 4, .name = "crate", .type = TEntityType::Static, .bounds = XBBox::Around({}, 10)});
}

/// Read into a world and saved, twice: the second start reads what the first Save wrote.
void LoadAndSave(CGame& game, std::string_view input)
{
    std::map<std::string, std::string> files{{std::string(Folder) + "/entityes", std::string(input)}};
    CEngine& engine = game.engine;
    for (int round = 0; round < 2; ++round)
    {
        CLevelInfo world(engine.geometry, engine.scripts, engine.sound, engine.draw2D);
        world.m_sFolder = Folder;
        world.m_ReadFile = [&](const std::string& path) -> std::optional<std::string> {
            const auto found = files.find(path);
            return found != files.end() ? std::optional(found->second) : std::nullopt;
        };
        world.m_FileExists = [&](const std::string& path) { return files.contains(path); };
        world.m_KeepDamaged = [&](const std::string& path) {
            files[path + ".damaged"] = files[path];
            return path + ".damaged";
        };
        world.m_WriteFile = [&](const std::string& path, const std::string& text) {
            files[path] = text;
            return true;
        };
        AddLevelEntities(world);
        world.LoadEditorEntities(round == 0);
        world.SaveEditorEntities();
    }
    engine.output.m_Problems.clear();
}

void RunEntities(CGame& game, std::string_view input)
{
    ReadBackWhatIsWritten(input);
    LoadAndSave(game, input);
}

TSeeds MakeEntitySeeds(CGame&)
{
    return {
        "entity sound\nname \"hum\"\norigin 0 20 100.5\nangles 0 90 0\nbox -16 4 84 16 36 116\nsm \"models/hum.sm\"\n"
        "hit_points 7.5\nactive 0\nsample \"waves/ambient/hum.xsa\"\n\nentity trigger\ntrigger_type 2\ndamage 5\n"
        "period 1.5\neffect_id -3\nsound_track \"waves/music/yard.ogg\"\nobj_mask 255\n\nchanged \"hum\"\n"
        "origin 4000 3000 -1e-45\nhit_points 7.5\n\nchanged 4\nactive 0\n\ndestroyed \"gate\"\n",
        "sound \"hum\" 1.5 2 -3 0\r\nlight \"lamp\" 1 2 3 90\r\n",
        "junk\n\n \r\n\nentity light\norigin nan 0 0\nname \"a\"\nname \"b\"\n\nchanged \"hum\"\ndamage 2\n",
    };
}

} // namespace

constexpr TTarget EntityFileTarget{"entities", RunEntities, MakeEntitySeeds, 5000};

} // namespace fuzz
