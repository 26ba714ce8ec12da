// The shots of the small arms and of the heavy guns.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Ingredients.h"
#include "cl/vid/fx/kinds/weapons/Muzzle.h"
#include "shared/system/SysTimer.h"

namespace
{

using enum EField;

// The smoke models of one gun. CreateShot falls back to the first-person model when there is no
// other.
struct XSmokeModels
{
    const char* m_pFirstPerson;
    const char* m_pThirdPerson = nullptr; ///< Null when one model serves all views.
};

constexpr XSmokeModels LugerSmoke{"mifs/sfx/sfx_wpn_luger_smoke.mif", "mifs/sfx/sfx_wpn_luger_smoke_full.mif"};
constexpr XSmokeModels STG44Smoke{"mifs/sfx/sfx_wpn_stg44_smoke.mif", "mifs/sfx/sfx_wpn_stg44_smoke_full.mif"};
constexpr XSmokeModels MP40Smoke{"mifs/sfx/sfx_wpn_mp40_smoke.mif", "mifs/sfx/sfx_wpn_mp40_smoke_full.mif"};
constexpr XSmokeModels FG42Smoke{"mifs/sfx/sfx_wpn_fg42_smoke.mif", "mifs/sfx/sfx_wpn_fg42_smoke_full.mif"};
// Borrows the FG42's model for views from outside.
constexpr XSmokeModels MG45Smoke{"mifs/sfx/sfx_wpn_mg45_smoke.mif", FG42Smoke.m_pThirdPerson};
constexpr XSmokeModels K98Smoke{"mifs/sfx/sfx_wpn_k98_smoke.mif"};
constexpr XSmokeModels Svt40Smoke{"mifs/sfx/sfx_wpn_svt40_smoke.mif"};
// Takes only the first-person model of the MP40, so that one is shown in all views.
constexpr XSmokeModels LightSmoke{MP40Smoke.m_pFirstPerson};

// Departures from the common shot, read by CreateShot and UpdateShot.
enum class EGunTrait : uint32_t
{
    // Without this the effect's own Param is 0, whatever the spawn passed.
    KeepsParam = 0x1,
    SmokeOnWeapon = 0x2, ///< At the view weapon's depth, not in the world.
    // The shot is over when its smoke has played out, even if its end time is still ahead.
    EndsWithSmoke = 0x4,
    // The smoke follows the muzzle's position but is not given its angles.
    UnturnedSmoke = 0x8,
    HalfSizeSmoke = 0x10,
    // Stirs the air once, at creation, and only if there is an owner.
    Gust = 0x20
};
using enum EGunTrait;

// One row for each gun. TGunShot finds its row by m_eID, so an id should appear only once: a
// second row would never be reached.
struct XGun
{
    EEffect m_eID;
    EFireType m_eFire;
    XSmokeModels m_Smoke;
    float m_fSmokeTime; ///< The age after which the smoke stops.
    // With Forever only UpdateShot can end the shot, which is why the MP40's row also has
    // EndsWithSmoke.
    float m_fEndTime;
    TFlags<EGunTrait> m_Traits{};
};

// clang-format off
constexpr XGun Guns[] = {
    {EEffect::ShootLuger,  EFireType::Luger, LugerSmoke, 0.3f,  1.5f,    SmokeOnWeapon},
    {EEffect::ShootSTG44,  EFireType::STG44, STG44Smoke, 0.25f, 2,       KeepsParam},
    {EEffect::ShootK98,    EFireType::K98,   K98Smoke,   0.1f,  1.5f,    {KeepsParam, UnturnedSmoke, Gust}},
    {EEffect::ShootMP40,   EFireType::MP40,  MP40Smoke,  0.2f,  Forever, {KeepsParam, EndsWithSmoke}},
    {EEffect::ShootFG42,   EFireType::FG42,  FG42Smoke,  0.2f,  3,       {KeepsParam, EndsWithSmoke}},
    {EEffect::ShootWalter, EFireType::MP40,  LugerSmoke, 0.3f,  1.5f,    SmokeOnWeapon},
    {EEffect::ShootColt,   EFireType::Colt,  LugerSmoke, 0.3f,  1.5f,    SmokeOnWeapon},
    {EEffect::ShootSvt40,  EFireType::Svt40, Svt40Smoke, 0.15f, 1.5f,    SmokeOnWeapon},
    {EEffect::ShootB41,    EFireType::B41,   LightSmoke, 0.15f, 1.5f},
    {EEffect::ShootBar,    EFireType::Bar,   LightSmoke, 0.15f, 1.5f},
    {EEffect::ShootPpsh,   EFireType::FG42,  FG42Smoke,  0.2f,  3,       {KeepsParam, EndsWithSmoke, HalfSizeSmoke}},
    {EEffect::ShootMG45,   EFireType::MG45,  MG45Smoke,  0.2f,  5,       KeepsParam},
};
// clang-format on

constexpr int FirstPersonSmoke = 0, ThirdPersonSmoke = 1;

// Loads each model into a fixed slot, from which CreateShot picks by view. The second slot is left
// alone for guns with a single model.
void PrecacheGun(const XGun& gun)
{
    LoadKindModels(gun.m_eID, {gun.m_Smoke.m_pFirstPerson}, FirstPersonSmoke);
    if (gun.m_Smoke.m_pThirdPerson)
        LoadKindModels(gun.m_eID, {gun.m_Smoke.m_pThirdPerson}, ThirdPersonSmoke);
}

// Sets up the shot, spawns the flash and makes the smoke instance. The owner is stored first
// because the gust reads it from the effect.
void CreateShot(const XGun& gun, XCLEffect& fx, const XCLEffectParams& params)
{
    fx.m_pOwner = params.m_pOwner;
    fx.m_nParam = gun.m_Traits.Has(KeepsParam) ? params.m_nParam : 0;
    fx.m_fEndTime = gun.m_fEndTime;
    if (gun.m_Traits.Has(Gust) && fx.m_pOwner)
        gm->pRender->AddGust(fx.m_pOwner->m_vOrigin, fx.m_pOwner->m_eAngles.Forward() * 100, 3000);
    // The flash gets the caller's params unchanged, even when this effect's own Param has just
    // been set to 0.
    SpawnMuzzleFlash(fx, gun.m_eFire, params);

    // The view is judged once, at creation. A K98 seen from outside has no third-person model and
    // so uses slot 0.
    const int slot = gun.m_Smoke.m_pThirdPerson && !IsFirstPerson(fx) ? ThirdPersonSmoke : FirstPersonSmoke;
    // These functions stand outside the kind's class, so the model comes from the state of the
    // gun's id.
    const CInstance smoke = CreateInstance(fx, StateOf(gun.m_eID).m_hPrecachedModelIDs[slot]);
    if (gun.m_Traits.Has(HalfSizeSmoke))
        smoke.SetSize(0.5f);
}

// Keeps the smoke at the muzzle, stops it after the gun's smoke time, and returns false when the
// shot is over. A missing muzzle ends it at once.
bool UpdateShot(const XGun& gun, const XCLEffect& fx)
{
    const std::optional<XMuzzle> muzzle = FindMuzzle(fx);
    if (!muzzle)
        return false;

    // Without smoke a shot waits for its end time, if it has one.
    const CInstance smoke = InstanceOf(fx);
    // A Colt without smoke therefore lasts its 1.5 seconds, while an MP40, which has no end time,
    // is over immediately.
    if (!smoke)
        return gun.m_fEndTime != Forever;

    // The trait affects the position only; the angles below come from the muzzle in the world in
    // either case.
    const XVec3 position = (gun.m_Traits.Has(SmokeOnWeapon) ? muzzle->m_OnWeapon : muzzle->m_InWorld).GetTranslate();
    if (gun.m_Traits.Has(UnturnedSmoke))
        smoke.Place(position);
    else
        smoke.Place(position, XEuler(muzzle->m_InWorld));

    // Until this age the smoke is not asked whether it still plays. An FG42 shot is sure to pass
    // 0.2 seconds, then ends when its smoke does or at 3 seconds, whichever comes first.
    if (fx.m_fAge <= gun.m_fSmokeTime)
        return true;
    smoke.StopEmitting();
    return !gun.m_Traits.Has(EndsWithSmoke) || smoke.IsPlaying();
}

/// A shot of a small arm: a muzzle flash, and smoke that follows the muzzle.
template <EEffect Id>
struct TGunShot : TEffectKind<Id, EOwns::OneInstance>
{
    // Looked up at compile time. An id without a row would dereference the end of the array, which
    // a constant expression may not do, so the mistake fails to build.
    static constexpr const XGun& Gun = *std::ranges::find(Guns, Id, &XGun::m_eID);

