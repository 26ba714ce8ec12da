#pragma once

#include "shared/xmath/Mat4.h"

/// The value of `cl_edittags` at which the shoot editor places the muzzles of carried weapons.
constexpr int EditMuzzleTags = 3;

/// The shoot editor's muzzle, relative to the weapon's model.
inline constinit XMat4 g_mShooteditor;
