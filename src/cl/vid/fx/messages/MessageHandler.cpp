/*
 * Takes one client effect message and turns it into spawned effects or into direct changes to the
 * renderer, the screen, the 2-D layer or an entity. A handler lives for a single call: it binds
 * the message, looks up the two entities its numbers may name, and offers the type to a chain of
 * groups until one claims it. Claiming depends on the type alone, so a message whose entity is
 * absent or whose cvar is off still counts as handled. Spawn files an effect under the message's
 * type unless a caller names another key, and DetachEffects later picks effects by owner and key.
 */
#include "cl/vid/fx/messages/MessageHandler.h"

#include "cl/game/ClEntManager.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/common/Dice.h"
#include "cl/vid/fx/families/ScreenEffects.h"
#include "cl/vid/fx/kinds/screen/ViewBlur.h"
#include "shared/engine/GameState.h"
#include "shared/system/Numeric.h"
#include "shared/system/SysTimer.h"
#include "shared/templates/JoinedText.h"

namespace
{

/// Several kinds read the top bit of their parameter as a switch.
constexpr int32_t TopBit = INT32_MIN;

/// `param` of EClientFX::WaterSplash.
enum class ESplash
{
    OfEntity = 0,
    Medium = 2,
    Small = 3
};

} // namespace

// A null message gives false before a handler is built. True means that the type was recognised,
// not that an effect came out of it.
bool XCLFXManager::SpawnEffect(const CClientFX* fx)
{
    return fx && CMessageHandler(*this, *fx).Handle();
}

// Both numbers are looked up whatever the type, although some types put something else there:
// Overlay keeps a mode in `entity`, PrecacheEffect an effect's number, and DetachEffects a key in
// `extra`. The pointers mean something only once the type says that the field names an entity. The
// message is held by reference and must outlive the handler.
XCLFXManager::CMessageHandler::CMessageHandler(XCLFXManager& manager, const CClientFX& message)
    : m_Manager(manager), m_Message(message), m_pEntity(g_pCEM->Ent(message.entity)),
      m_pSecondEntity(g_pCEM->Ent(static_cast<int>(message.extra)))
{
}

bool XCLFXManager::CMessageHandler::Handle() const
{
    // The chain stops at the first group that answers true, so a type with a row in the plain
    // table never reaches the switches.
    return SpawnPlainEffect() || HandleBlast() || HandleWorldEvent() || HandleScreenEvent() || HandleAbility() ||
           HandleUpkeep();
}

bool XCLFXManager::CMessageHandler::HandleBlast() const
{
    const XVec3& pos = m_Message.pos;
    const XVec3& vec = m_Message.vec;
    const int32_t param = m_Message.param;
    switch (m_Message.type)
    {
    case EClientFX::DirectedGrenadeExplosion:
        SpawnGrenadeExplosion(vec);
        break;
    case EClientFX::GroundGrenadeExplosion:
        // `vec` is ignored here; the probe points along negative Y instead.
        SpawnGrenadeExplosion(-AxisY);
        break;
    case EClientFX::StunExplosion:
        SpawnStunRing();
        break;
    case EClientFX::WindowExplosion:
        SpawnWindowExplosion();
        break;
    case EClientFX::GasBottleExplosion:
        // Any non-zero `param` is reduced to the switch bit: 5 goes out as INT32_MIN, 0 stays 0.
        Spawn(EEffect::BalonExplosion, {.m_vOrigin = pos, .m_nParam = param != 0 ? TopBit : 0});
        break;
    case EClientFX::BarrelExplosion:
        SpawnBarrelExplosion();
        break;
    case EClientFX::AirplaneDebris:
        SpawnAirplaneDebris();
        break;
    case EClientFX::EarthDebris:
        SpawnEarthDebris();
        break;
    case EClientFX::BrickDebris:
        SpawnBrickDebris();
        break;
    case EClientFX::EntityEarthQuake:
        // Filed under EarthQuake's key, so it shares that key with the plain EarthQuake message.
        // Without an entity nothing is spawned, yet the type is claimed.
        if (m_pEntity)
            Spawn(EEffect::EarthQuake, {.m_vOrigin = pos, .m_vDir = vec, .m_nParam = TopBit}, EClientFX::EarthQuake);
        break;
    default:
        return false;
    }
    return true;
}

