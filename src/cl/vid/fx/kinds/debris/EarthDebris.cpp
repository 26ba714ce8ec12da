/*
 * Simulates and draws what explosions throw out of the ground: clods, rubble, standing sheets of
 * earth or water, and particle trails. Each kind copies its parameters into the effect once in
 * Create, and Update then moves and draws it every frame, returning false when it is done. The
 * general fields, above all Angles, carry a different meaning in each kind, so a spawner must fill
 * them for the kind it names. Kinds with a fixed life set the end time; those that wait for
 * particles set Forever and decide in Update.
 */
#include "cl/vid/fx/kinds/Ingredients.h"

#include "shared/system/PackedBits.h"

namespace
{

using enum EField;

/// A small clod. Dir: the velocity. Angles: size, gravity. Param: dark and opaque when set.
struct CLFX_EarthPiece : TEffectKind<EEffect::EarthPiece>
{
    static void Precache() { LoadShaders({"textures/sfx/earth1"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        fx.m_fEndTime = 6;
        TakeShaders(fx);
    }

    static bool Update(XCLEffect& fx)
    {
        const float size = fx.m_Angles[0];
        const float gravity = fx.m_Angles[1];
        // The pull weakens over the first half second, then stays at half: a gravity of 1000 gives
        // 800 at age 0.2 and 500 from age 0.5 on.
        Fly(fx, gravity * std::max(1 - fx.m_fAge, 0.5f));
        DrawPlainSprite(fx, 0, size, fx.m_nParam != 0 ? 0xFF404040 : 0x00FFFFFF);
        return true;
    }
};

/// A large clod that fades. Dir: the velocity. Angles: size, gravity, rotation. Param 1: it bursts into small clods.
struct CLFX_EarthPiece2 : TEffectKind<EEffect::EarthPiece2>
{
    // States of Aux. The sign alone is tested, so Whole has to stay negative.
    static constexpr float Whole = -1, Shattered = 1;

    static void Precache() { LoadShaders({"textures/sfx/earth", "textures/sfx/earth2"}); }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        fx.m_fEndTime = 1.5f;
        fx.m_hShaders[0] = Shader(Rand() & 1);
        // Has to follow CopyFields, which fills all of Angles and would replace the random
        // rotation with the caller's value.
        fx.m_Angles[2] = 360 * FloatRand();
        fx.m_fAux = Whole;
    }

    static bool Update(XCLEffect& fx)
    {
        const auto [size, gravity, rotation] = fx.m_Angles;
        Fly(fx, gravity);
        const float fade = SafeDivide(fx.m_fEndTime - fx.m_fAge, fx.m_fEndTime);
        DrawPlainSprite(fx.m_hShaders[0], fx.m_vOrigin, size, Grey(fade, 0), rotation);
        if (fx.m_nParam == 1 && fx.m_fAge > 0.5f && fx.m_fAux < 0)
            Shatter(fx, gravity);
        return true;
    }

    // The ten clods scatter around the present heading at about three quarters of the speed. They
    // fall under a heavier gravity, 1250 for a parent's 1000, which EarthPiece then eases by
    // itself. The parent is not removed and goes on fading.
    static void Shatter(XCLEffect& fx, float gravity)
    {
        const XVec3 heading = fx.m_vDir.getNormalized();
        const float speed = fx.m_vDir.Length();
        for (int i = 0; i < 10; ++i)
        {
            SpawnChild(fx, EEffect::EarthPiece,
                       {.m_vOrigin = fx.m_vOrigin,
                        .m_vDir = (heading + RandCenteredVector() * 0.5f) * speed * 0.75f,
                        .m_Angles = {FloatRandRng(10, 60), 1.25f * gravity, 0}});
        }
        // The age test stays true in later frames, so without this ten more clods would spawn in
        // each of them.
        fx.m_fAux = Shattered;
    }
};

/// A piece of rubble that spins, bounces, rests and sinks.
///
/// Dir: the velocity. The third of Angles: its life. Param: an ERubble in the low word; it burns when the high is set.
struct CLFX_EarthPiece3 : TEffectKind<EEffect::EarthPiece3>
{
    // Both constants depend on the order in Precache: three variants for each material, and the
    // flame after those twelve.
    static constexpr int NumVariants = 3, FlameModel = 12;
    static constexpr int Piece = 0, Flame = 1;

    static bool Burns(const XCLEffect& fx) { return HighWord(fx.m_nParam) != 0; }

