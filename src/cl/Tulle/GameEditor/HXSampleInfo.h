#pragma once

#include "shared/templates/SmartStr.h"

#include <cstddef>
#include <cstdint>

class CEntObj;

/// A sound entity's sample as its edit record holds it. The "XSA_file_name" property edits `name`, which stands first
/// so that the slot's address is the string's.
struct THXSampleInfo
{
    TSmartStr<255> name;
    int32_t sample_id = -1;
    CEntObj** owner = nullptr; ///< The owning record's entity field; null until the record sets it.
};
// The record is not of standard layout (its string is not), which g++ warns of for any `offsetof`; the first member
// still lies at its start on every compiler that builds the game.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(THXSampleInfo, name) == 0);
#pragma GCC diagnostic pop
