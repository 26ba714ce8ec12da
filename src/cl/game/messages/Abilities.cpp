// The gauges of the player's two timed abilities, and the torpedo display.
#include "cl/game/ClEntManager.h"
#include "cl/game/messages/HUDBinding.h"
#include "cl/game/messages/Handlers.h"
#include "cl/game/messages/MessageState.h"
#include "cl/hud/HUD.h"
#include "cl/hud/slots/HUDAimScale.h"
#include "cl/hud/slots/HUDCompas.h"
#include "cl/hud/slots/HUDCrosshair.h"
#include "cl/sys/Cvars.h"
#include "cl/sys/GameMode.h"
#include "cl/vid/fx/CLFXManager.h"
#include "shared/engine/ClientFX.h"
#include "shared/engine/Main.h"
#include "shared/engine/Render.h"
#include "shared/engine/Sound.h"
#include "shared/system/Color.h"
#include "shared/system/Format.h"
#include "shared/system/PackedBits.h"
#include "shared/system/Random.h"

#include <utility>

namespace
{
constexpr int BloodDrops = 70;
constexpr int FullyLoaded = 100;
constexpr int LoadedSprite = 0;
constexpr int ArmedSprite = 3;

// Sent in the low byte of the effect's entity. ShowTripleHit passes over a value that is neither
// of these.
enum class ETripleHit : int32_t
{
    Headshots,
    KnifeHits,
};

/// A number beyond these shows a layer.
enum class ESchemeCommand : int32_t
{
    Hide,
    Show,
    HideLayers,
    // Equals 3, so command 3 shows layer 0 and command 5 shows layer 2.
    FirstLayer,
};

/// No slot, which the HUD ignores, for a number that is no torpedo.
int TorpedoSlot(const CClEntManager& manager, int torpedo)
{
    // The range test comes before the array is indexed, because ReloadTorpedo passes on whatever
    // number was stored, NoTorpedo included.
    return torpedo >= 0 && torpedo < std::ssize(TorpedoSlots) ? (*manager.m_pHUDSlots)[TorpedoSlots[torpedo]]
                                                              : CHUD::NoSlotID;
}

// The ids are looked up at each call, the background's by its own name and the text's by the name
// the emotion queue has in msHUDMap. Neither is kept in the THUDBinding.
std::array<int, 2> EmotionSlots()
{
    CHUD& hud = *CHUD::ms_pHUD;
    return {hud.GetSlotID(EmotionBackSlot), hud.GetSlotID(CClEntManager::msHUDMap[EmotionQueue])};
}

// The book's text for the key is a pattern that takes the points. It goes into both emotion slots,
// and the queue's time is set from the same book entry, so text and duration belong together.
void ShowExperience(CClEntManager& manager, int points)
{
    constexpr const char* key = "you_received_exp";
    for (const int slot : EmotionSlots())
    {
        CHUD::ms_pHUD->SetVisible(slot, true);
        CHUD::ms_pHUD->SetText(slot, Va(manager.GetMessageA(key), points));
    }
    manager.m_pMessages->m_afHUDQueueTime[EmotionQueue] = manager.GetMessageTime(key);
}

// Notes whether some post effect is already running. If one is, it and its parameters stay
// untouched, and the flag makes EndPostEffect leave it on as well.
void RaiseShield(CClEntManager& manager)
{
    IArdexRender& render = *gm->pRender;
    manager.m_HUD.m_Abilities.m_bPostEffectWasOn = render.IsPostEffectOn() != EPostEffect::Off;
    if (manager.m_HUD.m_Abilities.m_bPostEffectWasOn)
        return;

    render.SetPostEffect(EPostEffect::Shield);
    render.GetPostEffectParams2() = 2500;
    render.GetPostEffectParams3() = 2600;
    // Written once, so the effect keeps the view's origin from the moment it began.
    render.GetPostEffectParams() = manager.m_View.m_Viewer.m_vOrigin;
}

void SplatterCamera()
{
    if (!cl_blood->IsSet())
        return;

    // Each drop draws its own random parameter, so the drops of one burst differ.
    for (int drop = 0; drop < BloodDrops; ++drop)
        g_pCLFX->SpawnEffect(EEffect::OnCameraWater, ClientEffectKey, {.m_nParam = 1, .m_fParam = FloatRand() * 0.3f});
}

// Sets the colour as well as the visibility, so the icon comes up white whatever tint the slot had
// before.
void ShowIcon(int slot)
{
    CHUD::ms_pHUD->SetVisible(slot, true);
    CHUD::ms_pHUD->SetColor(slot, ColorWhite);
}

// Shared end of both rages. The knife hit timer and the emotion slots are not tied to one rage, so
// they are reset whichever ends; the caller zeroes the total that belongs to its own rage.
void EndRage(CClEntManager& manager, ERage rage, EHUDBinding icon)
{
    CHUD& hud = *CHUD::ms_pHUD;
    g_pCLFX->ClearRage(rage);
    hud.SetVisible((*manager.m_pHUDSlots)[icon], false);
    hud.SetVisible((*manager.m_pHUDSlots)[EHUDBinding::KnifeHitTimer], false);

    for (const int slot : EmotionSlots())
        hud.SetText(slot, u"");
    manager.HUDClearQueue(EmotionQueue, NoEntity);
}

/// A demo's clock is not slowed down, so its sound has to be told.
void SetDemoSoundSpeed(float speed)
{
    if (IsDemoPlaying())
        gm->pSound->SetMasterFilter(speed);
}
} // namespace

