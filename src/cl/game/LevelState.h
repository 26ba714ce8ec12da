#pragma once

#include "shared/engine/Types.h"

#include <cstdint>

/// The level that is loading or running.
struct TLevelState
{
    /// Loads the picture's texture, unless that is done.
    void LoadPicture();

    TPathText m_LevelPrefix; ///< Its folder, with the trailing slash.
    TPathText m_LevelName;
    TPathText m_LevelPicture;
    int m_hPicture = NoHandle; ///< The picture's texture, which is loaded only when a death or a game over needs it.
    int m_hDeathStream = NoHandle;
    uint32_t m_dwMapFlags = 0; ///< CMapEntry::flags.

    bool m_bMapLoading = false;         ///< From LoadingMap to Start.
    bool m_bResourcesAllocated = false; ///< From AllocResources to FreeResources.
    bool m_bLevelStarted = false;       ///< From Start to FreeResources.
    bool m_bLoadingStartScene = false;  ///< It is the backdrop of the main menu.
    bool m_bCloseFormsOnFrame = false;  ///< The next server frame closes every form.

    TShortText m_PendingSave; ///< The game to save once its screenshot is taken.
};

/// Counters for the statistics overlay.
struct TEntityStats
{
    int m_nEntities = 0;
    int m_nSounds = 0; ///< Looping channels positioned in this frame.
    int m_nUpdated = 0;
    int m_nSolid = 0;
};