bool XCLFXManager::CMessageHandler::HandleWorldEvent() const
{
    const EClientFX type = m_Message.type;
    const XVec3& pos = m_Message.pos;
    const XVec3& vec = m_Message.vec;
    const int32_t param = m_Message.param;
    switch (type)
    {
    case EClientFX::Tracer:
        SpawnTracers();
        break;
    // The message's own x is dropped: a `param` of 0 puts the cvar's time there, any other value
    // Forever.
    case EClientFX::BulletFlare:
        // The flare's life travels as x.
        Spawn(EEffect::BulletFlare,
              {.m_vOrigin = {param == 0 ? cl_fx_bulletflaretime->GetFloat() : Forever, pos.y, pos.z},
               .m_pOwner = m_pEntity});
        break;
    case EClientFX::BodyHit:
        SpawnBodyHit();
        break;
    case EClientFX::BloodPool:
        SpawnBloodPool();
        break;
    case EClientFX::WaterSplash:
        SpawnWaterSplash();
        break;
    case EClientFX::Steam:
        // Goes straight to the manager because Spawn has no argument for the Unique flag.
        m_Manager.SpawnEffect(EEffect::Steam, ToUnderlying(type),
                              {.m_vOrigin = pos, .m_vDir = vec, .m_pOwner = m_pEntity}, XCLFXManager::Unique);
        break;
    case EClientFX::ShowModel:
        // `entity` is handed on as a plain number and never becomes the owner; the owner is the
        // entity of `extra`, and only when `param` is non-zero.
        Spawn(EEffect::ShowModel, {.m_vOrigin = pos,
                                   .m_vDir = vec,
                                   .m_pOwner = param != 0 ? m_pSecondEntity : nullptr,
                                   .m_nParam = m_Message.entity});
        break;
    case EClientFX::Storm:
        // `entity` serves as the storm's id, and of `vec` only x is used.
        m_Manager.AddOrUpdateStorm(static_cast<uint32_t>(m_Message.entity), pos, vec.x);
        break;
    case EClientFX::GlobeLightning:
        // Only the direction of `vec` counts, as its length is replaced by 2: (0, 30, 0) arrives
        // as (0, 2, 0).
        Spawn(EEffect::TemporaryGlobeLighting,
              {.m_vOrigin = pos, .m_vDir = vec.getNormalized() * 2, .m_nParam = param});
        break;
    default:
        return false;
    }
    return true;
}

bool XCLFXManager::CMessageHandler::HandleScreenEvent() const
{
    const EClientFX type = m_Message.type;
    const XVec3& pos = m_Message.pos;
    const XVec3& vec = m_Message.vec;
    const int32_t param = m_Message.param;
    switch (type)
    {
    case EClientFX::Blur:
        // Other entities' blur is dropped. With the cvar off, the local player still gets the
        // ShellShock variant.
        if (IsAboutPlayer() && (cl_fx_onscreenblood->IsSet() || param == BlurParam::ShellShock))
            Spawn(EEffect::Blur, {.m_vOrigin = pos, .m_nParam = param});
        break;
    case EClientFX::MeleeDamage:
        if (IsAboutPlayer())
            Spawn(EEffect::MeleeDamage, {.m_vOrigin = pos});
        break;
    case EClientFX::BlackFlash:
    case EClientFX::BlackFlashReversed:
        // One effect serves both types; the comparison reaches it as 0 or 1.
        Spawn(EEffect::BlackFlash, {.m_vOrigin = pos,
                                    .m_nParam = type == EClientFX::BlackFlashReversed,
                                    .m_nParam2 = param != 0 ? 0x80808080 : 0});
        break;
    case EClientFX::Overlay:
        // Nothing is spawned: the mode travels in `entity` and is set on the screen effects
        // directly.
        m_Manager.m_pScreen->SetOverlayMode(static_cast<EOverlayMode>(m_Message.entity));
        break;
    case EClientFX::WaterOnCamera:
    case EClientFX::BloodOnCamera:
    case EClientFX::BloodShowerOnCamera:
        SpawnDropsOnCamera();
        break;
    case EClientFX::WeaponOffset:
        Spawn(EEffect::DoWeaponOffset, {.m_vOrigin = pos, .m_fParam = vec.x});
        break;
    case EClientFX::PlayVideo:
        PlayVideo();
        break;
    default:
        return false;
    }
    return true;
}

bool XCLFXManager::CMessageHandler::HandleAbility() const
{
    const EClientFX type = m_Message.type;
    const XVec3& pos = m_Message.pos;
    switch (type)
    {
    case EClientFX::Stasis:
        SwitchStasis();
        break;
    case EClientFX::TelekineticAttack:
        // The second entity supplies the position, the centre of its world box, so without it
        // there is nowhere to put the effect. The first one is merely the owner.
        if (m_pSecondEntity)
            Spawn(EEffect::TelekineticAttackFX,
                  {.m_vOrigin = m_pSecondEntity->WorldBBox().Center(), .m_pOwner = m_pEntity});
        break;
    case EClientFX::TelekineticTrail:
        if (m_Message.extra != NoEntity)
            Spawn(EEffect::TelekineticTrail, {.m_pOwner = m_pSecondEntity});
        break;
    case EClientFX::ZornHighlight:
    case EClientFX::ZornFX:
        // y is a duration, and ages run twice as fast as the clock.
        Spawn(type == EClientFX::ZornFX ? EEffect::ZornFX : EEffect::ZornHighlight,
              {.m_vOrigin = pos.WithY(2 * pos.y), .m_pOwner = m_pEntity});
        break;
    default:
        return false;
    }
    return true;
}

