#pragma once

namespace host
{

class CEngine;
class CTextures;

/// Draws the frame's 2-D work over whatever is there.
void DrawSprites(const CEngine& engine, CTextures& textures);

} // namespace host
