/*
 * Sends off the 2D drawing that the engine has queued for the scene pass.
 */
#include "cl/Tulle/SpecificFiles/Sprites.h"

void FlushSprites()
{
    gm->pDraw2D->Flush(EDrawPass::Scene);
}
