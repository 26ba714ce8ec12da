// The entity inspector's exchange of its edit record with the engine's entity.

#include "cl/Tulle/GameEditor/LevelEditor/EntityInspectorForm.h"

#include "Tulle/VisualDataEditors/PropsTreeView.h"
#include "cl/Tulle/GameEditor/LevelEditor/UnsavedLevelWork.h"
#include "shared/engine/GameState.h"
#include "shared/system/Print.h"

#include <string_view>

namespace
{

constexpr std::string_view SoundRecord = "CSoundInfo";
constexpr std::string_view TriggerRecord = "CTriggerInfo";

std::string_view ViewOfRecord(const char* name)
{
    return name ? std::string_view(name) : std::string_view();
}

/// The engine may keep less of a text than was given it, as it holds a name or a file's name: the record takes what
/// the entity holds, and the console says so.
template <class Text>
void TakeKeptText(Text& given, const char* kept, const char* what)
{
    const std::string_view held = ViewOfRecord(kept);
    if (!kept || held == given.View())
        return;
    ConPrintf("The entity keeps %d of the %d bytes of its %s: \"%s\"", static_cast<int>(held.size()), given.Length(),
              what, held);
    given = held;
}

/// Whether the two records hold the same values of the kind's fields.
bool SameValues(const CEntInfo& one, const CEntInfo& other, std::string_view kind)
{
    const bool common = one.name == other.name && one.sm == other.sm && one.hit_points == other.hit_points &&
                        one.bbox == other.bbox && one.origin == other.origin && one.active == other.active;
    if (!common)
        return false;
    if (kind == SoundRecord)
        return one.sound.sample_id == other.sound.sample_id;
    if (kind == TriggerRecord)
        return one.trigger_type == other.trigger_type && one.sound_track == other.sound_track &&
               one.effect_id == other.effect_id && one.damage == other.damage && one.period == other.period &&
               one.obj_mask == other.obj_mask;
    return true;
}

} // namespace

void CEntityInspectorForm::ApplyChanges(CEntInfo* info)
{
    CEntInfo& edited = info ? *info : record;
    CEntObj* entity = edited.entity;
    if (!entity || !world)
        return;

    // The box keeps its extent, however inverted, and follows the origin.
    const XVec3 half = (edited.bbox.max - edited.bbox.min) * 0.5f;
    // What the entity held, so that only a write that changes it counts as work to save.
    CEntInfo before;
    before.entity = entity;
    UndoChanges(&before);

    edited.bbox = {edited.origin - half, edited.origin + half};

    world->SetEntityTransform(entity, &edited.origin, nullptr, nullptr);
    world->SetEntityBBox(entity, edited.bbox);
    world->SetEntityName(entity, edited.name.c_str());
    TakeKeptText(edited.name, world->GetEntityName(entity), "name");
    world->SetEntitySM(entity, edited.sm.c_str());
    TakeKeptText(edited.sm, world->GetEntitySM(entity), "sm file");
    world->SetEntityHitPoints(entity, edited.hit_points);
    const std::string_view kind = ViewOfRecord(GetInfoClassName(entity));
    if (kind == SoundRecord)
        world->SetEntitySound(entity, edited.sound.sample_id);
    else if (kind == TriggerRecord)
        world->SetTriggerParams(entity, edited.trigger_type, edited.sound_track.c_str(), edited.effect_id,
                                edited.damage, edited.period, edited.obj_mask);
    world->SetEntityActive(entity, edited.active);
    if (&edited == &record)
        record_edited = false;

    CEntInfo after;
    after.entity = entity;
    UndoChanges(&after);
    if (!SameValues(before, after, kind))
        MarkEntityChanged(world->GetEntityID(entity), ViewOfRecord(world->GetEntityName(entity)));
}

void CEntityInspectorForm::UndoChanges(CEntInfo* info)
{
    CEntInfo& edited = info ? *info : record;
    CEntObj* entity = edited.entity;
    if (!entity || !world)
        return;

    if (const char* name = world->GetEntityName(entity))
        edited.name = name;
    else
        edited.name.Clear();
    world->GetEntityBBox(entity, &edited.bbox);
    world->GetEntityTransform(entity, &edited.origin, nullptr, nullptr);
    edited.active = world->IsEntityActive(entity);
    const char* sm = world->GetEntitySM(entity);
    edited.sm = sm ? sm : "";
    edited.hit_points = world->GetEntityHitPoints(entity);

    const std::string_view kind = ViewOfRecord(GetInfoClassName(entity));
    if (kind == SoundRecord)
    {
        world->GetEntitySound(entity, &edited.sound.sample_id);
        const char* sample = world->GetSampleName(edited.sound.sample_id);
        edited.sound.name = sample ? sample : "";
    }
    else if (kind == TriggerRecord)
    {
        const char* track = nullptr;
        world->GetTriggerParams(entity, &edited.trigger_type, &track, &edited.effect_id, &edited.damage, &edited.period,
                                &edited.obj_mask);
        edited.sound_track = track ? track : "";
    }
    if (&edited == &record)
        record_edited = false;
}

// The tree and its open editor show the record as it now stands: Apply re-centres the box, Reset reads it all anew.
THandlerResult CEntityInspectorForm::OnResetClick(CMouseEvent*)
{
    if (!record.entity)
        return THandlerResult::Handled;
    UndoChanges();
    if (CPropsTreeView* tree = props_tree)
        tree->ShowValues();
    return THandlerResult::Handled;
}

THandlerResult CEntityInspectorForm::OnApplyClick(CMouseEvent*)
{
    if (!record.entity)
        return THandlerResult::Handled;
    ApplyChanges();
    if (CPropsTreeView* tree = props_tree)
        tree->ShowValues();
    return THandlerResult::Handled;
}
