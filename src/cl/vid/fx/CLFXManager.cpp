/*
 * Builds the effect families, loads their shared assets, and drives their updates and their
 * clearing. The constructor creates the pools before it precaches, because precaching calls into
 * them. Each frame has two passes here: UpdatePostRender advances the world's families and
 * UpdateAfterPostEffect handles flashes, the look and the credits. KillThemAll empties the
 * families but leaves the weather alone.
 */
#include "cl/vid/fx/CLFXManager.h"

#include "cl/sys/Cvars.h"
#include "cl/vid/fx/KindTable.h"
#include "cl/vid/fx/families/AttachedModels.h"
#include "cl/vid/fx/families/Beams.h"
#include "cl/vid/fx/families/BloodPools.h"
#include "cl/vid/fx/families/Credits.h"
#include "cl/vid/fx/families/Decals.h"
#include "cl/vid/fx/families/ElectricArcs.h"
#include "cl/vid/fx/families/Flames.h"
#include "cl/vid/fx/families/ScreenEffects.h"
#include "cl/vid/fx/families/ShellCases.h"
#include "cl/vid/fx/families/Storms.h"
#include "cl/vid/fx/families/Swipes.h"
#include "cl/vid/fx/families/Weather.h"
#include "shared/engine/MemoryManager.h"
#include "shared/engine/Resources.h"

constinit XCLFXManager* g_pCLFX = nullptr;
constinit CKindTable XCLFXManager::m_EffectCalls;

XCLFXManager::XCLFXManager()
{
    im->Checkpoint("BEGIN XCLFXManager::XCLFXManager");
    m_EffectCalls.Gather();
    // PrecacheCommonAssets below dereferences the storms, shell cases and flames made here, so
    // this call cannot move after it.
    CreatePools();

    m_pCredits = MakeUnique<CCredits>(EMemoryTag::General);
    m_hBlackShader = LoadShader("textures/system/sblack");
    im->Checkpoint("before InitCredits");
    m_pCredits->InitCredits();
    im->Checkpoint("after InitCredits");

    PrecacheCommonAssets();
    m_pScreen = MakeUnique<CScreenEffects>(EMemoryTag::General);
    im->Checkpoint("after Precaching");
    CDecals::Precache();
    im->Checkpoint("after Batch load marks");
    m_pWeather = MakeUnique<CWeather>(EMemoryTag::General);
}

// Defined here because the header only declares the family classes, and unique_ptr needs their
// full types to delete them.
XCLFXManager::~XCLFXManager() = default;

void XCLFXManager::CreatePools()
{
    constexpr EMemoryTag Tag = EMemoryTag::General;
    // The effect and mark pools receive their sizes at construction, so a later change of either
    // cvar does not resize them.
    m_pEffects = MakeUnique<EffectPool>(Tag, cl_maxeffects->GetInt());
    m_pMarks = MakeUnique<CDecals>(Tag, cl_maxmarks->GetInt());
    m_pSwipes = MakeUnique<CSwipes>(Tag);
    m_pBeams = MakeUnique<CBeams>(Tag);
    m_pElectro = MakeUnique<CElectricArcs>(Tag);
    m_pFlames = MakeUnique<CFlames>(Tag);
    m_pBloodPools = MakeUnique<CBloodPools>(Tag);
    m_pAttachedModels = MakeUnique<CAttachedModels>(Tag);
    m_pStorms = MakeUnique<CStorms>(Tag);
    m_pShellCases = MakeUnique<CShellCases>(Tag);
}

void XCLFXManager::PrecacheCommonAssets()
{
    gm->pResources->SetPermanentPrecaching(true);
    PrecacheCommonKinds();
    m_pStorms->Precache();
    m_pShellCases->Precache();
    gm->pResources->SetPermanentPrecaching(false);
    // The flames load after permanent precaching is switched off, unlike the assets above; moving
    // this line up would change how they are registered.
    m_pFlames->Precache();
}

void XCLFXManager::PrecacheSounds()
{
    m_Sounds.Precache();
    m_pWeather->ForgetGround();
}

void XCLFXManager::UnloadSounds()
{
    m_Sounds.Unload();
}

void XCLFXManager::UpdatePostRender()
{
    // While the vision is frozen no family here advances and the rage tint keeps its last value.
    if (CVisionMode::IsFrozen())
        return;

    m_pSwipes->UpdateSwipes();
    m_pBeams->UpdateBeams();
    m_pElectro->UpdateElectro();
    m_pFlames->UpdateFlames();
    m_pBloodPools->UpdateBloodPools();
    m_pAttachedModels->UpdateAttachedModels();
    m_pStorms->UpdateStorms();
    m_pWeather->UpdateWeather();
    m_pScreen->UpdateUnderWater();
    // The tint is set anew from m_nRage in each pass, so clearing the flags in KillThemAll shows
    // at the next one.
    CVisionMode::SetRageTint(IsRaging());
}

void XCLFXManager::UpdateAfterPostEffect()
{
    m_pScreen->DrawFlashes();
    m_pScreen->UpdateLook();
    m_pCredits->UpdateCredits();
}

void XCLFXManager::KillThemAll()
{
    m_pShellCases->Clear();

    // At the end of a level the entities are gone already.
    for (XCLEffect& fx : *m_pEffects)
        fx.m_pOwner = nullptr;
    // The head is read again after each deletion, so no iterator has to survive the removal of its
    // own element.
    while (XCLEffect* fx = m_pEffects->Head())
        DeleteEffect(*fx);

    m_pMarks->Clear();
    m_pSwipes->Clear();
    m_pBeams->Clear();
    m_pFlames->Clear();
    m_pAttachedModels->Clear();
    m_pStorms->Clear();
    m_pBloodPools->Clear();
    m_pElectro->Clear();
    m_pScreen->Clear();
    StopCredits();
    m_nNextFlyBy = 0;
    m_nRage = {};
}
