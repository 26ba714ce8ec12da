#include "cl/game/entity/ClEnt.h"
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

bool IsOwnerActive(const XCLEffect& fx)
{
    return fx.m_pOwner && !fx.m_pOwner->IsSuspended();
}

/// What goes with its owner, a bullet in flight: a flare, unless Param is set, and a hit model while there are few.
///
/// The effect's own Param is negative while its hit model counts as one of those; Aux is the age at which the bullet
/// was lost, and negative until then.
struct CLFX_BulletFX : TEffectKind<EEffect::BulletFX>
{
    static constexpr int Hit = 1;
    static constexpr int32_t Counted = -1, Uncounted = 1;

    /// How many hit models are playing.
    static int& StatisHits() { return StateOf(ID).m_nInUse; }

    static void Precache()
    {
        LoadShaders({"textures/sfx/shockwave", "textures/sfx/lflare"});
        LoadModels({"mifs/sfx/bullet_fx.mif", "mifs/sfx/bullet_hit_fx.mif", "mifs/sfx/bullet_trace.mif"});
        PrecacheKinds({EEffect::BulletFlare});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        fx.m_nParam = Uncounted;
        fx.m_fAux = -1;
        if (r_bulletfx->GetInt() > 0 && r_statisrender->IsSet() && StatisHits() < r_maxstatishits->GetInt())
        {
            CreateInstance(fx, Model(Hit), Hit);
            fx.m_nParam = Counted;
            ++StatisHits();
        }
        if (!fx.m_pOwner)
            return;

        if (params.m_nParam == 0)
            SpawnChild(fx, EEffect::BulletFlare, {.m_vOrigin = {Forever, 0, 0}, .m_pOwner = fx.m_pOwner});
        TakeShaders(fx, 2);

        const CEntityState& bullet = fx.m_pOwner->m_Current;
        fx.m_vOrigin = bullet.origin;
        fx.m_vDir = Heading(bullet);
        InstanceOf(fx, Hit).Place(bullet.origin, bullet.angles);
    }

    static void AfterLoad(XCLEffect& fx)
    {
        if (fx.m_nParam < 0)
            ++StatisHits();
    }

    static void Delete(XCLEffect& fx)
    {
        FreeInstanceIfMade(fx, Hit);
        Uncount(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!IsOwnerActive(fx))
            return Fade(fx);

        CarryHitModel(fx);
        const CEntityState& bullet = fx.m_pOwner->m_Current;
        if (DistanceSquared(fx.m_vOrigin, bullet.origin) > Square(30))
            fx.m_vOrigin = bullet.origin;
        fx.m_vDir = Heading(bullet);
        return true;
    }

    static XVec3 Heading(const CEntityState& bullet) { return bullet.angles.Forward() * 1500; }

    static void CarryHitModel(XCLEffect& fx)
    {
        const CInstance hit = InstanceOf(fx, Hit);
        if (!hit)
            return;

        hit.Place(fx.m_pOwner->m_vOrigin);
        if (fx.m_fAge > 1)
            hit.StopEmitting();
        if (!hit.IsPlaying())
            Uncount(fx);
    }

    static bool Fade(XCLEffect& fx)
    {
        if (fx.m_fAux < 0)
            fx.m_fAux = fx.m_fAge;
        const float fade = FadeOut(fx.m_fAge - fx.m_fAux);
        if (fade <= 0)
            return false;

        const CInstance hit = InstanceOf(fx, Hit);
        hit.Send(EInstanceCommand::FadeParticles, fade);
        hit.Send(EInstanceCommand::Emit, G_FrameStep());
        return true;
    }

    static void Uncount(XCLEffect& fx)
    {
        if (fx.m_nParam < 0)
            --StatisHits();
        fx.m_nParam = Uncounted;
    }
};

/// A small red glow on its owner. The x of Origin, kept in Aux: the age at which it begins to fade.
struct CLFX_BulletFlare : TEffectKind<EEffect::BulletFlare>
{
    static constexpr uint32_t Color = 0xFFFF7474;

    static void Precache() { LoadShaders({"textures/sfx/fireball"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        fx.m_fAux = params.m_vOrigin.x;
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!IsOwnerActive(fx) || fx.m_fAge >= fx.m_fAux + 1)
            return false;

        const float strength = FadeOut(std::max(fx.m_fAge - fx.m_fAux, 0.0f));
        DrawPlainSprite(fx.m_hShaders[0], fx.m_pOwner->m_vOrigin, 30, Translucent(Color, strength));
        return true;
    }
};

} // namespace

void AddFlyingBullets(CKindTable& table)
{
    table.Add<CLFX_BulletFX, CLFX_BulletFlare>();
}