    static void Precache() { PrecacheGun(Gun); }
    static void Create(XCLEffect& fx, const XCLEffectParams& params) { CreateShot(Gun, fx, params); }
    static bool Update(XCLEffect& fx) { return UpdateShot(Gun, fx); }
};

using CLFX_ShootLuger = TGunShot<EEffect::ShootLuger>;
using CLFX_ShootSTG44 = TGunShot<EEffect::ShootSTG44>;
using CLFX_ShootK98 = TGunShot<EEffect::ShootK98>;
using CLFX_ShootMP40 = TGunShot<EEffect::ShootMP40>;
using CLFX_ShootFG42 = TGunShot<EEffect::ShootFG42>;
using CLFX_ShootWalter = TGunShot<EEffect::ShootWalter>;
using CLFX_ShootColt = TGunShot<EEffect::ShootColt>;
using CLFX_ShootSvt40 = TGunShot<EEffect::ShootSvt40>;
using CLFX_ShootB41 = TGunShot<EEffect::ShootB41>;
using CLFX_ShootBar = TGunShot<EEffect::ShootBar>;
using CLFX_ShootPpsh = TGunShot<EEffect::ShootPpsh>;
using CLFX_ShootMG45 = TGunShot<EEffect::ShootMG45>;

/// A huge flash that races away along the barrel, growing as it fades.
///
/// Param: the muzzle's tag on the owner's model, or NoHandle. Angles[0]: positive once it has been drawn.
struct CLFX_ShootFlak : TEffectKind<EEffect::ShootFlak>
{
    static constexpr int NumSprites = 15;
    // Spreads the flash's length and its dimming evenly over the sprites.
    static constexpr float SpriteShare = 1.0f / NumSprites;