// The effect's extra picks the command, its entity carries an amount, and its param holds the
// points for Experience. The totals and used amounts are just stored here in m_HUD.m_Abilities. A
// value without a case changes nothing.
void RunAbilityCommand(CClEntManager& manager, const CClientFX& fx)
{
    TAbilityState& state = manager.m_HUD.m_Abilities;
    const THUDBinding& slots = *manager.m_pHUDSlots;
    // The amount is sent in tens: an entity of 250 becomes 2500. The Ready, On and Used commands
    // read it, the others ignore it.
    const uint32_t amount = 10 * static_cast<uint32_t>(fx.entity);

    switch (EAbilityCommand{fx.extra})
    {
    case EAbilityCommand::BeginPostEffect:
        RaiseShield(manager);
        break;
    case EAbilityCommand::EndPostEffect:
        // Skipped when another post effect was running at the beginning, since switching off would
        // end that one.
        if (!state.m_bPostEffectWasOn)
            gm->pRender->SetPostEffect(EPostEffect::Off);
        break;
    case EAbilityCommand::Nothing:
        break;
    case EAbilityCommand::BloodOnCamera:
        SplatterCamera();
        break;
    case EAbilityCommand::BerserkReady:
        ShowIcon(slots[EHUDBinding::Berserk]);
        state.m_dwBerserkTotal = amount;
        break;
    case EAbilityCommand::BerserkExpired:
        CHUD::ms_pHUD->SetVisible(slots[EHUDBinding::Berserk], false);
        state.m_dwBerserkTotal = 0;
        break;
    case EAbilityCommand::BerserkOn:
        g_pCLFX->SetRage(ERage::Berserk);
        // Turning one rage on zeroes the other's total; SniperOn does the same the other way
        // round.
        state.m_dwSniperTotal = 0;
        state.m_dwBerserkTotal = amount;
        break;
    case EAbilityCommand::BerserkOff:
        EndRage(manager, ERage::Berserk, EHUDBinding::Berserk);
        state.m_dwBerserkTotal = 0;
        break;
    case EAbilityCommand::SniperReady:
        ShowIcon(slots[EHUDBinding::Sniper]);
        state.m_dwSniperTotal = amount;
        break;
    case EAbilityCommand::SniperExpired:
        CHUD::ms_pHUD->SetVisible(slots[EHUDBinding::Sniper], false);
        state.m_dwSniperTotal = 0;
        break;
    case EAbilityCommand::SniperOn:
        SetDemoSoundSpeed(0.5f);
        g_pCLFX->SetRage(ERage::Sniper);
        state.m_dwBerserkTotal = 0;
        state.m_dwSniperTotal = amount;
        break;
    case EAbilityCommand::SniperOff:
        SetDemoSoundSpeed(1);
        EndRage(manager, ERage::Sniper, EHUDBinding::Sniper);
        state.m_dwSniperTotal = 0;
        break;
    case EAbilityCommand::BerserkUsed:
        state.m_dwBerserkUsed = amount;
        break;
    case EAbilityCommand::SniperUsed:
        state.m_dwSniperUsed = amount;
        break;
    case EAbilityCommand::Experience:
        ShowExperience(manager, fx.param);
        break;
    }
}

