#pragma once

namespace host
{

class CEngine;

/// Shows `r_vision_mode` on the scene that has just been drawn: the blur's spread, and a tint for rage.
void DrawVision(CEngine& engine);

} // namespace host