    static void Precache() { LoadShaders({"textures/sfx/wpn/fire1"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        fx.m_fEndTime = 0.15f;
        if (!fx.m_pOwner)
            return;

        // One random roll for each shot, shared by all its sprites and kept while it lasts.
        fx.m_fAux = FloatRand() * 360;
        fx.m_Angles[0] = -1;
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        // Aim must come first, since it sets the Dir used for the flash's travel and in Draw.
        const XVec3 muzzle = Aim(fx);
        // This can hold only before the first draw, because Angles[0] is set to 1 below. A growth
        // of 1 means full size and no opacity.
        const bool outrun = fx.m_Angles[0] <= 0 && g_Timer->m_fFrameTime > 0.2f;
        // Growth would reach 1 at 0.2 seconds, but the effect lasts 0.15, so it normally gets no
        // further than 0.75.
        const float growth = outrun ? 1 : std::min(5 * fx.m_fAge, 1.0f);
        // At an age of 0.1 the tail is 3000 units from the muzzle, the growth is 0.5, and the
        // head, where the light goes, is 8000 units farther on.
        const XVec3 head = Draw(fx, muzzle + fx.m_vDir * 30000 * fx.m_fAge, growth);
        AddLight(head, XVec3{1, 0.8f, 0.6f} * (1 - growth), 15000 * growth);
        fx.m_Angles[0] = 1;
        return true;
    }

    /// Turns Dir along the barrel, and returns the muzzle.
    static XVec3 Aim(XCLEffect& fx)
    {
        IXModel* const model = OwnerModel(fx);
        // Without a model or a tag, the flash starts at the owner's origin and follows the owner's
        // facing.
        if (!model || fx.m_nParam == NoHandle)
        {
            fx.m_vDir = fx.m_pOwner->m_eAngles.Forward();
            return fx.m_pOwner->m_vOrigin;
        }

        const XMat4 tag = TagTransform(*model, fx.m_nParam);
        fx.m_vDir = tag.Forward();
        return tag.GetTranslate();
    }

    /// Returns the head of the flash.
    static XVec3 Draw(const XCLEffect& fx, XVec3 point, float growth)
    {
        const XVec3 step = fx.m_vDir * (8000 * SpriteShare);
        // Fifteen of these steps take off half of the starting opacity, so subtracting them from
        // the packed colour does not run below zero.
        const uint32_t dimming = Translucent(0, (1 - growth) * 0.5f * SpriteShare);
        uint32_t color = Translucent(0xBFBFBF, 1 - growth);
        float size = 12000;
        for (int i = 0; i < NumSprites; ++i)
        {
            // The random part of a step is drawn anew for each sprite in each frame, which makes
            // the flash shimmer along its length.
            DrawPlainSprite(fx.m_hShaders[0], point + step * FloatRand(), size * growth, color, fx.m_fAux);
            color -= dimming;
            point += step;
            // The sprites taper from 12000 to 3600 before growth is applied.
            size -= 600;
        }
        return point;
    }
};

/// A cannon's shot: a long flash, a report, a shake, a cross of fireballs and smoke.
///
/// Param: no smoke when set. Angles[0]: negative until the fireballs are out.
struct CLFX_ShootZenitka : TEffectKind<EEffect::ShootZenitka>
{
    static void Precache() { LoadModels({"mifs/sfx/sfx_wpn_zenitka_smoke.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Owner, Param});
        fx.m_fEndTime = Forever;
        fx.m_Angles[0] = -1;
        SpawnMuzzleFlash(fx, EFireType::Zenitka, params);
        if (fx.m_nParam == 0)
            CreateInstance(fx, Model());
        if (fx.m_pOwner)
            PlayEffectSound(EEffectSound::TankShot, fx.m_pOwner->m_vOrigin);
    }

    // The instance is not declared to TEffectKind through EOwns, as it is for the small arms, so
    // it is freed here. It may not exist, as Param can suppress the smoke.
    static void Delete(XCLEffect& fx) { FreeInstanceIfMade(fx); }

    static bool Update(XCLEffect& fx)
    {
        const std::optional<XMuzzle> muzzle = FindMuzzle(fx);
        if (!muzzle)
            return false;

        // The shake weakens steadily over the first second: at an age of 0.25 its strength is
        // 1125.
        if (fx.m_fAge < 1)
            EarthQuake(muzzle->m_InWorld.GetTranslate(), 1500 * (1 - fx.m_fAge), 10000);
        // The fireballs need the muzzle's position, so they wait for the first update that finds
        // it. The flag keeps them from being spawned again.
        if (fx.m_Angles[0] < 0)
        {
            fx.m_Angles[0] = 1;
            SpawnCross(fx, muzzle->m_InWorld);
        }

        const CInstance smoke = InstanceOf(fx);
        smoke.Place(muzzle->m_InWorld);
        // PlayOut is not called during the first second; after that its answer decides when the
        // shot ends.
        return fx.m_fAge <= 1 || smoke.PlayOut();
    }

    /// Four arms of eight fireballs, which get smaller and darker outwards.
    static void SpawnCross(const XCLEffect& fx, const XMat4& muzzle)
    {
        for (int i = 0; i < 8; ++i)
        {
            // From the first ring to the last, the distance goes from 187.5 to 1500, the size from
            // 800 to 450 and the grey from 128 to 16. The four fireballs of a ring share one
            // random duration.
            const float distance = static_cast<float>(i + 1) * 187.5f;
            const float size = 400 * (2 - 0.125f * static_cast<float>(i));
            const float duration = 0.3f * (1 + FloatRand());
            const int grey = 128 - 16 * i;
            // The arms run forwards, backwards, down and up, so the cross stands in the plane of
            // the barrel and nothing goes sideways.
            for (const XVec3& arm : {muzzle.Forward(), -muzzle.Forward(), -muzzle.Up(), muzzle.Up()})
            {
                SpawnChild(fx, EEffect::SimpleExplosion,
                           {.m_vOrigin = muzzle.GetTranslate() + arm * distance,
                            .m_Angles = {size, 0, duration},
                            .m_nParam = BrightFireball,
                            .m_nParam2 = MergeChannels(grey, grey, grey, grey)});
            }
        }
    }
};

/// The smoke from the rear of a held panzer. A unique spawn in every frame keeps it young, and so pouring.
struct CLFX_PanzerAssSmoke : TEffectKind<EEffect::PanzerAssSmoke, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/panzer_ass_smoke.mif", "mifs/sfx/panzer_ass_smoke_full.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(IsFirstPerson(fx) ? FirstPersonSmoke : ThirdPersonSmoke));
    }

    static bool Update(XCLEffect& fx)
    {
        if (IsFirstPerson(fx))
            return false;

        const std::optional<XMuzzle> rear = FindMuzzle(fx, "ass");
        const CInstance smoke = InstanceOf(fx);
        if (!rear || !smoke)
            return false;

        smoke.Place(rear->m_OnWeapon);
        // Spawns must come at least every half second to keep the smoke going; once they stop, it
        // plays out.
        return fx.m_fAge <= 0.5f || smoke.PlayOut();
    }
};

} // namespace

// A new small arm needs an entry here as well as its row in Guns.
void AddGuns(CKindTable& table)
{
    table.Add<CLFX_ShootLuger, CLFX_ShootSTG44, CLFX_ShootK98, CLFX_ShootMP40, CLFX_ShootFG42, CLFX_ShootWalter,
              CLFX_ShootColt, CLFX_ShootSvt40, CLFX_ShootB41, CLFX_ShootBar, CLFX_ShootPpsh, CLFX_ShootMG45>();
    table.Add<CLFX_ShootFlak, CLFX_ShootZenitka, CLFX_PanzerAssSmoke>();
}
