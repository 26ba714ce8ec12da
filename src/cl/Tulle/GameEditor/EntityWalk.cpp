/*
 * Finds the running game's world, giving null when the engine interface, its state getter or the
 * state itself is absent.
 */
#include "cl/Tulle/GameEditor/EntityWalk.h"

#include "shared/engine/Main.h"

IArdexWorld* GameWorld()
{
    const CArdexGameState* game = gm && gm->GAME_GetState ? gm->GAME_GetState() : nullptr;
    return game ? game->pWorld : nullptr;
}
