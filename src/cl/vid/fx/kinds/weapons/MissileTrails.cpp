/*
 * Registers four effect kinds that hang behind a moving owner. Each Create goes through
 * StartTrail, which takes the owner and the parameter and sets a far-off end time, so it is the
 * result of Update that ends a trail. Update calls FollowOwner for the current position and then
 * draws or places things there. The kinds with a model instance go on after the owner is gone,
 * until PlayOut reports the end, while the laser trail stops at once.
 */
#include "cl/sys/Cvars.h"
#include "cl/vid/fx/kinds/Kind.h"

namespace
{

using enum EField;

/// What every trail starts with. Its owner decides when it ends.
void StartTrail(XCLEffect& fx, const XCLEffectParams& params)
{
    // Origin is not among the copied fields: the FollowOwner call below supplies it, so the first
    // Update has a previous point to measure from.
    CopyFields(fx, params, {Owner, Param});
    fx.m_fEndTime = 1e30f;
    FollowOwner(fx);
}

/// The flame and smoke of a flying rocket. Param: no light when set.
struct CLFX_RocketTrail : TEffectKind<EEffect::RocketTrail, EOwns::OneInstance>
{
    static constexpr int SmokeModel = 1;

    static void Precache()
    {
        LoadModels({"mifs/sfx/rocket_smoke2.mif"}, SmokeModel);
        LoadShaders({"textures/sfx/fireball"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        StartTrail(fx, params);
        // The cvar is read here and not in Update, so changing it affects only rockets that start
        // later.
        if (cl_fx_rocketsmoke->IsSet())
            CreateInstance(fx, Model(SmokeModel));
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        // Must be read before FollowOwner moves the origin; read afterwards, the stretch that
        // EmitAlong fills with smoke would have no length.
        const XVec3 previous = fx.m_vOrigin;
        const CInstance smoke = InstanceOf(fx);
        if (FollowOwner(fx))
        {
            DrawFlame(fx);
            smoke.EmitAlong(previous, fx.m_vOrigin, 100);
            // The factor of the frame's step makes this argument add up to the same total at any
            // frame rate: 50 frames of 0.02 give 0.06 each, 3 together.
            gm->pRender->AddGust(fx.m_vOrigin, g_vNull, 3000, 3 * G_FrameStep(), smoke.Get());
        }
        smoke.Place(fx.m_vOrigin);
        // The short circuit keeps PlayOut from being called while there is still an owner.
        return fx.m_pOwner || smoke.PlayOut();
    }

    static void DrawFlame(const XCLEffect& fx)
    {
        // Size and glow are rolled again on every call, which makes the flame flicker; the light
        // below keeps a fixed colour and radius.
        const float size = FloatRandRng(200, 200);
        const float glow = 0.6f * FloatRand();
        DrawPlainSprite(fx, 0, size, XVec3ToColor(XVec3{0.6f, 0.4f, 0.4f} * glow));
        if (fx.m_nParam == 0)
            AddLight(fx.m_vOrigin, {0.6f, 0.3f, 0.1f}, 2000);
    }
};

/// A model that follows its owner and plays out after it. These kinds have no assets of their own.
template <EEffect Id>
struct TModelTrail : TEffectKind<Id, EOwns::OneInstance>
{
    // Model is called with its class name because the base depends on Id, and a plain call without
    // arguments would not be looked up there.
    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        StartTrail(fx, params);
        CreateInstance(fx, TModelTrail::Model());
    }

    static bool Update(XCLEffect& fx)
    {
        // The result is ignored on purpose of the last line: without an owner the instance is
        // still placed, at the last origin, while it plays out.
        FollowOwner(fx);
        InstanceOf(fx).Place(fx.m_vOrigin);
        return fx.m_pOwner || PlayOut(fx);
    }
};

using CLFX_Healthfx = TModelTrail<EEffect::Healthfx>;
using CLFX_Phtslugs = TModelTrail<EEffect::Phtslugs>;

/// A row of flares and a tracer behind a moving owner. Param chooses the colour, which Dir keeps.
struct CLFX_LaserTrail : TEffectKind<EEffect::LaserTrail>
{
    static constexpr int Flare = 0, Line = 1;
    static constexpr int Green = 2, Blue = 3;

    static void Precache() { LoadShaders({"textures/sfx/lflare", "textures/marks/tracer"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        StartTrail(fx, params);
        fx.m_vDir = ColorOf(fx.m_nParam);
        TakeShaders(fx, 2);
    }

    static bool Update(XCLEffect& fx)
    {
        const XVec3 previous = fx.m_vOrigin;
        if (!FollowOwner(fx))
            return false;

        const XVec3& color = fx.m_vDir;
        // The direction comes from the movement since the last update, not from the way the owner
        // faces.
        const XVec3 stride = Direction(previous, fx.m_vOrigin) * 120;
        // The first flare sits two strides back, so the six lie 240, 360, 480, 600, 720 and 840
        // units behind the origin, and the tracer below runs on to 1200.
        XVec3 position = fx.m_vOrigin - stride * 2;
        for (int i = 0; i < 6; ++i, position -= stride)
            DrawPlainSprite(fx.m_hShaders[Flare], position, 190, XVec3ToColor(color * 0.125f));
        g_pCLFX->SpawnTracer(fx.m_vOrigin, fx.m_vOrigin - stride * 10, XVec3ToColor(color), 20, fx.m_hShaders[Line]);
        return true;
    }

    // Any value other than 2 or 3, zero included, gives the red.
    static XVec3 ColorOf(int choice)
    {
        if (choice == Green)
            return {0.04f, 0.45f, 0.04f};
        if (choice == Blue)
            return {0.16f, 0.22f, 0.35f};
        return {0.45f, 0.04f, 0.04f};
    }
};

} // namespace

void AddMissileTrails(CKindTable& table)
{
    table.Add<CLFX_RocketTrail, CLFX_Healthfx, CLFX_Phtslugs, CLFX_LaserTrail>();
}
