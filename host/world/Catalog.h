#pragma once

namespace host
{

class CEngine;

/// Enters the maps under "areas" and the modes under "game_rules" into the game's tables.
void ScanCatalog(CEngine& engine);

} // namespace host
