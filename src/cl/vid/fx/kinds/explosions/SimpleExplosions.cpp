#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/system/PackedBits.h"

namespace
{

using enum EField;

/// A fireball with a shock ring and, if asked, smoke.
///
/// Angles: size, delay, duration. Param: the smoke's model slot in the low word, and the bright fireball when the high
/// word is set. Param2: the colour. With an owner the origin is an offset in the owner's frame.
struct CLFX_SimpleExplosion : TEffectKind<EEffect::SimpleExplosion>
{
    static constexpr int NoSmoke = 2;

    // The kind's textures, and the effect's.
    static constexpr int BrightFire = 0, DarkFire = 1, Shockwave = 2;
    static constexpr int Fireball = 0, ShockRing = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/rocket_smoke1.mif", "mifs/sfx/rocket_smoke1_2.mif"});
        LoadShaders({"textures/sfx/fthrower3", "textures/sfx/expl01", "textures/sfx/shockwave2"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Angles, Owner, Param, Param2});
        fx.m_fEndTime = Forever;
        fx.m_fAux = RandRotation();
        fx.m_hShaders[Fireball] = Shader(HighWord(fx.m_nParam) != 0 ? BrightFire : DarkFire);
        fx.m_hShaders[ShockRing] = Shader(Shockwave);
        AddBlastGust(fx.m_vOrigin);
        Locate(fx);
    }

    /// The smoke is made only once the delay is over.
    static void Delete(XCLEffect& fx) { FreeInstanceIfMade(fx); }

    static bool Update(XCLEffect& fx)
    {
        const auto [size, delay, duration] = fx.m_Angles;
        const XVec3 position = Locate(fx);
        if (fx.m_fAge < delay)
            return true;

        if (fx.m_hInstances[0] == NoHandle && LowWord(fx.m_nParam) != NoSmoke)
            CreateInstance(fx, Model(LowWord(fx.m_nParam))).Place(position);
        if (fx.m_pOwner)
            InstanceOf(fx).Place(position);

        const float phase = duration != 0 ? (fx.m_fAge - delay) / duration : 1;
        const float fade = FadeOut(phase);
        DrawAnimatedSprite(fx.m_hShaders[Fireball], position, size, Faded(fx.m_nParam2, fade), fx.m_fAux, phase);
        if (fade > 0.75f)
        {
            DrawPlainSprite(fx.m_hShaders[ShockRing], position, size * (0.5f + 4 * (1 - fade)),
                            Faded(fx.m_nParam2, 4 * (fade - 0.75f)));
        }
        return fx.m_fAge <= delay + duration || PlayOut(fx);
    }

    /// The point in the world. VectorParam keeps what the owner adds to the origin, for when the owner is gone.
    static XVec3 Locate(XCLEffect& fx)
    {
        const XVec3& offset = fx.m_vOrigin;
        if (!fx.m_pOwner)
            return offset + fx.m_vParam;

        // The offset's x, y and z follow the third, second and first of the angles' vectors.
        const CEntityState& owner = fx.m_pOwner->m_Current;
        const XMat3 axes(owner.angles);
        const XVec3 position = owner.origin + axes.left * offset.x + axes.up * offset.y + axes.forward * offset.z;
        fx.m_vParam = position - offset;
        return position;
    }
};

/// A fireball that flies, grows, spins and fades, trailing smoke.
///
/// Dir: the velocity. Angles: size, vertical acceleration, life. Param: the sprite's slot in the low word, the smoke's
/// model slot above it, and a fade-in in the top bit. Param2: the colour. With an owner the origin is an offset from
/// the owner's, which VectorParam keeps for when the owner is gone.
struct CLFX_DirectExplosion : TEffectKind<EEffect::DirectExplosion>
{
    static constexpr int NoSmoke = 1, HeavySmoke = 2;
    static constexpr int SmokeBits = 0x7FFF; ///< Of the high word, whose top bit is the fade-in.

    static int Smoke(const XCLEffect& fx) { return HighWord(fx.m_nParam) & SmokeBits; }
    static bool FadesIn(const XCLEffect& fx) { return fx.m_nParam < 0; }

    static void Precache()
    {
        LoadModels({"mifs/sfx/rocket_smoke1_2.mif"});
        LoadModels({"mifs/sfx/rocket_smoke1_3.mif"}, HeavySmoke);
        LoadShaders({"textures/sfx/fthrower", "textures/sfx/fthrower2", "textures/sfx/fthrower3"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Owner, Param, Param2});
        fx.m_fEndTime = Forever;
        fx.m_fAux = FloatRand_bx2();
        fx.m_hShaders[0] = Shader(LowWord(fx.m_nParam));
        if (fx.m_pOwner)
            fx.m_vParam = fx.m_pOwner->m_Current.origin;

        auto& [size, acceleration, life] = fx.m_Angles;
        if (Smoke(fx) != NoSmoke)
            CreateInstance(fx, Model(Smoke(fx)));
        if (Smoke(fx) == HeavySmoke)
            InstanceOf(fx).SetSize(size * 0.0005f);
        life += Smoke(fx) == HeavySmoke ? 8 : 2;
    }

    static void Delete(XCLEffect& fx)
    {
        if (Smoke(fx) != NoSmoke)
            FreeInstances(fx, 1);
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [size, acceleration, life] = fx.m_Angles;
        if (fx.m_pOwner)
            fx.m_vParam = fx.m_pOwner->m_Current.origin;

        const XVec3 from = Fly(fx, -acceleration) + (fx.m_pOwner ? fx.m_pOwner->m_Previous.origin : fx.m_vParam);
        const XVec3 position = fx.m_vOrigin + fx.m_vParam;
        InstanceOf(fx).EmitAlong(from, position, 300);
        if (fx.m_fAge >= life)
            return PlayOut(fx);

        const float phase = SafeDivide(fx.m_fAge, life);
        const float fade = FadesIn(fx) ? FadeInAndOut(fx.m_fAge, life) : 1 - phase;
        DrawAnimatedSprite(fx.m_hShaders[0], position, size * (1 + 2 * phase), Faded(fx.m_nParam2, fade),
                           2 * fx.m_fAge * fx.m_fAux, phase);
        return true;
    }

    static float FadeInAndOut(float age, float life) { return age < 0.5f ? 2 * age : FadeOut(age - 0.5f, life - 0.5f); }
};

} // namespace

void AddSimpleExplosions(CKindTable& table)
{
    table.Add<CLFX_SimpleExplosion, CLFX_DirectExplosion>();
}