bool XCLFXManager::CMessageHandler::HandleUpkeep() const
{
    switch (m_Message.type)
    {
    case EClientFX::DetachEffects:
    case EClientFX::DetachOtherEffects:
        DetachEffects();
        break;
    case EClientFX::RemoveEntityMarks:
        if (m_pEntity)
            m_pEntity->RemoveMarks();
        break;
    case EClientFX::StopAttachedModel:
        StopAttachedModel();
        break;
    case EClientFX::PrecacheEffect:
        m_Manager.PrecacheEffect(m_Message.entity);
        break;
    default:
        return false;
    }
    return true;
}

// The manager's answer is passed through because PlayVideo depends on it.
bool XCLFXManager::CMessageHandler::Spawn(EEffect id, const XCLEffectParams& params, EClientFX key) const
{
    return m_Manager.SpawnEffect(id, static_cast<uint32_t>(key), params);
}

bool XCLFXManager::CMessageHandler::IsAboutPlayer() const
{
    return m_pEntity && m_pEntity->IsLocalPlayer();
}

// Burst from anyone but the local player becomes a bundle of tracers; every other case gives one
// tracer or none. The local player's own Burst falls through to the later branches and is treated
// there like an ordinary shot.
void XCLFXManager::CMessageHandler::SpawnTracers() const
{
    if (!cl_fx_tracers->IsSet())
        return;

    // `pos` is the target. The shot starts at the shooter's muzzle or, without a shooter, at `vec`.
    XCLEffectParams tracer{.m_vOrigin = m_Message.pos, .m_pOwner = m_pEntity, .m_nParam = 100};
    if (!m_pEntity)
    {
        // The origin changes its meaning here: with an owner it holds the target, without one the
        // start. A shot from (0, 0, 0) at (100, 0, 0) gets the origin (0, 0, 0) and the direction
        // (100, 0, 0).
        tracer.m_vOrigin = m_Message.vec;
        tracer.m_vDir = m_Message.pos - m_Message.vec;
    }

    // The angles are half-width, length and speed.
    const ETracer style{m_Message.param};
    if (style == ETracer::Burst && !IsAboutPlayer())
    {
        tracer.m_fParam = 50;
        // The cvar is the number of tracers in the bundle; zero or less draws none.
        for (int i = 0; i < cl_fx_mgun_tracers->GetInt(); ++i)
        {
            tracer.m_Angles = {FloatRandRng(5, 30), FloatRandRng(2000, 1000), 100000};
            tracer.m_vParam = Fling(RandCenteredVector(), 500, 500);
            Spawn(EEffect::Tracer, tracer);
        }
        return;
    }

    if (style == ETracer::Shell)
    {
        tracer.m_Angles = {200, 15000, 300000};
    }
    else if (style == ETracer::Always || Rand() % 2 != 0 || gm->pTimerSource->GetTotalScale() < 1)
    {
        // Reached by Always, by a random half of the remaining shots, and by all of them while
        // time runs slower than normal.
        tracer.m_Angles = {20, 3000, 100000};
    }
    else if (style == ETracer::Slow)
    {
        // Only a Slow shot that lost the coin toss at normal speed gets here; the other styles
        // then draw nothing.
        tracer.m_Angles = {FloatRandRng(20, 30), FloatRandRng(1000, 2000), FloatRandRng(20000, 20000)};
        tracer.m_nParam = 10;
    }
    else
    {
        return;
    }
    Spawn(EEffect::Tracer, tracer);
}

void XCLFXManager::CMessageHandler::SpawnWaterSplash() const
{
    // Returns void, which lets the cases below return the call itself and leave the switch.
    const auto splash = [this](EEffect id, float size, int32_t variant = 0) {
        Spawn(id, {.m_vOrigin = m_Message.pos, .m_vDir = m_Message.vec, .m_nParam = variant, .m_fParam = size});
    };
    constexpr float HugeSize = 13000;

    switch (ESplash{m_Message.param})
    {
    case ESplash::Small:
        return splash(EEffect::SmallWaterSplash, 500);
    case ESplash::Medium:
        return splash(EEffect::BigWaterSplash, 6000, 1);
    case ESplash::OfEntity:
        // The world box chooses between small and big, while the big splash takes its size from
        // the local box. A world box of 3000 by 4000 by 0 measures exactly 5000 and so counts as
        // big. Without an entity HugeSize fails the test, which leads to the big splash and its
        // sound.
        if (const float size = m_pEntity ? m_pEntity->WorldBBox().Size().Length() : HugeSize; size < 5000)
            return splash(EEffect::SmallWaterSplash, size);
        splash(EEffect::BigWaterSplash, m_pEntity ? m_pEntity->LocalBBox().Size().Length() : HugeSize);
        return m_Manager.Sounds().Play(EEffectSound::BigSplash, m_Message.pos);
    default:
        // A `param` without a name in ESplash, such as 1, ends here: the huge splash, but no
        // sound.
        return splash(EEffect::BigWaterSplash, HugeSize);
    }
}

