#pragma once

#include "shared/engine/Types.h"

/// A game mode, as the engine reads it from "game_rules/<name>.rules". An empty path means "none".
struct CGameRules
{
    TShortText m_sName;  ///< what "changemode" takes
    TShortText m_sTitle; ///< the mode's name as the player sees it, UTF-8
    TPathText m_sScript; ///< the server's own
    TPathText m_sBook;   ///< the multiplayer message book
    TPathText m_sHUDScript;
    TPathText m_sGameConfig;
    TPathText m_sServerForm; ///< the two forms that edit the game configuration
    TPathText m_sClientForm;
    TPathText m_sGameForm; ///< shown when a level ends without a result
    TPathText m_sReservedPath;
    TShortText m_sReserved;
};
static_assert(sizeof(CGameRules) == 2508);
