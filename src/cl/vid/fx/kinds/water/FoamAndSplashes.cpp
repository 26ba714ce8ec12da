#include "cl/vid/fx/kinds/Ingredients.h"

#include <cmath>

namespace
{

using enum EField;

/// A ring of foam that spreads across the normal Dir, and fades by darkening.
///
/// Angles: half-size, its growth, fade time. FloatParam: the time before that. With Param set the ring leaps out at
/// once and then creeps, and stays dim until the fade time, which begins with a swell.
struct CLFX_RadialWave : TEffectKind<EEffect::RadialWave>
{
    static void Precache() { LoadShaders({"textures/sfx/pena"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param, FloatParam});
        fx.m_fEndTime = fx.m_fParam + fx.m_Angles[2];
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [startSize, growth, fadeTime] = fx.m_Angles;
        const bool isEased = fx.m_nParam != 0;
        const float progress = isEased ? EighthRoot(LifeFraction(fx)) : LifeFraction(fx);
        const float halfSize = growth * progress + startSize;
        const uint32_t color = Grey(isEased ? Swell(fx.m_fAge - fx.m_fParam, fadeTime) : 1 - Square(progress));

        const XVec3& normal = fx.m_vDir;
        const XVec3 tangent = Cross(normal, {normal.y, normal.z, normal.x});
        const XVec3 a = tangent.getNormalized() * halfSize;
        const XVec3 b = Cross(tangent, normal).getNormalized() * halfSize;
        const XVec3& center = fx.m_vOrigin;
        DrawQuad(fx.m_hShaders[0], {center - a - b, color, 1, 0}, {center - a + b, color, 0, 0},
                 {center + a - b, color, 1, 1}, {center + a + b, color, 0, 1});
        return true;
    }

    static float EighthRoot(float value) { return static_cast<float>(std::exp(std::log(value) * 0.125)); }

    /// The brightness at `time` into the fade, which is negative before it.
    static float Swell(float time, float fadeTime)
    {
        const float riseTime = 0.25f * fadeTime;
        if (time < 0)
            return 0.25f;
        if (time < riseTime)
            return 0.25f + 0.25f * time / riseTime;
        return 0.5f * FadeOut(time - riseTime, 0.75f * fadeTime);
    }
};

void SpawnFoamRing(const XCLEffect& fx, const XVec3& center, float halfSize, float growth, float life)
{
    SpawnChild(fx, EEffect::RadialWave,
               {.m_vOrigin = center, .m_vDir = fx.m_vDir, .m_Angles = {halfSize, growth, 0}, .m_fParam = life});
}

/// One of the three rings around a small splash.
struct XRipple
{
    float m_fHalfSize;
    float m_fGrowth;
};
constexpr XRipple Ripples[] = {{150, 700}, {100, 500}, {50, 300}};

float RandRippleLife()
{
    return FloatRandRng(1.5f, 0.5f);
}

void SpawnRipple(const XCLEffect& fx, const XVec3& center, const XRipple& ripple, float life)
{
    const float halfSize = FloatRandRng(ripple.m_fHalfSize, 50);
    SpawnFoamRing(fx, center, halfSize, FloatRandRng(ripple.m_fGrowth, 200), life);
}

/// All three around the effect's origin, each with a life of its own.
void SpawnRipples(const XCLEffect& fx)
{
    for (const XRipple& ripple : Ripples)
        SpawnRipple(fx, fx.m_vOrigin, ripple, RandRippleLife());
}

/// A bullet's splash on water, facing along Dir: a model, three rings and five droplets.
struct CLFX_SplashWater : TEffectKind<EEffect::SplashWater, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/splash_water.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
        SpawnRipples(fx);
        SpawnPlume(fx, 5,
                   {.m_eSheet = ESheet::Water,
                    .m_fScatter = 25,
                    .m_fLean = 0.7f,
                    .m_fHeight = 300,
                    .m_fHeightRange = 300,
                    .m_fWidth = 60,
                    .m_fWidthRange = 50,
                    .m_fGrowth = 1,
                    .m_fGrowthRange = 2,
                    .m_fLife = 0.5f});
        PlayEffectSound(EEffectSound::SmallSplash, fx.m_vOrigin);
    }

    static bool Update(XCLEffect& fx) { return InstanceOf(fx).IsPlaying(); }
};

