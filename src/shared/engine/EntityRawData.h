#pragma once

#include <cstdint>

/// The blocks of an entity's raw data. Each begins with its type and its payload's size, 16 bits each.
enum class EEntityDataMessageType : uint16_t
{
    edmtRagdollEulers = 1, ///< Three floats for each tag.
    edmtRagdollConfirm,    ///< The tag table again; it serves as one when the first was lost.
    edmtRagdollTagTable,   ///< A 16-bit tag number for each tag.
    edmtRagdollClear,
    edmtRagdollRoot = 6, ///< A position and a byte, non-zero while the ragdoll is active.
    edmtAnimOverlay0,    ///< Animation, parameter, weight and frame of channel 0's overlay.
    edmtAnimOverlay1,
    edmtRagdollEulersEven, ///< Three bytes for each even tag; 255 is a full turn.
    edmtRagdollEulersOdd,
};