    static void Precache()
    {
        LoadModels({"mifs/sfx/earth_gib1.mif", "mifs/sfx/earth_gib2.mif", "mifs/sfx/earth_gib3.mif",
                    "mifs/sfx/big_gib1.mif", "mifs/sfx/big_gib2.mif", "mifs/sfx/big_gib3.mif",
                    "mifs/sfx/metal_gib1.mif", "mifs/sfx/metal_gib2.mif", "mifs/sfx/metal_gib3.mif",
                    "mifs/sfx/beton_gib1.mif", "mifs/sfx/beton_gib2.mif", "mifs/sfx/beton_gib3.mif",
                    "mifs/sfx/flaming2.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        // The life in Angles cannot serve as the end time, because a burning piece outlives it
        // until its flame has played out.
        fx.m_fEndTime = Forever;
        if (const CInstance piece = CreateInstance(fx, PickModel(LowWord(fx.m_nParam)), Piece))
            piece.Place(fx.m_vOrigin, RandAngles());
        if (Burns(fx))
            CreateInstance(fx, Model(FlameModel), Flame);
    }

    static bool Update(XCLEffect& fx)
    {
        const float life = fx.m_Angles[2];
        const XVec3 from = TraceAndBounce(fx, ETraceMask::Debris, 20000).m_vFrom;
        SinkAtEnd(fx, life);

        const CInstance piece = InstanceOf(fx, Piece);
        piece.Tumble(fx.m_vOrigin, IsResting(fx) ? 0 : 180 * G_FrameStep());
        if (!Burns(fx))
            return fx.m_fAge < life;

        const CInstance flame = InstanceOf(fx, Flame);
        flame.EmitAlong(from, fx.m_vOrigin, 200);
        if (flame && piece)
            FitFlame(flame, piece->GetBounds().Size());
        return fx.m_fAge < life || flame.PlayOut();
    }

    // The flame exists only for a burning piece, so it is freed apart from the piece, and only if
    // it was made.
    static void Delete(XCLEffect& fx)
    {
        FreeInstances(fx, 1);
        FreeInstanceIfMade(fx, Flame);
    }

    // Picks the first variant in 60% of cases, the second in 30% and the third in 10%. Material 2
    // with a pick of 0.7 gives slot 3 * 2 + 1 = 7, metal_gib2. A material past Concrete yields
    // NoHandle instead of running on into the flame's slot or beyond the list.
    static int PickModel(int material)
    {
        const float pick = FloatRand();
        const int variant = pick < 0.6f ? 0 : pick < 0.9f ? 1 : 2;
        return material <= ToUnderlying(ERubble::Concrete) ? Model(NumVariants * material + variant) : NoHandle;
    }

    // Scales the fire to the piece's bounds: a diagonal of 850 gives size 0.5, and a height of
    // 1000 gives a vertical emitter speed of 0.9.
    static void FitFlame(const CInstance& flame, const XVec3& size)
    {
        flame.SetSize(size.Length() / 1700);
        flame.Send(EInstanceCommand::SetEmitterSize, Scale(size, {0.001f, 0.002f, 0.001f}));
        flame.Send(EInstanceCommand::SetEmitterSpeed, {1, 0.5f + 0.0004f * size.y, 1});
    }
};

/// A sheet of earth or water that stands on the origin, grows and fades.
///
/// Dir: from foot to top. VectorParam: where it faces. Angles: half-width, final scale, life. Param: the texture.
struct CLFX_EarthGrow : TEffectKind<EEffect::EarthGrow>
{
    static void Precache()
    {
        LoadShaders({"textures/sfx/earth_boom2", "textures/sfx/earth_boom3", "textures/sfx/boom2",
                     "textures/sfx/water_grow1", "textures/sfx/water_grow2"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param, VectorParam});
        fx.m_fEndTime = fx.m_Angles[2];
        fx.m_hShaders[0] = Shader(fx.m_nParam);
    }

    static bool Update(XCLEffect& fx)
    {
        const float halfWidth = fx.m_Angles[0];
        const float finalScale = fx.m_Angles[1];
        const float progress = LifeFraction(fx);
        // Runs in a straight line from 1 to the final scale: with a final scale of 3, it is 2 at
        // half the life.
        const float scale = 1 - progress + progress * finalScale;

        const XVec3 up = fx.m_vDir * scale;
        // Dir and VectorParam must not be parallel, or their cross product is zero and the sheet
        // has no direction for its width.
        const XVec3 across = Cross(fx.m_vDir, fx.m_vParam).getNormalized() * halfWidth * scale;
        const XVec3 left = fx.m_vOrigin - across;
        const XVec3 right = fx.m_vOrigin + across;
        DrawSheet(fx.m_hShaders[0], left + up, left, right + up, right,
                  Grey(0.5f, std::min(Square(1 - progress), 1.0f)));
        return true;
    }
};

/// Debris that is seen only by the particles it leaves.
///
/// Dir: the velocity. Angles: flight time, vertical acceleration, size. Param: the model's slot.
struct CLFX_ConcreteGib : TEffectKind<EEffect::ConcreteGib, EOwns::OneInstance>
{
    static void Precache()
    {
        LoadModels({"mifs/sfx/concrete_gib.mif", "mifs/sfx/concrete_gib2.mif", "mifs/sfx/metal_gib.mif",
                    "mifs/sfx/submarine_exp_trail.mif", "mifs/sfx/metal_gib4.mif", "mifs/sfx/metal_gib5.mif",
                    "mifs/sfx/metal_gib6.mif"});
    }

    static void Create(XCLEffect& fx, const XCLEffectParams& params)
    {
        CopyFields(fx, params, {Origin, Dir, Angles, Param});
        fx.m_fEndTime = Forever;
        CreateInstance(fx, Model(fx.m_nParam)).SetSize(fx.m_Angles[2]);
    }

    static bool Update(XCLEffect& fx)
    {
        const float flightTime = fx.m_Angles[0];
        const float acceleration = fx.m_Angles[1];
        const CInstance trail = InstanceOf(fx);
        // Once the flight time is over the origin stays put and nothing more is emitted along the
        // path; the effect lasts only while the trail plays out.
        if (!trail || fx.m_fAge >= flightTime)
            return trail.PlayOut();

        // Fly takes a downward pull, hence the sign: a positive acceleration in Angles lifts the
        // debris.
        const XVec3 from = Fly(fx, -acceleration);
        trail.EmitAlong(from, fx.m_vOrigin, 300);
        return true;
    }
};

} // namespace

void AddEarthDebris(CKindTable& table)
{
    table.Add<CLFX_EarthPiece, CLFX_EarthPiece2, CLFX_EarthPiece3, CLFX_EarthGrow, CLFX_ConcreteGib>();
}
