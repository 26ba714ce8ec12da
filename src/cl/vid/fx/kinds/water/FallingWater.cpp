// Water that runs off a level entity.

#include "cl/game/entity/ClEnt.h"
#include "cl/vid/fx/kinds/Kind.h"
#include "shared/system/Format.h"

namespace
{

using enum EField;

/// A stream from each numbered tag of the owner's model, which wets a camera that comes near.
///
/// Param: the number of streams, or NotStarted until the model has been seen.
struct CLFX_ShaferWater : TEffectKind<EEffect::ShaferWater>
{
    static constexpr int NotStarted = -1;

    static const char* SpoutTag(int spout) { return Va("tag_pussy%d", spout); }
    // The clamp turns NotStarted into 0, so Delete and PlayOut touch no slot before the streams
    // exist, and it keeps any larger number within the slots.
    static int NumStreams(const XCLEffect& fx) { return std::clamp(fx.m_nParam, 0, XCLEffect::NumSlots); }

    static void Precache() { LoadModels({"mifs/sfx/shafer_water.mif"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        fx.m_nParam = NotStarted;
    }

    static void Delete(XCLEffect& fx) { FreeInstances(fx, NumStreams(fx)); }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner)
            return PlayOut(fx, NumStreams(fx));

        IXModel* const model = OwnerModel(fx);
        // A model that isn't there yet is no reason to end: the effect waits and tries again at
        // the next update.
        if (!model)
            return true;

        // Runs once, since StartStreams leaves a count of 0 or more in place of NotStarted.
        if (fx.m_nParam == NotStarted)
            StartStreams(fx, *model);
        WetCamera(fx.m_pOwner->m_vOrigin);

        bool playing = false;
        for (int spout = 0; spout < NumStreams(fx); ++spout)
        {
            const CInstance stream = InstanceOf(fx, spout);
            if (const std::optional<XMat4> tag = FindTagTransform(model, SpoutTag(spout)))
                stream.Place(*tag);
            // One playing stream keeps the whole effect alive. Placing stays a statement of its
            // own, because this test skips IsPlaying once a playing stream is found. A model
            // without tags leaves no streams, which ends the effect.
            playing = playing || stream.IsPlaying();
        }
        return playing;
    }

    static void StartStreams(XCLEffect& fx, IXModel& model)
    {
        int& count = fx.m_nParam;
        // The count is the effect's own Param, and it stops at the first tag missing. Tags must
        // therefore be numbered from 0 without gaps: with 0, 1 and 3 present, only two streams
        // start.
        for (count = 0; count < XCLEffect::NumSlots && model.FindTag(SpoutTag(count)) != NoHandle; ++count)
            CreateInstance(fx, Model(), count);
    }

    static void WetCamera(const XVec3& source)
    {
        // Grows with the squared distance, from 0 at the source to 1 at 8000. At 4000 it is 0.25,
        // which gives a chance of 75% for a new drop at each update.
        const float dryness = DistanceSquared(ViewPosition(), source) * (1 / Square(8000));
        if (dryness < 1 && !gm->pIsPaused() && FloatRand() < 1 - dryness)
            g_pCLFX->SpawnEffect(EEffect::OnCameraWater, ClientEffectKey);
    }
};

/// A curtain of water from the owner to the ground, which splashes there. `m_fAux` is its height.
struct CLFX_HangWater : TEffectKind<EEffect::HangWater>
{
    /// One of the curtain's layers.
    struct XLayer
    {
        float m_fOffset; ///< To the owner's left.
        // Texture repeats per unit of the half-width, though the quad is twice as wide: with a
        // half-width of 2000, 0.0005 gives one repeat over 4000 units.
        float m_fTilesAcross;
        float m_fTilesDown;
        float m_fDrift;
        float m_fFall;
    };

    static constexpr XLayer Layers[] = {
        {0, 0.0005f, 0.00025f, 0, 1.3f},
        {200, 0.00065f, 0.00025f, 0.02f, 1.5f},
        {-200, 0.0008f, 0.00045f, 0.07f, 2},
    };

    // Takes the diagonal of the box, not one of its sides: a flat box of 300 by 400 gives 500, and
    // so a curtain 1000 wide.
    static float HalfWidth(const CClEnt& owner) { return owner.LocalBBox().Size().Length(); }

    static void Precache()
    {
        LoadModels({"mifs/sfx/rain_splash_range.mif"});
        LoadShaders({"textures/sfx/rain_fog"});
        PrecacheKinds({EEffect::RainSplashRangeFog});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, Owner);
        fx.m_fEndTime = Forever;
        TakeShaders(fx);
        if (!fx.m_pOwner)
            return;

        const XVec3& top = fx.m_pOwner->m_vOrigin;
        const TXTraceResult ground = TraceWorld(top, top.Raised(-1000000), ETraceMask::Debris);
        // Where the trace finds no ground the curtain still hangs, 10000 high, but gets no
        // splashes.
        fx.m_fAux = ground.IsValidHit() ? Distance(top, ground.m_vEnd) : 10000;
        if (ground.IsValidHit())
            SpawnSplashes(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        if (!fx.m_pOwner || fx.m_fAux <= 0)
            return false;

        for (const XLayer& layer : Layers)
            DrawLayer(fx, layer);
        return true;
    }

    static void SpawnSplashes(const XCLEffect& fx)
    {
        const CClEnt& owner = *fx.m_pOwner;
        const XVec3 side = owner.m_eAngles.Forward() * HalfWidth(owner);
        // One splash for each 500 units of half-width and one more, so 1000 gives three. The added
        // 1 also keeps the division below from dividing by zero.
        const int count = ToInt(0.002f * HalfWidth(owner) + 1);
        XVec3 point = (owner.m_vOrigin - side).Raised(100 - fx.m_fAux);
        for (int i = 0; i < count; ++i)
        {
            SpawnChild(fx, EEffect::RainSplashRangeFog, {.m_vOrigin = point, .m_vDir = AxisY});
            // However wide the box, the row ends where the pool does.
            if (!SpawnChild(fx, EEffect::RainSplashRange, {.m_vOrigin = point, .m_vDir = AxisY, .m_nParam = Model()}))
                return;
            // Steps by the full width over the count, starting at one edge, so the last splash
            // lies one step short of the other edge.
            point += side * 2 / static_cast<float>(count);
        }
    }

    static void DrawLayer(const XCLEffect& fx, const XLayer& layer)
    {
        constexpr uint32_t Color = 0x3F7F93BF;
        const CClEnt& owner = *fx.m_pOwner;
        const float height = fx.m_fAux;
        const XVec3 center = owner.m_vOrigin + owner.m_eAngles.Left() * layer.m_fOffset;
        const XVec3 side = owner.m_eAngles.Forward() * HalfWidth(owner);

        const float left = layer.m_fDrift * fx.m_fAge;
        const float right = left + layer.m_fTilesAcross * HalfWidth(owner);
        // Lowering the coordinate with age makes the picture slide down. The first layer moves 1.3
        // repeats a second at 4000 units each, which is 5200 units a second.
        const float top = -layer.m_fFall * fx.m_fAge;
        const float bottom = top + layer.m_fTilesDown * height;
        DrawQuad(fx.m_hShaders[0], {center - side, Color, left, top}, {center + side, Color, right, top},
                 {(center - side).Raised(-height), Color, left, bottom},
                 {(center + side).Raised(-height), Color, right, bottom});
    }
};

} // namespace

void AddFallingWater(CKindTable& table)
{
    table.Add<CLFX_ShaferWater, CLFX_HangWater>();
}
