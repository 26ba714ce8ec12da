#pragma once

#include "Tulle/GUIShared/Str.h"
#include "cl/Tulle/GameEditor/LevelEditor/HXSampleInfo.h"
#include "shared/engine/World.h"
#include "shared/templates/SmartStr.h"
#include "shared/xmath/BBox.h"
#include "shared/xmath/Vec3.h"

#include <cstdint>

/// The editable values of one engine entity, copied out of it for the property tree and written back on request. One
/// record serves the three registered kinds "CEntInfo", "CSoundInfo" and "CTriggerInfo", which differ only in the
/// fields that they show; the toolkit reads the fields in place.
struct CEntInfo
{
    /// The sample slot's owner is this record's entity member.
    CEntInfo();
    CEntInfo(const CEntInfo&) = delete;
    CEntInfo& operator=(const CEntInfo&) = delete;

    CEntObj* entity = nullptr; ///< The entity mirrored; null for none.
    float hit_points = 0;
    TSmartStr<255> sm;
    XStr name;
    XBBox bbox{}; ///< In world coordinates.
    XVec3 origin{};
    bool active = false;
    THXSampleInfo sound;      ///< Shown for a sound.
    int32_t trigger_type = 0; ///< Shown for a trigger, as the rest below.
    TSmartStr<255> sound_track;
    float period = 0;
    float damage = 0;
    int32_t effect_id = 0;
    int32_t obj_mask = 0;
};

/// The record as a sound entity shows it; the same fields, only "sound" shown besides the common ones.
struct CSoundInfo : CEntInfo
{
};

/// The record as a trigger shows it.
struct CTriggerInfo : CEntInfo
{
};

/// The record kinds by the name of an entity type: "CSoundInfo" for "sound", "CTriggerInfo" for "trigger", "unknown"
/// for any other name, compared exactly.
const char* InfoClassNameOfType(const char* typeName);

/// Registers the record kinds and the file name types of their fields once; later calls do nothing. Errors go
/// to the toolkit's run-error entry and the registration goes on.
void RegisterEntInfoTypes();