void XCLFXManager::CMessageHandler::SpawnDropsOnCamera() const
{
    // Blood uses the same effect as water but sets the integer parameter to 1 and files the drops
    // under ClientEffectKey instead of the message's type.
    const auto bleed = [this](int count, const XVec3& origin, float spread) {
        for (int i = 0; i < count; ++i)
        {
            m_Manager.SpawnEffect(EEffect::OnCameraWater, ClientEffectKey,
                                  {.m_vOrigin = origin, .m_nParam = 1, .m_fParam = spread * FloatRand()});
        }
    };

    if (m_Message.type == EClientFX::WaterOnCamera)
    {
        for (int i = 0; i < 70; ++i)
            Spawn(EEffect::OnCameraWater, {.m_vOrigin = m_Message.pos});
    }
    else if (m_Message.type == EClientFX::BloodShowerOnCamera)
    {
        // The shower ignores the message's position. cl_blood is asked only in the next branch, so
        // it governs BloodOnCamera alone.
        bleed(120, g_vNull, 4);
    }
    else if (cl_blood->IsSet())
    {
        bleed(20, m_Message.pos, 0.2f);
    }
}

void XCLFXManager::CMessageHandler::SwitchStasis() const
{
    IArdexRender& render = *gm->pRender;
    const auto [radius, outerRadius, level] = m_Message.vec;
    // `vec` is a pack of three numbers here, and a level of zero or below is the order to switch
    // the effect off.
    if (level <= 0)
        return render.SetPostEffect(EPostEffect::Off);

    // With radius 500 and level 1, a player 600 away gives 360000 > 250000 and gets Stasis, while
    // one 400 away gets Shield. A level above 1.5 gives Stasis at any distance.
    const bool outside = DistanceSquared(m_Message.pos, g_pCEM->m_PlayerState.move.origin) > Square(radius);
    const EPostEffect effect = level > 1.5f || outside ? EPostEffect::Stasis : EPostEffect::Shield;
    render.SetPostEffect(effect);
    render.GetPostEffectParams2() = radius;
    render.GetPostEffectParams3() = outerRadius;
    render.GetPostEffectParams() = m_Message.pos;
    if (effect == EPostEffect::Stasis)
        Spawn(EEffect::StatisElectro, {});
}

void XCLFXManager::CMessageHandler::PlayVideo() const
{
    gm->pDraw2D->PrepareVideo();
    // The text is a base name for two files: "intro" opens "introv.ogg" and "intros.ogg".
    gm->pDraw2D->OpenVideo(WithSuffix<TShortText>(m_Message.text, "v.ogg"),
                           WithSuffix<TShortText>(m_Message.text, "s.ogg"));
    // On success the effect takes over; on failure the video is closed and its callback, if set,
    // runs at once.
    if (Spawn(EEffect::PlayVideo, {}))
        return;

    // The game waits for the video's end, which only the effect would report.
    gm->pDraw2D->CloseVideo();
    if (const auto onVideoDone = gm->GAME_GetState()->pOnVideoDone)
        onVideoDone();
}

// Takes the owner away from matching effects but leaves them in the list, so the loop can run over
// it undisturbed.
void XCLFXManager::CMessageHandler::DetachEffects() const
{
    const auto isMeant = [this](uint32_t key) {
        if (m_Message.type == EClientFX::DetachEffects)
            return key == m_Message.extra;
        // The exact opposite of the test above, except that body blood marks keep their owner as
        // well.
        return key != m_Message.extra && key != static_cast<uint32_t>(EEntityEffect::BodyBloodMarks);
    };

    for (XCLEffect& fx : *m_Manager.m_pEffects)
    {
        if (fx.m_pOwner && fx.m_pOwner->Number() == m_Message.entity && isMeant(fx.m_nKey))
            fx.m_pOwner = nullptr;
    }
}

void XCLFXManager::CMessageHandler::StopAttachedModel() const
{
    // Entity, instance and attached model may each be missing, and then the message does nothing.
    IXModelInstance* const instance = m_pEntity ? m_pEntity->Instance() : nullptr;
    if (IXModelInstance* const attached = instance ? instance->GetAttachedModel() : nullptr)
        attached->PlayOut();
}