/// Something large falling into water whose normal is Dir. FloatParam: its size, kept in Aux as a scale. With Param
/// set the first model is stretched into a spout, and a second one plays around it.
struct CLFX_BigWaterSplash : TEffectKind<EEffect::BigWaterSplash>
{
    static constexpr int First = 0, Second = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/big_water_splash.mif", "mifs/sfx/big_water_splash2.mif"});
        PrecacheKinds({EEffect::EarthGrow, EEffect::RadialWave});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Param});
        fx.m_fEndTime = Forever;
        fx.m_fAux = std::min(params.m_fParam * 6.666667e-05f, 1.25f);

        const float scale = fx.m_fAux;
        const bool hasSpout = fx.m_nParam != 0;
        CreateInstance(fx, Model(First), First);
        if (hasSpout)
        {
            CreateInstance(fx, Model(Second), Second);
            Shape(fx, Second, scale, XVec3::All(scale));
            Shape(fx, First, 0.77f * scale, XVec3{3.3f, 0.23f, 0.23f} * scale);
        }
        else
        {
            Shape(fx, First, scale, XVec3::All(scale));
        }

        SpawnPlume(fx, 10,
                   {.m_eSheet = ESheet::Water,
                    .m_fScatter = 2500,
                    .m_fLean = 0.7f,
                    .m_fHeight = 3000,
                    .m_fHeightRange = 3000,
                    .m_fWidth = 600,
                    .m_fWidthRange = 500,
                    .m_fGrowth = 5,
                    .m_fGrowthRange = 3,
                    .m_fGrowthScale = scale,
                    .m_fLife = 1.5f});

        fx.m_vOrigin.y += 100;
        SpawnFoamRing(fx, fx.m_vOrigin, 10000 * scale, 55000 * scale, 16 * scale);
        if (hasSpout)
            SpawnFoamRing(fx, fx.m_vOrigin, 5000 * scale, 35000 * scale, 25 * scale);
    }

    static void Delete(XCLEffect& fx) { FreeInstances(fx, fx.m_nParam != 0 ? 2 : 1); }
    static bool Update(XCLEffect& fx)
    {
        return InstanceOf(fx, First).IsPlaying() || InstanceOf(fx, Second).IsPlaying();
    }

    static void Shape(const XCLEffect& fx, int slot, float particleSize, const XVec3& stretch)
    {
        const CInstance splash = InstanceOf(fx, slot);
        splash.SetSize(particleSize);
        splash.Send(EInstanceCommand::SetGravity, fx.m_fAux);
        splash.Send(EInstanceCommand::SetEmitterSize, stretch);
        splash.Send(EInstanceCommand::SetEmitterSpeed, stretch);
        splash.Aim(fx.m_vOrigin, fx.m_vDir);
    }
};

/// Something small falling into water whose normal is Dir: a splash, and more around it the greater FloatParam, its
/// size.
struct CLFX_SmallWaterSplash : TEffectKind<EEffect::SmallWaterSplash>
{
    static void Precache() { LoadModels({"mifs/sfx/small_water_splash.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_vOrigin = params.m_vOrigin.Raised(30);
        fx.m_vDir = params.m_vDir;
        fx.m_fEndTime = Forever;

        const float size = params.m_fParam;
        SpawnShowModel(fx, Model(), fx.m_vOrigin, fx.m_vDir);
        SplashAround(fx, size);
        SpawnRipples(fx);
        PlayEffectSound(SoundOf(size), fx.m_vOrigin);
    }

    static bool Update(XCLEffect&) { return false; }

    static void SplashAround(const XCLEffect& fx, float size)
    {
        // The size is the server's, and only the pool bounds the count.
        const int count = ToInt(Square(std::max(1.0f, size * 0.001f)) + 0.5f);
        for (int i = 0; i < count; ++i)
        {
            const XVec3 reach = Cross(RandSignedVector(), fx.m_vDir).getNormalized() * (0.5f * size);
            const XVec3 center = fx.m_vOrigin + reach * FloatRand_bx2();
            if (!SpawnChild(fx, EEffect::ShowModel, {.m_vOrigin = center, .m_vDir = fx.m_vDir, .m_nParam = Model()}))
                return;

            const float life = RandRippleLife();
            for (const XRipple& ripple : Ripples)
                SpawnRipple(fx, center, ripple, life);
        }
    }

    static EEffectSound SoundOf(float size)
    {
        if (size < 1000)
            return EEffectSound::FlaskSplash;
        return size < 3000 ? EEffectSound::MonitorSplash : EEffectSound::BodySplash;
    }
};

} // namespace

void AddFoamAndSplashes(CKindTable& table)
{
    table.Add<CLFX_RadialWave, CLFX_SplashWater, CLFX_BigWaterSplash, CLFX_SmallWaterSplash>();
}
