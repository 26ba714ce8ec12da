// Shnider with his knife, and darts in flight.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

/// Null in a frame in which the entity is not drawn.
IXModel* PosedModel(const CClEnt& ent)
{
    // Callers hand the result straight to FindTagTransform and test the optional that comes back,
    // not this pointer.
    return gm->pRender->GetViewModel(ent.m_hRender);
}

/// Shnider's glowing eyes, and the faint streaks that swirl behind his knife.
struct CLFX_ShniderFX : TEffectKind<EEffect::ShniderFX, EOwns::TwoInstances>
{
    // Indices into the lists in Precache: the streaks use the third shader loaded.
    static constexpr int EyeModel = 0, StreakShader = 2;
    static constexpr int LeftEye = 0, RightEye = 1;

    static void Precache()
    {
        LoadShaders({"textures/sfx/shnider_swipe", "textures/sfx/shnider_swipe_thermo", "textures/sfx/envmap2"});
        LoadModels({"mifs/sfx/shnider_eye.mif", "mifs/sfx/shnider_knife.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_pOwner = params.m_pOwner;
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(EyeModel), LeftEye);
        CreateInstance(fx, Model(EyeModel), RightEye);
        fx.m_hShaders[0] = Shader(StreakShader);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        const CInstance leftEye = InstanceOf(fx, LeftEye);
        const CInstance rightEye = InstanceOf(fx, RightEye);
        IXModel* const model = PosedModel(*fx.m_pOwner);
        ShowEye(leftEye, FindTagTransform(model, "eye_left"));
        ShowEye(rightEye, FindTagTransform(model, "eye_right"));
        if (const std::optional<XMat4> knife = FindTagTransform(model, "knifeglow"))
            DrawStreaks(fx, *knife);
        // Only the eyes keep the effect alive; the streaks are redrawn in each update and do not
        // count.
        return leftEye.IsPlaying() || rightEye.IsPlaying();
    }

    // With no socket in this frame, the eye stays where it was last placed and casts no light. The
    // light sits 50 units in front of the eye.
    static void ShowEye(const CInstance& eye, const std::optional<XMat4>& socket)
    {
        if (!eye || !socket)
            return;
        eye.Place(*socket);
        AddLight(socket->GetTranslate() + XEuler(*socket).Forward() * 50, {1, 0.2f, 0.1f}, 150);
    }

    /// Three on either side of the blade, each farther out, narrower and shorter than the one before.
    static void DrawStreaks(const XCLEffect& fx, const XMat4& knife)
    {
        const XVec3 back = -knife.Forward().getNormalized();
        const XVec3 across = knife.Left().getNormalized();
        XVec3 offset = knife.Up();
        for (int side = 0; side < 2; ++side)
        {
            // The first side starts opposite the knife's up direction. The second starts from the
            // reverse of the last streak's offset, not from a fresh up vector.
            offset = -offset;
            float distance = 30;
            float halfWidth = 50;
            float length = 800;
            for (float streak = 0; streak < 3; ++streak)
            {
                // Gives each streak its own fixed phase, so that the three do not sway together.
                // The first has phase 0.
                const float phase = std::sin(1000 * streak);
                // Swings between 0.5 and 1, so a streak never closes up completely.
                const auto sway = [&](float rate) { return 0.75f + 0.25f * std::sin(rate * Pi * fx.m_fAge + phase); };
                // Before swaying, the three distances are 33, 36.3 and 39.93, and the lengths
                // about 776, 753 and 730. They start over for the other side.
                distance *= 1.1f;
                halfWidth *= 0.95f;
                length *= 0.97f;
                // The offset is normalized before scaling, so distances do not pile up, but its
                // direction carries over and leans farther back with each streak.
                offset = offset.getNormalized() * sway(0.05f) * distance + back * 7;
                DrawStreak(fx, knife.GetTranslate() + offset, across * sway(0.35f) * halfWidth, back * length, phase);
            }
        }
    }

    static void DrawStreak(const XCLEffect& fx, const XVec3& start, const XVec3& side, const XVec3& run, float phase)
    {
        constexpr uint32_t Color = 0x20FFFFFF;
        // The texture coordinates move with age, so the pattern slides over the quad, while the
        // patch shown stays 0.1 by 0.4.
        const float s = 0.125f * fx.m_fAge + phase;
        const float t = 0.25f * fx.m_fAge + phase;
        DrawQuad(fx.m_hShaders[0], {start - side, Color, s, t}, {start + side, Color, s + 0.1f, t},
                 {start - side + run, Color, s, t + 0.4f}, {start + side + run, Color, s + 0.1f, t + 0.4f});
    }
};

/// The owner, a dart, with a streak back to the origin, where it was launched.
///
/// Param is 1 for a dart that whistles when it comes near; Aux is negative until it has.
struct CLFX_DartFX : TEffectKind<EEffect::DartFX>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/dart_fx.mif"});
        LoadShaders({"textures/sfx/shnider_swipe"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_pOwner = params.m_pOwner;
        fx.m_fEndTime = Forever;
        // Without an owner to follow, the direction falls back to the Y axis.
        fx.m_vDir = FollowOwner(fx) ? fx.m_pOwner->m_eAngles.Forward() : AxisY;
        SpawnChild(fx, EEffect::ShowModel,
                   {.m_vOrigin = fx.m_vOrigin, .m_vDir = fx.m_vDir, .m_pOwner = fx.m_pOwner, .m_nParam = Model()});
        TakeShaders(fx);
        // About one dart in three whistles; the Param of the spawn is not used.
        fx.m_nParam = Rand() % 3 == 0;
        fx.m_fAux = -1;
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;

        const XVec3& dart = fx.m_pOwner->m_vOrigin;
        DrawStreak(fx, dart);
        // Comparing squares avoids a root. Aux is set before the sound is added, so a dart
        // whistles only once, however long it stays within 5000 units.
        if (fx.m_nParam == 1 && fx.m_fAux < 0 && DistanceSquared(dart, ViewPosition()) < Square(5000))
        {
            fx.m_fAux = 1;
            // Effects otherwise only look at their owners, which are never constant themselves.
            const_cast<CClEnt*>(fx.m_pOwner)->AddLocalSound(ESoundSlot::Dialog, g_pCLFX->Sounds()[EEffectSound::Dart]);
        }
        return true;
    }

    static void DrawStreak(const XCLEffect& fx, const XVec3& dart)
    {
        constexpr float MaxLength = 10000;
        constexpr uint32_t Orange = 0xFFB07050;
        XVec3 back = fx.m_vOrigin - dart;
        // At right angles to both the streak and the line of sight, so the ribbon keeps its broad
        // side to the viewer.
        const XVec3 side = Cross(back, dart - ViewPosition()).getNormalized() * 100;
        // The streak is cut at its far end: for a dart 25000 units out, the tail lies 15000 units
        // from the launch point.
        if (back.LengthSquared() > Square(MaxLength))
            back = back.getNormalized() * MaxLength;

        const auto head = XRibbonEdge::Around(dart, side, Orange, 1);
        const auto tail = XRibbonEdge::Around(dart + back, side, Orange, 0);
        DrawQuad(fx.m_hShaders[0], head.Left(), head.Right(), tail.Left(), tail.Right());
    }
};

/// Sparks that stream from the tip of Shnider's knife. Aux counts down to the next burst.
struct CLFX_ShniderKnifeSparks : TEffectKind<EEffect::ShniderKnifeSparks>
{
    static constexpr float Interval = 0.001f;

