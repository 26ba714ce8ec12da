/*
 * Builds and tears down the object that holds the client's game world. Construction makes the
 * parts that live as long as the object does, then resolves the HUD slots and loads the fonts and
 * the textures for fades and help frames; destruction gives those textures back. The entity table
 * is not among these parts: AllocResources makes it for a level and FreeResources drops it.
 */
#include "cl/game/ClEntManager.h"

#include "cl/game/GameConfig.h"
#include "cl/game/entity/EntityMarks.h"
#include "cl/game/entity/LocalEntPool.h"
#include "cl/game/map/LevelMap.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/MessageState.h"
#include "cl/game/rooms/Obstacles.h"
#include "cl/hud/SkarnFont.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/Draw2D.h"
#include "shared/engine/GameClientInfo.h"
#include "shared/engine/Main.h"
#include "shared/templates/Container.h"

CClEntManager::CClEntManager()
    : m_LevelMap(MakeUnique<CLevelMap>(EMemoryTag::General)),
      m_pLocalEnts(MakeUnique<CLocalEntPool>(EMemoryTag::General)),
      m_pMessages(MakeUnique<TMessageState>(EMemoryTag::General)),
      m_pHUDSlots(MakeUnique<THUDBinding>(EMemoryTag::General)),
      m_pMarkSettings(MakeUnique<TMarkSettings>(EMemoryTag::General)),
      m_pConfig(MakeUnique<CGameConfig>(EMemoryTag::General))
{
    GetIDsForHUDElements();
    LoadFonts();

    m_Fade.m_hTexture = gm->pDraw2D->LoadTexture("textures/sfx/fade");
    m_HelpFrames.m_hHorizontal = gm->pDraw2D->LoadTexture("textures/system/sel_hrz");
    m_HelpFrames.m_hVertical = gm->pDraw2D->LoadTexture("textures/system/sel_vrt");
}

CClEntManager::~CClEntManager()
{
    // A level that was never ended leaves effects that point at its entities.
    if (m_Entities && g_pCLFX)
        g_pCLFX->KillThemAll();
    // The members are destroyed only after this body, so the pool and the entity table still exist
    // here.
    FreeLocalEntities();

    for (const int texture : {m_Fade.m_hTexture, m_HelpFrames.m_hHorizontal, m_HelpFrames.m_hVertical})
        gm->pDraw2D->FreeTexture(texture);
    ForgetLevelPicture();
    g_Absticles.Reset();
}
