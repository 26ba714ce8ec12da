#pragma once

/// The entity number that names nobody: as an owner, a target, the entity that a trace hit.
inline constexpr int NoEntity = 4095;
