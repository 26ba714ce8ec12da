#pragma once

#include "shared/templates/SmartStr.h"

#include <cstdint>

class CEntObj;

/// The sound sample of a sound entity, as its edit record's "sound" property holds it: the file, the engine's id of the
/// sample and, for the sample file's value editor, where the owning record keeps its entity. The property edits `name`,
/// which stands first so that the slot's address is the string's.
struct THXSampleInfo
{
    TSmartStr<255> name;
    int32_t sample_id = -1;    ///< -1 for none.
    CEntObj** owner = nullptr; ///< The owning record's entity field; null until the record sets it.
};
