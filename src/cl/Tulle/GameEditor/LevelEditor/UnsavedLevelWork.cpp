/*
 * Gathers, in one record that lives as long as the program, which entities were changed or
 * destroyed and whether rooms or door sounds were touched. Marks enter it only while a level runs.
 * Saving a part clears that part alone, and telling the unsaved work prints what is left and
 * empties the whole record.
 */
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"

#include "cl/Tulle/GameEditor/LevelEditor/GameEditorKit.h"
#include "shared/system/Print.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

struct TEntityWork
{
    int32_t id;
    std::string name;
    bool destroyed;
};

struct TLevelWork
{
    std::vector<TEntityWork> entities; ///< In the order in which they were first changed.
    bool rooms = false;
    bool doorSounds = false;
};

// Made at the first call and shared by every function below; callers that mean to change it must
// hold a reference, not a copy.
TLevelWork& Work()
{
    static TLevelWork work;
    return work;
}

void MarkEntity(int32_t id, std::string_view name, bool destroyed)
{
    // Without a level the tools change nothing that a file of a map would hold.
    if (!IsLevelRunning())
        return;
    // A destroyed entity stays told as such, even when a later one takes its number.
    std::vector<TEntityWork>& entities = Work().entities;
    // Entity 7 changed twice keeps one entry, with the latest name; destroying it turns that entry
    // over. A new entity 7 then finds no living entry and gets a second one.
    const auto found = std::ranges::find_if(
        entities, [id](const TEntityWork& entity) { return entity.id == id && !entity.destroyed; });
    if (found == entities.end())
    {
        entities.push_back({id, std::string(name), destroyed});
        return;
    }
    found->name = name;
    found->destroyed = destroyed;
}

} // namespace

void MarkEntityChanged(int32_t id, std::string_view name)
{
    MarkEntity(id, name, false);
}

void MarkEntityDestroyed(int32_t id, std::string_view name)
{
    MarkEntity(id, name, true);
}

void MarkLevelWork(ELevelWorkPart part)
{
    if (!IsLevelRunning())
        return;
    switch (part)
    {
    // Entities need a number and a name, so they are marked through the two functions above and
    // nothing is set here.
    case ELevelWorkPart::Entities:
        break;
    case ELevelWorkPart::Rooms:
        Work().rooms = true;
        break;
    case ELevelWorkPart::DoorSounds:
        Work().doorSounds = true;
        break;
    }
}

void LevelWorkSaved(ELevelWorkPart part)
{
    switch (part)
    {
    case ELevelWorkPart::Entities:
        Work().entities.clear();
        break;
    case ELevelWorkPart::Rooms:
        Work().rooms = false;
        break;
    case ELevelWorkPart::DoorSounds:
        Work().doorSounds = false;
        break;
    }
}

bool HasUnsavedLevelWork(ELevelWorkPart part)
{
    const TLevelWork& work = Work();
    switch (part)
    {
    case ELevelWorkPart::Entities:
        return !work.entities.empty();
    case ELevelWorkPart::Rooms:
        return work.rooms;
    case ELevelWorkPart::DoorSounds:
        return work.doorSounds;
    }
    return false;
}

void TellUnsavedLevelWork()
{
    TLevelWork& work = Work();
    for (const TEntityWork& entity : work.entities)
        if (entity.destroyed)
            ConPrintf("Entity %d \"%s\" is destroyed: that is not saved", entity.id, entity.name);
        else
            ConPrintf("Entity %d \"%s\" holds values applied and not saved", entity.id, entity.name);
    if (work.rooms)
        ConPrintf("The rooms hold values applied and not saved");
    if (work.doorSounds)
        ConPrintf("The door sounds hold sounds chosen and not saved");
    // Emptied after the telling, so that the next level starts with no marks and a second call
    // prints nothing.
    work = {};
}
