#pragma once

#include "tests/fuzz/Targets.h"

namespace fuzz
{

class CChoices;

/// Plays the rest of the input as a server that keeps the engine's order of calls, but no rule about what it says.
void PlayTraffic(CGame& game, CChoices& choices);
/// One for each kind of message, effect, event and block of raw data.
TSeeds MakeTrafficSeeds(CGame& game);

} // namespace fuzz