    static void Precache() { PrecacheKinds({EEffect::MetalSpark}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        fx.m_pOwner = params.m_pOwner;
        fx.m_fEndTime = 1;
        fx.m_fAux = Interval;
    }

    // At most one burst is thrown in an update, because the countdown is reset and not carried
    // over: a frame of 16 ms throws five sparks, just like one of 1 ms.
    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return false;
        fx.m_fAux -= G_FrameStep();
        if (fx.m_fAux > 0)
            return true;

        fx.m_fAux = Interval;
        const std::optional<XMat4> tip = FindTagTransform(PosedModel(*fx.m_pOwner), "knifetip");
        // The tip is part of the loop's condition, so a frame in which the model or its tag cannot
        // be found throws nothing.
        for (int i = 0; tip && i < 5; ++i)
            ThrowSpark(fx, *tip);
        return true;
    }

    static void ThrowSpark(const XCLEffect& fx, const XMat4& tip)
    {
        constexpr float BoostTime = 0.2f, Gravity = 2000;
        constexpr uint32_t FadeRate = 6000;
        // The random half vector spreads the sparks around the tip's direction, by at most 30
        // degrees if both vectors have unit length.
        const XVec3 velocity = Fling(tip.Forward() + RandDirection() * 0.5f, 500, 200);
        const float landingTime = FloatRandRng(0.5f, 0.5f);
        // The spark's settings travel in general fields: the boost time is the third of Angles,
        // the fade rate is Param2, the landing time is fParam and gravity is the x of vParam.
        SpawnChild(fx, EEffect::NewMetalSpark,
                   {.m_vOrigin = tip.GetTranslate(),
                    .m_vDir = velocity,
                    .m_Angles = {FloatRandRng(2, 5), FloatRandRng(0.05f, 0.02f), BoostTime},
                    .m_nParam2 = FadeRate,
                    .m_fParam = landingTime,
                    .m_vParam = {Gravity, 0, 0}});
    }
};

} // namespace

void AddKnifeAndDarts(CKindTable& table)
{
    table.Add<CLFX_ShniderFX, CLFX_DartFX, CLFX_ShniderKnifeSparks>();
}
