/*
 * Shows the small splash of a bullet on water. Create does all the work at once, from the model to
 * the sound, and Update merely keeps the effect alive while the model plays.
 */
#include "cl/vid/fx/kinds/Ingredients.h"

namespace
{

using enum EField;

/// A bullet's splash on water, facing along Dir: a model, three rings and five droplets.
struct CLFX_SplashWater : TEffectKind<EEffect::SplashWater, EOwns::OneInstance>
{
    static void Precache() { LoadModels({"mifs/sfx/splash_water.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model()).Aim(fx.m_vOrigin, fx.m_vDir);
        // The rings run from the widest to the narrowest. With the random extra of SpawnRing this
        // one grows from 150-200 to 700-900 and the next from 100-150 to 500-700, so their size
        // ranges meet but don't overlap.
        SpawnRing(fx, 150, 700);
        SpawnRing(fx, 100, 500);
        SpawnRing(fx, 50, 300);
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

    static void SpawnRing(const XCLEffect& fx, float startSize, float endSize)
    {
        // Each ring draws its own life of 1.5 to 2 s, so the three don't end together.
        const float life = FloatRandRng(1.5f, 0.5f);
        SpawnChild(fx, EEffect::RadialWave,
                   {.m_vOrigin = fx.m_vOrigin,
                    .m_vDir = fx.m_vDir,
                    .m_Angles = {FloatRandRng(startSize, 50), FloatRandRng(endSize, 200), 0},
                    .m_fParam = life});
    }
};

} // namespace

void AddBulletSplash(CKindTable& table)
{
    table.Add<CLFX_SplashWater>();
}
