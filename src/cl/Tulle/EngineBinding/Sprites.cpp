/*
 * Flushes the engine's 2D queue in the scene pass; `PushSprite` and `PushSprites` reset their own
 * count.
 */
#include "cl/Tulle/EngineBinding/Sprites.h"

void FlushSprites()
{
    gm->pDraw2D->Flush(EDrawPass::Scene);
}