// NoEntity ends the aiming, any other number starts it. The crosshair is shown exactly when the
// aim scale, sonar and torpedo slots are not.
void CClEntManager::HUD_SetAimScaleEntity(uint32_t entity)
{
    CHUD& hud = *CHUD::ms_pHUD;
    const THUDBinding& slots = *m_pHUDSlots;
    const bool aiming = entity != NoEntity;

    hud.AimScale().SetEntity(entity);
    hud.Crosshair().SetVisible(!aiming);
    hud.Compas().SetFlag(ECompasFlag::Sonar, aiming);
    hud.SetVisible(slots[EHUDBinding::TorpedoReady], aiming);
    // The bar is set to full on either change, so it reads 100 of 100 until ReloadTorpedo brings a
    // lower value.
    hud.SetProgressBarValues(slots[EHUDBinding::TorpedoReady], FullyLoaded, FullyLoaded);
    for (const EHUDBinding torpedo : TorpedoSlots)
        hud.SetVisible(slots[torpedo], aiming);
    m_HUD.m_Abilities.m_dwAimScaleEntity = entity;
}

void ReloadTorpedo(CClEntManager& manager, const CClientFX& fx)
{
    CHUD& hud = *CHUD::ms_pHUD;
    hud.SetProgressBarValues((*manager.m_pHUDSlots)[EHUDBinding::TorpedoReady], fx.entity, FullyLoaded);
    // Compared as unsigned, so a negative value counts as fully loaded.
    if (static_cast<uint32_t>(fx.entity) < FullyLoaded)
        return;

    // Reads the number and clears it in one step, so a second message at 100 finds NoTorpedo and
    // not the same torpedo again.
    const int armed = std::exchange(manager.m_HUD.m_Abilities.m_nArmedTorpedo, TAbilityState::NoTorpedo);
    hud.ChangeSprite(TorpedoSlot(manager, armed), LoadedSprite);
}

// The entity packs two numbers, the torpedo in the low byte and the sprite in the second. 769 is 3
// * 256 + 1: torpedo 1 gets sprite 3, which is the armed one.
void SetTorpedoSprite(CClEntManager& manager, const CClientFX& fx)
{
    const int torpedo = LowByte(fx.entity);
    const int sprite = SecondByte(fx.entity);
    if (torpedo >= std::ssize(TorpedoSlots))
        return;

    // Remembered so that ReloadTorpedo can put the loaded sprite back on this torpedo once the bar
    // is full. Other sprites leave the stored number as it is.
    if (sprite == ArmedSprite)
        manager.m_HUD.m_Abilities.m_nArmedTorpedo = torpedo;
    CHUD::ms_pHUD->ChangeSprite(TorpedoSlot(manager, torpedo), sprite);
}

void ShowTripleHit(CClEntManager& manager, const CClientFX& fx)
{
    // The position is no place here: its three components are passed as plain numbers to the
    // blinking, and the sound is played as an interface sound.
    const auto celebrate = [&](EEffectSound sound, EHUDBinding counter) {
        CHUD& hud = *CHUD::ms_pHUD;
        gm->pSound->PlaySound3D(g_pCLFX->Sounds()[sound], &g_vNull, ESoundFlags::Interface);
        hud.BlinkRepSprite((*manager.m_pHUDSlots)[counter], SecondByte(fx.entity), fx.pos.x,
                           hud.FindSlot(CClEntManager::msHUDMap[EmotionQueue]), fx.pos.y, fx.pos.z);
    };

    switch (ETripleHit{LowByte(fx.entity)})
    {
    case ETripleHit::Headshots:
        return celebrate(EEffectSound::TripleHeadshot, EHUDBinding::HeadshotCounter);
    case ETripleHit::KnifeHits:
        return celebrate(EEffectSound::TripleKnife, EHUDBinding::KnifeHitCounter);
    }
}

void ControlScheme(CClEntManager& /*manager*/, const CClientFX& fx)
{
    CHUD& hud = *CHUD::ms_pHUD;
    switch (ESchemeCommand{fx.entity})
    {
    case ESchemeCommand::Hide:
        return hud.ShowScheme(false);
    case ESchemeCommand::Show:
        return hud.ShowScheme(true);
    case ESchemeCommand::HideLayers:
        return hud.HideSchemeLayers();
    default:
        // Takes any number outside 0 to 2, negative ones too. The subtraction is done in 64 bits,
        // as the lowest 32-bit values would overflow.
        return hud.ShowSchemeLayer(static_cast<int>(int64_t{fx.entity} - ToUnderlying(ESchemeCommand::FirstLayer)));
    }
}
