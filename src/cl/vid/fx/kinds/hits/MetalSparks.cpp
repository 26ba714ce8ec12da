/*
 * Shows a burst of sparks and a flash at a point. The emitter spawns a fan of fifty sparks around
 * its direction, starts a model and draws a sprite that fades within a third of a second. Each
 * spark is an effect of its own, which flies and redraws itself on every update. The two kinds are
 * tied by the spark's fields: the emitter must fill Angles and the params in the layout that the
 * spark reads.
 */
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

/// A spark drawn as two crossed bands, so that it shows from every side.
///
/// Dir: the velocity. Angles: length in seconds of flight, vertical acceleration, least life. Param2: the colour.
/// FloatParam: the half-width.
struct CLFX_MetalSpark : TEffectKind<EEffect::MetalSpark>
{
    static void Precache() { LoadShaders({"textures/sfx/spark"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param, Param2, FloatParam});
        // Adds up to 0.35 s to the least life, so that the sparks of one burst don't all vanish
        // together: the emitter's 1.5 gives 1.5 to 1.85 s.
        fx.m_fEndTime = FloatRandRng(fx.m_Angles[2], 0.35f);
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        const float length = fx.m_Angles[0];
        const float acceleration = fx.m_Angles[1];
        Fly(fx, -acceleration);

        // The colour stays full for the first half of the life and then fades evenly: at three
        // quarters, 2 * (1 - 0.75) leaves half.
        const uint32_t color = Faded(fx.m_nParam2, std::min(2 * (1 - LifeFraction(fx)), 1.0f));
        const XVec3 streak = fx.m_vDir * length;
        const XVec3 side = Cross(fx.m_vDir, AxisX).getNormalized() * fx.m_fParam;
        DrawBand(fx, streak, side, color);
        // This side is at right angles to both the streak and the first band's side, so one band
        // is seen broad where the other is edge-on.
        DrawBand(fx, streak, Cross(side, streak).getNormalized() * fx.m_fParam, color);
        return true;
    }

    static void DrawBand(const XCLEffect& fx, const XVec3& streak, const XVec3& side, uint32_t color)
    {
        const XVec3 left = fx.m_vOrigin - side;
        const XVec3 right = fx.m_vOrigin + side;
        DrawQuad(fx.m_hShaders[0], {left + streak, color, 1, 0}, {left, color, 0, 0}, {right + streak, color, 1, 1},
                 {right, color, 0, 1});
    }
};

/// A flash and a burst of sparks around Dir.
struct CLFX_SparkEmitter : TEffectKind<EEffect::SparkEmitter, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/sfx_hit_metal2.mif"});
        LoadShaders({"textures/sfx/spark_glow"});
        PrecacheKinds({EEffect::MetalSpark});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model());
        SpawnFan(fx, EEffect::MetalSpark, 50, {.m_vAxis = fx.m_vDir, .m_fSpeed = 1500, .m_fSpeedRange = 4000},
                 {.m_vOrigin = fx.m_vOrigin,
                  .m_Angles = {0.05f, -10000, 1.5f},
                  .m_nParam = 1,
                  .m_nParam2 = ColorWhite,
                  .m_fParam = 7.5f});
        TakeShaders(fx);
        fx.m_fAux = FloatRand();
        InstanceOf(fx).Aim(fx.m_vOrigin, {0, -1, 0});
    }

    static bool Update(XCLEffect& fx)
    {
        constexpr float FlashTime = 0.33f;
        if (fx.m_fAge >= FlashTime)
            return PlayOut(fx);
        DrawAnimatedSprite(fx.m_hShaders[0], fx.m_vOrigin, 1000, ColorWhite, fx.m_fAux, FadeOut(fx.m_fAge, FlashTime));
        return true;
    }
};

} // namespace

void AddMetalSparks(CKindTable& table)
{
    table.Add<CLFX_MetalSpark, CLFX_SparkEmitter>();
}
